/*
 * Checks that a token passes through each square in turn on its way to GO and to jail, and that an
 * owner who lands on a city is offered a house there. For the walks, one task moves the token
 * while another notes the squares it is seen on, and the route is then compared step by step. The
 * building check changes the engine itself within a StagedGame, copies that to the view and reads
 * the button. Both passes bring the view back in line with the engine before they give up the
 * turn.
 */
#include "app/selfcheck/turn_passes.hpp"

#include "app/quendari_game.hpp"
#include "app/running_game.hpp"
#include "app/selfcheck/self_check.hpp"
#include "app/selfcheck/staged_game.hpp"
#include "base/text.hpp"

#include <algorithm>

namespace quendari {
namespace {

using Route = std::vector<int>;

// Has no end of its own and runs until the scope that started it is gone. A square is noted only
// when it differs from the last one, so the route must already hold its start, and both pointers
// must outlive the task.
Task Watch(const ViewState* view, int player, Route* visited) {
    for (;; co_await NextFrame())
        if (view->position[player] != visited->back()) visited->push_back(view->position[player]);
}

/// Stands the current seat's token on `start`, runs `walk`, and gives the squares on which the token was seen.
TaskOf<Route> FollowWalk(SelfCheck& check, int start, Task walk, std::string picture) {
    RunningGame& table = check.Table();
    const int who = table.match.State().current;
    table.match.View().position[who] = start;
    // Cleared so that a token seen in jail after the walk was put there by the walk.
    table.match.View().inJail[who] = false;
    table.view.Board().PlayerTokens().PlaceAllTokens();
    co_await Seconds(0.9);

    // Declared before the scopes, and so destroyed after them: the watcher writes to this vector
    // for as long as it runs.
    Route visited{start};
    TaskScope walking(check.game.app.scheduler);
    TaskScope watching(check.game.app.scheduler);
    walking.Start(std::move(walk));
    watching.Start(Watch(&table.match.View(), who, &visited));
    co_await Seconds(1.2);
    co_await check.Capture(picture);
    // The picture is taken on the way, 1.2 seconds in; the route is complete only when the walk
    // has finished.
    co_await Until([&] { return !walking.Busy(); });
    co_return visited;
}

/// Whether the route is exactly the `steps` single squares from its start.
bool Stepwise(const Route& route, int steps, int squares) {
    // A walk of n steps must leave n + 1 squares, start included, with no neighbouring pair
    // further apart than one. On a board of 40, 18 steps from 22 need 19 entries, and 39 to 0
    // counts as a single step because of the wrap. Negative steps are checked backwards.
    const int direction = steps > 0 ? 1 : -1;
    const auto jumps = [&](int from, int to) { return Wrap(from + direction, squares) != to; };
    return Count(route) == std::abs(steps) + 1 && std::adjacent_find(route.begin(), route.end(), jumps) == route.end();
}

std::string Listed(const Route& route) {
    std::vector<std::string> squares;
    for (const int square : route) squares.push_back(Cat(square));
    return Join(squares, ",");
}

Task CheckWalkToGo(SelfCheck& check) {
    constexpr int Start = 22;
    const GameState& state = check.Table().match.State();
    // Exactly enough to come round to square 0: 18 steps on a board of 40.
    const int steps = state.BoardSize() - Start;
    const Route route =
        co_await FollowWalk(check, Start, check.Table().walker.WalkToken(state.current, 0, steps), "26a-walk-to-go");
    SmokeLog::Verdict(Stepwise(route, steps, state.BoardSize()),
                      Cat("walk-to-go ok — ", Count(route) - 1, " squares, one at a time, forwards"),
                      "walk-to-go: visited " + Listed(route));
}

Task CheckWalkToJail(SelfCheck& check) {
    RunningGame& table = check.Table();
    const GameState& state = table.match.State();
    // Stays 0 on a board without such a square. The steps are then not negative, and the verdict
    // below fails.
    int gate = 0;
    for (const SquareDef& square : state.board.squares)
        if (square.Type() == SquareType::GoToJail) gate = square.i;

    // Negative when the jail lies before the gate: from 30 to 10 it is -20, a walk backwards over
    // 21 squares.
    const int steps = table.match.JailIndex() - gate;
    const Route route =
        co_await FollowWalk(check, gate, table.walker.WalkToJail(state.current, steps), "26b-walk-to-jail");
    const bool inJail = table.match.View().inJail[state.current];
    // GO is square 0, so a route that never shows it did not cross GO.
    const bool crossedGo = std::count(route.begin(), route.end(), 0) > 0;
    SmokeLog::Verdict(steps < 0 && Stepwise(route, steps, state.BoardSize()) && !crossedGo && inJail,
                      Cat("walk-to-jail ok — ", Count(route) - 1, " squares, one at a time, backwards, GO not crossed"),
                      Cat("walk-to-jail: visited ", Listed(route), " inJail=", SmokeLog::Word(inJail)));
    co_await Seconds(1.2);
    co_await check.Capture("26c-walked-into-jail");
}

/// The first city, by seat and then by square, that its owner could still build on; -1 when there is none.
int BuildableSquare(const GameState& state) {
    for (const PlayerState* player : state.ActivePlayers())
        for (const int square : state.OwnedBy(player->index))
            if (state.Def(square).CanBuild() && !state.squares[square].mortgaged && !state.squares[square].HasHotel())
                return square;
    return -1;
}

/// Lands a city's owner on it, as a human with the cash to build, and tells whether the bar offers to. When nobody
/// could build anywhere, the current seat is lent a city for the picture; -1 when there is none to lend either.
TaskOf<int> OffersToBuild(SelfCheck& check) {
    RunningGame& table = check.Table();
    GameEngine& engine = table.match.Engine();
    // Must exist before the first change to the engine. It lives in the coroutine's frame, so the
    // staged game lasts through the capture and is put back when this returns.
    StagedGame staged(engine);
    int square = BuildableSquare(engine.state);
    if (square < 0) square = staged.LendCity(engine.state.current);
    if (square < 0) co_return square;

    PlayerState& owner = engine.state.players[engine.state.squares[square].owner];
    const Money cost = engine.state.board.GroupOf(square)->houseCost;
    // The bar offers a house to a human at the end of their turn, so the owner becomes the current
    // seat, in that phase, with this square to build on. Their cash is raised only if it is below
    // the cost.
    owner.isBot = false;
    owner.cash = std::max(owner.cash, cost);
    engine.state.current = owner.index;
    engine.state.phase = Phase::AwaitEndTurn;
    engine.buildSquare = square;
    table.match.View().CopyFrom(engine.state);
    // Set after the copy, which could otherwise overwrite it.
    table.match.View().freeParkingPot = engine.state.board.Scaled(350'000);
    table.presenter.RefreshAll();

    const ui::Label* button = table.view.Panel().ButtonBar().Find<ui::Label>(SidePanel::PrimaryActionClass);
    // A missing button counts as not shown. The label must also name the cost, written in the same
    // short form, so that another primary action does not pass for the offer.
    const bool shown = (button != nullptr) && Contains(button->GetText(), Loc::MoneyShort(cost));
    co_await check.Capture("16-build-on-landing");
    SmokeLog::Verdict(shown, Cat("build-on-landing button=ok square=", square),
                      Cat("build-on-landing button missing (square ", square, ")"));
    co_return square;
}

} // namespace

Task SmokeWalks(SelfCheck& check) {
    const PassTurn turn = co_await check.TakeTurn();
    co_await Seconds(1.2);
    // At a compressed pace the token could cross a square between two frames, and the watcher
    // would miss it. The old pace returns when the pass ends.
    const ScopedValue naturalSpeed(check.game.pace.timeCompression, 1);
    co_await CheckWalkToGo(check);
    co_await CheckWalkToJail(check);
    check.Table().presenter.SyncViewWithEngine(false);
    check.Table().boardMode.FocusCamera(-1);
}

Task SmokeBuildOnLanding(SelfCheck& check) {
    constexpr int Tries = 60;
    RunningGame& table = check.Table();
    if (!table.match.State().rules.buildOnLanding) co_return;

    // The turn belongs to one round of the loop, so it is given up before the game is left to play
    // on for the next try. The first free table ends the pass, whatever the outcome.
    for (int tries = 0; tries < Tries && !table.match.IsOver(); ++tries) {
        if (tries > 0) co_await check.LetPlay(1);
        const PassTurn turn = co_await check.TakeTurn();
        if (!turn.tableFree) continue;

        co_await Seconds(1.2);
        const int square = co_await OffersToBuild(check);
        // The engine is back to its real state by now, but the view still shows the staged one.
        table.presenter.SyncViewWithEngine(false);
        table.presenter.RefreshAll();
        if (square < 0) SmokeLog::Info("build-on-landing skipped — every city is taken and none can be built on");
        co_return;
    }
    // Reached only when the game ended or all 60 tries met a busy table.
    SmokeLog::Info(table.match.IsOver() ? "build-on-landing skipped — the game is over"
                                        : "build-on-landing skipped — the table was never free");
}

} // namespace quendari
