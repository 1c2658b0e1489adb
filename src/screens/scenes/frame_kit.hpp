#pragma once

#include "art/kit/motion.hpp"
#include "art/kit/ui.hpp"

namespace quendari {

class Cinematics;
class Match;

/// What every scene stands in: a veil over the table and, for most, a wooden panel in its middle.
struct Frame {
    ui::Ref<> veil;
    /// Empty in a frame without one.
    ui::Ref<> panel;
    /// The unit of every size in a scene.
    float s = 0;
    /// The panel's size.
    float pw = 0, ph = 0;
    /// The screen's size.
    float w = 0, h = 0;
};

} // namespace quendari

/// The pieces that scenes are built from. Those that take a `parent` are added to it, absolutely placed.
namespace quendari::FrameKit {

/// The side of the textures of sirens, lamps and other glows.
inline constexpr int GlowPixels = 128;

struct FrameLook {
    /// The panel's size, in scene units.
    float width = 1, height = 1;
    /// Whose portrait and name head the panel; -1 for no header.
    int player = -1;
    Colour stripe = Design::Gold;
    bool withPanel = true;
    float veilAlpha = 0.78f;
};

/// How far a scene's clock `t` is through the `seconds` that begin at `start`, 0 to 1.
constexpr float Progress(float t, float start, float seconds) {
    return Clamp01((t - start) / seconds);
}

/// Half a sine wave over the `seconds` that begin at `start`, and 0 outside them.
float Swell(float t, float start, float seconds);

/// The scene unit on a screen of that size.
float SceneScale(Vec2 screen);

/// Empties the layer and builds the frame on it, still invisible.
Frame OpenFrame(Cinematics& cinematics, const FrameLook& look);
/// The entrance of the veil, up to the opacity `veil`, and of the panel.
void PopFrame(const Frame& f, float t, float veil = 1);
/// Puts a particle or a glow above the veil and below the panel.
ui::Element& BehindPanel(const Frame& f, ui::Element& element);

ui::Element& Box(ui::Element& parent, float left, float top, float width, float height, Colour colour);
/// Wraps within `width`, less a margin. It starts invisible: see `Motion::FadeUp`.
SafeLabel& CentredText(ui::Element& parent, std::string text, float size, Colour colour, float top, float width,
                       float s);
ui::Element& PortraitBadge(const Match& match, int player, float size, float marginRight);

/// A rubber stamp, centred across `f.pw`. Returns its plate, for `RenderStamp`.
ui::Element& Stamp(const Frame& f, ui::Element& parent, std::string text, Colour ink, float y, float size);

struct Slam {
    float at = 0;
    float fromAngle = 0, toAngle = 0;
    float fromScale = 2.5f;
    float seconds = 0.18f;
};

/// The stamp comes down from above the screen, turning, and wobbles when it has landed.
void RenderStamp(ui::Element& stamp, float t, const Slam& slam);

/// The lattice on card backs and on the jackpot's ticket.
const ui::TexturePtr& CardPattern();

} // namespace quendari::FrameKit
