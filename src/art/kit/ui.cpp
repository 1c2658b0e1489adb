/*
 * Makes the small building blocks that screens and cards are put together from: labels, rows,
 * dividers, badges, progress bars, the backdrop and toasts. Most functions create an element,
 * style it and return a reference, so the caller goes on styling it and adds it to a parent;
 * Backdrop and Toast attach their elements themselves. The only state kept between calls is the
 * backdrop's two textures.
 */
#include "art/kit/ui.hpp"

#include "art/kit/motion.hpp"
#include "art/kit/ornament.hpp"

#include <algorithm>
#include <cmath>

namespace quendari {

// Turns away NaN and infinity as well as anything below 1, zero and negatives included.
bool IsUsable(float value) {
    return std::isfinite(value) && value >= 1;
}

// Makes a SafeLabel, so the text goes through ScriptRuns::Fix.
SafeLabel& MakeLabel(std::string text, float size, Colour colour) {
    return ui::Make<SafeLabel>(std::move(text)).FontSize(size).TextColour(colour);
}

} // namespace quendari

namespace quendari::Ui {
namespace {

using ui::Side;

constexpr float BackdropTile = 88;

/// Screens are rebuilt far more often than their vignette changes, so the last one is kept.
gfx::TexturePtr Vignette(float strength) {
    // Keeps a single texture, so two strengths used in turn would build it anew each time. The
    // tolerance is relative: around 0.5, a difference below 0.0000005 counts as the same.
    static gfx::TexturePtr texture;
    static float madeFor = 0;
    constexpr float Tolerance = 1e-6f;
    if (!texture || std::abs(madeFor - strength) > Tolerance * std::max(std::abs(madeFor), std::abs(strength)))
        texture = Ornament::Vignette(256, madeFor = strength);
    return texture;
}

ui::Element& PaperStrip(IconKind icon, std::string message, Colour accent) {
    auto& strip = Row().Background(Design::Paper).Radius(Design::RadiusSm).With(Design::Fibre).Padding(12, 24, 12, 16);
    // The thin edge goes on all four sides first, then the accent bar takes over the left one. The
    // other order would lose the bar.
    strip.Border(1, Design::PaperEdge).Border(Side::Left, 7, accent);
    if (icon != IconKind::None) strip.Add(MakeIcon(icon, 24, Lerp(accent, Design::Ink, 0.45f)).MarginRight(12));
    return strip.Add(Text(std::move(message), Design::TextTitle, Design::Ink).Bold().Wrap());
}

} // namespace

SafeLabel& Text(std::string text, float size, Colour colour, bool bold, bool wrap) {
    auto& label = MakeLabel(std::move(text), size, colour).Wrap(wrap);
    return bold ? label.Bold() : label;
}

ui::Element& Row(ui::Align align) {
    return ui::Make().Row().AlignItems(align);
}

ui::Element& Col() {
    return ui::Make().Column();
}

ui::Element& Gap(float width, float height) {
    return ui::Make().IgnorePointer().Size(width, height).NoShrink();
}

// Has no content of its own: its height is the two borders, a dark line over a faint light one,
// which read as a groove.
ui::Element& Divider(float marginY) {
    return ui::Make()
        .IgnorePointer()
        .NoShrink()
        .MarginY(marginY)
        .Border(Side::Top, 1, Colour::Black.WithAlpha(0.5f))
        .Border(Side::Bottom, 1, Colour::White.WithAlpha(0.08f));
}

ui::Element& OrnamentRule(ui::Length width, Colour colour) {
    // A function and not one element, because each side of the diamond needs a line of its own.
    const auto line = [=]() -> ui::Element& { return Grow(ui::Make()).Background(colour).Height(1.5f); };
    return Row().IgnorePointer().Width(width).NoShrink().Add(line(), MakeIcon(IconKind::Diamond, 12, colour).MarginX(8),
                                                             line());
}

ui::Element& Card(Colour background, float radius) {
    return Design::Timber(ui::Make(), background, radius, 1);
}

// Dark edges with a light one at the bottom make it look sunken. BorderColour follows Border so
// that it changes only that side.
ui::Element& Well(float radius) {
    return ui::Make()
        .Background(Design::Well)
        .Radius(radius)
        .Border(1, Colour::Black.WithAlpha(0.45f))
        .BorderColour(Side::Bottom, Colour::White.WithAlpha(0.09f))
        .With(Design::Inset, 0.5f);
}

ui::Element& SectionHeader(IconKind icon, std::string title, std::string hint, float size) {
    // The diamond that stands in for no icon is drawn smaller: at a size of 20 it is 12, while an
    // icon is 23.
    auto& mark = icon == IconKind::None ? MakeIcon(IconKind::Diamond, 0.6f * size, Design::Gold)
                                        : MakeIcon(icon, 1.15f * size, Design::Gold);
    auto& header = Row().MarginBottom(8).NoShrink();
    header.Add(mark.MarginRight(8), Text(std::move(title), size, Design::Gold).Bold().Grow().NoShrink());
    if (hint.empty()) return header;
    return header.Add(Text(std::move(hint), Design::TextLabel, Design::TextFaint)
                          .Wrap()
                          .TextAlign(ui::Anchor::MiddleRight)
                          .MarginLeft(12));
}

// Radius and side padding follow the text size, so the badge keeps its shape: at 10 they are 8 and
// 7.
SafeLabel& Badge(std::string text, Colour fill, Colour ink, float size) {
    return Text(std::move(text), size, ink)
        .Bold()
        .Background(fill)
        .Radius(0.8f * size)
        .Padding(2, 0.7f * size)
        .NoShrink();
}

ui::Element& Progress(float value, float height, Colour fill) {
    const auto bar = [=](Colour colour) -> ui::Element& {
        return ui::Make().Background(colour).Radius(height / 2).Height(height);
    };
    // Values outside 0 to 1 are clamped, so 1.4 shows a full bar. The clip keeps a short fill
    // inside the track's rounded ends.
    return bar(Design::Well).Clip().Add(bar(fill).Width(ui::Percent(Clamp01(value) * 100)));
}

// Ignores the pointer, so it can sit on something clickable.
ui::Element& Disc(float size, Colour background) {
    return ui::Make().Size(size).Radius(size / 2).Background(background).NoShrink().CentreChildren().IgnorePointer();
}

void Backdrop(ui::Element& parent, float vignette) {
    // Built on first use and then shared by all backdrops. The vignette is added after the pattern
    // and so lies over it.
    static const gfx::TexturePtr pattern = Ornament::PatternTile(128);
    parent.Add(ui::Make()
                   .Fill()
                   .IgnorePointer()
                   .TiledImage(pattern, BackdropTile, BackdropTile)
                   .Tint(Design::BackdropOrnament),
               ui::Make().Fill().IgnorePointer().Image(Vignette(vignette)));
}

// Runs two tweens in a row: the strip drops in, and once that ends the second waits shownFor,
// fades it out and removes the layer. With ShowToast's default of 2.2 seconds it is gone after
// about 2.64.
void Toast(ui::Element& root, IconKind icon, std::string message, Colour accent, float shownFor, float top) {
    constexpr float Drop = 24;
    auto& strip = ui::Make().MaxWidth(ui::Percent(94)).With(Design::Shadow, 18, 0.6f, 6);
    strip.Add(PaperStrip(icon, std::move(message), accent));
    auto& layer = ui::Make().Name("toast").At(0, top).Right(0).AlignItems(ui::Align::Centre).Add(strip).AddTo(root);
    Motion::Inert(layer);

    // Fully opaque by half time. It starts 24 units up, and EaseOutBack carries it slightly past
    // its place before it settles.
    const auto dropIn = [&strip](float t) { strip.Opacity(Clamp01(2 * t)).Translate(0, -Drop * (1 - EaseOutBack(t))); };
    const auto fadeOut = [&strip](float t) { strip.Opacity(1 - t); };
    Motion::Tween(strip, Design::MotionBase, 0, dropIn, [=, &strip, &layer] {
        Motion::Tween(
            strip, Design::MotionBase, shownFor, fadeOut, [&layer] { layer.Remove(); }, true);
    });
}

} // namespace quendari::Ui
