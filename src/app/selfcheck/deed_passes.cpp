/*
 * Opens deeds, a portfolio and the raise-cash screen for pictures, and checks that a debt can be
 * met both through that screen and by `CashRaiser`. The debt passes write straight into the
 * engine's state, under a `StagedGame` made beforehand, and redraw the table from the engine
 * because the view has not seen those changes. Each pass takes the turn before it touches the
 * table. The two raising checks stage their own debt and hand back results that one verdict
 * combines.
 */
#include "app/selfcheck/deed_passes.hpp"

#include "app/quendari_game.hpp"
#include "app/running_game.hpp"
#include "app/selfcheck/self_check.hpp"
#include "app/selfcheck/staged_game.hpp"
#include "base/text.hpp"
#include "core/match/cash_raiser.hpp"
#include "core/match/deed_facts.hpp"

#include <algorithm>

namespace quendari {
namespace {

struct Finding {
    bool ok = false;
    std::string note;
};

/// Makes the current seat a human with nine more squares, little cash and a debt to the next seat.
std::vector<int> StageDebt(StagedGame& staged, GameEngine& engine) {
    // The staged seat has 30,000 against a debt of 190,000, both scaled to the board, so it is
    // 160,000 short before scaling.
    GameState& state = engine.state;
    state.Current().isBot = false;
    state.Current().cash = state.board.Scaled(30'000);
    state.phase = Phase::AwaitDebt;
    engine.pendingDebt = state.board.Scaled(190'000);
    // The remainder wraps the last seat round to the first: with four players and seat 3 to move,
    // the creditor is seat 0.
    engine.pendingCreditor = (state.current + 1) % state.PlayerCount();
    return staged.Lend(state.current, 9);
}

bool IsLoose(const SquareState& square) {
    return square.houses == 0 && !square.mortgaged;
}

int HousesOf(const GameState& state, int seat) {
    int houses = 0;
    for (const int square : state.OwnedBy(seat)) houses += state.squares[square].houses;
    return houses;
}

/// Mortgages one of the squares and sells a house from another, as the screen's rows do.
void RaiseByHand(RaiseCashScreen& screen, const GameState& state, const std::vector<int>& squares) {
    // Both squares are chosen before either action, so the mortgage cannot influence which house
    // is sold. They can never be the same square, since a loose one has no houses and the other
    // has at least one. An empty answer from `SellBlocked` means that nothing stands in the way of
    // the sale. Where no square fits, that action is left out.
    const auto pawn =
        std::find_if(squares.begin(), squares.end(), [&](int square) { return IsLoose(state.squares[square]); });
    const auto built = std::find_if(squares.begin(), squares.end(), [&](int square) {
        return state.squares[square].houses > 0 && SellBlocked(state, square).empty();
    });
    if (pawn != squares.end()) screen.RaiseCashAct(&GameEngine::Mortgage, *pawn);
    if (built != squares.end()) screen.RaiseCashAct(&GameEngine::SellHouse, *built);
}

// `raised` is judged after both actions, and `opened` before them, so a failure tells whether the
// screen never came up or came up without effect.
struct ManualRaise {
    bool opened = false;
    bool raised = false;
    Money before = 0;
    Money after = 0;
};

TaskOf<ManualRaise> CheckRaisingByHand(SelfCheck& check) {
    RunningGame& table = check.Table();
    const GameState& state = table.match.State();
    StagedGame staged(table.match.Engine());
    const std::vector<int> lent = StageDebt(staged, table.match.Engine());
    // The debt was written behind the presenter's back, so the table is brought up to date before
    // its picture is taken.
    table.presenter.SyncViewWithEngine(false);
    table.presenter.RefreshAll();
    co_await check.Capture("49-debt-dock");

    table.deeds.raiseCash.ShowRaiseCash();
    co_await check.Capture("49-raise-cash");
    // The cash is read here, after the staging and before the first action, so that the difference
    // comes from the screen's actions alone.
    ManualRaise result{.opened = check.game.shell.PopupOpen(), .before = state.Current().cash};
    RaiseByHand(table.deeds.raiseCash, state, lent);
    co_await check.Capture("49-raise-cash-2");
    result.after = state.Current().cash;
    // More cash is not enough: the screen must also still be open, as a player may need several
    // actions to cover a debt.
    result.raised = result.after > result.before && check.game.shell.PopupOpen();
    check.game.shell.ClosePopup();
    co_return result;
}

/// A debt that mortgages can cover must cost no house; one that they cannot must take every mortgage first.
Finding CheckAutoRaise(RunningGame& table) {
    GameEngine& engine = table.match.Engine();
    const GameState& state = engine.state;
    const int me = state.current;
    StagedGame staged(engine);
    StageDebt(staged, engine);

    // Taken after the staging, so it holds the seat's own squares as well as the lent ones. The
    // list stays fixed, which lets the hard case ask later whether these same squares were
    // mortgaged.
    std::vector<int> loose = state.OwnedBy(me);
    std::erase_if(loose, [&](int square) { return !IsLoose(state.squares[square]); });
    Money worth = 0;
    for (const int square : loose) worth += state.Def(square).mortgage;
    const int houses = HousesOf(state, me);
    std::string note = Cat("auto: loose ", Count(loose), " worth ", worth);

    const auto attempt = [&](const char* name, Money extra, const auto& judge) {
        // A guard of its own for each attempt keeps the mortgages and sales of the easy case out
        // of the hard one.
        const StagedGame undone(engine);
        const Money need = state.Current().cash + extra;
        const bool covered = CashRaiser::AutoRaise(engine, need);
        note += Cat("; ", name, " ", need, " covered=", SmokeLog::Word(covered), " houses ", houses, "→",
                    HousesOf(state, me));
        table.presenter.DrainEventsImmediately();
        // The verdict is worked out before `undone` is destroyed, so it still sees the state that
        // the attempt left behind.
        return judge(covered, need);
    };
    // Asks for half of what the loose squares would bring, or a scaled 10,000 if that is more.
    // With a worth of 400,000 the need is the seat's cash plus 200,000, which mortgages alone can
    // cover, so the house count must not move. With nothing to mortgage there is nothing to judge,
    // and the case passes.
    const bool easy = attempt("easy", std::max(state.board.Scaled(10'000), worth / 2), [&](bool covered, Money) {
        return worth == 0 || (covered && HousesOf(state, me) == houses);
    });
    // Asks for 30,000, scaled, beyond all the loose mortgages together, so houses have to go if
    // there are any. Falling short is accepted only when the seat's liquidation value is itself
    // below the need.
    const bool hard = attempt("hard", worth + state.board.Scaled(30'000), [&](bool covered, Money need) {
        return std::all_of(loose.begin(), loose.end(), [&](int square) { return state.squares[square].mortgaged; }) &&
               (houses == 0 || HousesOf(state, me) < houses) && (covered || state.LiquidationValue(me) < need);
    });
    return {easy && hard, note};
}

} // namespace

Task SmokeDeeds(SelfCheck& check) {
    struct Deed {
        int square;
        const char* picture;
    };
    // The last three have no picture, but their popups are still opened and closed.
    static constexpr Deed Deeds[] = {
        {1, "02-popup"}, {5, "02-popup-transport"}, {12, "02-popup-utility"}, {21}, {34}, {39}};

    for (const Deed& deed : Deeds) {
        co_await Seconds(0.3);
        // The turn is taken afresh for each deed and lasts for one round of the loop. A busy
        // table, or a board without the square, skips that deed alone.
        const PassTurn turn = co_await check.TakeTurn();
        if (!turn.tableFree || !check.Table().match.Board().HasSquare(deed.square)) continue;
        check.Table().deeds.deed.ShowPropertyPopup(deed.square);
        if (deed.picture) co_await check.Capture(deed.picture);
        co_await Seconds(0.5);
        check.game.shell.ClosePopup();
    }
}

Task SmokePortfolio(SelfCheck& check) {
    const PassTurn turn = co_await check.TakeTurn();
    if (!turn.tableFree) co_return;
    // The peers of a network game compare its state, so nothing is lent there.
    std::optional<StagedGame> staged;
    // In a local game the guard lives in `staged` until the pass ends, so the lent squares are
    // there while the popup is pictured and closed.
    if (!check.game.app.net.NetGame()) staged.emplace(check.Table().match.Engine()).Lend(0, 11);
    check.Table().deeds.portfolio.ShowPortfolio(0);
    co_await check.Capture("47-portfolio");
    check.game.shell.ClosePopup();
}

Task SmokeRaiseCash(SelfCheck& check) {
    const PassTurn turn = co_await check.TakeTurn();
    RunningGame& table = check.Table();
    // Not getting the table is logged as information, not as a failure, and the text tells a
    // parked loop with no free moment from one that never paused.
    if (!turn.tableFree) {
        SmokeLog::Info(table.loop.Parked() ? "raise-cash skipped — no free moment"
                                           : "raise-cash skipped — game loop did not reach a pause point");
        co_return;
    }

    const ManualRaise byHand = co_await CheckRaisingByHand(check);
    const Finding automatic = CheckAutoRaise(table);
    co_await RealSeconds(1.2);
    // The stagings of both checks have ended by now, so this draws the engine's state as it stands
    // after them.
    table.presenter.SyncViewWithEngine(false);
    table.presenter.RefreshAll();
    SmokeLog::Verdict(byHand.opened && byHand.raised && automatic.ok,
                      Cat("raise-cash ok (cash ", byHand.before, " → ", byHand.after, "; ", automatic.note, ")"),
                      Cat("raise-cash failed (opened=", SmokeLog::Word(byHand.opened),
                          " raised=", SmokeLog::Word(byHand.raised), "; ", automatic.note, ")"));
}

} // namespace quendari
