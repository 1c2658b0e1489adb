/*
 * Moves a token by dice or by card. Each move stores the new position, pays the salary if that
 * kind of move has earned one, logs the walk and, except in `AdvanceToNearest`, ends in
 * `ResolveLanding`. The landing comes last because it can open a purchase or a debt, which has to
 * find the salary already paid.
 */
#include "core/rules/movement.hpp"

#include "base/maths.hpp"
#include "core/data/loc.hpp"
#include "core/rules/landing.hpp"

namespace quendari::rules {
namespace {

constexpr int GoSquare = 0;

int StepsForward(const GameState& state, int from, int target) {
    // On 40 squares, 35 to 5 differs by -30, which wraps to 10 steps forward.
    return Wrap(target - from, state.BoardSize());
}

/// `from` itself is tried last, and is also the answer when the board has no such square.
int NearestOfType(const GameState& state, int from, SquareType type) {
    for (int steps = 1; steps < state.BoardSize(); ++steps) {
        const int square = (from + steps) % state.BoardSize();
        if (state.Def(square).Type() == type) return square;
    }
    return from;
}

void PayGoSalary(Game& game, PlayerState& player, bool exact) {
    const bool doubled = exact && game.state.rules.doubleSalaryOnGo;
    const Money salary = game.state.board.settings.goSalary * (doubled ? 2 : 1);
    const LocText text = doubled ? LocText{"စတင်ကွက်ပေါ် တိတိ ကျ၍ {1} နှစ်ဆ {0} ရရှိ။", "Landed exactly on GO — double {1} {0}."}
                                 : LocText{"စတင်ကွက် ကျော်၍ {1} {0} ရရှိ။", "Passed GO — collect {0}."};
    // `OfferPurchase` reads this flag under the first-lap rule, so it has to be set before the
    // landing is resolved.
    player.lapDone = true;
    player.cash += salary;
    game.Log(player.index, GameEventKind::PassGo,
             Loc::Both(text.mm, text.en, Loc::Money(salary), game.state.board.Salary()), {.amount = salary});
}

void LogCardMove(Game& game, const PlayerState& player, int steps) {
    game.Log(player.index, GameEventKind::Move,
             Loc::Both("{0} → {1}", "{0} → {1}", player.name, game.state.Def(player.position).Name()),
             {.square = player.position, .steps = steps});
}

} // namespace

bool MoveBy(Game& game, PlayerState& player, int steps) {
    const int target = Wrap(player.position + steps, game.state.BoardSize());
    // Needs the old position, so it runs before the assignment. On 40 squares, 38 plus 5 wraps to
    // 3; 3 is below 38, so Go was passed.
    const bool passedGo = steps > 0 && target < player.position;
    player.position = target;
    if (passedGo) PayGoSalary(game, player, target == GoSquare);
    game.Log(
        player.index, GameEventKind::Move,
        Loc::Both("{0} → {1} ({2})", "{0} → {1} ({2})", player.name, game.state.Def(target).Name(), CountText(target)),
        {.square = target, .steps = steps});
    ResolveLanding(game, player);
    return passedGo;
}

void MoveTo(Game& game, PlayerState& player, int target, bool collectGo) {
    const int from = player.position;
    const bool crossesGo = target < from || target == GoSquare;
    player.position = game.state.Def(target).i;
    if (crossesGo && collectGo) PayGoSalary(game, player, target == GoSquare);
    // Without the salary, a crossing is logged as a walk back: 30 to 10 gives -20 steps, where the
    // forward walk on 40 squares would be 20.
    LogCardMove(game, player, crossesGo && !collectGo ? target - from : StepsForward(game.state, from, target));
    ResolveLanding(game, player);
}

void ShiftBy(Game& game, PlayerState& player, int steps) {
    player.position = Wrap(player.position + steps, game.state.BoardSize());
    LogCardMove(game, player, steps);
    ResolveLanding(game, player);
}

void AdvanceToNearest(Game& game, PlayerState& player, SquareType type) {
    const int from = player.position;
    const int target = NearestOfType(game.state, from, type);
    player.position = target;
    // A target below the start means that the search wrapped past Go. When no square matches, the
    // target equals `from`: no salary, and 0 steps in the log.
    if (target < from) PayGoSalary(game, player, false);
    LogCardMove(game, player, StepsForward(game.state, from, target));
}

} // namespace quendari::rules
