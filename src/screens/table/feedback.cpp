/*
 * Turns logged game events and the touchdowns of animations into sounds and vibrations. Play picks
 * the response by event kind, while the landing methods are called at the moment something hits
 * the board. Sounds go through the two Sound overloads, which either start them at once or hand
 * them over with a delay, and the table queries choose between the 2D, 3D and cinematic variants.
 * Vibrations are kept to seats that isHuman accepts. A roll must be played before its dice land,
 * because Rolled stores the flag that DiceImpact reads.
 */
#include "screens/table/feedback.hpp"

#include "art/sound/game_audio.hpp"
#include "base/maths.hpp"
#include "core/rules/log_entry.hpp"
#include "engine/ui/label.hpp"

#include <algorithm>

namespace quendari {
namespace {

using Vibration = Haptics::Kind;

// By bounce, each quieter than the one before. Bounces past the fourth keep the last gain.
constexpr float ClackGains[] = {0.95f, 0.55f, 0.32f, 0.18f};
constexpr float DiePan = 0.12f;
constexpr float PanPerScreenX = 0.6f;
constexpr float WidestPan = 0.7f;

// The count is the one the entry holds for its own square. The index check makes an entry without
// house counts, or without a square, answer false instead of reading out of bounds.
bool BuildsHotel(const LogEntry& e) {
    constexpr int HousesInAHotel = 5;
    return HasIndex(e.houses, e.square) && e.houses[e.square] >= HousesInAHotel;
}

} // namespace

// The callback holds both references, so audio and haptics must outlive the returned subscription.
Subscription WireButtonFeedback(ui::Element& root, GameAudio& audio, Haptics& haptics) {
    const auto clicked = [&audio, &haptics](ui::Event& click) {
        if (dynamic_cast<ui::Button*>(&click.target) == nullptr) return;
        audio.Play(Sfx::Tap, 0.4f);
        haptics.Play(Vibration::Tick);
    };
    // Capture lets the root hear a click on its way down to the target, so one listener serves
    // buttons that are added later too.
    return root.Listen(ui::EventType::Click, clicked, ui::Phase::Capture);
}

// Callers name the fields they change, and designated initialisers must follow this order.
struct Feedback::Cue {
    float after = 0; ///< A delayed sound has no gap.
    float pitch = 1;
    float gap = GameAudio::DefaultGap;
    float pan = 0;
};

Feedback::Feedback(GameAudio& audio, Haptics& haptics, FeedbackQueries queries)
    : table(std::move(queries)), _audio(audio), _haptics(haptics) {}

Feedback::~Feedback() {
    _audio.CancelPending();
}

// Kinds without a case stay silent. Where a scene brings its own sounds, the case checks momentsOn
// first, and for FreeParking that drops the vibration as well.
void Feedback::Play(const LogEntry& e) {
    const float pan = PanOf(e.player);
    switch (e.kind) {
    case GameEventKind::TurnStart: return TurnStarted(e.player);
    case GameEventKind::Roll: return Rolled(e.player);
    case GameEventKind::Doubles: return Sound(Sfx::Doubles, 0.6f);
    case GameEventKind::Buy: return Bought(e.player);
    case GameEventKind::Decline: return Sound(Sfx::CardAway, 0.4f, {.gap = 0.05f, .pan = pan});
    case GameEventKind::AuctionStart: return Sound(Sfx::Gavel, 0.8f);
    case GameEventKind::Bid: return Sound(Sfx::Bid, 0.55f, {.pan = pan});
    case GameEventKind::AuctionNoBids: return Sound(Sfx::GavelSingle, 0.5f, {.pitch = 0.92f});
    case GameEventKind::Payment: return Paid(e.player, e.other);
    case GameEventKind::Build: return Built(e);
    case GameEventKind::Trade: return Traded(e.player, e.other);
    case GameEventKind::DebtPaid: return Sound(Sfx::Cash, 0.5f, {.gap = 0.05f, .pan = pan});
    case GameEventKind::Bankrupt: return WentBankrupt(e.player);
    case GameEventKind::PassGo: Windfall(0.6f); return VibrateFor(e.player, Vibration::Light);
    case GameEventKind::AuctionWon:
        Sound(Sfx::GavelSingle, 0.85f);
        Sound(Sfx::Purchase, 0.45f, {.after = 0.22f});
        return VibrateFor(e.player, Vibration::Success);
    case GameEventKind::SellBuilding:
        Sound(Sfx::Sell, 0.6f, {.gap = 0.05f, .pan = pan});
        return Sound(Sfx::Cash, 0.4f, {.after = 0.14f, .pan = pan});
    case GameEventKind::Mortgage:
        Sound(Sfx::CardAway, 0.55f, {.gap = 0.05f, .pan = pan});
        return Sound(Sfx::Cash, 0.4f, {.after = 0.12f, .pan = pan});
    case GameEventKind::Unmortgage:
        Sound(table.is3D() ? Sfx::CardFan : Sfx::Coins, 0.45f, {.gap = 0.1f, .pan = pan});
        return Sound(Sfx::CardPlace, 0.6f, {.after = 0.1f, .pan = pan});
    case GameEventKind::Debt: Sound(Sfx::Warning, 0.7f); return VibrateFor(e.player, Vibration::Warning);
    case GameEventKind::LeaveJail:
        if (!table.momentsOn()) Sound(Sfx::Unlock, 0.7f, {.gap = 0.05f, .pan = pan});
        return;
    case GameEventKind::FreeParking:
        if (table.momentsOn()) return;
        Windfall(0.75f);
        return VibrateFor(e.player, Vibration::Success);
    case GameEventKind::Festival:
        if (!table.momentsOn()) Sound(Sfx::YourTurn, 0.5f);
        return;
    default: return;
    }
}

// A bot's turn gets one faint, slightly higher call from its piece's side. A human's turn is
// centred and louder, and is the only one that emits the signal.
void Feedback::TurnStarted(int player) {
    if (!table.isHuman(player)) return Sound(Sfx::Wa, 0.2f, {.pitch = 1.08f, .gap = 0.1f, .pan = PanOf(player)});
    Sound(Sfx::YourTurn, 0.6f);
    Sound(Sfx::Wa, 0.45f);
    humanTurnStarted.Emit(player);
    _haptics.Play(Vibration::Light);
}

void Feedback::Rolled(int player) {
    // Stored before the early return, so the flag belongs to the latest roll even when the dice
    // are not animated.
    _humanRolling = table.isHuman(player);
    if (!table.animateDice()) return;
    // The clatter on the 3D board comes from DiceImpact, bounce by bounce.
    if (table.is3D()) return Sound(Sfx::DiceShake, 0.5f);

    Sound(Sfx::DiceShake, 0.45f);
    // The floor keeps the rattle apart from the shake at high speed. A factor of 1 gives a tumble
    // of 0.55 s and a rattle after about 0.3 s; a factor of 0.1 counts as 0.35 and gives about
    // 0.19 s and 0.11 s.
    const float tumbleSeconds = std::max(table.speedFactor(), 0.35f) * 0.55f;
    Sound(Sfx::Rattle, 0.75f, {.after = 0.55f * tumbleSeconds});
}

/// On the 3D board the coins make their own noise as they land.
void Feedback::Windfall(float gain) {
    Sound(Sfx::PassGo, gain);
    if (!table.is3D()) Sound(Sfx::Coins, 0.5f, {.after = 0.15f});
}

void Feedback::Bought(int player) {
    const float pan = PanOf(player);
    Sound(Sfx::Stamp, 0.85f, {.gap = 0.05f, .pan = pan});
    Sound(table.is3D() ? Sfx::CardFan : Sfx::Cash, 0.35f, {.after = 0.08f, .pan = pan});
    Sound(Sfx::Purchase, 0.45f, {.after = 0.12f});
    VibrateFor(player, Vibration::Success);
}

// At most one vibration comes of a payment, and a human who pays another seat takes precedence
// over the payee. A negative payee is no seat: it skips the first test and reaches isHuman through
// VibrateFor, so that query has to cope with it.
void Feedback::Paid(int payer, int payee) {
    if (table.is3D()) {
        Sound(Sfx::CardFan, 0.4f, {.pitch = 1.1f, .gap = 0.25f, .pan = PanOf(payer)});
    } else {
        Sound(Sfx::Coins, 0.6f, {.gap = 0.25f});
    }
    if (payee >= 0 && table.isHuman(payer)) return _haptics.Play(Vibration::Medium);
    VibrateFor(payee, Vibration::Light);
}

/// On the 3D board the sound waits for the building to land.
void Feedback::Built(const LogEntry& e) {
    const bool hotel = BuildsHotel(e);
    if (!table.is3D()) {
        Sound(hotel ? Sfx::HotelThud : Sfx::Build, 0.8f);
        if (hotel) Sound(Sfx::Hotel, 0.6f);
    }
    // The vibration comes at once on both boards, even where the sound is left to BuildingLanded.
    VibrateFor(e.player, hotel ? Vibration::Success : Vibration::Medium);
}

void Feedback::Traded(int player, int partner) {
    Sound(Sfx::CardFan, 0.6f);
    Sound(Sfx::Deal, 0.6f, {.after = 0.15f});
    // A single test for both seats, so a trade between two humans at this device vibrates once.
    if (table.isHuman(player) || table.isHuman(partner)) _haptics.Play(Vibration::Success);
}

void Feedback::WentBankrupt(int player) {
    if (table.momentsOn()) return;
    Sound(Sfx::Bankrupt, 0.8f);
    PieceToppled(player);
    VibrateFor(player, Vibration::Warning);
}

void Feedback::HopLanded(int player) {
    Sound(Sfx::Tock, 0.45f, {.gap = 0.02f, .pan = PanOf(player)});
    VibrateFor(player, Vibration::Tick);
}

void Feedback::CellLocked(int player, float delay) {
    Sound(Sfx::Jail, 0.9f, {.after = delay, .pan = PanOf(player)});
    VibrateFor(player, Vibration::Heavy);
}

void Feedback::BarsRattled() {
    Sound(Sfx::Jail, 0.3f, {.pitch = 1.25f});
}

void Feedback::PieceToppled(int player) {
    // The fall has only begun, so the thump is held back. Its pan is read now, not when it sounds.
    if (table.is3D()) Sound(Sfx::Topple, 0.7f, {.after = 0.72f, .pan = PanOf(player)});
}

void Feedback::GameOverFeedback(int winner, bool winCelebrated) {
    if (!winCelebrated) {
        Sound(Sfx::Win, 0.9f);
        Sound(Sfx::Coins, 0.5f, {.after = 0.42f});
    }
    // The winner's vibration does not depend on whether a celebration has already supplied the
    // sounds.
    VibrateFor(winner, Vibration::Success);
}

// Die 1 sounds from the right and the other from the left. Hits count from 0, and the clamp sends
// hit 6 to the last gain, 0.18. Only the first hit of die 0 vibrates, so a human's roll is felt
// once rather than at every bounce.
void Feedback::DiceImpact(int die, int hit) {
    Sound(Sfx::Clack, ClackGains[Clamp(hit, 0, Count(ClackGains) - 1)],
          {.gap = 0.015f, .pan = die == 1 ? DiePan : -DiePan});
    if (die == 0 && hit == 0 && _humanRolling) _haptics.Play(Vibration::Light);
}

void Feedback::CoinLanded(float screenX) {
    const float pan = PanAt(screenX);
    // The random pitch keeps a shower of coins from sounding like one sample repeated.
    Sound(Sfx::Coin, 0.3f, {.pitch = _audio.RandomBetween(0.94f, 1.1f), .gap = 0.035f, .pan = pan});
    Sound(Sfx::Ching, 0.06f, {.pitch = _audio.RandomBetween(0.95f, 1.2f), .gap = 0.035f, .pan = pan});
}

void Feedback::NoteLanded(float screenX) {
    Sound(Sfx::Card, 0.26f, {.pitch = _audio.RandomBetween(1.15f, 1.5f), .gap = 0.045f, .pan = PanAt(screenX)});
}

void Feedback::DeedLanded(float screenX) {
    Sound(Sfx::CardPlace, 0.55f, {.gap = 0.05f, .pan = PanAt(screenX)});
}

void Feedback::PieceLanded(int player) {
    Sound(Sfx::Land, 0.4f, {.gap = 0.05f, .pan = PanOf(player)});
}

void Feedback::BuildingLanded(float screenX, bool hotel) {
    if (!hotel) return Sound(Sfx::Build, 0.8f, {.gap = 0.04f, .pan = PanAt(screenX)});
    Sound(Sfx::HotelThud, 0.9f, {.gap = 0.05f, .pan = PanAt(screenX)});
    Sound(Sfx::Hotel, 0.6f, {.gap = 0.1f});
}

float Feedback::PanOf(int player) const {
    return player >= 0 && table.is3D() ? PanAt(table.pieceScreenX(player)) : 0;
}

// Comparisons with NaN are false, so a clamp cannot be relied on to catch it; a position that is
// not a number goes to the centre instead. On the screen, 1 gives 0.6, so the limit matters only
// beyond the edges: 1.5 would give 0.9 and is held at 0.7.
float Feedback::PanAt(float screenX) const {
    if (!table.is3D() || std::isnan(screenX)) return 0;
    return Clamp(PanPerScreenX * screenX, -WidestPan, WidestPan);
}

void Feedback::Sound(Sfx sfx, float gain) {
    _audio.Play(sfx, gain);
}

void Feedback::Sound(Sfx sfx, float gain, const Cue& cue) {
    if (cue.after > 0) return _audio.PlayAfter(cue.after, sfx, gain, cue.pitch, cue.pan);
    _audio.Play(sfx, gain, cue.pitch, cue.gap, cue.pan);
}

void Feedback::VibrateFor(int player, Haptics::Kind kind) {
    if (table.isHuman(player)) _haptics.Play(kind);
}

} // namespace quendari
