/*
 * Plays a scenario's games one after another and adds each finished game to running totals, which
 * are printed once at the end. Only the totals outlive a game. Printing needs at least one game,
 * since the shares divide by the number of games and the spreads read the first and last value.
 */
#include "report.hpp"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "base/maths.hpp"
#include "core/rules/enum_names.hpp"
#include "core/rules/state_hash.hpp"

namespace quendari::sim {
namespace {

struct SeatTally {
    std::string title;
    int wins = 0;
    int bankruptcies = 0;
};

/// What the games so far add up to.
class Tally {
public:
    explicit Tally(const Challenge* challenge) : _challenge(challenge) {}

    void Add(const GameEngine& engine) {
        const GameState& state = engine.state;
        // The first game creates the seats; resizing to the same count later keeps their totals.
        _seats.resize(state.players.size());
        for (const PlayerState& player : state.players) {
            SeatTally& seat = _seats[player.index];
            seat.title = NameOf(player.botLevel) + " " + NameOf(player.botStyle);
            if (player.index == state.winner) ++seat.wins;
            if (player.bankrupt) ++seat.bankruptcies;
        }
        if (state.endedByRoundLimit) ++_wentTheDistance;
        // Play can stop a game without a round limit before it is over, and such a game has no
        // final phase.
        if (state.phase != Phase::GameOver) ++_abandoned;
        _rounds.push_back(state.round);
        _actions.push_back(engine.ActionCount());
        _signature.Add(engine.StateHash());
        if (!_challenge) return;
        _measures.push_back(_challenge->Measure(engine, PlayerSeat));
        // A game adds to every star count up to its own: two stars raise _stars[0] and _stars[1].
        // StarsFor must not exceed three, the size of the array.
        for (int star = 0; star < _challenge->StarsFor(engine, PlayerSeat); ++star) ++_stars[star];
    }

    void Print() const {
        fmt::print("games      {} ({} reached the round limit, {} abandoned)\n", Count(_rounds), _wentTheDistance,
                   _abandoned);
        for (int i = 0; i < Count(_seats); ++i) {
            const SeatTally& seat = _seats[i];
            fmt::print("seat {}     {:<16} wins {} ({}), bankrupt {} ({})\n", i, seat.title, seat.wins,
                       Share(seat.wins), seat.bankruptcies, Share(seat.bankruptcies));
        }
        PrintSpread("rounds", _rounds);
        PrintSpread("actions", _actions);
        if (_challenge) {
            PrintSpread("measure", _measures);
            fmt::print("stars      one {}, two {}, three {}\n", Share(_stars[0]), Share(_stars[1]), Share(_stars[2]));
        }
        fmt::print("signature  {:08x}\n", _signature.Value());
    }

private:
    // _rounds gets one entry per game, so its size is the number of games: 3 wins in 8 games give
    // "37.5 %".
    std::string Share(int games) const { return fmt::format("{:.1f} %", 100.0 * games / Count(_rounds)); }

    // Sorts its own copy, so the member keeps the order of play. With an even count the median is
    // the upper middle value: 10, 20, 30, 40 gives 30.
    static void PrintSpread(std::string_view what, std::vector<std::int64_t> values) {
        std::sort(values.begin(), values.end());
        fmt::print("{:<10} least {}, median {}, most {}\n", what, values.front(), values[values.size() / 2],
                   values.back());
    }

    // Null without a challenge; measures and stars are then neither collected nor printed.
    const Challenge* _challenge;
    std::vector<SeatTally> _seats;
    int _wentTheDistance = 0;
    int _abandoned = 0;
    std::vector<std::int64_t> _rounds;
    std::vector<std::int64_t> _actions;
    std::vector<std::int64_t> _measures;
    std::array<int, 3> _stars{}; ///< The games that earned at least one, two and three.
    rules::Hasher _signature;
};

} // namespace

void PrintReport(const Scenario& scenario) {
    Tally tally(scenario.challenge);
    for (int number = 0; number < scenario.games; ++number) {
        BotGame game = StartGame(scenario, number);
        Play(game);
        tally.Add(game.Engine());
    }
    tally.Print();
}

} // namespace quendari::sim
