/*
 * Moves cash between a seat and a creditor, which is another seat or the bank. `Charge` either
 * hands the full amount to `Transfer` or records it as a pending debt, and its result tells the
 * caller whether the turn may go on.
 */
#include "core/rules/payments.hpp"

#include "core/data/loc.hpp"
#include "core/rules/turn_flow.hpp"

namespace quendari::rules {
namespace {

LocText PayeeName(const GameState& state, int creditor) {
    if (creditor == Bank) return state.board.Bank();
    const std::string& name = state.players.at(creditor).name;
    return {name, name};
}

void OpenDebt(Game& game, const PlayerState& debtor, Money amount, int creditor) {
    // `CheckDebt` accepts a pending amount or creditor only in `AwaitDebt`, so these fields and
    // the phase have to change together.
    game.pendingDebt = amount;
    game.pendingCreditor = creditor;
    game.SetPhase(Phase::AwaitDebt);
    game.Log(debtor.index, GameEventKind::Debt,
             Loc::Both("ငွေ မလောက်ပါ — {0} လိုသည်။ ပစ္စည်း ရောင်း သို့မဟုတ် ပေါင်နှံပါ။",
                       "Not enough cash — {0} required. Sell or mortgage assets.", Loc::Money(amount)),
             {.amount = amount, .other = creditor});
}

} // namespace

void Transfer(GameState& state, PlayerState& payer, Money amount, int creditor, Pot pot) {
    payer.cash -= amount;
    if (creditor != Bank)
        state.players.at(creditor).cash += amount;
    else if (pot == Pot::Fed && state.rules.freeParkingPot)
        state.freeParkingPot += amount;
}

bool Charge(Game& game, PlayerState& payer, Money amount, int creditor, Pot pot) {
    if (amount <= 0) return true;
    // Cash equal to the amount is enough and leaves 0. On a shortage nothing is taken, not even a
    // part.
    if (payer.cash < amount) {
        OpenDebt(game, payer, amount, creditor);
        return false;
    }
    Transfer(game.state, payer, amount, creditor, pot);
    game.Log(
        payer.index, GameEventKind::Payment,
        Loc::Both("{0} → {1} {2}", "{0} → {1} {2}", payer.name, PayeeName(game.state, creditor), Loc::Money(amount)),
        {.amount = amount, .other = creditor, .quiet = true});
    return true;
}

void ChargeAndFinish(Game& game, PlayerState& payer, Money amount, int creditor) {
    if (Charge(game, payer, amount, creditor)) FinishTurnStep(game);
}

Money SpendableCash(const Game& game, int playerIndex) {
    // With 500 in cash and a leading bid of 200, 300 is left to spend; a seat that does not lead
    // has its full 500.
    return game.state.players.at(playerIndex).cash - (game.auctionHighBidder == playerIndex ? game.auctionHighBid : 0);
}

} // namespace quendari::rules
