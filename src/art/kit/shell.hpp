#pragma once

#include "art/kit/ui.hpp"
#include "base/hold.hpp"
#include "base/signal.hpp"
#include "engine/platform/window.hpp"

namespace quendari {

class Environment;

/// What notches and rounded corners take from each edge of the canvas, in panel units.
using Insets = platform::SafeInsets;

/// A full-screen layer with one card on it, kept by whoever opened it with `Shell::BeginSheet`.
class Sheet {
public:
    Sheet() = default;
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;
    ~Sheet() { Remove(); }

    [[nodiscard]] bool IsOpen() const { return _layer && _layer->IsAttached(); }
    /// The dark surround, which does nothing when clicked unless its owner says so. Only while the sheet is open.
    [[nodiscard]] ui::Element& Layer() const { return *_layer; }

    /// Keeps `hold` until the sheet's layer is gone, for whatever reason. Rebuilding an open sheet keeps it too.
    void Keep(Hold hold);
    /// Fades the sheet out. Does nothing when it is closed.
    void Close();
    /// Closes it without the fade.
    void Remove();

private:
    friend class Shell;

    ui::Handle<> _layer;
    std::weak_ptr<std::vector<Hold>> _holds; ///< Owned by the layer.
};

/// The frame around every screen: its canvas and safe area, the one popup, sheets, toasts and questions.
///
///     ui::Element& card = shell.BeginModal(680, Design::Gold, true);
///     shell.ModalHeader(card, IconKind::Rules, title);
///     shell.ModalScroll(card).Add(body);
///     shell.FooterButton(shell.ModalFooter(card), label, Tone::Primary, [&shell] { shell.ClosePopup(); });
class Shell {
public:
    static constexpr float CompactHeight = 800;

    /// The panel outlives the shell, which leaves it empty.
    explicit Shell(ui::Panel& panel);
    ~Shell();
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    [[nodiscard]] ui::Element& DocumentRoot() const;
    /// Empties the document for the next screen. The popup layer and every sheet go with it.
    void ClearScreen();

    // The canvas.

    /// Pixels to a panel unit.
    [[nodiscard]] float PanelScale() const;
    [[nodiscard]] Vec2 CanvasSize() const;
    [[nodiscard]] bool Compact() const { return CanvasSize().y < CompactHeight; }
    [[nodiscard]] Insets SafeInsets() const;
    void ApplySafePadding(ui::Element& element, float minimum = 0) const;
    /// Call it every frame with the window's safe area in pixels.
    void WatchSafeArea(const platform::SafeInsets& pixels);
    /// For the self-check: `QUENDARI_SAFE`, "left,top,right,bottom" in pixels, takes the place of the window's.
    void OverrideSafeArea(const Environment& environment);

    /// The screen that is shown should lay itself out again.
    Signal<> OnSafeAreaChanged;

    // The popup. There is one at a time, and only over the table.

    /// Adds the popup layer above everything that the document holds so far.
    void BuildPopupLayer();
    [[nodiscard]] bool HasPopupLayer() const;
    [[nodiscard]] ui::Element& PopupLayer() const { return *_popupLayer; }
    [[nodiscard]] bool PopupOpen() const;
    /// The open popup waits for a decision. Nothing should be opened over play while it does.
    [[nodiscard]] bool PopupBlocks() const { return PopupOpen() && !_popup.dismissable; }

    /// Replaces the open popup and returns the new one's card. A `bare` card is left for the caller to style.
    ui::Element& BeginModal(float width, Colour accent, bool dismissable, bool bare = false);
    /// What the back key does to the open popup when that is not dismissable.
    void SetModalBack(Ui::Action back) { _popup.back = std::move(back); }
    /// Keeps `hold` until the open popup is closed or replaced.
    void KeepWithPopup(Hold hold) const;
    /// The back key, for the open popup.
    void PopupBack();
    /// The card fades out, but the layer is free at once.
    void ClosePopup();

    /// Asks first. A `tint` marks a grave step. With no table the action runs unasked; while another question is open
    /// nothing happens.
    void ConfirmAction(std::string question, std::string detail, std::string confirmLabel, std::optional<Colour> tint,
                       Ui::Action onConfirm);

    // Sheets, which lie above the popup and work on any screen.

    /// Opens `sheet`, or rebuilds it when it is open, and returns its card.
    ui::Element& BeginSheet(Sheet& sheet, float width, Colour accent, bool animate, float scrim = 0.74f);

    // The parts of a popup's or a sheet's card, from top to bottom. Each is added to the card.

    ui::Element& ModalHeader(ui::Element& card, IconKind icon, std::string title, std::string subtitle = {},
                             Ui::Action onClose = {}, Colour iconColour = Design::Gold) const;
    void ConfirmBody(ui::Element& card, IconKind icon, Colour accent, std::string question, std::string detail) const;
    ui::ScrollView& ModalScroll(ui::Element& card) const;
    ui::Element& ModalFooter(ui::Element& card) const;
    SafeButton& FooterButton(ui::Element& footer, std::string label, Tone tone, Ui::Action onClick,
                             IconKind icon = IconKind::None, bool grow = true) const;

    // Toasts.

    /// While the table shows, toasts drop into its board area; otherwise into the document, below the safe inset.
    void SetBoardArea(ui::Element& boardArea) { _boardArea = boardArea; }
    void ShowToast(IconKind icon, std::string message, Colour accent = Design::Gold, float seconds = 2.2f);

private:
    struct Popup {
        bool dismissable = true;
        Ui::Action back;
        std::weak_ptr<std::vector<Hold>> holds; ///< Owned by the card, so they go with it whoever removes it.
    };

    ui::Element& Frame(float width, float maxHeightPercent) const;
    void GhostClosingPopup();
    /// Releases what the open popup keeps, and forgets it.
    void EndPopup();

    ui::Panel& _panel;
    std::optional<platform::SafeInsets> _lastSafeArea;
    std::optional<platform::SafeInsets> _forcedSafeArea;
    ui::Handle<> _popupLayer;
    ui::Handle<> _boardArea;
    Popup _popup;
};

} // namespace quendari
