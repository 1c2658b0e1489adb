/*
 * Builds and animates the pieces that scenes share. OpenFrame empties the layer and lays down the
 * veil and the panel, sized in a unit derived from the screen, and a scene adds its own elements
 * to them. The frame, centred texts and stamps begin transparent: PopFrame and RenderStamp, called
 * with the scene's clock, bring in the frame and the stamp. BehindPanel depends on the order in
 * which OpenFrame adds its elements.
 */
#include "screens/scenes/frame_kit.hpp"

#include "art/kit/ornament.hpp"
#include "art/kit/shell.hpp"
#include "core/match/match.hpp"
#include "screens/deeds/player_face.hpp"
#include "screens/scenes/cinematics.hpp"

namespace quendari::FrameKit {
namespace {

constexpr Colour VeilColour{0.02f, 0.04f, 0.035f};
constexpr Colour StampPaper{0.98f, 0.96f, 0.9f, 0.95f};

ui::Element& WoodenPanel(const Frame& f, Colour stripe) {
    auto& panel = ui::Make().Size(f.pw, f.ph).NoShrink().Clip().Opacity(0).IgnorePointer();
    panel.Background(Design::Panel).Radius(Design::RadiusLg).Border(2, Design::GoldSoft);
    panel.With(Design::Lift).With(Design::Wood);
    return panel.Add(ui::Make().At(0, 0).Right(0).Height(6).Background(stripe));
}

ui::Element& Header(const Frame& f, const Match& match, int player) {
    auto& header = Ui::Row().At(0, 0.055f * f.s).Width(f.pw).CentreChildren();
    return header.Add(PortraitBadge(match, player, 0.075f * f.s, 0.022f * f.s),
                      MakeLabel(match.State().players[player].name, 0.058f * f.s, Design::TextOnDark));
}

} // namespace

float Swell(float t, float start, float seconds) {
    const float k = Progress(t, start, seconds);
    // At the end of the swell the sine of a rounded Pi is not quite 0, hence the exact 0.
    return k < 1 ? std::sin(Pi * k) : 0;
}

float SceneScale(Vec2 screen) {
    // A screen of 800 by 600 gives 0.52 * 600 = 312. One of 1920 by 1080 would give 561.6 and is
    // held at 540.
    return Clamp(0.52f * std::min(screen.x, screen.y), 230, 540);
}

Frame OpenFrame(Cinematics& cinematics, const FrameLook& look) {
    ui::Element& layer = cinematics.Layer();
    layer.Clear();
    const Vec2 screen = cinematics.table.shell.CanvasSize();
    const float s = SceneScale(screen);
    Frame f{.s = s, .pw = s * look.width, .ph = s * look.height, .w = screen.x, .h = screen.y};
    // The veil must be the layer's first child, since BehindPanel inserts right after it.
    f.veil = ui::Make().Fill().Background(VeilColour.WithAlpha(look.veilAlpha)).Opacity(0).IgnorePointer().AddTo(layer);
    if (!look.withPanel) return f;

    f.panel = WoodenPanel(f, look.stripe).AddTo(layer);
    if (look.player >= 0) f.panel->Add(Header(f, cinematics.table.match, look.player));
    return f;
}

void PopFrame(const Frame& f, float t, float veil) {
    f.veil->Opacity(veil * Progress(t, 0, 0.22f));
    // EaseOutBack overshoots, so the panel grows briefly past its full size before it settles at
    // 1.
    if (f.panel) f.panel->Opacity(Progress(t, 0, 0.16f)).Scale(0.82f + 0.18f * EaseOutBack(Progress(t, 0, 0.3f)));
}

ui::Element& BehindPanel(const Frame& f, ui::Element& element) {
    // Index 1 is the place just above the veil, so a newer element lies beneath those inserted
    // before it.
    f.veil->Parent()->Insert(1, element);
    return element;
}

ui::Element& Box(ui::Element& parent, float left, float top, float width, float height, Colour colour) {
    return ui::Make().At(left, top).Size(width, height).Background(colour).IgnorePointer().AddTo(parent);
}

SafeLabel& CentredText(ui::Element& parent, std::string text, float size, Colour colour, float top, float width,
                       float s) {
    auto& label = MakeLabel(std::move(text), size, colour).At(0.06f * s, top).Width(width - 0.12f * s);
    return label.Wrap().TextAlign(ui::Anchor::UpperCentre).Opacity(0).AddTo(parent);
}

ui::Element& PortraitBadge(const Match& match, int player, float size, float marginRight) {
    return PlayerFace(match, player, size).MarginRight(marginRight);
}

ui::Element& Stamp(const Frame& f, ui::Element& parent, std::string text, Colour ink, float y, float size) {
    auto& plate = ui::Make().Background(StampPaper).Radius(0.025f * f.s).Border(std::max(3.0f, 0.011f * f.s), ink);
    plate.Padding(0.012f * f.s, 0.05f * f.s).Opacity(0).Add(MakeLabel(std::move(text), size, ink).Bold());
    // The row spans the panel's width to centre the plate, whose own width depends on the text.
    // Turning and scaling the plate leaves the row alone.
    ui::Make().Row().At(0, y).Width(f.pw).JustifyContent(ui::Justify::Centre).IgnorePointer().Add(plate).AddTo(parent);
    return plate;
}

void RenderStamp(ui::Element& stamp, float t, const Slam& slam) {
    const float k = Progress(t, slam.at, slam.seconds);
    const float wobble = 0.06f * Swell(t, slam.at + slam.seconds, 0.16f);
    // The squared `k` makes the stamp speed up as it lands: halfway, a scale that starts at 2.5 is
    // still 2.125. The wobble begins only after landing.
    stamp.Scale(Lerp(slam.fromScale, 1.0f, k * k) - wobble).Rotate(Lerp(slam.fromAngle, slam.toAngle, k));
    stamp.Opacity(Progress(t, slam.at, 0.06f));
}

const ui::TexturePtr& CardPattern() {
    // Made on the first call and shared by later ones.
    static const gfx::TexturePtr pattern = Ornament::PatternTile(64);
    return pattern;
}

} // namespace quendari::FrameKit
