/*
 * Shows a player winning the pot: the amount appears digit by digit on a ticket or a tablet, then
 * a stamp lands and coins rain down. PlayJackpotScene checks the event, builds a JackpotScene and
 * gives it to RunScene. The constructor lays out the elements and makes one reel for each digit,
 * and the lock time of the last reel sets the timing of the stamp, the coins, the sounds and the
 * end. Render moves everything by the scene clock, and remembers the last digit change between
 * frames.
 */
#include "screens/scenes/jackpot_scene.hpp"

#include "core/data/loc.hpp"
#include "core/match/match.hpp"
#include "screens/scenes/cinematics.hpp"
#include "screens/scenes/frame_kit.hpp"

namespace quendari {
namespace {

using namespace FrameKit;

constexpr float SpinStarts = 0.35f;
constexpr float FirstLock = 0.6f;
// Counted on the scene clock, so the digits don't flicker faster at a higher frame rate.
constexpr float DigitsPerSecond = 22;
constexpr int CoinsInFull = 34;
constexpr int CoinsInShort = 16;

/// What the amount is written on.
struct Dressing {
    // True for an amount that fades in as if carved, false for one on spinning reels.
    bool inscribed{};
    Colour surface;
    Colour ink;
    Colour stub;
    // Begins with a space because BuildTitle joins it straight to the name of the square.
    const char* potWord{};
    LocText stamp;
};

// The scene keeps a reference to one of these two, which works because they last as long as the
// program.
constexpr Dressing Ticket{false,      {0.99f, 0.95f, 0.84f},       Design::Ink, Design::Gold,
                          " jackpot", {"ဆုကြီး ပေါက်ပြီ!", "JACKPOT!"}};
constexpr Dressing Tablet{true,   {0.12f, 0.11f, 0.1f},    {0.94f, 0.91f, 0.84f}, Design::Lacquer,
                          " pot", {"ဆုငွေ ရပြီ!", "POT WON!"}};

ui::Element& GoldCoin(float size) {
    auto& coin = ui::Make().At(0, 0).Size(size).Radius(size / 2).Background({1, 0.8f, 0.3f}).IgnorePointer();
    coin.Border(std::max(0.1f * size, 1.5f), {0.72f, 0.5f, 0.12f});
    Box(coin, 0.22f * size, 0.18f * size, 0.26f * size, 0.26f * size, {1, 1, 1, 0.6f}).Radius(0.13f * size);
    return coin;
}

class JackpotScene : public Scene {
public:
    // The order matters. The title and the amount go on the ticket, so BuildTicket comes first,
    // and BuildAmount must have filled `_reels` before the coins, the end and the beats ask for
    // LockEnd.
    JackpotScene(Cinematics& cinematics, const LogEntry& event, bool full)
        : _random(cinematics.random), _look(cinematics.table.match.Board().RoyalEra() ? Tablet : Ticket),
          _f(OpenFrame(cinematics, {.width = 1.24f, .player = event.player})) {
        panel = _f.panel;
        BuildTicket();
        BuildTitle(cinematics.table.match.Board(), event.square);
        BuildAmount(event.amount);
        _stamp = Stamp(_f, *panel, Loc::T(_look.stamp), Design::Jade, _top + 0.7f * _height, 0.085f * s);
        _subtitle = CentredText(*panel, Loc::T("အခွန်နှင့် ဒဏ်ငွေ စုငွေ အားလုံး ရရှိ", "Collects every tax and fine in the pot"),
                                0.045f * s, Design::TextOnDark, _top + _height + 0.12f * s, _f.pw, s);
        for (int i = 0; i < (full ? CoinsInFull : CoinsInShort); ++i) AddCoin();

        end = LockEnd() + (full ? 1.7f : 1);
        ScoreBeats(cinematics, event.player);
        if (full) shots = {{0.85f, "29-jackpot-reels"}, {LockEnd() + 0.9f, "30-jackpot-win"}};
    }

    void Render(float t) override {
        PopFrame(_f, t);
        const int spinFrame = FloorToInt(DigitsPerSecond * t);
        // True only on a frame where the count has moved on. At t = 0.1 the count is 2, and it
        // stays 2 until t passes 3 / 22.
        const bool nextDigit = std::exchange(_lastSpinFrame, spinFrame) != spinFrame;
        for (int i = 0; i < Count(_reels); ++i) _look.inscribed ? Engrave(i, t) : Spin(i, t, nextDigit);
        _ticket->Scale(1 + 0.05f * Swell(t, LockEnd(), 0.3f));
        RenderStamp(*_stamp, t, {.at = LockEnd() + 0.18f, .fromAngle = 12, .toAngle = 5});
        Motion::FadeUp(*_subtitle, t, LockEnd() + 0.35f);
        for (const Coin& coin : _coins) Rain(coin, t - coin.start);
    }

private:
    struct Reel {
        ui::Ref<SafeLabel> label;
        ui::Ref<> box;
        int digit;
    };

    struct Coin {
        ui::Ref<> element;
        float x, start, speed, sway;
    };

    /// Many reels lock closer together, so that the last is never more than 0.7 s after the first.
    float ReelLock(int reel) const {
        // Five reels keep the full 0.12 and the last locks at 1.08. Nine are squeezed to 0.7 / 8 =
        // 0.0875 and end at 1.3. The `max` avoids a division by zero for a single reel.
        const float stagger = std::min(0.12f, 0.7f / static_cast<float>(std::max(1, Count(_reels) - 1)));
        return FirstLock + stagger * static_cast<float>(reel);
    }
    // Meaningful only once BuildAmount has run, as it counts the reels.
    float LockEnd() const { return ReelLock(Count(_reels) - 1); }

    void BuildTicket() {
        _ticket = Box(*panel, (_f.pw - _width) / 2, _top, _width, _height, _look.surface);
        _ticket->Radius(0.03f * s).Border(2.5f, Design::Gold).Clip();
        Box(*_ticket, 0, 0, _stub, _height, _look.stub).TiledImage(CardPattern(), 0.9f * _stub, 0.9f * _stub);
        _look.inscribed ? DecorateTablet() : DecorateTicket();
    }

    ui::Element& Emblem(float size, Colour colour) {
        return Box(*_ticket, (_stub - size) / 2, (_height - size) / 2, size, size, colour);
    }

    void DecorateTablet() {
        // Four faint upright lines that divide the body into fifths.
        for (const float share : {0.2f, 0.4f, 0.6f, 0.8f})
            Box(*_ticket, _stub + _body * share, 0, 1.5f, _height, {1, 1, 1, 0.07f});
        Emblem(0.09f * s, Design::Gold).Radius(0.045f * s).Border(2, Design::GoldDeep);
    }

    void DecorateTicket() {
        constexpr int Holes = 9;
        // Nine notches straddle the line between stub and body, one in the middle of each ninth of
        // the height. The 2 and the 3 are half a notch's width and height.
        for (int i = 0; i < Holes; ++i)
            Box(*_ticket, _stub - 2, _height * (static_cast<float>(i) + 0.5f) / Holes - 3, 4, 6, _look.surface)
                .Radius(2);
        Emblem(0.07f * s, Design::Lacquer).Rotate(45).Border(2, _look.surface);
    }

    void BuildTitle(const BoardFile& board, int square) {
        // HasSquare guards the index. An event without a valid square gets the fallback name.
        const LocText place =
            board.HasSquare(square) ? board.squares[square].Name() : LocText{"ဖရီးပါကင်", "Free Parking"};
        auto& title = MakeLabel(Loc::T(place) + Loc::T(" ရန်ပုံငွေ", _look.potWord), 0.05f * s, _look.ink);
        title.At(_stub, 0.1f * _height).Width(_body).TextAlign(ui::Anchor::UpperCentre).AddTo(*_ticket);
    }

    void BuildAmount(Money amount) {
        // PlayJackpotScene lets through only amounts above 0, so there is no minus sign and
        // `digits[i] - '0'` is always 0 to 9.
        const std::string digits = std::to_string(amount);
        // The body is about 0.853 of `s` wide. Seven digits would allow 0.085 of `s` and are
        // capped at 0.078, while eight shrink to about 0.076, so long amounts still fit.
        const float unit = std::min(0.078f * s, 0.8f * _body / static_cast<float>(digits.size() + 1));
        auto& row = Ui::Row().At(_stub, 0.36f * _height).Width(_body).CentreChildren().AddTo(*_ticket);
        for (int i = 0; i < Count(digits); ++i) {
            // A comma goes where the digits left are a multiple of three: 1250000 gets one before
            // the 2 and one before the second 0 from the left's following group of three. The test
            // on `i` prevents a leading comma, as in 500.
            if (i > 0 && (Count(digits) - i) % 3 == 0) row.Add(MakeLabel(",", 0.9f * unit, _look.ink).MarginX(1));
            row.Add(BuildReel(digits[i] - '0', unit));
        }
        row.Add(MakeLabel(" " + Loc::Currency(), 0.75f * unit, _look.ink));
    }

    ui::Element& BuildReel(int digit, float unit) {
        // The label holds its final digit from the start. Engrave depends on that, as it changes
        // only opacity and scale, whereas Spin writes its own text over it.
        auto& label = MakeLabel(Loc::Number(digit), 0.95f * unit, _look.inscribed ? _look.ink : Design::Gold).Centre();
        auto& box = ui::Make().Size(0.62f * unit, 1.42f * unit).CentreChildren().Clip().Add(label);
        if (!_look.inscribed)
            box.Width(unit).MarginX(0.05f * unit).Background(Design::Ink).Radius(0.14f * unit).BorderWidth(1.5f);
        _reels.push_back({label, box, digit});
        return box;
    }

    void AddCoin() {
        const float size = 0.055f * s;
        const float side = _random.Sign();
        // `x` is the coin's left edge, hence the `- size`. A coin less than half a panel's width
        // from the middle falls partly or wholly behind the panel.
        const float x = (_f.w - size) / 2 + side * _f.pw * _random.Range(0.35f, 0.9f);
        _coins.push_back({.element = BehindPanel(_f, GoldCoin(size)),
                          .x = x,
                          .start = LockEnd() + _random.Range(0, 0.7f),
                          .speed = _random.Range(0.8f, 1.25f),
                          .sway = _random.Range(-1, 1)});
    }

    void ScoreBeats(Cinematics& cinematics, int player) {
        beats.push_back(cinematics.Sound(0.4f, Sfx::DiceShake, 0.45f, 1.2f));
        // Uses the same ReelLock times as the drawing, so a tick stays with its reel when the
        // stagger changes.
        for (int i = 0; i < Count(_reels); ++i)
            beats.push_back(cinematics.Tick(ReelLock(i), Sfx::Tock, 0.4f, 1.05f, 1.25f, 0.02f));
        const float won = LockEnd() + 0.02f;
        beats.insert(beats.end(), {cinematics.Sound(won, Sfx::Ching, 0.6f), cinematics.Sound(won, Sfx::Coins, 0.7f),
                                   cinematics.Vibration(won, player, Haptics::Kind::Success),
                                   cinematics.Sound(LockEnd() + 0.18f, Sfx::Stamp, 0.7f),
                                   cinematics.Sound(LockEnd() + 0.45f, Sfx::Cash, 0.5f)});
    }

    void Engrave(int reel, float t) {
        const float k = Progress(t, ReelLock(reel), 0.18f);
        _reels[reel].label->Opacity(k).Scale(1.5f - 0.5f * k);
    }

    void Spin(int index, float t, bool nextDigit) {
        const Reel& reel = _reels[index];
        const float settled = Progress(t, ReelLock(index), 0.16f);
        reel.box->BorderColour(Lerp(Design::GoldSoft, Design::Gold, settled));
        if (t < SpinStarts) {
            reel.label->Text(Loc::Number(0));
        } else if (t < ReelLock(index)) {
            // The remainder turns a draw of exactly 10 into 0, which keeps the label to one digit.
            // Between digit changes the text stays, and only the shaking goes on.
            if (nextDigit) reel.label->Text(Loc::Number(FloorToInt(_random.Range(0, 10)) % 10));
            reel.label->Translate(0, 0.01f * s * std::sin(60 * t + static_cast<float>(index)));
        } else {
            // The right digit starts 0.04 of `s` too high and bounces down to rest. Setting the
            // text here also covers a skip that jumps over the spinning.
            reel.label->Text(Loc::Number(reel.digit)).Translate(0, -0.04f * s * (1 - EaseOutBounce(settled)));
        }
    }

    void Rain(const Coin& coin, float age) const {
        // Falls with the square of the age from just above the screen. A negative age would also
        // give a growing `y`, so `falling` tests the age itself.
        const float y = 0.9f * coin.speed * _f.h * age * age - 0.1f * s;
        const bool falling = age >= 0 && y <= _f.h;
        coin.element->Opacity(falling ? 1 : 0);
        if (!falling) return;
        coin.element->Translate(coin.x + 0.03f * s * coin.sway * std::sin(5 * age + 3 * coin.sway), y);
        // Squeezing the width by a cosine looks like a coin turning over. The floor of 0.15 keeps
        // its edge visible when the cosine is near 0.
        coin.element->Scale(std::max(std::abs(std::cos(9 * age * coin.speed)), 0.15f), 1);
    }

    StageRandom& _random;
    const Dressing& _look;
    // Members are initialised in the order they are declared: `s` reads `_f`, and the measures
    // below read `s` and `_width`. Reordering them would read values not yet set.
    const Frame _f;
    const float s = _f.s;
    // The ticket, and the widths of its two parts.
    const float _top = 0.17f * s, _width = 1.04f * s, _height = 0.46f * s;
    const float _stub = 0.18f * _width, _body = _width - _stub;
    ui::Ref<> _ticket, _stamp, _subtitle;
    std::vector<Reel> _reels;
    std::vector<Coin> _coins;
    // No count is ever -1 at a time of 0 or later, so the first frame always registers as a
    // change.
    int _lastSpinFrame = -1;
};

} // namespace

// Does nothing for an unknown player or an amount of 0 or less. The event is copied into the
// coroutine, so the caller's own may go away while the scene plays.
Task PlayJackpotScene(Cinematics& cinematics, LogEntry event, std::optional<bool> forceFull) {
    if (!cinematics.CanFeature(event.player) || event.amount <= 0) co_return;
    const bool full = forceFull.value_or(cinematics.table.match.IsHuman(event.player));
    JackpotScene scene(cinematics, event, full);
    co_await cinematics.RunScene(scene, full);
}

} // namespace quendari
