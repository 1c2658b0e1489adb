/*
 * Draws a card, logs its text, and carries out its action through one handler per kind. A handler
 * must leave the turn able to go on: it calls FinishTurnStep itself or ends in a call that takes
 * the turn over, such as ChargeAndFinish, OfferPurchase or a move. Amounts on cards are signed
 * from the player's side, so a cost is negative and is negated before it is charged. Rivals and
 * group payers give at most the cash they hold, because a debt can only belong to the seat on
 * turn.
 */
#include "core/rules/card_effects.hpp"

#include <algorithm>
#include <cstdlib>

#include "base/maths.hpp"
#include "core/data/loc.hpp"
#include "core/rules/jail.hpp"
#include "core/rules/landing.hpp"
#include "core/rules/movement.hpp"
#include "core/rules/payments.hpp"
#include "core/rules/purchase.hpp"
#include "core/rules/rent_and_tax.hpp"
#include "core/rules/turn_flow.hpp"

namespace quendari::rules {
namespace {

// Only writes the event; the caller has to add the cash itself, and does so first.
void LogWindfall(Game& game, const PlayerState& player, Money amount) {
    game.Log(player.index, GameEventKind::Payment, Loc::Both("{0} +{1}", "{0} +{1}", player.name, Loc::Money(amount)),
             {.amount = amount, .quiet = true});
}

void SettleWithBank(Game& game, PlayerState& player, Money amount) {
    if (amount >= 0) {
        player.cash += amount;
        LogWindfall(game, player, amount);
    }
    // Runs for gains too, because it is what ends the step. A gain of 500 arrives here as a charge
    // of -500, so this relies on a charge of zero or less taking nothing.
    ChargeAndFinish(game, player, -amount, Bank);
}

void PayForRepairs(Game& game, PlayerState& player, const CardDef& card) {
    const Buildings buildings = CountBuildings(game.state, player.index);
    // Card rates are negative for costs, and the minus turns the sum into a positive bill. With 3
    // houses at -25 and 1 hotel at -100 the sum is -175 and the bill 175. Without buildings the
    // bill is 0: nothing is logged, but the charge below still ends the step.
    const Money bill = -(buildings.houses * card.perHouse + buildings.hotels * card.perHotel);
    if (bill > 0) {
        game.Log(player.index, GameEventKind::Info,
                 Loc::Both("စုစုပေါင်း ပြုပြင်စရိတ် {0}။", "Total repair bill: {0}.", Loc::Money(bill)));
    }
    ChargeAndFinish(game, player, bill, Bank);
}

/// A rival short of cash gives what it has: only the seat on turn can be in debt.
void CollectFromEach(Game& game, PlayerState& player, Money amount) {
    // Kept so that the log can show what really came in. If the card asks for 100 and two rivals
    // hold 300 and 40, the player collects 140, not 200.
    const Money cashBefore = player.cash;
    for (PlayerState* rival : game.state.ActivePlayers()) {
        if (rival != &player) Transfer(game.state, *rival, std::min(rival->cash, amount), player.index);
    }
    game.Log(player.index, GameEventKind::Info,
             Loc::Both("{0} စုစုပေါင်း {1} ရရှိ။", "{0} collects {1}.", player.name, Loc::Money(player.cash - cashBefore)));
    FinishTurnStep(game);
}

/// A debt has one creditor, so a seat that cannot pay everybody owes the sum to the bank instead.
void PayEach(Game& game, PlayerState& player, Money amount) {
    // ActiveCount includes the player, who does not pay itself.
    const int rivals = game.state.ActiveCount() - 1;
    const Money total = amount * rivals;
    // Takes the whole sum in one charge before a rival gets anything: for 3 rivals at 50, 150
    // leaves the player and 50 goes to each. The pot is bypassed because the same money is handed
    // on below. When the charge fails, rivals receive nothing and the step stays open for the
    // debt.
    if (!Charge(game, player, total, Bank, Pot::Bypassed)) return;
    for (PlayerState* rival : game.state.ActivePlayers()) {
        if (rival != &player) rival->cash += amount;
    }
    game.Log(player.index, GameEventKind::Payment,
             Loc::Both("{0} → {1} × {2}", "{0} → {1} × {2}", player.name, Loc::Money(amount), std::to_string(rivals)),
             {.amount = total, .quiet = true});
    FinishTurnStep(game);
}

void PayCardRent(Game& game, PlayerState& player, const CardDef& card, const SquareState& square) {
    const int dice = game.state.LastRoll();
    const int owner = square.owner;
    // In dice mode the roll replaces the usual rent: a roll of 8 with multiplier 10 costs 80.
    // Otherwise the multiplier scales the usual rent and counts as at least 1, so a card that
    // leaves it at 0 charges the plain rent and one with 2 doubles it. Both use the roll already
    // made this turn.
    const Money rent = card.payMode == "diceMultiplier"
                           ? Money{dice} * card.multiplier
                           : CalculateRent(game.state, square.index, dice) * std::max(1, card.multiplier);
    game.Log(player.index, GameEventKind::Rent, Loc::Both("ကတ်အရ လခ {0} ပေးရမည်။", "Card rent: {0}.", Loc::Money(rent)),
             {.square = square.index, .amount = rent, .other = owner});
    ChargeAndFinish(game, player, rent, owner);
}

void VisitNearest(Game& game, PlayerState& player, const CardDef& card) {
    // Must come before the square is looked up, since it changes player.position. Any target other
    // than "utility" means the nearest transport square.
    AdvanceToNearest(game, player, card.target == "utility" ? SquareType::Utility : SquareType::Transport);
    const SquareState& square = game.state.squares[player.position];
    if (!square.Owned()) {
        // Ownership is tested before the mortgage, so a player's own mortgaged square still counts
        // as landing on its own. Rent is due only on a rival's square that is not mortgaged.
        OfferPurchase(game, player, square.index);
    } else if (square.owner == player.index) {
        LandedOnOwn(game, square.index);
        FinishTurnStep(game);
    } else if (square.mortgaged) {
        FinishTurnStep(game);
    } else {
        PayCardRent(game, player, card, square);
    }
}

// The sign of the rate decides the direction. Four squares at -50 give a total of -200, which adds
// no cash and ends as a charge of 200; at +50 the 200 is credited here and the final call only has
// to end the step.
void SettlePerProperty(Game& game, PlayerState& player, Money rate) {
    const int owned = Count(game.state.OwnedBy(player.index));
    const Money total = owned * rate;
    const LocText text = total == 0 ? LocText{"ပိုင်ဆိုင်သော ကွက် မရှိသေး၍ ဘာမှ မဖြစ်။", "No properties owned — nothing happens."}
                         : total < 0 ? LocText{"ကွက် {0} ကွက် × {1} = {2} ပေးရမည်။", "{0} properties × {1} = {2} to pay."}
                                     : LocText{"ကွက် {0} ကွက် × {1} = {2} ရရှိ။", "{0} properties × {1} = {2} collected."};
    if (total > 0) player.cash += total;
    game.Log(player.index, GameEventKind::Info,
             Loc::Both(text.mm, text.en, CountText(owned), Loc::Money(std::abs(rate)), Loc::Money(std::abs(total))));
    if (total > 0) LogWindfall(game, player, total);
    ChargeAndFinish(game, player, -total, Bank);
}

// Includes the drawer, unlike CollectFromEach and PayEach. A payment is capped at the player's
// cash, so a seat with 60 pays 60 of a 100 levy and nobody falls into debt. That is why the step
// can be finished directly.
void SettleWithEverybody(Game& game, const PlayerState& drawer, Money amount) {
    for (PlayerState* player : game.state.ActivePlayers()) {
        if (amount >= 0)
            player->cash += amount;
        else
            Transfer(game.state, *player, std::min(player->cash, -amount), Bank);
    }
    const LocText text = amount < 0 ? LocText{"ကစားသမားတိုင်း {0} စီ ပေးရသည်။", "Every player pays {0}."}
                                    : LocText{"ကစားသမားတိုင်း {0} စီ ရရှိ။", "Every player collects {0}."};
    game.Log(drawer.index, GameEventKind::Payment, Loc::Both(text.mm, text.en, Loc::Money(std::abs(amount))),
             {.amount = std::abs(amount)});
    FinishTurnStep(game);
}

} // namespace

void DrawCard(Game& game, PlayerState& player, SquareType deck) {
    const BoardFile& board = game.state.board;
    // Any deck other than Chance draws from the chest. Draw throws when seats hold every card,
    // before anything is logged or changed. The reference points at the card definition, not into
    // a pile, so it stays valid while the piles change.
    const CardDef& card = (deck == SquareType::Chance ? game.chanceDeck : game.chestDeck).Draw();
    // Logged before the action runs, so the event carries the square where the card was drawn even
    // if the card then moves the player.
    game.Log(player.index, GameEventKind::Card, Loc::Both("[{0}] {1}", "[{0}] {1}", DeckName(board, deck), card.Text()),
             {.square = player.position, .card = &card});

    switch (card.Action()) {
    case CardAction::Money: SettleWithBank(game, player, card.amount); break;
    case CardAction::MoneyPerHouse: PayForRepairs(game, player, card); break;
    case CardAction::CollectFromEach: CollectFromEach(game, player, card.amount); break;
    case CardAction::PayEach: PayEach(game, player, card.amount); break;
    // A card that leads to square 0 passes true here even when its collectGo is not set.
    case CardAction::MoveTo: MoveTo(game, player, card.square, card.square == 0 || card.collectGo); break;
    case CardAction::MoveBy: ShiftBy(game, player, card.steps); break;
    case CardAction::MoveToNearest: VisitNearest(game, player, card); break;
    case CardAction::MoneyPerProperty: SettlePerProperty(game, player, card.perProperty); break;
    case CardAction::AllMoney: SettleWithEverybody(game, player, card.amount); break;
    case CardAction::GoToJail:
        SendToJail(game, player, Loc::Both("{0} {1} သို့ သွားရမည်။", "{0} goes to jail.", player.name, board.JailMm()));
        break;
    case CardAction::JailFree:
        // Draw has already put the card among the deck's held-out cards. The count here is the
        // seat's side of that and must change together with it.
        ++player.jailFreeCards;
        FinishTurnStep(game);
        break;
    }
}

} // namespace quendari::rules
