/*
 * Plays the match's pending events on the table one at a time, each with its log line, sound,
 * banner, animation and wait. The engine's state is already ahead, so the table draws a separate
 * view state, which each event's snapshot brings forward once its animation has reached that
 * point. When the batch is done, the view is copied from the engine, which settles anything the
 * snapshots left out. DrainEventsImmediately takes the same events without the animations and
 * waits.
 */
#include "screens/table/presenter.hpp"

#include "art/kit/shell.hpp"
#include "core/match/match.hpp"
#include "core/player/game_settings.hpp"
#include "screens/diagnostics/snapshots.hpp"
#include "screens/scenes/bankrupt_scene.hpp"
#include "screens/scenes/festival_scene.hpp"
#include "screens/scenes/jackpot_scene.hpp"
#include "screens/scenes/jail_effects.hpp"
#include "screens/scenes/jail_scene.hpp"
#include "screens/scenes/win_scene.hpp"
#include "screens/table/board_effects.hpp"
#include "screens/table/board_mode.hpp"
#include "screens/table/feedback.hpp"
#include "screens/table/pace.hpp"
#include "screens/table/table_view.hpp"
#include "screens/table/walker.hpp"

// The Show tasks take their event by reference: the batch that awaits them owns it.
namespace quendari {

using Kind = GameEventKind;

// Puts a player's move before the passing of Go that was logged just ahead of it, so that the
// token walks first and the pass is shown after.
void ReorderForPresentation(std::vector<LogEntry>& events) {
    for (std::size_t i = 1; i < events.size(); ++i) {
        if (events[i - 1].kind != Kind::PassGo || events[i].kind != Kind::Move) continue;
        if (events[i - 1].player != events[i].player) continue;
        std::swap(events[i - 1], events[i]);
        // Steps over the swapped pair. With PassGo, Move, Move the result is Move, PassGo, Move;
        // without this step the next round would swap again and carry PassGo behind the second
        // move.
        ++i;
    }
}

Task Presenter::PresentPending() {
    std::vector<LogEntry> events = _match.TakePendingEvents();
    ReorderForPresentation(events);
    for (const LogEntry& event : events) {
        // Checked before each event, so a hold taken in the middle of one lets it finish and stops
        // the next. Either a hold or othersWait is enough to keep the batch waiting.
        co_await Until([this] { return !_hands.pace.Held() || (othersWait && othersWait()); });
        Announce(event);
        if (event.kind == Kind::TurnStart || event.kind == Kind::Card) _hands.boardMode.FocusCamera(-1);
        co_await Show(event);
        // A card has held the screen long enough by itself.
        if (event.kind != Kind::Card) co_await _hands.pace.Wait(Pace::Duration(event.kind));
    }
    // Changes of cash that no snapshot carried still float and count here; where the figure
    // already agrees, ShowCash does nothing.
    SyncViewWithEngine(true);
    _hands.boardMode.FocusCamera(-1);
}

// The view is brought up to date between the two loops, so that the board effects play over the
// final state and not over the old one.
void Presenter::DrainEventsImmediately() {
    const std::vector<LogEntry> events = _match.TakePendingEvents();
    for (const LogEntry& event : events) Announce(event);
    SyncViewWithEngine(true);
    for (const LogEntry& event : events) _hands.effects.BoardFx(event);
}

// A quiet event stays out of the log but still goes to the feedback.
void Presenter::Announce(const LogEntry& event) {
    if (!event.quiet) _match.Activity().AddToLogText(event.Text());
    _hands.feedback.Play(event);
}

// Not a coroutine itself: it hands back the chosen task, and the event's reference passes straight
// through to it.
Task Presenter::Show(const LogEntry& event) {
    switch (event.kind) {
    case Kind::Roll: return ShowRoll(event);
    case Kind::Move: return ShowMove(event);
    case Kind::Card: return ShowCard(event);
    case Kind::GoToJail: return ShowGoToJail(event);
    case Kind::InJail: return ShowInJail(event);
    case Kind::LeaveJail: return ShowLeaveJail(event);
    default: return ShowOther(event);
    }
}

Task Presenter::ShowRoll(const LogEntry& event) {
    BoardView& board = _hands.view.Board();
    // The first banner stands in for the result until the dice have finished rolling; the second
    // one gives it.
    board.EventBanner().ShowBanner(event, Loc::T("အန်စာ လှိမ့်နေသည်…", "rolling…"));
    co_await _hands.boardMode.RollDice(event.die1, event.die2, _hands.settings.animateDice);
    board.EventBanner().ShowBanner(event);
    // Positions are left out so that the token does not jump before its move has been shown.
    ApplySnapshot(event, Except::Positions);
    if (event.die1 == event.die2) _hands.effects.DoublesFx();
}

Task Presenter::ShowMove(const LogEntry& event) {
    BoardView& board = _hands.view.Board();
    board.EventBanner().ShowBanner(event);
    // The walk comes before the snapshot, which writes the new position into the view. An event
    // without a player skips the walk but still highlights its square.
    if (event.player >= 0) co_await _hands.walker.WalkToken(event.player, event.position[event.player], event.steps);
    board.Tiles().HighlightTile(event.square);
    const bool onMap = board.MapLanded(event.square, event.player);
    ApplySnapshot(event);

    if (!onMap || !WantsPicture("14-map-landing")) co_return;
    co_await RealSeconds(0.4);
    co_await _hands.snapshots.Capture("14-map-landing");
    co_await RealSeconds(1.8);
    co_await _hands.snapshots.Capture("15-map-landed");
}

Task Presenter::ShowCard(const LogEntry& event) {
    BoardView& board = _hands.view.Board();
    board.EventBanner().ShowBanner(event);
    board.Tiles().HighlightTile(event.square);
    // The dice are out of sight for as long as the card is shown and return before the snapshot is
    // applied.
    _hands.boardMode.SetDiceVisible(false);
    co_await board.Card().ShowCard(event);
    _hands.boardMode.SetDiceVisible(true);
    ApplySnapshot(event);
}

Task Presenter::ShowGoToJail(const LogEntry& event) {
    BoardView& board = _hands.view.Board();
    board.EventBanner().ShowBanner(event);
    if (_hands.pace.Cinematics())
        co_await PlayJailScene(_hands.cinematics, event, false);
    else
        co_await _hands.pace.Wait(0.5f);
    if (event.player >= 0) co_await _hands.walker.WalkToJail(event.player, event.steps);
    board.Tiles().HighlightTile(_match.JailIndex());
    board.MapLanded(_match.JailIndex(), event.player);
    // Cash, owners and the rest are updated here, while position, inJail and jailTurns keep their
    // shown values until a later full snapshot or the sync at the end of the batch.
    ApplySnapshot(event, Except::PositionsAndJail);

    if (!WantsPicture("17-jail")) co_return;
    co_await RealSeconds(1.2);
    co_await _hands.snapshots.Capture("17-jail");
}

Task Presenter::ShowInJail(const LogEntry& event) {
    BoardView& board = _hands.view.Board();
    board.EventBanner().ShowBanner(event);
    board.Tiles().HighlightTile(_match.JailIndex());
    ApplySnapshot(event);
    _hands.jail.RattleBars(event.player);
    // Nothing is awaited above, so this statement is what makes the function a coroutine and lets
    // it return a Task.
    co_return;
}

Task Presenter::ShowLeaveJail(const LogEntry& event) {
    BoardView& board = _hands.view.Board();
    board.EventBanner().ShowBanner(event);
    co_await PlayJailScene(_hands.cinematics, event, true);
    board.Tiles().HighlightTile(_match.JailIndex());
    _hands.boardMode.Effects3D(event);
    ApplySnapshot(event);
    // The cell opens after the snapshot, when the view already has the new jail state.
    _hands.jail.OpenCell();
}

Task Presenter::ShowOther(const LogEntry& event) {
    BoardView& board = _hands.view.Board();
    // A quiet event gets no banner or highlight, but its scene, snapshot and effects still run.
    if (!event.quiet) {
        board.EventBanner().ShowBanner(event);
        if (event.square >= 0) board.Tiles().HighlightTile(event.square);
    }
    // The scene plays to its end before the snapshot, so the table does not give away the outcome
    // behind it.
    co_await PlayScene(event);
    _hands.boardMode.Effects3D(event);
    ApplySnapshot(event);
    // Without scenes this sound has come with the event's others.
    if (event.kind == Kind::Bankrupt && _hands.pace.Cinematics()) _hands.feedback.PieceToppled(event.player);
    _hands.effects.BoardFx(event);

    if (event.kind == Kind::Buy && WantsPicture("06-buy")) co_await _hands.snapshots.Capture("06-buy");
    if (event.kind == Kind::Payment && event.other >= 0 && WantsPicture("07-rent-paid"))
        co_await _hands.snapshots.Capture("07-rent-paid");
}

// An event has one kind, so at most one of these scenes plays; for other kinds the task ends at
// once.
Task Presenter::PlayScene(const LogEntry& event) {
    if (event.kind == Kind::Bankrupt) co_await PlayBankruptScene(_hands.cinematics, event);
    if (event.kind == Kind::FreeParking) co_await PlayJackpotScene(_hands.cinematics, event);
    if (event.kind == Kind::Festival) co_await PlayFestivalScene(_hands.cinematics, event);
    if (event.kind == Kind::Win) co_await PlayWinScene(_hands.cinematics, _hands.boardMode, event);
}

bool Presenter::WantsPicture(const std::string& name) {
    // An open popup refuses the picture before FirstTime is asked.
    return !_hands.shell.PopupOpen() && _hands.snapshots.FirstTime(name);
}

void Presenter::ApplySnapshot(const LogEntry& event, Except except) {
    // An event without cash figures carries no snapshot, and indexing its empty lists below would
    // be out of range.
    if (event.cash.empty()) return;
    ViewState& shown = _match.View();
    for (int player = 0; player < Count(shown.cash); ++player) {
        ShowCash(player, event.cash[player]);
        shown.bankrupt[player] = event.bankrupt[player];
        // Cash and bankruptcy are copied in each case. Except::Positions holds back only the
        // position, while Except::PositionsAndJail also skips the two jail fields.
        if (except == Except::Nothing) shown.position[player] = event.position[player];
        if (except == Except::PositionsAndJail) continue;
        shown.inJail[player] = event.inJail[player];
        shown.jailTurns[player] = event.jailTurns[player];
    }
    // SetSquare stores the square's owner, houses and mortgage, and its result decides whether the
    // tile flashes.
    for (int square = 0; square < Count(shown.owner); ++square)
        if (shown.SetSquare(square, event.owner[square], event.houses[square], event.mortgaged[square]))
            _hands.view.Board().Tiles().FlashTile(square);
    shown.current = event.current;
    shown.freeParkingPot = event.freeParkingPot;
    shown.festival = event.festival;
    shown.floodGroup = event.floodGroup;
    _hands.view.RefreshShown();
}

void Presenter::ShowCash(int player, Money cash) {
    // The view gets the final amount at once, and only the figure on the card lags. Going from
    // 1500 to 1300 floats -200 and counts down between the two; a repeat of 1300 returns early.
    const Money before = std::exchange(_match.View().cash[player], cash);
    if (before == cash) return;
    _hands.view.Floats().SpawnMoneyFloat(player, cash - before);
    _hands.view.Floats().TweenCash(player, before, cash);
}

void Presenter::SyncViewWithEngine(bool animate) {
    // This has to come before CopyFrom: once the view holds the engine's cash, ShowCash would find
    // no difference and animate nothing.
    if (animate)
        for (const PlayerState& player : _match.State().players) ShowCash(player.index, player.cash);
    _match.View().CopyFrom(_match.State());
    _hands.view.RefreshShown();
}

void Presenter::RefreshAll() {
    _hands.view.RefreshAll();
    // Emitted last, so that listeners find the view already refreshed.
    refreshed.Emit();
}

} // namespace quendari
