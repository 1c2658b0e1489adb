/*
 * Lays a reset button and a drag hint in the lower left of the board area, and shows them
 * according to whether the view has been changed. The button only emits `resetTapped`; the
 * listener does the turning and reports back through RefreshViewControls. That the hint has served
 * is kept in the preferences.
 */
#include "screens/table/view_controls.hpp"

#include "art/kit/ui.hpp"
#include "base/preferences.hpp"
#include "core/data/loc.hpp"

namespace quendari {
namespace {

constexpr std::string_view OrbitHintPref = "quendari.orbitHint";

ui::Element& ResetButton(Ui::Action onClick) {
    auto& button = ui::Make<SafeButton>(std::move(onClick));
    return button.Text(Loc::T("မြင်ကွင်း ပြန်ညှိ", "Reset view"))
        .Height(44)
        .Padding(4, 14)
        .Radius(8)
        .Border(1, Design::Divider)
        .Background(Design::PanelRaised)
        .TextColour(Design::TextOnDark)
        .FontSize(14)
        .OnPointerEnter([&button] { button.Background(Design::SlateHover); })
        .OnPointerLeave([&button] { button.Background(Design::PanelRaised); });
}

ui::Element& OrbitHint() {
    return Ui::Text(Loc::T("ဘုတ်ပြင်ကို ဆွဲ၍ လှည့်ကြည့်နိုင်သည်", "Drag the board to look around"), 13, Design::TextMuted)
        .Padding(6, 12)
        .Radius(8)
        .Background(Colour::Black.WithAlpha(0.45f))
        .IgnorePointer();
}

} // namespace

ViewControls::ViewControls(ui::Element& boardArea, Preferences& preferences)
    : _preferences(preferences), _orbitHintSeen(preferences.GetSwitch(OrbitHintPref, false)) {
    // Both parts start hidden, so nothing shows until the first RefreshViewControls.
    _resetView = ResetButton([this] { resetTapped.Emit(); }).Display(false);
    _orbitHint = OrbitHint().Display(false);
    _row = Ui::Row().Absolute().Left(8).Bottom(8).IgnorePointer().Add(*_resetView, *_orbitHint).AddTo(boardArea);
}

void ViewControls::RefreshViewControls(bool viewChanged) {
    // The order of the tests matters: the flag flips only when the view has changed, and the
    // exchange lets only the first change write the preference. Resetting the view later doesn't
    // bring the hint back.
    if (viewChanged && !std::exchange(_orbitHintSeen, true)) _preferences.SetSwitch(OrbitHintPref, true);
    _resetView->Display(viewChanged);
    _orbitHint->Display(!_orbitHintSeen);
}

} // namespace quendari
