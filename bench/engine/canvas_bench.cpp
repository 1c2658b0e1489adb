/*
 * Times how long the canvas takes to record two demanding frames: a screen full of cards, and a
 * large drawing that is repainted each time. Textures, caption and icon are made once, before any
 * timing, so only the calls on the canvas are measured. RecordingMilliseconds opens and closes a
 * frame round each timed call, and the draw calls are counted over the same runs.
 */
#include "engine/gfx/canvas.hpp"
#include "engine/gfx/painter.hpp"
#include "engine/gfx/render_target.hpp"
#include "engine/gfx/text_layout.hpp"
#include "report.hpp"
#include "support/engine/test_gl.hpp"

#include <array>

namespace quendari::gfx {
namespace {

constexpr Rect Screen{0, 0, 1920, 1080};
// Odd, so that the sorted times have a true middle, at index 10.
constexpr int Runs = 21;

/// Two hundred bevelled, textured, clipped cards with an icon and a caption, over a tiled backdrop.
class BusyScreen {
public:
    BusyScreen() {
        for (TexturePtr& texture : _textures) {
            texture = Texture::Create(Image(64, 64, {255, 255, 255, 30}), {.wrap = Wrap::Repeat});
        }
        _caption.SetText("ရွှေတိဂုံ ၁,၂၀၀ Ks", {.size = 13});
        _caption.Arrange({});
        _icon.Arc({12, 12}, 9, 0, 360);
        _icon.Stroke();
    }

    void Draw(Canvas& canvas) const {
        canvas.DrawImage({Screen}, *_textures[0], {.fit = ImageFit::Tile});
        const RoundedRect card{{0, 0, 90, 100}, CornerRadii::All(10)};
        const Border bevel{{1, 1, 1, 3}, Sides<Colour>::All(Colour::Black)};
        for (int i = 0; i < 200; ++i) {
            // Twenty cards to a row, by integer division: card 25 goes to column 5 of row 1, at
            // (480, 108). The last one ends at (1914, 1072), just inside the screen.
            canvas.SetTransform(Affine::Translation({i % 20 * 96.0f, i / 20 * 108.0f}));
            canvas.FillBox(card, Colour::White, bevel);
            // Neighbouring cards use different textures, so the canvas cannot draw them all from a
            // single one.
            canvas.DrawImage(card, *_textures[i % _textures.size()]);
            canvas.DrawBorder(card, bevel);
            canvas.PushClip(card);
            canvas.DrawPainting(_icon, {33, 10});
            canvas.DrawText(_caption, {2, 60}, Colour::Black);
            canvas.PopClip();
        }
    }

private:
    std::array<TexturePtr, 5> _textures;
    TextLayout _caption;
    Painter _icon;
};

/// Twelve rays across most of the screen, the worst that a drawing repainted every frame comes to.
void PaintRays(Painter& painter, float turn) {
    // Drops the last frame's rays, which would otherwise pile up from one repaint to the next.
    painter.Clear();
    for (int ray = 0; ray < 12; ++ray) {
        // The rays start 30 degrees apart and are 0.2 radians wide, about 11 degrees, so they do
        // not overlap.
        const float angle = turn + ray * Tau / 12;
        painter.BeginPath();
        painter.MoveTo(Screen.Centre());
        painter.LineTo(Screen.Centre() + Vec2::FromAngle(angle) * 540);
        painter.LineTo(Screen.Centre() + Vec2::FromAngle(angle + 0.2f) * 540);
        painter.Fill();
    }
}

/// The canvas's own share of a frame: what the driver does with the quads is left out.
template <class Draw>
double RecordingMilliseconds(Canvas& canvas, Surface& surface, Draw draw) {
    std::array<double, Runs> times{};
    for (double& time : times) {
        canvas.Begin(surface, 1, Colour::Black);
        // Begin and End stay outside the clock. The median of one run is simply that run's time,
        // and the median of them all is taken below.
        time = bench::MedianCpuMilliseconds(1, draw);
        canvas.End();
    }
    std::sort(times.begin(), times.end());
    return times[Runs / 2];
}

void Run() {
    Canvas& canvas = TestCanvas();
    RenderTarget target(1920, 1080);

    const BusyScreen screen;
    const auto callsBefore = DrawCallCount();
    bench::Report("canvas: a busy screen", RecordingMilliseconds(canvas, target, [&] { screen.Draw(canvas); }), 1,
                  "ms");
    // The count spans all the runs above, so it is divided by Runs, and it must be read before the
    // rays add their own.
    bench::Report("canvas: a busy screen", static_cast<double>(DrawCallCount() - callsBefore) / Runs, 40, "draw calls");

    Painter rays;
    float turn = 0;
    const auto repaint = [&] {
        // Turns the rays a little each time, so that no repaint has the same shapes as the one
        // before.
        PaintRays(rays, turn += 0.01f);
        canvas.DrawPainting(rays);
    };
    bench::Report("canvas: a large drawing repainted", RecordingMilliseconds(canvas, target, repaint), 2, "ms");
}

} // namespace
} // namespace quendari::gfx

int main() {
    quendari::gfx::Run();
}
