/*
 * Builds the buttons for the human who must act, reading the engine without changing it.
 * TurnChoices picks a helper by phase, the helper appends its choices in display order, and
 * trading comes last. A choice that the rules or the cash rule out is left out of the list. The
 * engine calls are only stored here and run later, so the lambdas copy the bid or the square they
 * need.
 */
#include "core/match/turn_choices.hpp"

#include "core/data/board_words.hpp"
#include "core/match/cash_raiser.hpp"
#include "core/match/match.hpp"

#include <algorithm>

namespace quendari {
namespace {

using Choices = std::vector<TurnChoice>;
using Weight = TurnChoice::Weight;

/// The main choice of a phase, which asks first when it is costly.
TurnChoice Spending(const std::string& label, Money cost, Money cash, EngineCall call,
                    TurnChoice::Confirmation question) {
    TurnChoice choice{label + " " + Loc::MoneyShort(cost), Weight::Primary, std::move(call)};
    // The question is attached only when more than half of the cash would go: 60 of 100 asks, 50
    // of 100 does not, and a cost of 0 never does.
    if (Costly(cost, cash)) choice.confirmation = std::move(question);
    return choice;
}

std::string MoreThanHalf(Money cost, Money cash) {
    // The Burmese sentence names the cash before the cost, so its placeholders are swapped while
    // the arguments keep one order for both languages.
    return Loc::Format("ငွေသား {1} မှ {0} သုံးမည် — တစ်ဝက်ကျော်။", "This spends {0} of your {1} — more than half.",
                       Loc::MoneyShort(cost), Loc::MoneyShort(cash));
}

void AddRollChoices(Choices& choices, const GameEngine& engine, const PlayerState& actor) {
    // The fine is offered only to a jailed player who can pay it in full from cash. Rolling is
    // added without a condition, so this list is never empty.
    if (actor.inJail && actor.cash >= engine.state.board.settings.jailFine)
        choices.push_back({Loc::T("ဒဏ်ငွေ ပေး", "Pay fine"), Weight::Secondary, &GameEngine::PayJailFine});
    if (actor.inJail && actor.jailFreeCards > 0)
        choices.push_back({Loc::T("ကတ် သုံး", "Use card"), Weight::Secondary, &GameEngine::UseJailFreeCard});
    choices.push_back({Loc::T("အန်စာ ပစ်", "Roll dice"), Weight::Primary, &GameEngine::Roll});
}

void AddBuyChoices(Choices& choices, const GameEngine& engine, const PlayerState& actor) {
    const SquareDef& square = engine.state.Def(engine.pendingBuySquare);
    if (actor.cash >= square.price)
        choices.push_back(Spending(
            Loc::T("ဝယ်", "Buy"), square.price, actor.cash, &GameEngine::Buy,
            {Loc::Format("{0} ကို ဝယ်မလား?", "Buy {0}?", square.Name()), MoreThanHalf(square.price, actor.cash)}));
    // Added outside the cash test, so that a player who cannot afford the square still has a way
    // on.
    choices.push_back({Loc::T("မဝယ်ပါ", "Decline"), Weight::Secondary, &GameEngine::DeclineBuy});
}

void AddAuctionChoices(Choices& choices, const GameEngine& engine, const PlayerState& actor) {
    // The larger of a scaled minimum and a twentieth of the price. If the minimum comes to 10'000,
    // a square of 600'000 steps by 30'000, while one of 100'000 steps by 10'000 instead of 5'000.
    // A high bid of 200'000 on the first is then raised to 230'000.
    const Money step = std::max(engine.state.board.Scaled(10'000), engine.state.Def(engine.auctionSquare).price / 20);
    const Money bid = engine.auctionHighBid + step;
    // The lambda holds `bid` by value, so the button bids the amount on its label even if the high
    // bid has changed by the time it runs.
    if (actor.cash >= bid)
        choices.push_back(Spending(Loc::T("ခေါ်", "Bid"), bid, actor.cash, [bid](GameEngine& game) { game.Bid(bid); },
                                   {Loc::Format("{0} ခေါ်မလား?", "Bid {0}?", Loc::MoneyShort(bid)),
                                    Loc::Format("သင့် ငွေသား {0} ၏ တစ်ဝက်ကျော် ဖြစ်သည်။", "That is more than half of your {0}.",
                                                Loc::MoneyShort(actor.cash))}));
    choices.push_back({Loc::T("ထွက်မည်", "Pass"), Weight::Secondary, &GameEngine::PassBid});
}

void AddDebtButtons(Choices& choices, const GameEngine& engine, const PlayerState& actor) {
    // Cash equal to the debt already counts as enough. Below that, the two ways to raise money
    // take the place of paying: one opens a screen and has no call, the other is a call without a
    // screen.
    if (actor.cash < engine.pendingDebt) {
        choices.push_back({.label = Loc::T("ကိုယ်တိုင် ရှာမည်", "Choose myself"),
                           .weight = Weight::Primary,
                           .screen = TurnChoice::Screen::RaiseCash});
        choices.push_back({Loc::T("အလိုအလျောက် ရှာ", "Auto raise"), Weight::Secondary, CashRaiser::AutoRaiseCash});
    } else {
        choices.push_back({Loc::T("ကြွေး ဆပ်မည်", "Pay the debt"), Weight::Primary, &GameEngine::ResolveDebt});
    }
    // Asked of the engine whether or not the cash suffices; this function adds no condition of its
    // own.
    if (engine.CanDeclareBankruptcy()) choices.push_back(BankruptcyChoice());
}

TurnChoice Building(const GameState& state, int square, Money cash) {
    const GroupDef* group = state.board.GroupOf(square);
    // A square without a group gets a cost of 0, which also means no confirmation. The pointer has
    // to be tested before `houseCost` is read.
    const Money cost = group ? group->houseCost : 0;
    // A square that already has the full number of houses gets a hotel next, which is stored as
    // one more than that number. Only the label depends on it, as the call and the cost are the
    // same.
    const bool hotel = state.squares[square].houses == MaxHousesOnSquare;
    return Spending(
        hotel ? Loc::Format("{0} ဆောက်", "Build {0}", HotelWord()) : Loc::T("အိမ် ဆောက်", "Build house"), cost, cash,
        [square](GameEngine& game) { game.BuildHouse(square); },
        {Loc::Format("{0} တွင် ဆောက်မလား?", "Build on {0}?", state.Def(square).Name()), MoreThanHalf(cost, cash)});
}

void AddEndTurnChoices(Choices& choices, const GameEngine& engine, const PlayerState& actor) {
    // A negative `buildSquare` stands for no square, and testing it first keeps it from being used
    // as an index. When building is possible it becomes the primary button and ending the turn
    // steps back to secondary, so there is one primary button either way.
    const bool canBuild = engine.buildSquare >= 0 && engine.CanBuildHouse(actor.index, engine.buildSquare);
    if (canBuild) choices.push_back(Building(engine.state, engine.buildSquare, actor.cash));
    choices.push_back(
        {Loc::T("အလှည့် ပြီး", "End turn"), canBuild ? Weight::Secondary : Weight::Primary, &GameEngine::EndTurn});
}

// Needs the trading rule, a phase at the start or the end of a turn, and a second active player to
// trade with.
bool MayTrade(const GameState& state) {
    return state.rules.trading && (state.phase == Phase::AwaitRoll || state.phase == Phase::AwaitEndTurn) &&
           state.ActiveCount() > 1;
}

} // namespace

// Carries its confirmation whatever the player's cash is, unlike the choices made by Spending.
TurnChoice BankruptcyChoice() {
    return {Loc::T("ဒေဝါလီ ခံမည်", "Bankrupt"), Weight::Ruinous, &GameEngine::DeclareBankruptcy,
            TurnChoice::Confirmation{Loc::T("ဒေဝါလီ ခံမလား?", "Declare bankruptcy?"),
                                     Loc::T("ပစ္စည်း အားလုံး လက်လွှတ်ပြီး ပွဲမှ ထွက်ရမည် — ပြန်ပြင်၍ မရပါ။",
                                            "You give up everything and leave the game. This cannot be undone.")}};
}

std::vector<TurnChoice> TurnChoices(const Match& match) {
    const GameEngine& engine = match.Engine();
    Choices choices;
    // Returns before any phase is looked at, so a bot's turn shows no button, not even the one for
    // trading.
    if (!match.IsHuman(engine.Actor())) return choices;

    const PlayerState& actor = engine.state.players[engine.Actor()];
    switch (engine.state.phase) {
    case Phase::AwaitRoll:
    case Phase::AwaitJailChoice: AddRollChoices(choices, engine, actor); break;
    case Phase::AwaitBuyDecision: AddBuyChoices(choices, engine, actor); break;
    case Phase::Auction: AddAuctionChoices(choices, engine, actor); break;
    case Phase::AwaitDebt: AddDebtButtons(choices, engine, actor); break;
    case Phase::AwaitEndTurn: AddEndTurnChoices(choices, engine, actor); break;
    case Phase::GameOver: break;
    }
    // Has a screen but no call, and keeps the default secondary weight. Being added after the
    // switch, it follows the phase's own buttons.
    if (MayTrade(engine.state))
        choices.push_back({.label = Loc::T("ကုန်သွယ်", "Trade"), .screen = TurnChoice::Screen::Trade});
    return choices;
}

} // namespace quendari
