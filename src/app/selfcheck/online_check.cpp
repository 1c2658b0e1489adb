/*
 * Walks one instance through the online screens, signing in as a guest on the way, and does the
 * extra work its role asks for. A failed sign-in ends the walk with an error, while the cloud and
 * match steps report their outcome as information lines and let the run go on. The fault is a
 * separate routine for a game already under way: it waits on the engine's action count and marks
 * itself done in the app's selfCheck state.
 */
#include "app/selfcheck/online_check.hpp"

#include "app/quendari_game.hpp"
#include "app/running_game.hpp"
#include "app/selfcheck/self_check.hpp"
#include "base/text.hpp"

#include <chrono>
#include <cstdlib>

namespace quendari {
namespace {

constexpr double MatchPatience = 240;
constexpr int DefaultFaultAt = 60;

// Counts ticks of 100 nanoseconds since the clock's epoch, ten million to the second, so that a
// value saved by an earlier run is not mistaken for this one's.
std::string Stamp() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    return Cat('t', std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count());
}

// The two profiles disagree on purpose-made values, so that copying either one whole would fail.
// Games must come out as 5 from the local side and wins as 2 from the cloud, the unlocked lists
// must unite, and "c1" must keep the better 3 stars. Without a cloud profile the local one must
// come back unchanged.
bool MergeWorks() {
    const Profile local{
        .games = 5, .wins = 1, .unlocked = {"first_game"}, .xp = 900, .dice = "ivory", .challenges = {{"c1", 2}}};
    const Profile cloud{.games = 3,
                        .wins = 2,
                        .unlocked = {"first_win"},
                        .xp = 400,
                        .dice = "jade",
                        .challenges = {{"c1", 3}, {"c2", 1}}};
    const Profile merged = CloudProfile::Merged(local, cloud);
    return merged.games == 5 && merged.wins == 2 && merged.xp == 900 && merged.dice == "jade" &&
           merged.unlocked.size() == 2 && merged.ChallengeStars("c1") == 3 && merged.ChallengeStars("c2") == 1 &&
           CloudProfile::Merged(local, std::nullopt) == local;
}

Task SmokeCloud(Online& online) {
    const std::string stamp = Stamp();
    const CloudReceipt written = co_await online.CloudSave("smoke", stamp);
    const CloudRecord read = co_await online.CloudLoad("smoke");
    // Two calls without an error are not enough: an old value read back fails too, and is reported
    // as "mismatch". Of two errors the one from writing is named.
    const bool roundTrip = !written.error && !read.error && read.value == stamp;
    // Information either way, naming what failed: the run goes on, and its harness judges the line by its words.
    SmokeLog::Info(Cat("online cloud: roundtrip=",
                       roundTrip ? "ok" : "FAILED " + written.error.value_or(read.error.value_or("mismatch")),
                       " merge=", MergeWorks() ? "ok" : "FAILED"));
}

Task SmokeMatch(SelfCheck& check) {
    OnlineScreens& screens = check.game.onlineScreens;
    const NetState& net = check.game.app.net;
    const Clock& clock = check.game.app.scheduler.RealClock();
    const double deadline = clock.Now() + MatchPatience;
    screens.Lobby().OnlineQuick();

    // Someone has joined, or this instance is a guest whose lobby already shows a count. The
    // session is looked up at each call, since it may come and go during the waits.
    const auto hasCompany = [&] {
        const NetSession* session = net.Session();
        return (session != nullptr) &&
               (session->JoinedCount() > 0 || (!session->IsHost() && screens.Lobby().ShowsCount()));
    };
    // Company ends this wait before the game does, which gives the lobby a chance to be pictured.
    // If the game is already on, the picture is skipped.
    co_await Until([&] { return net.NetGame() || hasCompany(); }, MatchPatience);
    if (!net.NetGame() && hasCompany()) co_await check.Capture("75-online-lobby");
    // Waits for what is left of the patience: 90 seconds spent above leave 150. The result tells a
    // started game from a wait that ran out.
    if (co_await Until([&] { return net.NetGame(); }, deadline - clock.Now()))
        SmokeLog::Info(Cat("net online: game started, host=", TrueFalse(net.Session()->IsHost())));
    else // Whether others come is up to the harness that started this run, which judges the line by its words.
        SmokeLog::Info("net online: no game — " + (screens.HubStatus().empty() ? "timeout" : screens.HubStatus()));
}

} // namespace

std::optional<std::string> OnlineSmokeRole(const Environment& environment) {
    if (!Smoke(environment) || !environment.Has("QUENDARI_ONLINE")) return {};
    return environment.Get("QUENDARI_ONLINE");
}

Task SmokeOnline(SelfCheck& check) {
    const std::optional<std::string> role = OnlineSmokeRole(check.game.app.environment);
    OnlineScreens& screens = check.game.onlineScreens;
    Online& online = check.game.app.online.Account();
    co_await Seconds(1);
    check.game.netScreens.ShowNetMenu();
    co_await check.Capture("72-online-menu");
    screens.Account().OnlineAccount(AccountScreen::Tab::SignUp);
    co_await check.Capture("73-online-account");

    // Everything below needs an account, so the sign-in stands between the account sheet and the
    // hub.
    const ErrorText error = co_await online.Guest();
    if (error) co_return SmokeLog::Error("online: sign-in failed — " + *error);
    SmokeLog::Info(Cat("online: signed in, player ", online.PlayerId(), " guest=", TrueFalse(online.IsGuest())));
    screens.OnlineHub();
    co_await check.Capture("74-online-hub");
    if (role == "cloud") co_await SmokeCloud(online);
    screens.Privacy().OnlinePrivacy();
    co_await check.Capture("76-online-privacy");
    // The privacy screen was shown last, so the hub is brought back before a match is sought.
    screens.OnlineHub();
    if (role == "match") co_await SmokeMatch(check);
}

Task OnlineSmokeFault(SelfCheck& check) {
    AppContext& app = check.game.app;
    const std::string test = app.environment.Get("QUENDARI_ONLINE_TEST");
    const std::vector<std::string_view> parts = Split(test, ':');
    const std::string_view what = parts[0];
    // A fault belongs to one side. With "hostquit" a client is done at once, and with "clientdrop"
    // the host is, because the prefix and the instance's own part disagree.
    if (test.empty() || what.starts_with("host") != app.net.Session()->IsHost()) app.selfCheck.onlineTestDone = true;
    if (app.selfCheck.onlineTestDone) co_return;

    // "hostquit:30" acts at 30 actions. Without a readable number it acts at 60.
    const int faultAt = ParseInt(parts.size() > 1 ? parts[1] : "").value_or(DefaultFaultAt);
    const GameEngine& engine = check.Table().match.Engine();
    co_await Until([&] { return engine.ActionCount() >= faultAt; });
    // The room closed before the fault was due. The flag stays down, so a later online game can
    // still play it.
    if (!app.online.Room()) co_return;
    // Must come before the fault itself, since a quit leads out of this game and the flag has to
    // be up for the next one.
    app.selfCheck.onlineTestDone = true;
    SmokeLog::Info(Cat("online test: ", what, " at ", engine.ActionCount()));
    if (what == "hostquit") check.game.RestartGame(true);
    // Ends the process on the spot, without destructors or exit handlers, so the other players see
    // a host that vanished and not one that left in good order.
    if (what == "hostdie") std::_Exit(EXIT_FAILURE);
    if (what == "clientdrop") app.online.Room().Link()->DebugDrop();
}

} // namespace quendari
