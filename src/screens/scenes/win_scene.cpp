/*
 * Celebrates the winner over a darkened table: a trophy rises into turning rays, name, stamp and
 * subtitle follow, and confetti falls over the whole screen. The constructor builds all elements,
 * draws the random numbers and lists the beats, so `Render` needs no more than the time.
 * `PlayWinScene` runs the scene and marks the win as celebrated.
 */
#include "screens/scenes/win_scene.hpp"

#include "art/kit/drawn.hpp"
#include "art/kit/ornament.hpp"
#include "art/stage/board_stage.hpp"
#include "core/data/loc.hpp"
#include "core/match/match.hpp"
#include "screens/scenes/cinematics.hpp"
#include "screens/scenes/frame_kit.hpp"
#include "screens/scenes/trophy.hpp"
#include "screens/table/board_mode.hpp"

namespace quendari {
namespace {

using namespace FrameKit;

constexpr int ConfettiPieces = 90;

// The timeline, in scene seconds.
constexpr float Fanfare = 0.55f;
// The end of the rise in `RaiseTrophy`, 0.15 + 0.55. The bobbing counts from here and so starts at
// 0, without a jump.
constexpr float TrophyRisen = 0.7f;
constexpr float StampFalls = 0.97f;

const ui::TexturePtr& GoldGlow() {
    static const ui::TexturePtr glow = Ornament::Glow(GlowPixels, {1, 0.78f, 0.32f, 0.55f});
    return glow;
}

void DrawRays(gfx::Painter& painter, Rect content) {
    constexpr int Rays = 14;
    // A ray spans 0.9 Pi / 14 of the 2 Pi / 14 between neighbours, so rays cover 45% of the circle
    // and the gaps the rest.
    constexpr float HalfAngle = 0.45f * Pi / Rays;
    const Vec2 centre = content.Centre();
    painter.fillColour = {1, 0.85f, 0.45f, 0.06f};
    for (int i = 0; i < Rays; ++i) {
        const float angle = Tau * static_cast<float>(i) / Rays;
        painter.BeginPath();
        painter.MoveTo(centre);
        painter.LineTo(centre + Vec2::FromAngle(angle - HalfAngle) * (content.width / 2));
        painter.LineTo(centre + Vec2::FromAngle(angle + HalfAngle) * (content.width / 2));
        painter.ClosePath();
        painter.Fill();
    }
}

std::string HowItWasWon(const GameState& state, int winner) {
    if (!state.endedByRoundLimit)
        return Loc::T("နောက်ဆုံး ကျန်ရစ်သူ — ကျန်ကစားသမား အားလုံး ဒေဝါလီ", "Last one standing — everyone else went bankrupt");
    return Loc::Format("အပတ် {0} ပြည့် — ပိုင်ဆိုင်မှု {1} ဖြင့် အများဆုံး", "{0} rounds — top net worth {1}",
                       Loc::Number(state.round), Loc::MoneyShort(state.NetWorth(winner)));
}

std::vector<Colour> ConfettiPalette(const Match& match, int winner) {
    // With the loop below, the winner's colour is in the list three times. Two players make six
    // entries, so about half the confetti has it.
    std::vector<Colour> palette{Design::Gold, Colour::White, match.PlayerColour(winner), match.PlayerColour(winner)};
    for (const PlayerState& player : match.State().players) palette.push_back(match.PlayerColour(player.index));
    return palette;
}

class WinScene : public Scene {
public:
    WinScene(Cinematics& cinematics, const BoardMode& boardMode, int winner)
        : _f(OpenFrame(cinematics, {.withPanel = false, .veilAlpha = 0.84f})) {
        const Match& match = cinematics.table.match;
        // The frame was opened without a panel, so the scene makes its own. The confetti goes
        // straight to the layer, after the panel: it falls in front and isn't bound to the panel's
        // width.
        panel = ui::Make().Size(_width, 1.3f * s).NoShrink().IgnorePointer().AddTo(cinematics.Layer());
        BuildLight();
        BuildTrophy(match, winner);
        BuildCaptions(match, winner);
        const std::vector<Colour> palette = ConfettiPalette(match, winner);
        for (int i = 0; i < ConfettiPieces; ++i) AddConfetti(cinematics.Layer(), palette, cinematics.random);

        // The stage is looked up when the beat fires, not when the scene is built; with no 3D
        // board nothing happens. `boardMode` is held by reference and must outlive the scene.
        const auto cheer = [&boardMode, winner] {
            if (BoardStage* stage = boardMode.Stage3D()) stage->CheerPiece(winner);
        };
        // The last pieces may set off at 0.55 + 2.4 = 2.95 s and need more than 2 s to fall, so
        // confetti is still in the air when the fade-out begins.
        end = 3.4f;
        beats = {cinematics.Sound(Fanfare, Sfx::Win, 0.9f),
                 cinematics.Vibration(Fanfare, winner, Haptics::Kind::Success),
                 {Fanfare, cheer},
                 cinematics.Sound(StampFalls, Sfx::Stamp, 0.6f),
                 cinematics.Sound(1, Sfx::Coins, 0.5f)};
        shots = {{TrophyRisen, "31-win-rise"}, {2.2f, "32-win"}};
    }

    void Render(float t) override {
        _f.veil->Opacity(Progress(t, 0, 0.3f));
        RaiseTrophy(t);
        const float light = Progress(t, 0.45f, 0.4f);
        // Once up, the glow breathes between 0.7 and 1.
        _glow->Opacity(light * (0.85f + 0.15f * std::sin(3 * t)));
        _rays->Opacity(light).Rotate(14 * t);
        Motion::FadeUp(*_name, t, 0.72f);
        RenderStamp(*_stamp, t, {.at = StampFalls, .fromAngle = -10, .toAngle = -4});
        Motion::FadeUp(*_subtitle, t, 1.25f);
        for (const Confetti& piece : _confetti) Flutter(piece, t - piece.start);
    }

private:
    struct Confetti {
        ui::Ref<> element;
        float x, start;
        float fall; ///< Screen heights a second.
        float spin; ///< Degrees a second.
        float flutter;
    };

    void BuildLight() {
        const auto centred = [this](ui::Element& element, float size) -> ui::Element& {
            return element.At((_width - size) / 2, _centreLine - size / 2).Size(size).AddTo(*panel);
        };
        _glow = centred(ui::Make().Image(GoldGlow()).IgnorePointer(), 1.3f * s);
        _rays = centred(ui::Make<Drawn>(DrawRays), 1.7f * s);
    }

    void BuildTrophy(const Match& match, int winner) {
        const Vec2 size = TrophySize * s;
        // The lambda keeps a copy of the colour, as the drawing happens after this method has
        // returned.
        _trophy = ui::Make<Drawn>(
            [gem = match.PlayerColour(winner)](gfx::Painter& painter, Rect rect) { DrawTrophy(painter, rect, gem); });
        _trophy->At((_width - size.x) / 2, _centreLine - 0.55f * size.y).Size(size.x, size.y).AddTo(*panel);
        _trophy->Origin(ui::Percent(50), ui::Percent(100));

        // The portrait covers the drawn gem exactly, by way of the same constants. As a child of
        // the trophy it rises, scales and bobs along with it.
        const float radius = TrophyGemRadius * size.x;
        auto& face = PortraitBadge(match, winner, 2 * radius, 0).BorderWidth(0);
        _trophy->Add(face.At(TrophyGemCentre.x * size.x - radius, TrophyGemCentre.y * size.y - radius));
    }

    void BuildCaptions(const Match& match, int winner) {
        const Colour ink = Design::Lightened(match.PlayerColour(winner), 0.35f);
        _name = MakeLabel(match.State().players[winner].name, 0.11f * s, ink).AddTo(*panel);
        _name->At(0, 0.7f * s).Width(_width).TextAlign(ui::Anchor::UpperCentre);
        _stamp =
            Stamp({.s = s, .pw = _width}, *panel, Loc::T("အနိုင်ရပြီ!", "WINNER!"), Design::GoldSoft, 0.86f * s, 0.08f * s);
        _subtitle = CentredText(*panel, HowItWasWon(match.State(), winner), 0.045f * s, Design::TextMuted, 1.05f * s,
                                _width, s);
    }

    void AddConfetti(ui::Element& layer, const std::vector<Colour>& palette, StageRandom& random) {
        const float size = 0.022f * s;
        const bool strip = random.Range(0, 1) < 0.5f;
        // Should the draw hit its upper bound, the floor equals the palette's size, and the
        // remainder brings it back to 0.
        const int colour = FloorToInt(random.Range(0, static_cast<float>(palette.size()))) % Count(palette);
        _confetti.push_back({.element = Box(layer, 0, 0, size, strip ? 1.8f * size : size, palette[colour]),
                             .x = random.Range(0, _f.w),
                             .start = Fanfare + random.Range(0, 2.4f),
                             .fall = random.Range(0.25f, 0.42f),
                             .spin = random.Range(-540, 540),
                             .flutter = random.Range(0.5f, 1.5f)});
    }

    void RaiseTrophy(float t) {
        const float k = Progress(t, 0.15f, 0.55f);
        const float risen = EaseOutBack(k);
        const float bob = t > TrophyRisen ? 0.012f * std::sin(2.4f * (t - TrophyRisen)) : 0;
        // The trophy starts half a unit low at 0.4 of its size and is opaque after a third of the
        // rise. `risen` overshoots 1 for a moment, which carries it slightly too high and too
        // large before it settles.
        _trophy->Translate(0, s * (0.5f * (1 - risen) + bob)).Scale(0.4f + 0.6f * risen).Opacity(Clamp01(3 * k));
    }

    void Flutter(const Confetti& piece, float age) const {
        const float y = piece.fall * age * _f.h - 0.05f * s;
        // A piece is hidden before its start, when `age` is negative, and again below the screen.
        // Opacity is set both ways because the clock can jump.
        const bool falling = age >= 0 && y <= _f.h;
        piece.element->Opacity(falling ? 1 : 0);
        if (!falling) return;
        // `piece.x` also serves as the phase, so pieces don't sway in step.
        piece.element->Translate(piece.x + 0.06f * s * std::sin(3 * age * piece.flutter + piece.x), y);
        // Narrowing by the cosine looks like a piece of paper turning over; the floor of 0.2 keeps
        // it visible edge-on.
        piece.element->Rotate(age * piece.spin).Scale(std::max(std::abs(std::cos(6 * age * piece.flutter)), 0.2f), 1);
    }

    // The next three fields are computed from this one and from `s`, so the order of declaration
    // matters.
    const Frame _f;
    const float s = _f.s;
    const float _width = 1.4f * s;
    /// The middle of the light, from the top of the scene.
    const float _centreLine = 0.36f * s;
    ui::Ref<> _glow, _rays, _trophy, _name, _stamp, _subtitle;
    std::vector<Confetti> _confetti;
};

} // namespace

Task PlayWinScene(Cinematics& cinematics, const BoardMode& boardMode, LogEntry event) {
    if (!cinematics.CanFeature(event.player)) co_return;
    WinScene scene(cinematics, boardMode, event.player);
    // Set before the wait, so it already holds while the scene plays. A winner who can't be
    // featured leaves it untouched.
    cinematics.winCelebrated = true;
    co_await cinematics.RunScene(scene, true);
}

} // namespace quendari
