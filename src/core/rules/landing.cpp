/*
 * Carries out what happens when a token stops on a square. ResolveLanding chooses a handler by
 * square type, and the handler logs the event, then ends the step or passes control to a routine
 * for buying, charging, cards or jail. Amounts are worked out and logged before money is taken.
 * The move counter in the game is shared by all landings in a chain.
 */
#include "core/rules/landing.hpp"

#include <utility>

#include "core/data/loc.hpp"
#include "core/rules/card_effects.hpp"
#include "core/rules/jail.hpp"
#include "core/rules/payments.hpp"
#include "core/rules/purchase.hpp"
#include "core/rules/rent_and_tax.hpp"
#include "core/rules/turn_flow.hpp"

namespace quendari::rules {
namespace {

/// Cards can send a token from one card square to the next; this bounds the chain.
constexpr int MaxLandingsPerTurn = 9;

void LandForFree(Game& game, const PlayerState& player, LocString why) {
    const int square = player.position;
    game.Log(player.index, GameEventKind::Land, std::move(why), {.square = square});
    // Mortgaged or flooded squares of other seats and exempt taxes also come through here, so
    // ownership is checked again before the square is marked for building. The mark is set before
    // the step ends.
    if (game.state.squares[square].owner == player.index) LandedOnOwn(game, square);
    FinishTurnStep(game);
}

void PayRent(Game& game, PlayerState& player, const SquareDef& def, int owner) {
    const GameState& state = game.state;
    const Money rent = CalculateRent(state, def.i, state.LastRoll());
    game.Log(player.index, GameEventKind::Rent,
             Loc::Both("{0} ၏ {1} — လခ {2} ပေးရမည်{3}။", "{1} is owned by {0} — rent {2}{3}.",
                       state.players.at(owner).name, def.Name(), Loc::Money(rent), RentNote(state, def.i)),
             {.square = def.i, .amount = rent, .other = owner});
    // The rent event is already logged at this point, so it is announced even if the seat cannot
    // pay at once.
    ChargeAndFinish(game, player, rent, owner);
}

void LandOnOwnable(Game& game, PlayerState& player, const SquareDef& def) {
    const SquareState& square = game.state.squares[def.i];
    // The order matters. Ownership by the seat itself is tested before the mortgage, so a seat's
    // own mortgaged square is reported as its own property; rent is due only when no earlier case
    // applies.
    if (!square.Owned()) {
        OfferPurchase(game, player, def.i);
    } else if (square.owner == player.index) {
        LandForFree(game, player, {"ကိုယ်ပိုင် ကွက် — ဘာမှ မပေးရ။", "Own property — nothing to pay."});
    } else if (square.mortgaged) {
        LandForFree(game, player,
                    Loc::Both("{0} ကို ပေါင်နှံထားသဖြင့် လခ မပေးရ။", "{0} is mortgaged — no rent due.", def.Name()));
    } else if (IsFlooded(game.state, def.i)) {
        LandForFree(game, player, Loc::Both("{0} ရေမြုပ်နေ၍ လခ မပေးရ။", "{0} is flooded — no rent due.", def.Name()));
    } else {
        PayRent(game, player, def, square.owner);
    }
}

LocString TaxBasis(const GameState& state, int playerIndex, const SquareDef& def) {
    // The wording follows the kind of tax: squares with brackets are explained by net worth, the
    // others by the seat's houses and hotels.
    if (!def.brackets.empty()) {
        return Loc::Both("ပိုင်ဆိုင်မှု {0} အပေါ် အဆင့်လိုက်", "graduated on net worth {0}", Loc::Money(state.NetWorth(playerIndex)));
    }
    const Buildings buildings = CountBuildings(state, playerIndex);
    return Loc::Both("အိမ် {0} လုံး၊ {2} {1} လုံး", "{0} house(s), {1} {2}(s)", CountText(buildings.houses),
                     CountText(buildings.hotels), state.board.Hotel());
}

void PayTax(Game& game, PlayerState& player, const SquareDef& def) {
    const Money tax = CalculateTax(game.state, player.index, def.i);
    // Built before the charge because net worth includes cash: a seat worth 1000 that pays 100
    // would otherwise be shown as taxed on 900.
    const LocString basis = TaxBasis(game.state, player.index, def);
    // An exempt seat gets a Land event instead of a Tax event, so the tax statistics stay
    // unchanged.
    if (tax <= 0) {
        LandForFree(game, player,
                    Loc::Both("{0} — {1} ကင်းလွတ်ခွင့် ရ၍ မပေးရ။", "{0} — {1}: exempt, nothing to pay.", def.Name(), basis));
        return;
    }
    game.Log(player.index, GameEventKind::Tax,
             Loc::Both("{0} ({1}) — {2} ပေးရမည်။", "{0} ({1}) — pay {2}.", def.Name(), basis, Loc::Money(tax)),
             {.square = def.i, .amount = tax});
    ChargeAndFinish(game, player, tax, Bank);
}

void CollectPot(Game& game, PlayerState& player, const SquareDef& def) {
    if (game.state.rules.freeParkingPot && game.state.freeParkingPot > 0) {
        // Reading the pot also empties it, so it cannot be paid out twice: a pot of 300 takes cash
        // from 500 to 800 and leaves 0.
        const Money pot = std::exchange(game.state.freeParkingPot, 0);
        player.cash += pot;
        game.Log(player.index, GameEventKind::FreeParking,
                 Loc::Both("{0} {1} ရန်ပုံငွေ {2} ကို ရရှိ။", "{0} collects the {1} pot of {2}.", player.name, def.Name(),
                           Loc::Money(pot)),
                 {.square = def.i, .amount = pot});
    }
    FinishTurnStep(game);
}

} // namespace

void ResolveLanding(Game& game, PlayerState& player) {
    // The counter is compared before it is raised: starting from 0, nine landings are resolved,
    // and the tenth leaves the token where it is and ends the step without applying the square.
    if (game.turnMoveCount++ >= MaxLandingsPerTurn) {
        FinishTurnStep(game);
        return;
    }
    const SquareDef& def = game.state.Def(player.position);
    switch (def.Type()) {
    case SquareType::Go:
    case SquareType::Jail: FinishTurnStep(game); break;
    case SquareType::Property:
    case SquareType::Transport:
    case SquareType::Utility: LandOnOwnable(game, player, def); break;
    case SquareType::Chance:
    case SquareType::Chest: DrawCard(game, player, def.Type()); break;
    case SquareType::Tax: PayTax(game, player, def); break;
    case SquareType::FreeParking: CollectPot(game, player, def); break;
    case SquareType::GoToJail:
        // SendToJail ends the step itself, so no FinishTurnStep follows here.
        SendToJail(
            game, player,
            Loc::Both("{0} {1} သို့ တိုက်ရိုက် သွားရမည်။", "{0} goes directly to jail.", player.name, game.state.board.JailMm()));
        break;
    }
}

// Only marks the square and builds nothing. Without the build-on-landing rule, or on a square that
// cannot be built on, the earlier mark stays as it was.
void LandedOnOwn(Game& game, int square) {
    if (game.state.rules.buildOnLanding && game.state.Def(square).CanBuild()) game.buildSquare = square;
}

} // namespace quendari::rules
