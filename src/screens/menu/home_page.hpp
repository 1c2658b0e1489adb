#pragma once

#include "core/rules/game_save.hpp"
#include "screens/menu/menu_context.hpp"

namespace quendari {

class FeedbackSettings;
struct Profile;

/// Builds the menu's first page, once: the title with the players' characters, the panel of main actions, and a bar for
/// language, sound and settings.
class HomePage {
public:
    HomePage(const MenuContext& menu, const Profile& profile, const std::optional<GameSave>& savedGame,
             FeedbackSettings& feedback);

    void BuildHome(ui::Element& menuRoot, bool animate) const;

private:
    /// `small` on the smallest canvas, growing to `large` on a full-size one.
    float Scaled(float small, float large) const { return Lerp(small, large, _scale); }

    ui::Element& TitleFrame() const;
    ui::Element& SeatRow() const;
    ui::Element& Character(int seat) const;
    ui::Element& EditHint() const;
    ui::Element& MenuPanel() const;
    void AddPlayButtons(ui::Element& card) const;
    ui::Element& ChallengesButton() const;
    ui::Element& GuideAndRecords() const;
    ui::Element& LifetimeFigures() const;
    ui::Element& QuickBar() const;

    const MenuContext& _menu;
    const Profile& _profile;
    const std::optional<GameSave>& _savedGame;
    FeedbackSettings& _feedback;
    Vec2 _canvas;
    bool _portrait;
    float _scale;
    float _sidePad;
    float _verticalPad;
    float _gap;
};

} // namespace quendari
