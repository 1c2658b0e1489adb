/*
 * Sends invented festival and board events to the scenes and effects, and checks that each
 * expected picture was taken. The helpers add the names of missing pictures to one list, which
 * `Report` turns into a single verdict at the end of a pass. Flood marks, houses and mortgages are
 * written to the match's view and not to the engine's state, so the closing `SyncViewWithEngine`
 * is what clears them away. Both passes hold the turn and set time compression to 1 while they
 * run.
 */
#include "app/selfcheck/festival_passes.hpp"

#include "app/quendari_game.hpp"
#include "app/running_game.hpp"
#include "app/selfcheck/avatar_passes.hpp"
#include "app/selfcheck/self_check.hpp"
#include "base/scoped_value.hpp"
#include "base/text.hpp"
#include "screens/scenes/festival_scene.hpp"
#include "screens/table/calendar_sheet.hpp"
#include "screens/table/festival_words.hpp"

namespace quendari {
namespace {

using Kind = GameEventKind;

/// The names of the pictures that a pass should have taken and has not.
using Missed = std::vector<std::string>;

void Report(std::string_view pass, std::string_view detail, const Missed& missed) {
    // The detail goes only into the success text. A failure lists the names instead, as in
    // "festivals failed: missed 61-flood-tiles, 62-calendar".
    SmokeLog::Verdict(missed.empty(), Cat(pass, " ok", detail), Cat(pass, " failed: missed ", Join(missed, ", ")));
}

/// A picture counts only when what it is of is `showing`.
Task Picture(SelfCheck& check, std::string name, bool showing, Missed& missed) {
    // The capture comes first and does not depend on `showing`, so there is a picture to look at
    // even when the check fails. The caller works out `showing` before the capture begins.
    const bool written = co_await check.Capture(name);
    if (!written || !showing) missed.push_back(name);
}

// The third group, or an empty id on a board with fewer than three.
std::string SampleGroup(const BoardFile& board) {
    return HasIndex(board.groups, 2) ? board.groups[2].id : "";
}

LogEntry FestivalEvent(const Match& match, Festival festival) {
    // A festival belongs to no seat, hence player -1. Only two kinds carry more: the flood names a
    // group, and Thadingyut names the current seat and the gift's amount.
    LogEntry event{.player = -1, .kind = Kind::Festival, .festival = festival};
    if (festival == Festival::Flood) event.floodGroup = SampleGroup(match.Board());
    if (festival == Festival::Thadingyut) {
        event.other = match.State().current;
        event.amount = match.Engine().FestivalGift();
    }
    return event;
}

Task PlayFestivals(SelfCheck& check, Missed& missed) {
    static constexpr Festival All[] = {Festival::Thingyan, Festival::Flood, Festival::Thadingyut, Festival::Harvest,
                                       Festival::Tabaung};
    for (const Festival festival : All) {
        const LogEntry event = FestivalEvent(check.Table().match, festival);
        co_await PlayFestivalScene(check.Table().cinematics, event, true);
        // No capture is made here: the picture is expected under the festival's own shot name by
        // the time the scene has ended.
        if (!check.game.snapshots.Written(FestivalShot(festival))) missed.push_back(FestivalShot(festival));
    }
}

Task PictureFlood(SelfCheck& check, Missed& missed) {
    RunningGame& table = check.Table();
    table.match.View().festival = Festival::Flood;
    table.match.View().floodGroup = SampleGroup(table.match.Board());
    table.view.Board().RefreshTiles();
    table.view.Panel().RefreshStatus();
    co_await NextFrame();
    co_await Picture(check, "61-flood-tiles", true, missed);
}

Task PictureCalendar(SelfCheck& check, Missed& missed) {
    Shell& shell = check.game.shell;
    // Noted before the sheet is shown, because a popup that was already there would pass for the
    // calendar. It also keeps this pass from closing a popup that it did not open.
    const bool opens = !shell.PopupBlocks();
    ShowCalendarSheet(shell, check.Table().match);
    co_await NextFrame();
    co_await Picture(check, "62-calendar", opens && shell.PopupOpen(), missed);
    if (opens) shell.ClosePopup();
}

/// -1 on a board with too few, where the effect is left out.
int NthCity(const BoardFile& board, int nth) {
    // Counts from zero, and only squares that can be built on use up the count: with `nth` 1 the
    // first city is passed over and the second returned.
    for (const SquareDef& square : board.squares)
        if (square.CanBuild() && nth-- == 0) return square.i;
    return -1;
}

// The event goes to the effects alone, so no money moves and no square changes hands.
void ShowEffect(RunningGame& table, Kind kind, int player, int square, Money amount = 0, int other = -1) {
    table.effects.BoardFx({.player = player, .kind = kind, .square = square, .amount = amount, .other = other});
}

void ShowStamps(RunningGame& table, int a, int b) {
    const BoardFile& board = table.match.Board();
    ShowEffect(table, Kind::Buy, a, NthCity(board, 1));
    ShowEffect(table, Kind::Rent, a, NthCity(board, 6), 240'000, b);
    if (const SquareDef* tax = board.FirstOfType(SquareType::Tax)) ShowEffect(table, Kind::Tax, b, tax->i, 200'000);
    table.effects.DoublesFx();
}

void ShowDealings(RunningGame& table, int a, int b) {
    const BoardFile& board = table.match.Board();
    const int built = NthCity(board, 3);
    const int mortgaged = NthCity(board, 12);
    // The index may be -1 on a small board, so it is checked before each write. The tiles are
    // redrawn once after both changes and before the effects start on them.
    if (built >= 0) table.match.View().houses[built] = 2;
    if (mortgaged >= 0) table.match.View().mortgaged[mortgaged] = true;
    table.view.Board().RefreshTiles();
    ShowEffect(table, Kind::Build, a, built);
    ShowEffect(table, Kind::Mortgage, b, mortgaged);
    ShowEffect(table, Kind::AuctionWon, b, NthCity(board, 16), 300'000);
}

Task PictureEffects(SelfCheck& check, double after, std::string name, Missed& missed) {
    co_await Seconds(after);
    // The layer is inspected after the wait, so an effect that has already gone counts as missed.
    // Successive waits add up: pictures asked for after 0.3 and then 0.25 seconds lie at least
    // 0.55 seconds into the effects.
    co_await Picture(check, name, check.Table().effects.Layer().ChildCount() > 0, missed);
}

} // namespace

Task SmokeFestivals(SelfCheck& check) {
    if (!check.SnapshotsOn()) co_return;
    const PassTurn turn = co_await check.TakeTurn();
    co_await Seconds(0.3);
    const ScopedValue realTime(check.game.pace.timeCompression, 1);
    RunningGame& table = check.Table();
    const bool on = FestivalsOn(table.match);

    Missed missed;
    // With cinematics off the scenes are skipped and not reported as missed. The calendar is
    // treated the same way when festivals are off.
    if (table.cinematics.CinematicsOn()) co_await PlayFestivals(check, missed);
    co_await PictureFlood(check, missed);
    if (on) co_await PictureCalendar(check, missed);
    if (check.game.app.environment.IsOn("QUENDARI_SMOKE_LANDMARKS")) co_await SmokeLandmarkSheets(check);

    table.presenter.SyncViewWithEngine(false);
    table.view.Panel().RefreshStatus();
    Report("festivals", Cat(" (on=", SmokeLog::Word(on), ")"), missed);
}

Task SmokeBoardFx(SelfCheck& check) {
    if (!check.SnapshotsOn()) co_return;
    const PassTurn turn = co_await check.TakeTurn();
    co_await Seconds(0.6);
    const ScopedValue realTime(check.game.pace.timeCompression, 1);
    RunningGame& table = check.Table();
    const int a = table.match.State().current;
    const int b = (a + 1) % table.match.State().PlayerCount();

    Missed missed;
    ShowStamps(table, a, b);
    co_await PictureEffects(check, 0.3, "35-fx-stamps", missed);
    co_await PictureEffects(check, 0.25, "36-fx-deed", missed);
    // Gives the stamps time to leave the layer; any that lingered would make the next pictures
    // count without a new effect showing.
    co_await Seconds(1.6);
    ShowDealings(table, a, b);
    co_await PictureEffects(check, 0.14, "37-fx-gavel", missed);
    co_await PictureEffects(check, 0.3, "38-fx-build-mortgage", missed);
    co_await Seconds(1.8);

    table.presenter.SyncViewWithEngine(false);
    Report("board-fx", "", missed);
}

} // namespace quendari
