/*
 * Draws two dice as elements and animates a roll between them. Each Die owns nine pip elements for
 * good: Resize places them on a grid and Show switches them on by a bit mask. Roll shows random
 * faces while the dice wobble, then sets the values it was given, so the random ones never affect
 * the result.
 */
#include "screens/table/dice_view.hpp"

#include "core/player/cosmetics.hpp"

#include <algorithm>

namespace quendari {
namespace {

constexpr int PipCount = 9;
constexpr float PipSpots[] = {0.255f, 0.5f, 0.745f};

/// The pips of each value on a 3 x 3 grid, a row at a time. Value 0 is the blank face.
constexpr int Faces[] = {0, 0b000'010'000, 0b100'000'001, 0b100'010'001, 0b101'000'101, 0b101'010'101, 0b101'101'101};

} // namespace

class DiceView::Die : public ui::Fluent<Die> {
public:
    Die() {
        Background(Cosmetics::Dice.body).NoShrink();
        // Resize and Show address the pips by child index, so these nine must stay the die's first
        // children, in grid order.
        for (int pip = 0; pip < PipCount; ++pip) Add(ui::Make().Display(false).IgnorePointer());
    }

    void Resize(float size) {
        const float border = std::max(0.035f * size, 1.0f);
        // For a size of 100 the border is 3.5 and the diameter 16.5, so the middle line's offset
        // is 50 - 8.25 - 3.5 = 38.25.
        const float diameter = std::max(0.165f * size, 3.0f);
        // Children are placed from inside the border, but the pips are centred on the whole face.
        const auto offset = [&](int line) { return PipSpots[line] * size - diameter / 2 - border; };
        Size(size).Radius(0.2f * size).Border(border, Cosmetics::Dice.edge);
        for (int pip = 0; pip < PipCount; ++pip)
            Child(pip).Size(diameter).Radius(diameter / 2).At(offset(pip % 3), offset(pip / 3));
    }

    void Show(int value) {
        const int face = Faces[HasIndex(Faces, value) ? value : 0];
        const Colour ink = value == 1 ? Cosmetics::Dice.one : Cosmetics::Dice.pip;
        // Bit 0 is the top left pip and bit 8 the bottom right one, so a 2 lights those two
        // corners.
        for (int pip = 0; pip < PipCount; ++pip) Child(pip).Display((face >> pip & 1) != 0).Background(ink);
    }
};

DiceView::DiceView(float dieSize, float gap) : _left(ui::Make<Die>()), _right(ui::Make<Die>()) {
    Row().CentreChildren().NoShrink().IgnorePointer().Add(_left, _right);
    Resize(dieSize, gap);
}

void DiceView::Resize(float dieSize, float gap) {
    _left.Resize(dieSize);
    _right.Resize(dieSize);
    _right.MarginLeft(gap);
}

float DiceView::DieSize() const {
    return _left.GetStyle().width.value;
}

void DiceView::SetValues(int a, int b) {
    _left.Show(a);
    _right.Show(b);
}

void DiceView::SetTransform(float degrees, float scale) {
    _left.Rotate(-degrees).Scale(scale);
    _right.Rotate(degrees).Scale(scale);
}

Task DiceView::Roll(int finalA, int finalB) {
    // Only the flicker and the settling are clamped; the spin follows timeScale in full. At 2 the
    // spin lasts 1.1 s with 0.077 s per face, which makes 15 faces. At 0 the loop is skipped and
    // the dice just settle.
    const float tempo = Clamp(timeScale, 0.5f, 1.4f);
    const float spin = timeScale * 0.55f;
    const float flicker = tempo * 0.055f;
    std::uniform_int_distribution face(1, 6);
    for (float elapsed = 0; elapsed < spin; elapsed += flicker) {
        const float angle = elapsed / spin * Pi;
        SetValues(face(_flicker), face(_flicker));
        // The angle runs from 0 to Pi over the spin, which gives three full wobbles and one
        // swelling that peaks at 1.16 halfway.
        SetTransform(11 * std::sin(6 * angle), 1 + 0.16f * std::sin(angle));
        co_await Seconds(flicker);
    }

    SetValues(finalA, finalB);
    const float settle = tempo * 0.18f;
    for (float t = 0; t < settle; t += co_await NextFrame()) SetTransform(0, Lerp(1.14f, 1.0f, t / settle));
    // Clears the slight enlargement that the last settling frame leaves behind.
    SetTransform(0, 1);
}

} // namespace quendari
