/*
 * Plays the framed scene of a player going to jail or getting out. `PlayJailScene` picks one of
 * two scenes and hands it to `RunScene`; their common base builds the cell, token, bars, stamp and
 * subtitle, whose words come from `JailReason`. The derived constructors add the sounds,
 * vibrations and shots, and their `Render` poses the shared elements. Sounds and movements are
 * tied together by plain times in seconds, so moving one usually means moving its partner too.
 */
#include "screens/scenes/jail_scene.hpp"

#include "art/kit/ornament.hpp"
#include "core/data/board_words.hpp"
#include "core/data/loc.hpp"
#include "core/match/match.hpp"
#include "screens/scenes/cinematics.hpp"
#include "screens/scenes/frame_kit.hpp"
#include "screens/table/table_texts.hpp"

#include <array>

namespace quendari {
namespace {

using namespace FrameKit;

// Even, so that `FromMiddle` can pair the bars off; an odd count would leave one bar alone in the
// middle with a distance of 0.
constexpr int BarCount = 6;

struct Glows {
    ui::TexturePtr sirenRed = Ornament::Glow(GlowPixels, {0.95f, 0.18f, 0.14f, 0.85f});
    ui::TexturePtr sirenBlue = Ornament::Glow(GlowPixels, {0.2f, 0.45f, 1, 0.85f});
    ui::TexturePtr lamp = Ornament::Glow(GlowPixels, {1, 0.82f, 0.45f, 0.55f});
};

// The textures are made on first use and then kept, so later scenes reuse them.
const Glows& SharedGlows() {
    static const Glows glows;
    return glows;
}

// A light left edge and a dark right edge make the flat box look round. The bar is returned so
// that the caller can restyle its borders, as the rails do.
ui::Element& IronBar(ui::Element& cell, float left, float top, float width, float height) {
    auto& bar = Box(cell, left, top, width, height, {0.23f, 0.27f, 0.26f}).Radius(2);
    bar.Border(ui::Side::Left, 1.5f, Colour::White.WithAlpha(0.32f));
    return bar.Border(ui::Side::Right, 1, Colour::Black.WithAlpha(0.45f));
}

/// 1 for the middle pair of bars, 3 for the next and 5 for the outer pair.
float FromMiddle(int bar) {
    // Doubling keeps the distance whole: bar 0 gives |1 - 6| = 5, while bars 2 and 3 give |5 - 6|
    // and |7 - 6|, both 1.
    return static_cast<float>(std::abs(2 * bar + 1 - BarCount));
}

/// The set that going in and coming out share: a token under a lamp, behind bars.
class JailScene : public Scene {
protected:
    JailScene(Cinematics& cinematics, const LogEntry& event, bool release, bool full)
        : _f(OpenFrame(cinematics, {.width = 1.16f,
                                    .height = 1.14f,
                                    .player = event.player,
                                    .stripe = cinematics.table.match.PlayerColour(event.player)})),
          _c(0.62f * _f.s) {
        // The prisoner goes into the cell before the bars, so that the bars lie over the token.
        // `event.player` indexes the player list further down, so it must be a valid player.
        const Match& match = cinematics.table.match;
        panel = _f.panel;
        ui::Element& cell = BuildCell();
        BuildPrisoner(cell, match, event.player);
        BuildBars(cell);
        _stamp = Stamp(_f, *panel, release ? Loc::T("လွတ်ပြီ!", "FREE!") : Loc::T(JailShort() + "ကျပြီ!", "JAILED!"),
                       release ? Design::JadeBright : Design::Lacquer, 0.16f * _f.s + 0.56f * _c, 0.105f * _f.s);
        _subtitle =
            Caption(JailReason(event, release, match.State().players[event.player].name), 0.05f, Design::TextOnDark, 0);
        if (full) BuildHint();
    }

    /// A line under the cell. `size` and `drop` are in scene units.
    SafeLabel& Caption(std::string text, float size, Colour colour, float drop) {
        // The cell ends 0.16 + 0.62 = 0.78 units down the panel, so a `drop` of 0 puts the text at
        // 0.83, and the 0.085 of the help line puts it at 0.915.
        return CentredText(*panel, std::move(text), size * _f.s, colour, (0.21f + drop) * _f.s + _c, _f.pw, _f.s);
    }

    void RenderHint(float t) {
        // The short version builds no hint, which leaves `_hint` null.
        if (_hint) _hint->Opacity(0.9f * Progress(t, 0.4f, 0.3f));
    }

    // Must stay declared before `_c`, whose initialiser reads `_f.s`.
    const Frame _f;
    /// The side of the cell.
    const float _c;
    ui::Ref<> _token, _shadow, _ring, _stamp, _subtitle;
    std::array<ui::Ref<>, BarCount> _bars;
    std::array<ui::Ref<>, 2> _rails;

private:
    ui::Element& BuildCell() {
        auto& cell = Box(*panel, (_f.pw - _c) / 2, 0.16f * _f.s, _c, _c, Design::Slate);
        // The clip hides whatever is above the cell: the token and the bars wait there before they
        // fall, and the bars vanish there on release.
        cell.Radius(Design::RadiusMd).Border(2, Design::BoardFrameEdge).Clip();
        // The glow's middle sits just below the top edge, at -0.35 + 0.4 = 0.05 of the cell, so
        // the clip leaves little more than its lower half, like light from a ceiling lamp.
        Box(cell, 0.1f * _c, -0.35f * _c, 0.8f * _c, 0.8f * _c, Colour::Clear).Image(SharedGlows().lamp);
        auto& floor = ui::Make().Fill().Top(0.78f * _c).Background({0.12f, 0.16f, 0.15f});
        return cell.Add(floor.Border(ui::Side::Top, 1, Colour::White.WithAlpha(0.08f)));
    }

    void BuildPrisoner(ui::Element& cell, const Match& match, int player) {
        // The token's full width, not its radius. Its foot stands on `ground`, and the shadow
        // straddles that line.
        const float r = 0.44f * _c;
        const float ground = 0.8f * _c;
        _shadow = Box(cell, (_c - 0.9f * r) / 2, ground - 0.08f * r, 0.9f * r, 0.16f * r, {0, 0, 0, 0.45f});
        _shadow->Radius(r / 2);
        // The top at 1.1 `r` above the ground and a side of 1.2 `r` put the ring's middle 0.5 `r`
        // up, level with the token's. It starts invisible, and going to jail leaves it so.
        _ring = Box(cell, (_c - 1.2f * r) / 2, ground - 1.1f * r, 1.2f * r, 1.2f * r, Colour::Clear);
        _ring->Radius(r).Border(2.5f, Design::JadeBright).Opacity(0);
        _token = PortraitBadge(match, player, r, 0).At((_c - r) / 2, ground - r).AddTo(cell);
        // Scaling from the bottom middle keeps the foot on the ground while `HopToken` squashes
        // and stretches the token.
        _token->Border(std::max(2.0f, 0.06f * r), Design::BoardFrame).Origin(ui::Percent(50), ui::Percent(100));
    }

    void BuildBars(ui::Element& cell) {
        const float width = std::max(3.0f, 0.045f * _c);
        // Six bars leave seven equal steps: the first is centred at 1/7 of the cell, the last at
        // 6/7. They overshoot the cell by 2 at both ends, so the clip cuts off their rounded tips.
        for (int i = 0; i < BarCount; ++i)
            _bars[i] = IronBar(cell, _c * static_cast<float>(i + 1) / (BarCount + 1) - width / 2, -2, width, _c + 4);
        const auto rail = [&](float top) -> ui::Element& {
            // A rail lies flat, so the highlight moves from its left end to its top edge.
            auto& bar = IronBar(cell, 0, top * _c, _c, std::max(4.0f, 0.055f * _c)).BorderWidth(ui::Side::Left, 0);
            return bar.Border(ui::Side::Top, 1.5f, Colour::White.WithAlpha(0.28f));
        };
        _rails = {rail(0.07f), rail(0.86f)};
    }

    void BuildHint() {
        _hint = MakeLabel(Loc::T("နှိပ်၍ ကျော်နိုင်သည်", "Tap to skip"), 0.032f * _f.s, Design::TextFaint);
        _hint->Absolute().Right(0.04f * _f.s).Bottom(0.025f * _f.s).AddTo(*panel);
    }

    ui::Ref<> _hint;
};

/// Sirens flash, the token drops in, the bars fall and the stamp comes down.
class GoToJailScene : public JailScene {
public:
    GoToJailScene(Cinematics& cinematics, const LogEntry& event, bool full)
        : JailScene(cinematics, event, false, full) {
        end = full ? 2.5f : 1.8f;
        // The clang at 0.76 s follows the middle pair of bars, which lands at 0.56 + 0.022 + 0.17
        // = 0.752 s.
        beats = {cinematics.Sound(0.76f, Sfx::Jail, 0.9f),
                 cinematics.Vibration(0.76f, event.player, Haptics::Kind::Heavy),
                 cinematics.Sound(StampLands, Sfx::Stamp, 0.85f)};
        if (!full) {
            shots = {{1.5f, "24-jail-bot"}};
            // Leaves the sirens and the help line null; `Render` tests for that.
            return;
        }
        // Goes to the front to keep the beats in order of time: if the clock jumps over several,
        // the whistle still comes before the clang.
        beats.insert(beats.begin(), cinematics.Sound(0.04f, Sfx::Whistle, 0.7f));
        shots = {{0.82f, "20-jail-bars"}, {1.9f, "21-jail-stamp"}};
        // The glows are centred on the panel's two side edges and lie behind it, so they shine out
        // from either side.
        _sirenR = Siren(SharedGlows().sirenBlue, _f.pw / 2);
        _sirenL = Siren(SharedGlows().sirenRed, -_f.pw / 2);
        _help = Caption(Loc::Format("နှစ်လုံးတူ ကျမှ (သို့) ဒဏ်ငွေ {0} ပေးမှ လွတ်မည်", "Roll doubles or pay the {0} fine to get out",
                                    Loc::MoneyShort(cinematics.table.match.Board().settings.jailFine)),
                        0.04f, Design::TextMuted, 0.085f);
    }

    void Render(float t) override {
        PopFrame(_f, t);
        // One jolt for the bars and a weaker one for the stamp. Different speeds sideways and up
        // and down keep the panel from sliding along a single line.
        const float shake = _f.s * (0.022f * Impact(t, 0.73f, 0.32f) + 0.012f * Impact(t, StampLands, 0.22f));
        panel->Translate(shake * std::sin(95 * t), 0.6f * shake * std::cos(77 * t));
        if (_sirenL) FlashSirens(t);
        DropToken(t);
        DropBars(t);
        RenderStamp(*_stamp, t, {.at = 1.12f, .fromAngle = -16, .toAngle = -7, .fromScale = 2.6f});
        Motion::FadeUp(*_subtitle, t, 1.36f);
        if (_help) Motion::FadeUp(*_help, t, 1.5f);
        RenderHint(t);
    }

private:
    // Times the thud and the jolt. The stamp's own start, 1.12 s, is set apart in `Render` and has
    // to move along with it.
    static constexpr float StampLands = 1.3f;

    ui::Element& Siren(ui::TexturePtr glow, float fromCentre) {
        const float size = 1.5f * _f.s;
        auto& siren = ui::Make().At(_f.w / 2 + fromCentre - size / 2, (_f.h - size) / 2).Size(size);
        return BehindPanel(_f, siren.Image(std::move(glow)).Opacity(0).IgnorePointer());
    }

    void FlashSirens(float t) {
        constexpr float Bright = 0.95f;
        constexpr float Dim = 0.3f;
        constexpr float FlashesPerSecond = 7;
        // The light is fully up after 0.1 s, begins to fade at 1.05 s and is gone at 1.4 s. Within
        // that, red and blue swap every 1/7 s: at 0.1 s red is bright, at 0.2 s blue.
        const float envelope = Progress(t, 0, 0.1f) * (1 - Progress(t, 1.05f, 0.35f));
        const bool red = FloorToInt(FlashesPerSecond * t) % 2 == 0;
        _sirenL->Opacity(envelope * (red ? Bright : Dim));
        _sirenR->Opacity(envelope * (red ? Dim : Bright));
    }

    void DropToken(float t) {
        constexpr float Start = 0.12f;
        // The fall ends at 0.57 s, just before the first bars start at 0.582 s, so the token is
        // down when they come. The shadow grows as it nears the floor.
        const float landed = Clamp01(EaseOutBounce(Progress(t, Start, 0.45f)));
        _token->Translate(0, -0.95f * _c * (1 - landed)).Opacity(t < Start ? 0 : 1);
        _shadow->Scale(0.3f + 0.7f * landed).Opacity(landed);
    }

    void DropBars(float t) {
        constexpr float FallSeconds = 0.17f;
        for (int i = 0; i < BarCount; ++i) {
            // From the middle outwards: the outer pair starts at 0.67 s and lands at 0.84 s, right
            // before the rails appear at 0.86 s. `k * k` speeds up the fall, and the `Swell` adds
            // a small rebound once a bar is down.
            const float start = 0.56f + 0.022f * FromMiddle(i);
            const float k = Progress(t, start, FallSeconds);
            _bars[i]->Translate(0, -_c * (1.1f * (1 - k * k) + 0.035f * Swell(t, start + FallSeconds, 0.12f)));
        }
        for (const ui::Ref<>& rail : _rails)
            rail->Scale(std::max(0.001f, EaseOutBack(Progress(t, 0.86f, 0.2f))), 1).Opacity(Progress(t, 0.86f, 0.08f));
    }

    /// Only in the full version.
    ui::Ref<> _sirenL, _sirenR, _help;
};

/// The bars fly up, and the token hops for joy inside a green ring.
class ReleaseScene : public JailScene {
public:
    ReleaseScene(Cinematics& cinematics, const LogEntry& event, bool full) : JailScene(cinematics, event, true, full) {
        end = full ? 2.4f : 1.7f;
        // The unlocking sound comes as the rails begin to fade, at 0.36 s.
        beats = {cinematics.Sound(0.36f, Sfx::Unlock, 0.8f), cinematics.Sound(StampLands, Sfx::Stamp, 0.7f),
                 cinematics.Vibration(StampLands, event.player, Haptics::Kind::Success)};
        if (full) shots = {{0.95f, "22-jail-release"}, {1.8f, "23-jail-free"}};
    }

    void Render(float t) override {
        PopFrame(_f, t, 0.9f);
        panel->Translate(0.01f * _f.s * Impact(t, StampLands, 0.2f) * std::sin(95 * t), 0);
        LiftBars(t);
        HopToken(t);
        const float burst = Progress(t, 0.8f, 0.55f);
        // The ring grows from 0.5 to 1.9 times its size as it fades. Halfway, `burst` is 0.5, the
        // scale is 1.725 and the opacity 0.45. Before the burst it must be hidden outright, as the
        // formula alone would give 0.9.
        _ring->Scale(0.5f + 1.4f * EaseOutCubic(burst)).Opacity(burst > 0 ? 0.9f * (1 - burst) : 0);
        RenderStamp(*_stamp, t, {.at = 0.96f, .fromAngle = 12, .toAngle = 5, .fromScale = 2.4f, .seconds = 0.16f});
        Motion::FadeUp(*_subtitle, t, 1.18f);
        RenderHint(t);
    }

private:
    // The stamp's start plus its fall in `Render`, 0.96 + 0.16; change them together.
    static constexpr float StampLands = 1.12f;

    void LiftBars(float t) {
        for (int i = 0; i < BarCount; ++i) {
            // Here the outer pair goes first, at 0.4 s, and the middle pair last, at 0.5 s. That
            // one is gone at 0.74 s, the moment at which the token leaves the ground.
            const float k = Progress(t, 0.4f + 0.025f * (BarCount - 1 - FromMiddle(i)), 0.24f);
            _bars[i]->Translate(0, -1.12f * _c * k * k);
        }
        for (const ui::Ref<>& rail : _rails) rail->Opacity(1 - Progress(t, 0.36f, 0.14f));
    }

    /// It crouches, stretches in the air and squashes again as it lands.
    void HopToken(float t) {
        const float height = Swell(t, 0.74f, 0.42f);
        // The crouch fills the 0.12 s before the jump, and the landing starts at 1.16 s, when the
        // jump ends. In the air `squash` is -0.08, which makes the token 1.08 times as high and
        // 0.944 times as wide.
        const float squash = 0.12f * Swell(t, 0.62f, 0.12f) + 0.1f * Swell(t, 1.16f, 0.14f) - (height > 0 ? 0.08f : 0);
        _token->Translate(0, -0.34f * _c * height).Scale(1 + 0.7f * squash, 1 - squash);
        _shadow->Scale(1 - 0.55f * height).Opacity(0.9f - 0.6f * height);
    }
};

} // namespace

// `event` is taken by value so that it lives in the coroutine for the whole scene; `cinematics` is
// a reference and must outlive it. If the player can't be featured, the task ends at once and
// shows nothing.
Task PlayJailScene(Cinematics& cinematics, LogEntry event, bool release, std::optional<bool> forceFull) {
    if (!cinematics.CanFeature(event.player)) co_return;
    const bool full = forceFull.value_or(cinematics.table.match.IsHuman(event.player));
    std::unique_ptr<Scene> scene;
    if (release)
        scene = std::make_unique<ReleaseScene>(cinematics, event, full);
    else
        scene = std::make_unique<GoToJailScene>(cinematics, event, full);
    co_await cinematics.RunScene(*scene, full);
}

// The cause is read from the English wording even when the other language shows, so new wording in
// the log needs new tests here. The first match wins: a release by doubles is reported as such
// whatever `amount` says.
std::string JailReason(const LogEntry& event, bool release, std::string_view name) {
    const std::string& en = event.en;
    const auto mentions = [&en](std::string_view words) { return en.find(words) != std::string::npos; };
    if (release) {
        if (en.starts_with("Doubles")) return Loc::T("နှစ်လုံးတူ ကျ၍ လွတ်မြောက်", "Rolled doubles — released");
        if (mentions("Jail card")) return Loc::T("လွတ်ငြိမ်းချမ်းသာ ကတ် သုံး၍ လွတ်မြောက်", "Used a Get-out-of-Jail card");
        if (event.amount > 0)
            return Loc::Format("ဒဏ်ငွေ {0} ပေး၍ လွတ်မြောက်", "Paid the {0} fine — released", Loc::MoneyShort(event.amount));
    } else {
        if (en.starts_with("Three doubles")) return Loc::T("နှစ်လုံးတူ ၃ ကြိမ် ဆက်တိုက် ကျ၍", "Three doubles in a row");
        if (mentions("directly")) return Loc::T("“" + JailMm() + " သို့” ကွက်ပေါ် ကျ၍", "Landed on Go To Jail");
        if (en.ends_with("goes to jail.")) return Loc::T("ကတ်အရ " + JailMm() + " သို့", "Sent by a card");
    }
    // Reached when no test matched, for example on a release without a known phrase and with an
    // `amount` of 0. The event's own text then stands in, without the player's name.
    return StripActor(Loc::T(event.Text()), name);
}

} // namespace quendari
