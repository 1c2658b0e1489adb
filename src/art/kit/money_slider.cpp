/*
 * Turns a press or drag along a rail into an amount and shows that amount as a fill and a knob.
 * Pointer input becomes a fraction of the rail, then a snapped amount; `SetValue` clamps and
 * places it, and the signal follows only if the amount changed.
 */
#include "art/kit/money_slider.hpp"

#include "art/kit/motion.hpp"
#include "art/kit/ui.hpp"

#include <algorithm>

namespace quendari {
namespace {

constexpr float KnobSize = 30;
constexpr float TrackHeight = 10;

ui::Element& Track() {
    return ui::Make()
        .At(0, (KnobSize - TrackHeight) / 2)
        .Right(0)
        .Height(TrackHeight)
        .Radius(TrackHeight / 2)
        .Background(Colour::Black.WithAlpha(0.5f))
        .Border(1, Colour::Black.WithAlpha(0.55f))
        .BorderColour(ui::Side::Bottom, Colour::White.WithAlpha(0.12f))
        .Clip();
}

ui::Element& Knob() {
    return Ui::Disc(KnobSize, Design::GoldBright)
        .Border(2, Design::GoldDeep)
        .With(Design::Gloss)
        .At(0, 0)
        .Translate(ui::Percent(-50), 0);
}

} // namespace

MoneySlider::MoneySlider(Money max, Money value)
    : _max(std::max<Money>(max, 0)), _rail(ui::Make()), _fill(ui::Make()), _knob(Knob()) {
    _fill.Background(Design::Gold).At(0, 0).Bottom(0);
    // The parts ignore the pointer, so presses reach the slider itself, which holds the handlers.
    Motion::Inert(_rail.Grow().Height(KnobSize).Add(Track().Add(_fill), _knob));
    // The padding leaves room for half the knob, which is centred on the rail's ends at 0 and the
    // maximum.
    Row().AlignItems(ui::Align::Centre).Height(Design::TouchMin).NoShrink().PaddingX(KnobSize / 2).Add(_rail);
    if (_max == 0) Opacity(0.4f).IgnorePointer();
    SetValue(value);

    OnPointerDown([this](ui::Event& event) {
        CapturePointer(event.pointerId);
        Pick(event);
    });
    On(ui::EventType::PointerMove, [this](ui::Event& event) {
        if (HasPointer(event.pointerId)) Pick(event);
    });
}

void MoneySlider::SetValue(Money value) {
    _value = Clamp(value, 0, _max);
    const double share = _max == 0 ? 0 : static_cast<double>(_value) / static_cast<double>(_max);
    const ui::Length along = ui::Percent(static_cast<float>(share * 100));
    _fill.Width(along);
    _knob.Left(along);
}

Money MoneySlider::ValueAt(double t) const {
    const Money snap = std::max<Money>(step, 1);
    const double exact = Clamp(t, 0, 1) * static_cast<double>(_max);
    // Without this an uneven maximum could not be reached. With a maximum of 1,234,000 and a step
    // of 10,000, t = 0.997 leaves 3,702, under half a step, and gives 1,234,000; t = 0.5 gives
    // 620,000.
    if (static_cast<double>(_max) - exact < static_cast<double>(snap) / 2) return _max;
    return std::min(RoundToInt64(exact / static_cast<double>(snap)) * snap, _max);
}

void MoneySlider::Pick(ui::Event& event) {
    event.Stop();
    const float width = _rail.Bounds().width;
    const float along = _rail.ToLocal(event.position).x;
    if (!IsUsable(width) || std::isnan(along)) return;
    const Money picked = ValueAt(static_cast<double>(along) / width);
    if (picked == _value) return;
    SetValue(picked);
    Changed.Emit(_value);
}

} // namespace quendari
