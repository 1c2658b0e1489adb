#pragma once

#include <deque>
#include <initializer_list>
#include <optional>

#include "base/signal.hpp"
#include "core/rules/deck.hpp"
#include "core/rules/game_stats.hpp"
#include "core/rules/turn_state.hpp"

namespace quendari::rules {

/// The facts of an event besides its seat, kind and text. See `LogEntry`.
struct EventFacts {
    int square = -1;
    Money amount = 0;
    int other = -1;
    int steps = 0;
    bool quiet = false;
    const CardDef* card = nullptr;
};

/// Everything that the rules work on. The rules themselves are free functions in this namespace, one subject to a
/// file; everybody else goes through `GameEngine`.
struct Game : TurnState {
    Game(const BoardFile& board, const CardsFile& cards, std::optional<int> seed, HouseRules houseRules);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game() = default;

    GameState state;
    Rng rng;
    Deck chanceDeck;
    Deck chestDeck;
    /// A deque, so that an entry stays where it is while a subscriber's own action logs more.
    std::deque<LogEntry> log;
    GameStats stats;
    Signal<const LogEntry&> OnLog;
    Signal<Phase> OnPhaseChanged;

    /// Throws `InvalidOperation` in any other phase.
    void Require(std::initializer_list<Phase> allowed) const;
    /// Announces the phase even when it does not change.
    void SetPhase(Phase phase);
    /// Records an event of seat `player`, or of no seat for -1, counts it and announces it.
    void Log(int player, GameEventKind kind, LocString text, const EventFacts& facts = {});
};

/// The name of the `Chance` or the `Chest` deck on this board.
LocText DeckName(const BoardFile& board, SquareType deck);

/// A count in an event's text: in the shown digits in the Burmese half, in plain digits in the English half.
LocString CountText(int count);

} // namespace quendari::rules
