#pragma once

#include "base/scoped_value.hpp"
#include "core/rules/game_engine.hpp"

namespace quendari {

/// Lets a pass rearrange the live game and even act in it, and puts all of that back when it dies: the table, the
/// generator and the log, so that nothing forced reaches a save. The pass must hold its turn for longer.
class StagedGame {
public:
    explicit StagedGame(GameEngine& engine)
        : _state(engine.state), _players(_state.players), _squares(_state.squares), _phase(_state.phase),
          _current(_state.current), _housesLeft(_state.housesLeft), _hotelsLeft(_state.hotelsLeft),
          _debt(engine.pendingDebt), _creditor(engine.pendingCreditor), _buildSquare(engine.buildSquare),
          _stats(engine.stats), _rng(engine.rng), _log(engine.log) {}

    /// Hands a seat the first `count` squares that are for sale, the fourth mortgaged and the other cities built on
    /// with 2, 4 and 0 houses in turn. Gives those squares.
    std::vector<int> Lend(int seat, int count) {
        constexpr int Mortgaged = 3;
        std::vector<int> lent;
        for (const int square : _state.OwnedBy(-1)) {
            const int nth = static_cast<int>(lent.size());
            if (nth == count || !_state.Def(square).IsOwnable()) continue;
            const bool built = nth != Mortgaged && _state.Def(square).CanBuild();
            _state.squares[square] = {square, seat, built ? (2 + 2 * nth) % 6 : 0, nth == Mortgaged};
            lent.push_back(square);
        }
        return lent;
    }

    /// Hands a seat the first city that is for sale, with no houses. Gives it, or -1 when every city is owned.
    int LendCity(int seat) {
        for (const int square : _state.OwnedBy(-1))
            if (_state.Def(square).CanBuild()) {
                _state.squares[square] = {square, seat, 0, false};
                return square;
            }
        return -1;
    }

private:
    GameState& _state;
    ScopedValue<std::vector<PlayerState>> _players;
    ScopedValue<std::vector<SquareState>> _squares;
    ScopedValue<Phase> _phase;
    ScopedValue<int> _current;
    ScopedValue<int> _housesLeft;
    ScopedValue<int> _hotelsLeft;
    ScopedValue<Money> _debt;
    ScopedValue<int> _creditor;
    ScopedValue<int> _buildSquare;
    ScopedValue<GameStats> _stats;
    ScopedValue<Rng> _rng;
    ScopedValue<std::deque<LogEntry>> _log;
};

} // namespace quendari
