/*
 * Generates small shading textures and dresses elements with them. Sheen, Gloss, Wood and Fibre
 * set the element's own image, while Inset, Shadow and Studs add children that ignore the pointer.
 * Bevel builds on Gloss and adds the handlers that make a button sink. Timber combines Wood with a
 * border and Lift.
 */
#include "art/kit/design.hpp"

#include "art/kit/ornament.hpp"

#include <algorithm>

namespace quendari::Design {
namespace {

using ui::Side;

constexpr float GrainTileW = 420;
constexpr float GrainTileH = 256;
constexpr int FibreTile = 128;
constexpr int InsetSize = 64;
constexpr float InsetSlice = 24;
constexpr int ShadowSize = 96;
constexpr float ShadowSlice = 40;
constexpr float BevelDepth = 3;
// Must not exceed BevelDepth, or the bottom border would get a negative width in Press.
constexpr float PressTravel = 2;

/// `shade(v)` colours each row, with v running from 0 at the bottom to 1 at the top.
gfx::TexturePtr Gradient(Colour (*shade)(float)) {
    // One pixel wide, as the colour changes only with height. Rows are sampled at their centres,
    // so v runs from 0.5 / 64, about 0.008, to about 0.992.
    constexpr int Rows = 64;
    return gfx::Texture::Create(
        gfx::Image::Generate(1, Rows, [=](int, int row) { return shade((row + 0.5f) / Rows); }));
}

// Clear at mid-height, growing to a white of 0.075 at the top and a black of 0.16 at the bottom.
Colour SheenAt(float v) {
    const float towardsEdge = std::abs(v - 0.5f) * 2;
    return v > 0.5f ? Colour::White.WithAlpha(SmoothStep(0, 0.075f, towardsEdge))
                    : Colour::Black.WithAlpha(SmoothStep(0, 0.16f, towardsEdge));
}

// The two white parts meet at 0.07 on the glaze line, so no step shows there. Above it the white
// climbs to 0.3; below the glaze the black deepens to 0.24.
Colour GlossAt(float v) {
    constexpr float GlazeBegins = 0.46f;
    constexpr float GlazeLine = 0.52f;
    if (v > GlazeLine) return Colour::White.WithAlpha(0.07f + 0.23f * Ornament::Smooth(GlazeLine, 1, v));
    if (v > GlazeBegins) return Colour::White.WithAlpha(0.07f * InverseLerp(GlazeBegins, GlazeLine, v));
    return Colour::Black.WithAlpha(0.24f * (1 - Ornament::Smooth(0, GlazeBegins, v)));
}

// The distance is measured from a rounded square. Core, radius and blur add up to 6 + 12 + 30 =
// 48, half of ShadowSize, so the shadow has just faded out where the texture ends.
Colour ShadowAt(int column, int row) {
    constexpr float Core = 6;
    constexpr float Radius = 12;
    constexpr float Blur = 30;
    const auto beyondCore = [](int pixel) { return std::max(0.0f, std::abs(pixel + 0.5f - ShadowSize / 2.0f) - Core); };
    const float outside = Vec2{beyondCore(column), beyondCore(row)}.Length() - Radius;
    return Colour::Black.WithAlpha(SmoothStep(1, 0, outside / Blur));
}

ui::Element& Shade(std::string name, const gfx::TexturePtr& texture, float slice, float strength) {
    // The strength goes into the tint, so one shared texture serves every strength.
    return ui::Make()
        .Name(std::move(name))
        .IgnorePointer()
        .Fill()
        .SlicedImage(texture, slice)
        .Tint(Colour::Black.WithAlpha(strength));
}

void Press(ui::Element& button, bool down) {
    // The border loses what the face travels: 3 at rest, 1 when pressed down by 2. A disabled
    // button does not sink, but a release always resets it.
    const float travel = down && button.IsEnabled() ? PressTravel : 0;
    button.Translate(0, travel).BorderWidth(Side::Bottom, BevelDepth - travel);
}

} // namespace

ui::Element& Lift(ui::Element& element) {
    return element.BorderColour(Side::Top, Colour::White.WithAlpha(0.16f))
        .BorderColour(Side::Bottom, Colour::Black.WithAlpha(0.5f));
}

ui::Element& Sheen(ui::Element& element) {
    static const gfx::TexturePtr sheen = Gradient(SheenAt);
    return element.Image(sheen);
}

ui::Element& Gloss(ui::Element& element) {
    static const gfx::TexturePtr gloss = Gradient(GlossAt);
    return element.Image(gloss);
}

ui::Element& Wood(ui::Element& element) {
    static const gfx::TexturePtr grain = Ornament::WoodGrain(256);
    return element.TiledImage(grain, GrainTileW, GrainTileH);
}

ui::Element& Fibre(ui::Element& element) {
    static const gfx::TexturePtr fibre = Ornament::Fibre(FibreTile);
    return element.TiledImage(fibre, FibreTile, FibreTile);
}

ui::Element& Inset(ui::Element& element, float strength) {
    static const gfx::TexturePtr inset = Ornament::InnerShadow(InsetSize);
    return element.Clip().Insert(0, Shade("inset", inset, InsetSlice, strength));
}

ui::Element& Shadow(ui::Element& wrapper, float spread, float strength, float drop) {
    static const gfx::TexturePtr shadow = gfx::Texture::Create(gfx::Image::Generate(ShadowSize, ShadowSize, ShadowAt));
    // Top and Bottom override two sides of Fill to shift the shadow down at the same size. With a
    // spread of 26 and a drop of 8 they are -18 and -34.
    return wrapper.Insert(
        0, Shade("shadow", shadow, ShadowSlice, strength).Fill(-spread).Top(drop - spread).Bottom(-spread - drop));
}

ui::Element& Studs(ui::Element& element, float size, float inset) {
    return element.Add(Stud(size).Absolute().Left(inset).Top(inset), Stud(size).Absolute().Right(inset).Top(inset),
                       Stud(size).Absolute().Left(inset).Bottom(inset),
                       Stud(size).Absolute().Right(inset).Bottom(inset));
}

ui::Element& Bevel(ui::Element& button, Colour face) {
    // Shared by three events, so a button also rises when the pointer slides off or its capture is
    // lost, not only on pointer up.
    const auto release = [&button] { Press(button, false); };
    return Gloss(button)
        .Border(Side::Bottom, BevelDepth, Darkened(face, 0.45f))
        .Border(Side::Top, 1, Colour::White.WithAlpha(0.12f))
        .Transition(MotionFast, ui::Animated::Background | ui::Animated::Translate | ui::Animated::BorderWidth)
        .On(
            ui::EventType::PointerDown, [&button] { Press(button, true); }, ui::Phase::Capture)
        .On(ui::EventType::PointerUp, release, ui::Phase::Capture)
        .On(ui::EventType::PointerLeave, release)
        .On(ui::EventType::CaptureLost, release);
}

ui::Element& Timber(ui::Element& element, Colour background, float radius, float edge) {
    // Lift comes last, because Border would paint over its top and bottom colours.
    return Lift(Wood(element).Background(background).Radius(radius).Border(edge, WoodEdge));
}

ui::Element& Stud(float size, Colour tint) {
    // One texture serves every size and tint, both of which are set on the element.
    static const gfx::TexturePtr stud = Ornament::Stud(48);
    return ui::Make().Name("stud").IgnorePointer().Size(size).NoShrink().Image(stud).Tint(tint);
}

} // namespace quendari::Design
