/*
 * Runs the passes over a live game in a fixed order, one awaited after another, and takes timed
 * pictures of the game as it goes. Passes that take the turn do so for themselves, so no turn may
 * still be held here when one starts. Without snapshots the exercise is shorter and ends after the
 * effects toggle.
 */
#include "app/selfcheck/game_driver.hpp"

#include "app/quendari_game.hpp"
#include "app/selfcheck/deed_passes.hpp"
#include "app/selfcheck/festival_passes.hpp"
#include "app/selfcheck/scene_passes.hpp"
#include "app/selfcheck/self_check.hpp"
#include "app/selfcheck/stage_passes.hpp"
#include "app/selfcheck/table_passes.hpp"
#include "app/selfcheck/trade_passes.hpp"
#include "app/selfcheck/turn_passes.hpp"

namespace quendari {

Task SmokeExercise(SelfCheck& check) {
    co_await Seconds(2);
    if (check.SnapshotsOn()) {
        // The braces end this turn before `SmokeDeeds` asks for its own.
        const PassTurn turn = co_await check.TakeTurn();
        co_await check.game.app.audio.ExportWav(check.game.snapshots.Folder() + "/sounds");
    }
    co_await SmokeDeeds(check);
    co_await SmokeJailScenes(check);
    co_await SmokeMomentScenes(check);
    co_await SmokeFestivals(check);
    co_await SmokeBoardFx(check);
    co_await SmokeAvatarsClose(check);
    if (check.SnapshotsOn()) co_await SmokeRaiseCash(check);
    co_await SmokeViewSwitch(check);
    co_await SmokeEffectsToggle(check);
    if (!check.SnapshotsOn()) co_return;

    co_await SmokeFloatFit(check);
    co_await check.LetPlay(14);
    co_await SmokeTrade(check);
    co_await SmokeBuildingsAndOrbit(check);
    co_await SmokeWalks(check);
    co_await SmokeBuildOnLanding(check);
}

Task TimedSnapshots(SelfCheck& check) {
    struct Moment {
        double seconds;
        const char* name;
    };
    static constexpr Moment Timeline[] = {{1.2, "01-start"}, {12, "03-midgame"}, {30, "04-lategame"}};

    co_await SmokeShapingProbe(check);
    double played = 0;
    for (const Moment& moment : Timeline) {
        // The timeline counts from the start, while `LetPlay` takes a stretch of play, so the
        // previous moment is subtracted: the stretches are 1.2, 10.8 and 18 seconds. The turn
        // taken below lasts only for its capture and is gone before the next stretch.
        co_await check.LetPlay(static_cast<float>(moment.seconds - std::exchange(played, moment.seconds)));
        const PassTurn turn = co_await check.TakeTurn();
        co_await check.Capture(moment.name);
    }
}

} // namespace quendari
