/*
 * Decides whether a trade may happen and carries it out. CheckTrade runs from the offer's terms to
 * both seats' cash and then to the squares, and the first refusal ends it. The order matters,
 * because the later checks index players with seat numbers that only CheckTerms has tested.
 * ExecuteTradeCore repeats the whole check before it changes anything, then swaps owners, moves
 * cash and logs a text in both languages.
 */
#include "core/rules/trading.hpp"

#include <algorithm>

#include "base/text.hpp"
#include "core/data/loc.hpp"
#include "core/rules/payments.hpp"

namespace quendari::rules {
namespace {

bool GroupHasBuildings(const GameState& state, int square) {
    const std::vector<int>& cities = state.board.SquaresInGroupOf(square);
    return std::any_of(cities.begin(), cities.end(), [&](int city) { return state.squares[city].houses > 0; });
}

// The square number is tested before it is used as an index. CheckTrade passes a seat that
// CheckTerms has found to exist, and CanTradeSquare passes the square's own owner, so the message
// about a wrong owner can look up a name.
Refusal ValidTradeSquare(const GameState& state, int square, int expectedOwner) {
    if (!state.board.HasSquare(square)) {
        return Loc::Format("ကွက် {0} မရှိပါ။", "Square {0} does not exist.", std::to_string(square));
    }
    const SquareDef& def = state.Def(square);
    if (!def.IsOwnable()) return Loc::Format("{0} ကို ပိုင်ဆိုင်၍ မရပါ။", "{0} cannot be owned.", def.Name());
    if (state.squares[square].owner != expectedOwner) {
        return Loc::Format("{0} ကို {1} မပိုင်ပါ။", "{1} does not own {0}.", def.Name(),
                           state.players.at(expectedOwner).name);
    }
    // One house anywhere in the group blocks all of its cities, even those that are empty. Under
    // build-on-landing this does not apply, and a city changes hands with its buildings on it.
    if (def.CanBuild() && !state.rules.buildOnLanding && GroupHasBuildings(state, square)) {
        return Loc::Format("{0} ၏ အုပ်စုတွင် အဆောက်အအုံ ရှိနေသေးသည်။", "{0}'s colour set still has buildings on it.", def.Name());
    }
    return std::nullopt;
}

Refusal CheckSquares(const GameState& state, const std::vector<int>& squares, int owner) {
    for (auto square = squares.begin(); square != squares.end(); ++square) {
        if (Refusal refusal = ValidTradeSquare(state, *square, owner)) return refusal;
        // Searches only the part of the list before this entry: in {5, 8, 5} the last 5 finds the
        // first one and is refused. A square listed on both sides needs no check here, as it
        // cannot belong to two different seats.
        if (std::find(squares.begin(), square, *square) != square) {
            return Loc::Format("{0} ကို နှစ်ကြိမ် ထည့်ထားသည်။", "{0} is listed twice.", state.Def(*square).Name());
        }
    }
    return std::nullopt;
}

/// A seat must have what it pays, and afterwards still cover its bid if it leads an auction.
Refusal CheckCash(const Game& game, int seat, Money pays, Money gets) {
    const PlayerState& player = game.state.players[seat];
    // The seat must hold the full payment before it receives anything. With 500 in cash, 100 of it
    // spendable, paying 300 leaves -200: getting 250 back covers that, getting 150 does not.
    // Comparing with -gets avoids adding a possibly huge offered amount to the cash, which could
    // overflow.
    if (player.cash >= pays && SpendableCash(game, seat) - pays >= -gets) return std::nullopt;
    return Loc::Format("{0} တွင် ငွေ မလုံလောက်ပါ။", "{0} does not have enough cash.", player.name);
}

Refusal CheckTerms(const GameState& state, const TradeOffer& offer) {
    if (!state.rules.trading) return Loc::T("ဤစည်းမျဉ်းတွင် ကုန်သွယ်မှု မရှိပါ။", "Trading is switched off in these rules.");
    if (offer.IsEmpty()) return Loc::T("ကမ်းလှမ်းချက် ဗလာ ဖြစ်နေသည်။", "The offer is empty.");
    if (offer.from == offer.to) return Loc::T("ကိုယ့်ကိုယ်ကို ကုန်သွယ်၍ မရပါ။", "You cannot trade with yourself.");
    if (offer.give.empty() && offer.receive.empty()) {
        return Loc::T("မြေကွက် အနည်းဆုံး တစ်ကွက် ရွေးပါ — ငွေချည်း ကုန်သွယ်၍ မရပါ။",
                      "Pick at least one property — cash alone cannot be traded.");
    }
    // Must come before the lookups below and before CheckCash, which index players without a test
    // of their own.
    if (!state.HasPlayer(offer.from) || !state.HasPlayer(offer.to)) {
        return Loc::T("ထိုကစားသမား မရှိပါ။", "That player does not exist.");
    }
    if (state.players[offer.from].bankrupt || state.players[offer.to].bankrupt) {
        return Loc::T("ဒေဝါလီခံပြီးသူနှင့် ကုန်သွယ်၍ မရပါ။", "You cannot trade with a bankrupt player.");
    }
    // A negative amount would turn a payment round, and CheckCash counts on both amounts being
    // zero or more.
    if (offer.giveCash < 0 || offer.receiveCash < 0) return Loc::T("ငွေပမာဏ အနုတ် မဖြစ်ရပါ။", "Cash cannot be negative.");
    return std::nullopt;
}

LocString SquareWithBuildings(const GameState& state, int square) {
    const SquareState& held = state.squares[square];
    const SquareDef& def = state.Def(square);
    if (held.HasHotel()) return Loc::Both("{0} ({1} ပါ)", "{0} (with {1})", def.Name(), state.board.Hotel());
    if (held.houses > 0)
        return Loc::Both("{0} (အိမ် {1} လုံး ပါ)", "{0} (with {1} house(s))", def.Name(), CountText(held.houses));
    return {def.nameMm, def.nameEn};
}

/// All that one side hands over; empty when that is nothing.
LocString TradeSide(const GameState& state, const std::vector<int>& squares, Money cash) {
    std::vector<std::string> mm;
    std::vector<std::string> en;
    for (const int square : squares) {
        LocString item = SquareWithBuildings(state, square);
        mm.push_back(std::move(item.mm));
        en.push_back(std::move(item.en));
    }
    // The amount reads the same in both languages: emplace_back returns the string just added to
    // mm, and en gets a copy.
    if (cash > 0) en.push_back(mm.emplace_back(Loc::Money(cash)));
    return {Join(mm, "၊ "), Join(en, ", ")};
}

LocString TradeText(const GameState& state, const TradeOffer& offer) {
    const LocString given = TradeSide(state, offer.give, offer.giveCash);
    const LocString received = TradeSide(state, offer.receive, offer.receiveCash);
    // The arguments keep one order, giver, receiver, given, received, and each wording picks its
    // own by number. At most one side can be empty, because CheckTerms demands at least one
    // square.
    LocText text{"ကုန်သွယ်မှု — {0} က {2} ပေး၍ {1} ထံမှ {3} ရယူသည်။", "Trade — {0} gives {2} and receives {3} from {1}."};
    if (received.en.empty()) text = {"ကုန်သွယ်မှု — {0} က {1} အား {2} ပေးသည်။", "Trade — {0} gives {2} to {1}."};
    if (given.en.empty()) text = {"ကုန်သွယ်မှု — {0} က {1} ထံမှ {3} ရယူသည်။", "Trade — {0} receives {3} from {1}."};
    return Loc::Both(text.mm, text.en, state.players[offer.from].name, state.players[offer.to].name, given, received);
}

} // namespace

Refusal CheckTrade(const Game& game, const TradeOffer& offer) {
    if (Refusal refusal = CheckTerms(game.state, offer)) return refusal;
    if (Refusal refusal = CheckCash(game, offer.from, offer.giveCash, offer.receiveCash)) return refusal;
    if (Refusal refusal = CheckCash(game, offer.to, offer.receiveCash, offer.giveCash)) return refusal;
    if (Refusal refusal = CheckSquares(game.state, offer.give, offer.from)) return refusal;
    return CheckSquares(game.state, offer.receive, offer.to);
}

bool CanTradeSquare(const GameState& state, int square) {
    if (!state.board.HasSquare(square) || !state.squares[square].Owned()) return false;
    // The owner is compared with itself here, so only the ownable and building rules can refuse.
    return !ValidTradeSquare(state, square, state.squares[square].owner);
}

bool ExecuteTradeCore(Game& game, const TradeOffer& offer) {
    // A refusal is logged and leaves owners and cash as they were.
    if (const Refusal refusal = CheckTrade(game, offer)) {
        game.Log(-1, GameEventKind::Info, Loc::Both("ကုန်သွယ်မှု မအောင်မြင်: {0}", "Trade rejected: {0}", *refusal));
        return false;
    }
    GameState& state = game.state;
    // Only the owner changes; houses and a mortgage stay with the square.
    for (const int square : offer.give) state.squares[square].owner = offer.to;
    for (const int square : offer.receive) state.squares[square].owner = offer.from;
    // CheckCash made each seat hold its whole payment beforehand, so neither transfer depends on
    // the other having come first.
    Transfer(state, state.players[offer.from], offer.giveCash, offer.to);
    Transfer(state, state.players[offer.to], offer.receiveCash, offer.from);
    // TradeText reads names and buildings but no owners, so it comes out the same after the swap.
    game.Log(offer.from, GameEventKind::Trade, TradeText(state, offer), {.other = offer.to});
    return true;
}

} // namespace quendari::rules
