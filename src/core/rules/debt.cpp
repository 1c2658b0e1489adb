/*
 * Settles the debt of the seat on turn, by payment or by bankruptcy. Both ways need
 * Phase::AwaitDebt and work on the amount and creditor stored in the game. Both clear these two
 * fields before play goes on, because the next step may need them for a new debt.
 */
#include "core/rules/debt.hpp"

#include <algorithm>

#include "core/data/loc.hpp"
#include "core/rules/building.hpp"
#include "core/rules/jail.hpp"
#include "core/rules/movement.hpp"
#include "core/rules/payments.hpp"
#include "core/rules/turn_flow.hpp"

namespace quendari::rules {
namespace {

// Leaves the phase alone; the caller must go on to a step that moves the game out of AwaitDebt.
void ClearDebt(Game& game) {
    game.pendingDebt = 0;
    game.pendingCreditor = Bank;
}

bool CanRaiseAnyCash(const GameState& state) {
    return std::any_of(state.squares.begin(), state.squares.end(), [&](const SquareState& square) {
        return CanSellHouse(state, state.current, square.index) || CanMortgage(state, state.current, square.index);
    });
}

// The refund and the returned stock are both read from square.houses, so the reset comes last. A
// hotel gives one hotel back to the bank and no houses.
void SellOffBuildings(GameState& state, PlayerState& owner, SquareState& square) {
    if (const GroupDef* group = state.board.GroupOf(square.index)) owner.cash += square.houses * group->HouseRefund();
    if (square.HasHotel())
        ++state.hotelsLeft;
    else
        state.housesLeft += square.houses;
    square.houses = 0;
}

} // namespace

bool ResolveDebt(Game& game) {
    game.Require({Phase::AwaitDebt});
    PlayerState& debtor = game.state.Current();
    const Money debt = game.pendingDebt;
    if (debtor.cash < debt) return false;
    Transfer(game.state, debtor, debt, game.pendingCreditor);
    game.Log(debtor.index, GameEventKind::DebtPaid,
             Loc::Both("ကြွေးကျန် {0} ဆပ်ပြီးပြီ။", "Debt of {0} settled.", Loc::Money(debt)),
             {.amount = debt, .other = game.pendingCreditor});
    // Has to precede the move below: the landing may charge the player again, and clearing
    // afterwards would wipe that debt.
    ClearDebt(game);

    // The only debt a seat can run up in jail is the forced fine, which interrupted its roll.
    if (debtor.inJail) {
        ReleaseForFine(game, debtor);
        // Uses the roll that the fine interrupted; the dice are not thrown again.
        MoveBy(game, debtor, game.state.LastRoll());
    } else {
        FinishTurnStep(game);
    }
    return true;
}

bool CanDeclareBankruptcy(const Game& game) {
    const GameState& state = game.state;
    // Refused while cash covers the debt. With a debt of 500 and cash of 100, a liquidation value
    // of 450 allows bankruptcy, while 600 allows it only if nothing can be sold or mortgaged.
    if (state.phase != Phase::AwaitDebt || state.Current().cash >= game.pendingDebt) return false;
    // Hotels count as liquid, yet cannot be sold while the bank is out of houses.
    return state.LiquidationValue(state.current) < game.pendingDebt || !CanRaiseAnyCash(state);
}

void DeclareBankruptcy(Game& game) {
    game.Require({Phase::AwaitDebt});
    GameState& state = game.state;
    PlayerState& debtor = state.Current();
    const int creditor = game.pendingCreditor;
    for (SquareState& square : state.squares) {
        if (square.owner != debtor.index) continue;
        SellOffBuildings(state, debtor, square);
        square.owner = creditor;
        // A player who takes the square over also takes its mortgage; the bank gets it back
        // unmortgaged.
        if (creditor == Bank) square.mortgaged = false;
    }
    // Follows the loop because the building refunds were added to the debtor's cash and belong to
    // the creditor too.
    Transfer(state, debtor, debtor.cash, creditor, Pot::Bypassed);
    for (; debtor.jailFreeCards > 0; --debtor.jailFreeCards) {
        if (creditor == Bank)
            ReturnJailFreeCard(game);
        else
            ++state.players[creditor].jailFreeCards;
    }
    // Set before the turn step is finished, so that what follows already sees the seat as out.
    debtor.bankrupt = true;
    ClearDebt(game);
    game.Log(debtor.index, GameEventKind::Bankrupt, Loc::Both("{0} ဒေဝါလီ ခံလိုက်ရပြီ။", "{0} is bankrupt.", debtor.name),
             {.other = creditor});
    FinishTurnStep(game);
}

} // namespace quendari::rules
