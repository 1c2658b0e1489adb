/*
 * Runs the decision on an unowned square. `OfferPurchase` stores the square and waits in
 * `AwaitBuyDecision`; `Buy` or `DeclineBuy` then clears it and ends the step, unless an auction
 * takes over. `CheckPendingSquares` relies on the square being -1 in every other phase.
 */
#include "core/rules/purchase.hpp"

#include <utility>

#include "core/data/loc.hpp"
#include "core/rules/auction.hpp"
#include "core/rules/turn_flow.hpp"

namespace quendari::rules {

void OfferPurchase(Game& game, const PlayerState& player, int square) {
    if (game.state.rules.firstLapNoBuy && !player.lapDone) {
        game.Log(player.index, GameEventKind::FirstLap,
                 Loc::Both("ပထမ တစ်ပတ် မပြည့်သေး — {0} ကို မဝယ်ရသေးပါ။", "First lap not finished — can't buy {0} yet.",
                           game.state.Def(square).Name()),
                 {.square = square});
        FinishTurnStep(game);
        return;
    }
    game.pendingBuySquare = square;
    game.SetPhase(Phase::AwaitBuyDecision);
}

bool Buy(Game& game) {
    game.Require({Phase::AwaitBuyDecision});
    PlayerState& buyer = game.state.Current();
    const SquareDef& def = game.state.Def(game.pendingBuySquare);
    // A short purse changes nothing: the phase and the pending square stay, so the seat can still
    // decline or try again.
    if (buyer.cash < def.price) return false;
    buyer.cash -= def.price;
    game.state.squares[def.i].owner = buyer.index;
    game.Log(buyer.index, GameEventKind::Buy,
             Loc::Both("{0} က {1} ကို {2} ဖြင့် ဝယ်လိုက်သည်။", "{0} buys {1} for {2}.", buyer.name, def.Name(),
                       Loc::Money(def.price)),
             {.square = def.i, .amount = def.price});
    // Cleared before the step ends, so that whatever follows no longer sees an open offer.
    game.pendingBuySquare = -1;
    FinishTurnStep(game);
    return true;
}

void DeclineBuy(Game& game) {
    game.Require({Phase::AwaitBuyDecision});
    // Reads the square and clears it in one go, so both the auction and the unsold path start
    // without a pending offer.
    const SquareDef& def = game.state.Def(std::exchange(game.pendingBuySquare, -1));
    if (game.state.rules.auction && game.state.ActiveCount() > 1) {
        StartAuction(game, def.i);
        return;
    }
    game.Log(game.state.current, GameEventKind::Decline,
             Loc::Both("{0} ကို မဝယ်ဘဲ ထားခဲ့သည်။", "{0} is left unsold.", def.Name()), {.square = def.i});
    FinishTurnStep(game);
}

} // namespace quendari::rules
