/*
 * Words the banner, the status line, the jail badge and the tax squares in the shown language, and
 * values a player's holdings. Two states feed it, and they can differ while events are still being
 * shown: `StatusText` reads the live game and its engine, while `JailBadge` and `ViewNetWorth`
 * read the match's view. The functions change nothing.
 */
#include "screens/table/table_texts.hpp"

#include "base/text.hpp"
#include "core/data/loc.hpp"
#include "core/data/second_person.hpp"
#include "core/match/match.hpp"

#include <algorithm>

namespace quendari {
namespace {

std::string RollText(int die1, int die2) {
    const int sum = die1 + die2;
    const std::string text = Loc::T(Cat("အန်စာ ", Loc::Number(die1), " + ", Loc::Number(die2), " = ", Loc::Number(sum)),
                                    Cat("rolled ", die1, " + ", die2, " = ", sum));
    return die1 == die2 ? text + Loc::T("  •  နှစ်လုံးတူ", "  •  doubles") : text;
}

} // namespace

// The longer Burmese prefix, name plus particle, must be tried first: it also begins with the name
// and a space, so the shorter one would match and leave the particle behind. An empty name is
// skipped, as its prefix would be a bare space.
std::string StripActor(std::string_view text, std::string_view name) {
    if (!name.empty())
        for (const std::string& start : {Cat(name, " က "), Cat(name, ' ')})
            if (text.starts_with(start)) return std::string(text.substr(start.size()));
    return std::string(text);
}

// An event that lacks the player or square its sentence needs falls through to its own text. The
// checks also guard the lookups, since both numbers are used as indices.
std::string BannerText(const LogEntry& event, const GameState& state) {
    const bool hasActor = state.HasPlayer(event.player);
    const bool hasSquare = state.board.HasSquare(event.square);
    if (event.kind == GameEventKind::Roll) return RollText(event.die1, event.die2);
    if (event.kind == GameEventKind::TurnStart && hasActor) return Loc::T("အလှည့် စတင်ပြီ", "turn begins");
    if (event.kind == GameEventKind::Move && hasSquare)
        return Loc::Format("{0} သို့ ရောက်ရှိ", "arrives at {0}", state.Def(event.square).Name());
    if (event.kind == GameEventKind::Card && hasSquare)
        return Loc::Format("{0} ကတ် ဆွဲသည်", "draws a {0} card", state.Def(event.square).Name());
    return StripActor(InSecondPerson(Loc::T(event.Text())), hasActor ? state.players[event.player].name : "");
}

std::string TurnOf(const std::string& name) {
    return InSecondPerson(name + Loc::T(" ၏ အလှည့်", "'s turn"));
}

// The engine's pending square, auction and debt are read only in the phase they belong to.
// `GameOver` leaves the switch for the winner's line, which has no name if there is no valid
// winner.
std::string StatusText(const Match& match) {
    const GameEngine& engine = match.Engine();
    const GameState& state = match.State();
    const std::string& name = state.Current().name;
    switch (state.phase) {
    case Phase::AwaitRoll:
        if (!match.IsHuman(state.current)) return name + Loc::T(" ကစားနေသည်…", " is playing…");
        return name + Loc::T(" — အန်စာ ပစ်ပါ", " — roll the dice");
    case Phase::AwaitJailChoice:
        return InSecondPerson(Loc::Format("{0} — {1}ထဲ", "{0} is in jail", name, state.board.JailMm()));
    case Phase::AwaitBuyDecision: {
        const SquareDef& offered = state.Def(engine.pendingBuySquare);
        return Cat(Loc::T(offered.Name()), " — ", Loc::Money(offered.price));
    }
    case Phase::Auction:
        return Loc::Format("လေလံ {0} — {1}", "Auction {0} — {1}", state.Def(engine.auctionSquare).Name(),
                           Loc::MoneyShort(engine.auctionHighBid));
    case Phase::AwaitDebt: return Loc::T("ကြွေးကျန် ", "Debt ") + Loc::Money(engine.pendingDebt);
    case Phase::AwaitEndTurn: return name + Loc::T(" — အလှည့် ပြီးပါပြီ", " — turn complete");
    case Phase::GameOver: break;
    }
    return InSecondPerson((state.HasPlayer(state.winner) ? state.players[state.winner].name : "") +
                          Loc::T(" အနိုင်ရပြီ", " wins"));
}

// On the second attempt of three the badge reads "jail 2/3"; before the first it is the word
// alone. The limit is shown as at least 1.
std::string JailBadge(const Match& match, int player) {
    std::string word = Loc::T(match.Board().JailShortMm() + "ထဲ", "jail");
    const int attempts = match.View().jailTurns[player];
    if (attempts <= 0) return word;
    return Cat(word, ' ', Loc::Number(attempts), '/', Loc::Number(std::max(1, match.Board().settings.maxJailTurns)));
}

// Brackets come before house rates, and those before a flat amount. Brackets of 5, 20 and 10
// percent give "0–20%", whatever their order.
std::string TaxDetail(const SquareDef& tax) {
    if (!tax.brackets.empty()) {
        int highest = 0;
        for (const TaxBracket& bracket : tax.brackets) highest = std::max(highest, bracket.percent);
        return Cat(Loc::Number(0), "–", Loc::Number(highest), '%');
    }
    return tax.perHouse > 0 || tax.perHotel > 0 ? Loc::T("အိမ် အလိုက်", "per house") : Loc::MoneyShort(tax.amount);
}

// A mortgaged square counts at its mortgage value instead of its price, and houses at cost. Cash
// of 500, a square priced 200 with two houses at 100, and another mortgaged for 60 make 960.
Money ViewNetWorth(const Match& match, int player) {
    const ViewState& view = match.View();
    Money worth = view.cash[player];
    for (int square = 0; square < Count(view.owner); ++square) {
        if (view.owner[square] != player) continue;
        const SquareDef& def = match.State().Def(square);
        worth += view.mortgaged[square] ? def.mortgage : def.price;
        if (const GroupDef* group = match.Board().GroupOf(square)) worth += view.houses[square] * group->houseCost;
    }
    return worth;
}

} // namespace quendari
