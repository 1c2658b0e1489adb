#pragma once

#include "art/kit/shell.hpp"
#include "core/player/seat_identities.hpp"
#include "core/rules/rng.hpp"
#include "engine/ui/text_field.hpp"

namespace quendari {

class AvatarPreview;
class MenuSettings;
class MenuShell;

enum class AvatarTab { Face, Hair, Top, Bottom, Headwear, Extras };

/// The screen over the menu where seats are dressed and named. Every choice applies at once and builds it anew; typing
/// never does. Looks and names are saved when it closes.
class AvatarEditor {
public:
    static constexpr const char* NameChipClass = "name-chip";

    AvatarEditor(Shell& shell, MenuSettings& settings, MenuShell& menu, AvatarPreview& preview);
    ~AvatarEditor();
    AvatarEditor(const AvatarEditor&) = delete;
    AvatarEditor& operator=(const AvatarEditor&) = delete;

    /// Does nothing without the menu, or for a seat that is off.
    void OpenAvatarEditor(int seat);
    /// Unless `keep`, every seat's look and name go back to what they were at opening.
    void CloseAvatarEditor(bool keep);
    [[nodiscard]] bool IsOpen() const { return _avatarLayer && _avatarLayer->IsAttached(); }

    void SwitchAvatarSeat(int seat);
    /// The tab is kept from one opening to the next.
    void ShowTab(AvatarTab tab);

    /// These three act on the seat being edited.
    void ChangeAvatar(const AvatarLook& look);
    void Choose(AvatarLook::Part part, int choice);
    void SetSeatName(std::string_view raw, bool updateField);

    /// Call it before the interface is drawn.
    void DrawPreview();

    [[nodiscard]] const AvatarLook& Look() const;
    /// Null while it is closed.
    [[nodiscard]] ui::TextField* NameField() const { return IsOpen() ? &*_nameField : nullptr; }

private:
    void AnimatePreview();
    void ShowLook();
    void RenderAvatarEditor();
    void RenderIfResized();

    ui::Element& StageColumn();
    ui::Element& SeatChoice(int seat);
    ui::Element& BuildNameRow();
    ui::Element& QuickNames();
    ui::Element& LookButtons();

    ui::Element& OptionsPanel();
    ui::Element& Footer();

    /// The first size on a low canvas, else the second.
    [[nodiscard]] float Fit(float compact, float normal) const { return _shell.Compact() ? compact : normal; }
    SafeButton& AvatarButton(std::string text, Tone tone, float width, IconKind icon, Ui::Action onClick) const;

    Shell& _shell;
    MenuSettings& _settings;
    MenuShell& _menu;
    AvatarPreview& _preview;
    Rng _surprises;

    int _avatarSeat = 0;
    AvatarTab _avatarTab = AvatarTab::Face;
    std::optional<SeatIdentities> _undo;
    Vec2 _builtFor;

    ui::Handle<> _avatarLayer;
    ui::Handle<> _turntable;
    ui::Handle<ui::TextField> _nameField;
    ui::Handle<ui::Label> _avatarNameLabel;
    ui::Handle<ui::ScrollView> _choices;
    Subscription _safeAreaChanged;
};

} // namespace quendari
