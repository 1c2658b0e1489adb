/*
 * Builds the layers that lie over a screen and the parts of the cards on them. BeginModal and
 * BeginSheet each put a frame with a card on a layer, and the caller then fills the card through
 * ModalHeader, ModalScroll and ModalFooter. What a popup or sheet keeps alive sits in a list owned
 * by a click handler inside its own elements, while the shell and the Sheet hold only weak
 * pointers to it. BuildPopupLayer has to run after ClearScreen and before BeginModal, which uses
 * the layer without checking.
 */
#include "art/kit/shell.hpp"

#include "art/kit/comfort.hpp"
#include "art/kit/motion.hpp"
#include "base/environment.hpp"
#include "base/text.hpp"
#include "core/data/loc.hpp"
#include "engine/ui/panel.hpp"

#include <algorithm>

namespace quendari {
namespace {

/// The least room between a card and the edge of the canvas.
constexpr float LayerPadding = 12;
// Both sides together: on a canvas 600 wide, a card asked to be 680 wide gets 568.
constexpr float SideRoom = 32;

// Shared by the popup layer, its ghost and the sheets, so that a frame moved from one to another
// is centred the same way.
ui::Element& Surround() {
    return ui::Make().Fill().CentreChildren();
}

// The clip keeps the square ends of the accent strip inside the card's rounded corners, and
// NoShrink keeps the strip 6 units high when the card is full.
void DressCard(ui::Element& frame, ui::Element& card, Colour accent) {
    Design::Shadow(frame, 30, 0.7f, 10);
    auto& strip = ui::Make().Background(accent).With(Design::Sheen).Height(6).NoShrink();
    strip.Border(ui::Side::Bottom, 1, Colour::Black.WithAlpha(0.45f));
    Design::Timber(card, Design::Panel, Design::RadiusLg, 2).Clip().Add(strip);
}

// The scrim's own alpha is where the fade ends, so Design::Scrim goes from 0 to 0.68.
void PopOver(ui::Element& layer, ui::Element& frame, Colour scrim) {
    Motion::PopIn(frame);
    Motion::Tween(layer, Design::MotionBase, 0,
                  [&layer, scrim](float t) { layer.Background(scrim.WithAlpha(scrim.a * EaseOutCubic(t))); });
}

} // namespace

void Sheet::Keep(Hold hold) {
    // With no layer to own a list, the hold is let go when this returns.
    if (const auto holds = _holds.lock()) holds->push_back(std::move(hold));
}

void Sheet::Close() {
    // The member is emptied before the holds are released, so a release that calls back into this
    // sheet finds no list to change.
    if (const auto holds = std::exchange(_holds, {}).lock()) holds->clear();
    if (_layer) Motion::FadeOutAndRemove(*_layer);
    // Forgets the layer while it is still fading, so IsOpen is false at once and the sheet can be
    // opened again.
    _layer.Reset();
}

void Sheet::Remove() {
    if (const auto holds = std::exchange(_holds, {}).lock()) holds->clear();
    _layer.Remove();
}

Shell::Shell(ui::Panel& panel) : _panel(panel) {}

// The popup layer's click handler captures this shell, so the layer must not outlive it.
Shell::~Shell() {
    ClearScreen();
}

ui::Element& Shell::DocumentRoot() const {
    return _panel.Root();
}

void Shell::ClearScreen() {
    DocumentRoot().Clear();
    _popupLayer.Reset();
    _boardArea.Reset();
    // Drops the popup's back action and dismissable flag too, which live in the shell and not in
    // the document.
    EndPopup();
}

float Shell::PanelScale() const {
    return _panel.Scale();
}

Vec2 Shell::CanvasSize() const {
    const Vec2 size = _panel.Size();
    // One bad side is enough to take BaseResolution whole, so Compact and Frame get usable
    // numbers.
    return IsUsable(size.x) && IsUsable(size.y) ? size : BaseResolution;
}

Insets Shell::SafeInsets() const {
    // A forced area wins over the window's last one, and with neither all sides are 0.
    const platform::SafeInsets pixels = _forcedSafeArea.value_or(_lastSafeArea.value_or(platform::SafeInsets{}));
    const float scale = PanelScale();
    // At a scale of 3, a notch of 90 pixels takes 30 units.
    return {pixels.left / scale, pixels.top / scale, pixels.right / scale, pixels.bottom / scale};
}

void Shell::ApplySafePadding(ui::Element& element, float minimum) const {
    const Insets insets = SafeInsets();
    // The larger of the two, not their sum: with a minimum of 12, an inset of 30 gives 30 and one
    // of 0 gives 12. Padding goes round from the top, while Insets starts at the left.
    element.Padding(std::max(insets.top, minimum), std::max(insets.right, minimum), std::max(insets.bottom, minimum),
                    std::max(insets.left, minimum));
}

void Shell::WatchSafeArea(const platform::SafeInsets& pixels) {
    // The new value is stored before the signal, so listeners that ask SafeInsets see it. The
    // first call compares with zeros, so a window without insets signals nothing.
    const auto before = std::exchange(_lastSafeArea, pixels);
    if (before.value_or(platform::SafeInsets{}) != pixels) OnSafeAreaChanged.Emit();
}

void Shell::OverrideSafeArea(const Environment& environment) {
    const std::string text = environment.Get("QUENDARI_SAFE");
    if (text.empty()) return;
    const auto parts = Split(text, ',');
    // A side that is absent or not a number counts as 0, so "40" forces 40 on the left and nothing
    // elsewhere.
    const auto side = [&](int i) {
        return HasIndex(parts, i) ? static_cast<float>(ParseDouble(parts[i]).value_or(0)) : 0;
    };
    _forcedSafeArea = {side(0), side(1), side(2), side(3)};
}

// Starts hidden and childless, which PopupOpen reads as closed.
void Shell::BuildPopupLayer() {
    _popupLayer = Surround().Name("popup-layer").Background(Design::Scrim).Display(false).AddTo(DocumentRoot());
    // By its target, since a button that rebuilds the popup leaves no card behind to stop its click.
    _popupLayer->OnClick([this](ui::Event& click) {
        if (_popup.dismissable && &click.target == _popupLayer.Get()) ClosePopup();
    });
}

bool Shell::HasPopupLayer() const {
    return _popupLayer && _popupLayer->IsAttached();
}

// Goes by the layer's children: BeginModal adds a frame, and GhostClosingPopup moves it out, which
// closes the popup before its fade has ended.
bool Shell::PopupOpen() const {
    return HasPopupLayer() && _popupLayer->ChildCount() > 0;
}

ui::Element& Shell::Frame(float width, float maxHeightPercent) const {
    return ui::Make()
        .Width(std::min(width, CanvasSize().x - SideRoom))
        .MaxWidth(ui::Percent(100))
        .MaxHeight(ui::Percent(maxHeightPercent));
}

ui::Element& Shell::BeginModal(float width, Colour accent, bool dismissable, bool bare) {
    // Must be read before layer.Clear(), after which no popup would count as open.
    const bool replaces = PopupOpen();
    EndPopup();
    auto holds = std::make_shared<std::vector<Hold>>();
    _popup = {.dismissable = dismissable, .holds = holds};
    ui::Element& layer = *_popupLayer;
    layer.Clear();
    ApplySafePadding(layer.Display(true), LayerPadding);

    auto& frame = Frame(width, 96).AddTo(layer);
    auto& card = ui::Make().AddTo(frame);
    // The capture is what owns the holds once this function returns. Without it the list would be
    // gone at once and KeepWithPopup would keep nothing.
    card.OnClick([holds](ui::Event& click) { click.Stop(); });
    if (!bare) DressCard(frame, card, accent);
    // A replacement appears without the entrance, so the scrim does not start again from
    // transparent.
    if (!replaces) PopOver(layer, frame, Design::Scrim);
    return card;
}

void Shell::KeepWithPopup(Hold hold) const {
    // With no popup open the hold is dropped here.
    if (const auto holds = _popup.holds.lock(); holds && PopupOpen()) holds->push_back(std::move(hold));
}

// With no popup the record is back at its default, dismissable, and ClosePopup finds nothing to
// fade. A popup that is not dismissable and has no back action ignores the key.
void Shell::PopupBack() {
    if (_popup.dismissable)
        ClosePopup();
    else if (const Ui::Action back = _popup.back) // A copy: it usually ends the popup that keeps it.
        back();
}

void Shell::ClosePopup() {
    // The ghost takes the frame out of the layer, so this comes while the frame is still there.
    // EndPopup then releases the holds without waiting for the fade.
    if (PopupOpen()) GhostClosingPopup();
    if (_popupLayer) _popupLayer->Display(false);
    EndPopup();
}

void Shell::EndPopup() {
    if (const auto holds = _popup.holds.lock()) holds->clear();
    _popup = {};
}

void Shell::GhostClosingPopup() {
    ui::Element& frame = _popupLayer->Child(0);
    auto& ghost = Surround().Name("popup-ghost").Add(frame).AddTo(DocumentRoot());
    // The same padding as the popup layer's, so the card does not jump when it changes parent.
    ApplySafePadding(ghost, LayerPadding);
    Motion::Inert(ghost);
    // As t goes from 0 to 1 the scrim falls from 0.68 to 0 and the card shrinks to 95 percent.
    const auto fade = [&ghost, &frame](float t) {
        ghost.Background(Design::Scrim.WithAlpha((1 - t) * Design::Scrim.a));
        frame.Opacity(1 - t).Scale(1 - 0.05f * t);
    };
    Motion::Tween(frame, Design::MotionFast, 0, fade, [&ghost] { ghost.Remove(); });
}

void Shell::ConfirmAction(std::string question, std::string detail, std::string confirmLabel,
                          std::optional<Colour> tint, Ui::Action onConfirm) {
    if (!HasPopupLayer()) return onConfirm();
    if (PopupBlocks()) return;

    const Colour accent = tint.value_or(Design::Gold);
    // Not dismissable, which makes PopupBlocks true and turns away a second question.
    auto& card = BeginModal(520, accent, false);
    ConfirmBody(card, tint ? IconKind::Warning : IconKind::Coin, accent, std::move(question), std::move(detail));
    const auto cancel = [this] { ClosePopup(); };
    SetModalBack(cancel);
    auto& footer = ModalFooter(card);
    FooterButton(footer, Loc::T("မလုပ်တော့", "Cancel"), Tone::Secondary, cancel);
    FooterButton(footer, std::move(confirmLabel), tint ? Tone::Danger : Tone::Primary,
                 [this, onConfirm = std::move(onConfirm)] {
                     // Closes first, so a popup that onConfirm opens is not closed by this button.
                     ClosePopup();
                     onConfirm();
                 });
}

ui::Element& Shell::BeginSheet(Sheet& sheet, float width, Colour accent, bool animate, float scrim) {
    auto holds = std::make_shared<std::vector<Hold>>();
    // Copied before Remove clears the earlier list, so what an open sheet keeps is never released
    // during a rebuild. A closed sheet starts with an empty list.
    if (const auto earlier = sheet._holds.lock(); earlier && sheet.IsOpen()) *holds = *earlier;
    sheet.Remove();

    auto& layer = Surround().StoreIn(sheet._layer).AddTo(DocumentRoot());
    // Owns the holds, as the card's handler does for a popup, and stops clicks from going further
    // up.
    layer.OnClick([holds](ui::Event& click) { click.Stop(); });
    sheet._holds = holds;
    ApplySafePadding(layer, LayerPadding);

    auto& frame = Frame(width, 97).AddTo(layer);
    auto& card = ui::Make().AddTo(frame);
    DressCard(frame, card, accent);
    // Sets the full scrim for a sheet that does not animate; PopOver fades it in from 0 otherwise.
    layer.Background(Colour::Black.WithAlpha(scrim));
    if (animate) PopOver(layer, frame, Colour::Black.WithAlpha(scrim));
    return card;
}

ui::Element& Shell::ModalHeader(ui::Element& card, IconKind icon, std::string title, std::string subtitle,
                                Ui::Action onClose, Colour iconColour) const {
    auto& header = Ui::Row().NoShrink().Padding(Compact() ? 12 : 16, 16, 8, 24).AddTo(card);
    if (icon != IconKind::None)
        header.Add(Ui::Disc(44, Design::GoldTint(0.14f))
                       .Border(1, Design::GoldTint(0.4f))
                       .MarginRight(12)
                       .Add(MakeIcon(icon, 24, iconColour)));

    // Takes the width that the disc and the close button leave, which pushes the button to the far
    // end.
    auto& words = Ui::Grow(Ui::Col()).AddTo(header);
    words.Add(Ui::Text(std::move(title), Compact() ? Design::TextH3 : Design::TextH2).Bold().Wrap());
    if (!subtitle.empty()) words.Add(Ui::Text(std::move(subtitle), Design::TextLabel, Design::TextMuted).Wrap());

    // Without an onClose there is no button, so the card needs another way out.
    if (onClose)
        header.Add(Ui::IconButton(IconKind::Close, std::move(onClose), Design::TouchMin, Loc::T("ပိတ်", "Close"))
                       .MarginLeft(12));
    return header;
}

void Shell::ConfirmBody(ui::Element& card, IconKind icon, Colour accent, std::string question,
                        std::string detail) const {
    auto& emblem = Ui::Disc(64, accent.WithAlpha(0.16f)).Border(1.5f, accent.WithAlpha(0.6f));
    emblem.AlignSelf(ui::Align::Centre).MarginBottom(12).Add(MakeIcon(icon, 34, Design::Lightened(accent, 0.25f)));
    Ui::Col()
        .Padding(Compact() ? 16 : 32, 24, Compact() ? 12 : 24, 24)
        .Add(emblem)
        .Add(Ui::Text(std::move(question), Compact() ? Design::TextH3 : Design::TextH2).Bold().Wrap().Centre())
        .Add(Ui::Text(std::move(detail), Design::TextBody, Design::TextMuted).Wrap().Centre().MarginTop(8))
        .AddTo(card);
}

// Members, so that every part of a modal is asked of the shell that shows it.
// NOLINTBEGIN(readability-convert-member-functions-to-static)
ui::ScrollView& Shell::ModalScroll(ui::Element& card) const {
    // Header and footer refuse to shrink, so in a card at its greatest height it falls to this
    // part to give way and scroll.
    return Ui::StyleScroller(ui::Make<ui::ScrollView>().WheelStep(60).AddTo(card));
}

ui::Element& Shell::ModalFooter(ui::Element& card) const {
    return Ui::Row()
        .Background(Colour::Black.WithAlpha(0.22f))
        .NoShrink()
        .JustifyContent(ui::Justify::End)
        .Border(ui::Side::Top, 1, Design::Divider)
        .Padding(12, 16)
        .AddTo(card);
}
// NOLINTEND(readability-convert-member-functions-to-static)

SafeButton& Shell::FooterButton(ui::Element& footer, std::string label, Tone tone, Ui::Action onClick, IconKind icon,
                                bool grow) const {
    auto& button = Ui::Button(std::move(label), std::move(onClick), tone, Compact() ? 48 : 56, icon);
    // The first button gets no margin, so buttons must be added in the order they are shown.
    if (footer.ChildCount() > 0) button.MarginLeft(8);
    return (grow ? Ui::Grow(button) : button.MinWidth(150)).AddTo(footer);
}

void Shell::ShowToast(IconKind icon, std::string message, Colour accent, float seconds) {
    const bool onBoard = _boardArea && _boardArea->IsAttached();
    // Clears the inset by 12 but never sits higher than 24: an inset of 30 gives 42, and one of 0
    // gives 24.
    const float top = onBoard ? 16 : std::max(24.0f, SafeInsets().top + 12);
    Ui::Toast(onBoard ? *_boardArea : DocumentRoot(), icon, std::move(message), accent, seconds, top);
}

} // namespace quendari
