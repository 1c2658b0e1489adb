/*
 * Drives the trade builder and the incoming offer through their own fields, chips and calls, then
 * compares the draft, the slider and the talks with values worked out separately. The steps run in
 * a fixed order within one turn, because each relies on the popup and the draft that the step
 * before it left. The first half builds an offer; the second receives one and counters it until no
 * tries are left. The last check asks the bots' own logic, and forces the live game only when no
 * bot has an offer to make.
 */
#include "app/selfcheck/trade_passes.hpp"

#include "app/quendari_game.hpp"
#include "app/running_game.hpp"
#include "app/selfcheck/self_check.hpp"
#include "app/selfcheck/staged_game.hpp"
#include "art/kit/money_slider.hpp"
#include "base/text.hpp"
#include "engine/ui/text_field.hpp"
#include "screens/deeds/cash_controls.hpp"
#include "screens/deeds/deed_parts.hpp"

namespace quendari {
namespace {

using Side = TradeDraft::Side;

// Searches whatever popup is open at that moment and gives null when it holds no such element, so
// callers must test the result.
template <class T>
T* FindInPopup(SelfCheck& check, std::string_view styleClass) {
    return check.game.shell.PopupLayer().Find<T>(styleClass);
}

/// Types over a field's text, as a keyboard would.
void TypeInto(SelfCheck& check, ui::TextField& field, std::string text) {
    field.Focus();
    // With everything selected, the typed text replaces the old amount and is not added to it.
    field.SelectAll();
    check.game.HandleInput(platform::TextEvent{std::move(text)});
    // Leaves the field before the callers read the amount, as a player would on finishing.
    field.Blur();
}

std::vector<int> FirstOwned(const GameState& state, int seat, int count) {
    std::vector<int> squares = state.OwnedBy(seat);
    // Can only shrink the list: a seat that owns one square gives one when two are asked for, and
    // a seat without any gives an empty list.
    squares.resize(std::min(count, Count(squares)));
    return squares;
}

void CheckCashOnlyIsRefused(RunningGame& table) {
    TradeBuilder& builder = table.deeds.tradeBuilder;
    // One step is the smallest sum the controls deal in, so the refusal cannot come from too high
    // an amount.
    builder.Draft().SetTradeCash(Side::Give, TradeCashStep(table.match.Board()));
    builder.RenderTradeBuilder();
    std::string reason;
    const bool allowed = table.match.Engine().CanExecuteTrade(builder.Draft().Offer(), &reason);
    SmokeLog::Verdict(!allowed, "trade cash-only blocked: " + reason, "trade: cash-only offer was allowed");
}

void CheckCashEntry(SelfCheck& check) {
    auto* field = FindInPopup<ui::TextField>(check, TradeGiveCashClass);
    if (!field) return SmokeLog::Error("trade: cash field missing");
    CashControls& controls = *field->Closest<CashControls>();
    const MoneySlider& slider = controls.Slider();
    const TradeDraft& draft = check.Table().deeds.tradeBuilder.Draft();

    TypeInto(check, *field, "၂၃၅,၅၀၀");
    // What the typed sum should become: 235,500, or the slider's highest value where that is
    // lower. With a highest value of 200,000, typing 235,500 has to give 200,000.
    const Money want = std::min<Money>(235'500, slider.Max());
    const Money middle = slider.ValueAt(0.5);
    // The slider must reach 0 and its highest value exactly at its ends, even when the latter is
    // no multiple of the step. In the middle it has to stand on a whole step.
    const bool snaps = slider.ValueAt(1) == slider.Max() && slider.ValueAt(0) == 0 &&
                       (middle % slider.step == 0 || middle == slider.Max());
    // `draft` and `slider` are references, so they show the sum after typing. It must have reached
    // both, since a field that updated only one would leave the offer and the screen apart.
    SmokeLog::Verdict(snaps && draft.Cash(Side::Give) == want && slider.Value() == want,
                      Cat("trade cash-entry ok (", draft.Cash(Side::Give), " of ", slider.Max(), ")"),
                      Cat("trade: typed cash not applied — cash=", draft.Cash(Side::Give), " slider=", slider.Value(),
                          " want=", want, " snap=", SmokeLog::Word(snaps)));

    controls.Step(1);
    // A press goes to the next whole step above the sum, not a full step further. With a step of
    // 10,000, 235,500 gives 10,000 * (23 + 1) = 240,000, or the highest value if that is lower.
    const Money expected = std::min(slider.Max(), slider.step * (want / slider.step + 1));
    if (draft.Cash(Side::Give) != expected)
        SmokeLog::Error(Cat("trade: + step gave ", draft.Cash(Side::Give), ", expected ", expected));
}

void CheckChipPick(SelfCheck& check) {
    auto* chip = FindInPopup<ui::Button>(check, TradeChipClass);
    if (!chip) return SmokeLog::Error("trade: no selectable property chip");
    chip->Activate();
    // Counts the squares of both sides, so it relies on a draft that held none before the press.
    SmokeLog::Verdict(check.Table().deeds.tradeBuilder.Draft().Offer().AllSquares().size() == 1, "trade chip-pick ok",
                      "trade: pressing a property chip did not select it");
}

Task SmokeTradePick(SelfCheck& check) {
    CheckCashOnlyIsRefused(check.Table());
    // Gives the freshly rendered builder a frame before its fields are searched for.
    co_await NextFrame();
    CheckCashEntry(check);
    co_await check.Capture("08a-trade-empty");
    CheckChipPick(check);
}

Task PictureFilledBuilder(SelfCheck& check) {
    const GameState& state = check.Table().match.State();
    TradeBuilder& builder = check.Table().deeds.tradeBuilder;
    TradeDraft& draft = builder.Draft();
    // Starts over first, because toggling a square that was still chosen would take it out again.
    draft.Begin();
    for (const int square : FirstOwned(state, draft.Owner(Side::Give), 1)) draft.Toggle(Side::Give, square);
    for (const int square : FirstOwned(state, draft.Owner(Side::Get), 2)) draft.Toggle(Side::Get, square);
    draft.SetTradeCash(Side::Give, state.board.Scaled(150'000));
    builder.RenderTradeBuilder();
    co_await check.Capture("08-trade");
}

Task SmokeCounterOffer(SelfCheck& check, TradeOffer offer) {
    IncomingOfferView& view = check.Table().deeds.incomingOffer;
    // A reference to the running talks, so the counts read below change with each counter sent.
    const OfferNegotiation& talks = view.Talks();
    const Money botCash = check.Table().match.State().players[offer.from].cash;
    view.BeginCounter();
    co_await NextFrame();

    auto* field = FindInPopup<ui::TextField>(check, TradeGetCashClass);
    if (!field) co_return SmokeLog::Error("counter: cash field missing");
    TypeInto(check, *field, Cat(botCash));
    const Money asked = field->Closest<CashControls>()->Value();
    if (asked != botCash) SmokeLog::Error(Cat("counter: typed cash not applied — cash=", asked, " want=", botCash));
    co_await check.Capture("09a-counter");

    view.SendCounterOffer();
    // Asking for all of the bot's cash must be turned down: the view still waits, one try is spent
    // so that 2 are left, and a note explains it. A bot without cash is asked for nothing, so the
    // test does not apply to it.
    if (botCash > 0 && (!view.Waiting() || talks.countersLeft != 2 || talks.note.empty()))
        SmokeLog::Error(
            Cat("counter: asking for all of the bot's cash was not refused (left=", talks.countersLeft, ")"));
    co_await check.Capture("09b-counter-refused");

    while (talks.countersLeft > 0 && view.Waiting()) view.SendCounterOffer();
    // By now the same counter has been sent until the tries ran out or the view stopped waiting.
    // The offer must still be open, without a cash field to haggle in, and the final terms must
    // equal those first offered.
    SmokeLog::Verdict(view.Waiting() && (FindInPopup<ui::TextField>(check, TradeGetCashClass) == nullptr) &&
                          talks.Final() == offer,
                      "counter refuse-and-fallback ok", "counter: tries spent but the original offer is not showing");
    co_await check.Capture("09c-counter-spent");
}

// Tries each bot with every other active player, humans and bots alike, and stops at the first
// offer found.
std::optional<TradeOffer> AnyBotOffer(Match& match) {
    for (const PlayerState* bot : match.State().ActivePlayers())
        for (const PlayerState* other : match.State().ActivePlayers())
            if (bot->isBot && other != bot)
                if (auto offer = match.Brain(bot->index).FindOfferFor(other->index)) return offer;
    return std::nullopt;
}

/// Hands a trading bot all but one square of the first group that can be built on, and `holder` the last one, with
/// cash to buy it. False when no bot trades in this game.
bool StageWantedSquare(GameState& state, int holder) {
    int bot = -1;
    // Takes the first bot that is neither the holder nor on the Easy level.
    for (const PlayerState* seat : state.ActivePlayers())
        if (bot < 0 && seat->index != holder && seat->isBot && seat->botLevel != BotLevel::Easy) bot = seat->index;
    if (bot < 0) return false;
    for (int first = 0; first < state.BoardSize(); ++first) {
        const std::vector<int>& group = state.board.SquaresInGroupOf(first);
        // A group of one square cannot be split between the bot and the holder.
        if (!state.Def(first).CanBuild() || group.size() < 2) continue;
        for (const int square : group) state.squares[square] = {square, square == group.back() ? holder : bot};
        // Four times the price of the missing square, on top of what the bot already has, so that
        // a lack of cash does not keep it from offering.
        state.players[bot].cash += 4 * state.Def(group.back()).price;
        return true;
    }
    return false;
}

/// A bot must stand by its own offer, and refuse to raise it before it runs out of cash. Where no bot has one to
/// make, the pass sets up a game in which one does.
void ProbeRealOffer(Match& match) {
    std::optional<TradeOffer> offer = AnyBotOffer(match);
    // Declared outside the branch so that the staged game lasts to the end of the function; the
    // questions to the bot below must be answered from the same table that produced the offer.
    std::optional<StagedGame> staged;
    if (!offer) {
        staged.emplace(match.Engine());
        if (StageWantedSquare(match.Engine().state, match.State().current)) offer = AnyBotOffer(match);
    }
    if (!offer) return SmokeLog::Error("counter: no bot makes an offer, even for the last square of a group");

    const BotBrain& brain = match.Brain(offer->from);
    const Money cash = match.State().players[offer->from].cash;
    TradeOffer counter = *offer;
    const bool same = brain.WouldAcceptCounter(counter);
    // Raises the cash step by step until the bot refuses or the sum passes its cash. With an offer
    // of 100,000, steps of 10,000 and cash of 150,000, a refusal at 130,000 passes. A bot that
    // still accepts 150,000 ends the loop at 160,000 and fails.
    while (cash >= counter.giveCash && brain.WouldAcceptCounter(counter))
        counter.giveCash += TradeCashStep(match.Board());
    SmokeLog::Verdict(same && cash >= counter.giveCash,
                      Cat("counter real-offer ok — offered ", offer->giveCash, ", refuses from ", counter.giveCash,
                          " (cash ", cash, ")"),
                      Cat("counter: real offer ", offer->ToString(), " same=", SmokeLog::Word(same),
                          " refusesFrom=", counter.giveCash, " cash=", cash));
}

} // namespace

Task SmokeTrade(SelfCheck& check) {
    RunningGame& table = check.Table();
    const GameState& state = table.match.State();
    if (!state.rules.trading) co_return;
    const PassTurn turn = co_await check.TakeTurn();
    // A turn may come while the table is busy with something else; then nothing is opened.
    if (!turn.tableFree) co_return;

    table.deeds.tradeBuilder.OpenTradeBuilder();
    co_await SmokeTradePick(check);
    co_await PictureFilledBuilder(check);
    check.game.shell.ClosePopup();

    // The builder's draft still lists whom the current seat may trade with after its popup is
    // closed. The list must not be empty.
    const int partner = table.deeds.tradeBuilder.Draft().Candidates().front();
    // The partner is the sender, so it plays the bot's part in the counter pass. Either side's
    // list may be empty if that seat owns nothing.
    const TradeOffer offer{partner, state.current, FirstOwned(state, partner, 1), FirstOwned(state, state.current, 1),
                           state.board.Scaled(300'000)};
    table.deeds.incomingOffer.OpenIncomingOffer(offer, OfferNegotiation::CounterTries);
    co_await check.Capture("09-offer");
    co_await SmokeCounterOffer(check, offer);
    ProbeRealOffer(table.match);
    check.game.shell.ClosePopup();
}

} // namespace quendari
