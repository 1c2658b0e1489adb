/*
 * Plays the scenes for events that did not happen and judges them by the pictures they leave
 * behind. Each pass takes its turn first, which holds the game loop and the saving still, and then
 * changes the view's state while the engine keeps the true one. That is why a sync from the engine
 * is enough to undo the forced positions, owners and cash. The sync has to come before the turn
 * ends, or the game would go on over made-up state.
 */
#include "app/selfcheck/scene_passes.hpp"

#include "app/quendari_game.hpp"
#include "app/running_game.hpp"
#include "app/selfcheck/self_check.hpp"
#include "base/scoped_value.hpp"
#include "base/text.hpp"
#include "core/data/game_data_provider.hpp"
#include "screens/scenes/bankrupt_scene.hpp"
#include "screens/scenes/jackpot_scene.hpp"
#include "screens/scenes/jail_scene.hpp"
#include "screens/scenes/win_scene.hpp"

namespace quendari {
namespace {

using Kind = GameEventKind;

bool ScenesWanted(const SelfCheck& check) {
    // The order matters little here, but both must be on: without scenes there is nothing to
    // picture, and Judge would report every picture as missing.
    return check.SnapshotsOn() && check.Table().cinematics.CinematicsOn();
}

// Collects all the missing names before giving one verdict, so a single run shows the full extent,
// as in "jail-scenes failed: no picture of 23-jail-free, 24-jail-bot".
void Judge(const SelfCheck& check, std::string_view pass, std::initializer_list<const char*> pictures) {
    std::vector<std::string> missing;
    for (const char* picture : pictures)
        if (!check.game.snapshots.Written(picture)) missing.emplace_back(picture);
    SmokeLog::Verdict(missing.empty(), Cat(pass, " ok"), Cat(pass, " failed: no picture of ", Join(missing, ", ")));
}

LogEntry EventOf(Kind kind, int player, LocString text = {}) {
    return {.player = player, .mm = std::move(text.mm), .en = std::move(text.en), .kind = kind};
}

// Gives -1 when the board has no square of that type.
int FirstSquare(const BoardFile& board, SquareType type) {
    const SquareDef* square = board.FirstOfType(type);
    return square ? square->i : -1;
}

Task PictureLockUp(SelfCheck& check, int who) {
    RunningGame& table = check.Table();
    ViewState& view = table.match.View();
    // The three values together make a jailed player in the view. The engine is not told, so the
    // sync below can take them all back.
    view.position[who] = table.match.JailIndex();
    view.inJail[who] = true;
    view.jailTurns[who] = 1;
    table.boardMode.FocusCamera(who);
    table.jail.LockUp();
    table.view.RefreshShown();
    // Both pictures come from one run of the lock-up: the first 0.3 seconds in, the second at
    // least 1.4 seconds after it. Changing either wait changes what the pictures catch.
    co_await Seconds(0.3);
    co_await check.Capture("26-jail-lockup");
    co_await Seconds(1.4);
    co_await check.Capture("25-jail-card");

    table.presenter.SyncViewWithEngine(false);
    table.boardMode.FocusCamera(-1);
    co_await Seconds(0.8);
}

void ShowAsRich(Match& match, int who) {
    int toGive = 7;
    for (const SquareDef& square : match.Board().squares)
        if (square.CanBuild() && toGive-- > 0) match.View().owner[square.i] = who;
    match.View().cash[who] = 1'250'000;
}

Task DrawSampleCard(RunningGame& table, int who) {
    LogEntry drawn = EventOf(Kind::Card, who);
    drawn.square = FirstSquare(table.match.Board(), SquareType::Chance);
    // Borrows the front card's texts and leaves the deck as it is. With an empty deck the card is
    // still shown, without those texts.
    if (const auto& deck = GameDataProvider::Cards().chance; !deck.empty()) {
        drawn.cardMm = deck.front().textMm;
        drawn.cardEn = deck.front().textEn;
    }
    // The dice are hidden while the card is up and brought back once ShowCard has finished.
    table.boardMode.SetDiceVisible(false);
    co_await table.view.Board().Card().ShowCard(drawn, true);
    table.boardMode.SetDiceVisible(true);
}

} // namespace

Task SmokeJailScenes(SelfCheck& check) {
    if (!ScenesWanted(check)) co_return;
    // Has to stay a named local, since its holds last as long as it does. Locals end in reverse
    // order, so the pace set below is put back before the turn passes on.
    const PassTurn turn = co_await check.TakeTurn();
    co_await Seconds(0.8);
    // Plays at real speed for the length of the pass, as the waits between the pictures count on
    // it.
    const ScopedValue realTime(check.game.pace.timeCompression, 1);
    RunningGame& table = check.Table();
    const int who = table.match.State().current;
    const std::string name = table.match.State().players[who].name;
    const std::string jail = table.match.Board().JailMm();

    const LogEntry jailed =
        EventOf(Kind::GoToJail, who, Loc::Both("{0} {1} သို့ တိုက်ရိုက် သွားရမည်။", "{0} goes directly to jail.", name, jail));
    co_await PlayJailScene(table.cinematics, jailed, false, true);
    // The same event again with the last flag off, for the other form of the scene.
    co_await PlayJailScene(table.cinematics, jailed, false, false);
    co_await PictureLockUp(check, who);
    const LogEntry freed = EventOf(
        Kind::LeaveJail, who, Loc::Both("နှစ်လုံးတူ ကျ၍ {0} {1}မှ လွတ်သွားသည်။", "Doubles! {0} gets out of jail.", name, jail));
    co_await PlayJailScene(table.cinematics, freed, true, true);

    table.presenter.SyncViewWithEngine(false);
    Judge(check, "jail-scenes",
          {"20-jail-bars", "21-jail-stamp", "22-jail-release", "23-jail-free", "24-jail-bot", "25-jail-card",
           "26-jail-lockup"});
}

Task SmokeMomentScenes(SelfCheck& check) {
    if (!ScenesWanted(check)) co_return;
    const PassTurn turn = co_await check.TakeTurn();
    co_await Seconds(0.5);
    const ScopedValue realTime(check.game.pace.timeCompression, 1);
    RunningGame& table = check.Table();
    // Remembers the flag and puts it back at the end, so that the made-up win below does not pass
    // for the real one.
    const ScopedValue realWin(table.cinematics.winCelebrated);
    const int who = table.match.State().current;
    ShowAsRich(table.match, who);

    LogEntry ruin = EventOf(Kind::Bankrupt, who);
    // The next player in order, wrapping at the end: with four players, player 3 is paired with
    // player 0.
    ruin.other = (who + 1) % table.match.State().PlayerCount();
    co_await PlayBankruptScene(table.cinematics, ruin, true);

    LogEntry pot = EventOf(Kind::FreeParking, who);
    pot.amount = 350'000;
    pot.square = FirstSquare(table.match.Board(), SquareType::FreeParking);
    co_await PlayJackpotScene(table.cinematics, pot, true);

    co_await DrawSampleCard(table, who);
    const LogEntry win = EventOf(Kind::Win, who);
    co_await PlayWinScene(table.cinematics, table.boardMode, win);

    // Takes back the squares and the cash that ShowAsRich gave, while the turn is still held.
    table.presenter.SyncViewWithEngine(false);
    Judge(check, "moment-scenes",
          {"27-bankrupt-chips", "28-bankrupt-stamp", "29-jackpot-reels", "30-jackpot-win", "31-win-rise", "32-win",
           "33-card-back", "34-card-flip"});
}

} // namespace quendari
