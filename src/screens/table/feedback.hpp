#pragma once

#include "art/sound/haptics.hpp"
#include "art/sound/sfx.hpp"
#include "base/signal.hpp"

#include <functional>

namespace quendari {

class GameAudio;
struct LogEntry;

namespace ui {
class Element;
}

/// Every button below `root` taps and ticks when it is clicked, for as long as the subscription is kept.
[[nodiscard]] Subscription WireButtonFeedback(ui::Element& root, GameAudio& audio, Haptics& haptics);

/// What Feedback asks about the table. The defaults describe a 2D board of bots.
struct FeedbackQueries {
    /// Whether a human at this device plays the seat. Also asked about -1.
    std::function<bool(int player)> isHuman = [](int) { return false; };
    std::function<bool()> is3D = [] { return false; };
    /// Whether cinematic scenes are on; they bring their own sounds.
    std::function<bool()> momentsOn = [] { return false; };
    std::function<bool()> animateDice = [] { return true; };
    std::function<float()> speedFactor = [] { return 1.0f; };
    /// Where the seat's piece is on the screen, from -1 (left) to 1. Asked only on the 3D board.
    std::function<float(int player)> pieceScreenX = [](int) { return 0.0f; };
};

/// Decides what each moment of a game sounds and feels like.
class Feedback {
public:
    FeedbackQueries table;
    /// The turn of a human at this device began: time for the turn toast.
    Signal<int> humanTurnStarted;

    Feedback(GameAudio& audio, Haptics& haptics, FeedbackQueries queries = {});
    Feedback(const Feedback&) = delete;
    Feedback& operator=(const Feedback&) = delete;
    /// Sounds that are still to come are dropped.
    ~Feedback();

    /// For every presented event, animated or not.
    void Play(const LogEntry& e);
    void HopLanded(int player);
    /// The cell's door shuts behind the player, `delay` seconds from now.
    void CellLocked(int player, float delay);
    void BarsRattled();
    /// A bankrupt's piece begins to fall over. Silent on the 2D board.
    void PieceToppled(int player);
    void GameOverFeedback(int winner, bool winCelebrated);

    /// The moments of the 3D board. `screenX` is where it happened, from -1 (left) to 1.
    void DiceImpact(int die, int hit);
    void CoinLanded(float screenX);
    void NoteLanded(float screenX);
    void DeedLanded(float screenX);
    void PieceLanded(int player);
    void BuildingLanded(float screenX, bool hotel);

    /// 0, the centre, on the 2D board.
    float PanOf(int player) const;
    float PanAt(float screenX) const;

private:
    struct Cue;

    void Sound(Sfx sfx, float gain);
    void Sound(Sfx sfx, float gain, const Cue& cue);
    void VibrateFor(int player, Haptics::Kind kind);

    void TurnStarted(int player);
    void Rolled(int player);
    void Windfall(float gain);
    void Bought(int player);
    void Paid(int payer, int payee);
    void Built(const LogEntry& e);
    void Traded(int player, int partner);
    void WentBankrupt(int player);

    GameAudio& _audio;
    Haptics& _haptics;
    bool _humanRolling = false;
};

} // namespace quendari
