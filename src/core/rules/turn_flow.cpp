/*
 * Drives a turn from the dice to the next seat. Roll throws, deals with jail and doubles, and
 * moves the seat; FinishTurnStep then opens the way to EndTurn, which gives the dice back or
 * passes them on. extraTurn links the two ends: CountDoubles sets it and EndTurn uses it up. The
 * game ends when at most one active player is left or when the round limit has been passed.
 */
#include "core/rules/turn_flow.hpp"

#include <algorithm>
#include <utility>

#include "core/data/loc.hpp"
#include "core/rules/festivals.hpp"
#include "core/rules/jail.hpp"
#include "core/rules/movement.hpp"

namespace quendari::rules {
namespace {

void ThrowDice(Game& game) {
    game.state.lastDie1 = game.rng.Die();
    game.state.lastDie2 = game.rng.Die();
}

/// A free seat's doubles are sometimes thrown again, once, which keeps long runs of extra rolls rare.
void RollDice(Game& game, const PlayerState& player) {
    ThrowDice(game);
    if (player.inJail || !game.state.LastWasDouble()) return;
    const SettingsDef& settings = game.state.board.settings;
    // doublesInARow still holds the count from before this throw, as CountDoubles updates it
    // later. The first double of a run therefore uses doublesDamping and further ones
    // repeatDoublesDamping.
    const double damping = player.doublesInARow > 0 ? settings.repeatDoublesDamping : settings.doublesDamping;
    if (game.rng.NextDouble() < damping) ThrowDice(game);
}

/// False when this was one double too many, and the seat is in jail for it.
bool CountDoubles(Game& game, PlayerState& player, bool doubles) {
    player.doublesInARow = doubles ? player.doublesInARow + 1 : 0;
    if (!doubles) return true;
    // With doublesToJail at 3, the first and second double each grant another roll and the third
    // sends the seat to jail without one.
    if (player.doublesInARow < game.state.board.settings.doublesToJail) {
        game.extraTurn = true;
        return true;
    }
    SendToJail(game, player,
               Loc::Both("နှစ်လုံးတူ ၃ ကြိမ် ဆက်တိုက် — {0} {1} သို့။", "Three doubles in a row — {0} goes to jail.", player.name,
                         game.state.board.JailMm()));
    return false;
}

bool CheckGameOver(Game& game) {
    const auto active = game.state.ActivePlayers();
    if (active.size() > 1) return false;
    // With nobody left active the winner is -1, and no win is logged.
    game.state.winner = active.empty() ? -1 : active[0]->index;
    game.SetPhase(Phase::GameOver);
    if (!active.empty()) {
        game.Log(active[0]->index, GameEventKind::Win, Loc::Both("{0} အနိုင်ရရှိသည်!", "{0} wins!", active[0]->name));
    }
    return true;
}

void EndByRoundLimit(Game& game) {
    GameState& state = game.state;
    // Pairs compare net worth first and cash second, so cash breaks a tie. If both are equal,
    // max_element keeps whoever comes first in the list. The list must not be empty; EndTurn sees
    // to that by calling CheckGameOver before it opens a round.
    const auto standing = [&](const PlayerState* seat) { return std::pair(state.NetWorth(seat->index), seat->cash); };
    const auto active = state.ActivePlayers();
    const PlayerState& winner = **std::max_element(
        active.begin(), active.end(), [&](const auto* a, const auto* b) { return standing(a) < standing(b); });
    state.winner = winner.index;
    state.endedByRoundLimit = true;
    // OpenNextRound has already counted one too far: with a limit of 20 the round stands at 21
    // here and goes back to 20.
    state.round = state.rules.roundLimit;
    game.SetPhase(Phase::GameOver);
    game.Log(winner.index, GameEventKind::Win,
             Loc::Both("အပတ် {0} ပြည့်ပြီ — ပိုင်ဆိုင်မှု {2} ဖြင့် {1} အနိုင်ရရှိသည်!", "{0} rounds played — {1} wins with {2}!",
                       CountText(state.round), winner.name, Loc::Money(state.NetWorth(winner.index))));
}

/// True when the turn came to, or passed over, the seat that opened the game.
bool PassToNextSeat(GameState& state) {
    bool newRound = false;
    for (int i = 1; i <= state.PlayerCount(); ++i) {
        const int seat = (state.current + i) % state.PlayerCount();
        // Tested before bankrupt seats are skipped, so rounds go on counting after the opener is
        // out. With 4 seats, an opener at 2 who is bankrupt and the turn at 1, the loop passes 2,
        // notes the new round and stops at 3.
        if (seat == state.firstPlayer) newRound = true;
        if (state.players[seat].bankrupt) continue;
        state.current = seat;
        break;
    }
    ++state.turnNumber;
    return newRound;
}

/// False when the last round has been played.
bool OpenNextRound(Game& game) {
    const int round = ++game.state.round;
    const int limit = game.state.rules.roundLimit;
    // A limit of zero means the game has no last round. With a limit of 20, round 20 is announced
    // below and played, and the step to 21 ends the game.
    if (limit > 0 && round > limit) {
        EndByRoundLimit(game);
        return false;
    }
    if (round == limit) {
        game.Log(-1, GameEventKind::Info,
                 Loc::Both("နောက်ဆုံး အပတ် ({0}/{0}) — ပြီးလျှင် ပိုင်ဆိုင်မှု အများဆုံးသူ နိုင်မည်။",
                           "Final round ({0}/{0}) — richest player wins after it.", CountText(round)));
    }
    BeginRound(game);
    return true;
}

} // namespace

RollResult Roll(Game& game) {
    game.Require({Phase::AwaitRoll, Phase::AwaitJailChoice});
    GameState& state = game.state;
    PlayerState& player = state.Current();
    game.buildSquare = -1;
    RollDice(game, player);
    ++state.rollCount;

    // From is taken now because MoveBy changes the position.
    RollResult roll{.die1 = state.lastDie1, .die2 = state.lastDie2, .From = player.position};
    game.Log(player.index, GameEventKind::Roll,
             Loc::Both("{0} အန်စာ ပစ်သည် — {1} နှင့် {2} (စုစုပေါင်း {3})။", "{0} rolls {1} and {2} (total {3}).", player.name,
                       CountText(roll.die1), CountText(roll.die2), CountText(roll.Total())));
    if (player.inJail) {
        // A throw from jail does not go through CountDoubles. A seat that stays in jail returns
        // here without moving.
        if (!TryToRollOut(game, player, roll.IsDouble())) return roll;
    } else if (!CountDoubles(game, player, roll.IsDouble())) {
        roll.SentToJail = true;
        return roll;
    }
    roll.PassedGo = MoveBy(game, player, roll.Total());
    roll.To = player.position;
    return roll;
}

void FinishTurnStep(Game& game) {
    if (!CheckGameOver(game)) game.SetPhase(Phase::AwaitEndTurn);
}

void EndTurn(Game& game) {
    game.Require({Phase::AwaitEndTurn, Phase::AwaitRoll});
    PlayerState& player = game.state.Current();
    game.turnMoveCount = 0;
    game.buildSquare = -1;
    // exchange clears the flag even when the seat is bankrupt or in jail, so an unused extra roll
    // cannot pass to the next seat. doublesInARow is kept on this path, because the run goes on
    // with the next throw.
    if (std::exchange(game.extraTurn, false) && !player.bankrupt && !player.inJail) {
        game.Log(player.index, GameEventKind::Doubles,
                 Loc::Both("နှစ်လုံးတူ ကျ၍ {0} ထပ် ပစ်ရမည်။", "Doubles — {0} rolls again.", player.name));
        game.SetPhase(Phase::AwaitRoll);
        return;
    }
    player.doublesInARow = 0;
    const bool newRound = PassToNextSeat(game.state);
    // Comes before the round is opened, so a sole survivor wins as such and not by the round
    // limit.
    if (CheckGameOver(game)) return;
    if (newRound && !OpenNextRound(game)) return;

    const PlayerState& next = game.state.Current();
    game.Log(next.index, GameEventKind::TurnStart, Loc::Both("{0} ၏ အလှည့်", "{0}'s turn", next.name));
    game.SetPhase(next.inJail ? Phase::AwaitJailChoice : Phase::AwaitRoll);
}

} // namespace quendari::rules
