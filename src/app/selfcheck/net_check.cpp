/*
 * Takes one instance of a local-network self-check from the menu into a game, then adds the checks
 * that run inside a network game. SmokeNet chooses the hosting or the joining half by the role in
 * the environment, and the joiner looks for its host on the same machine. NetPrepareSmoke comes
 * later and needs both an open session and a running table, as it dereferences both. The chat and
 * fault routines it starts wait on the engine's action count, and flags in the app's selfCheck
 * state keep a finished one from being started again.
 */
#include "app/selfcheck/net_check.hpp"

#include "app/quendari_game.hpp"
#include "app/running_game.hpp"
#include "app/selfcheck/online_check.hpp"
#include "app/selfcheck/self_check.hpp"
#include "base/log.hpp"
#include "base/text.hpp"

#include <fmt/core.h>

namespace quendari {
namespace {

constexpr double LobbyPatience = 240;
constexpr std::string_view ThisMachine = "127.0.0.1";
constexpr int ChatAfterActions = 7;
constexpr int DefaultDropAt = 20;
constexpr int StandInSeed = 1000;

Task HostAGame(SelfCheck& check) {
    NetScreens& screens = check.game.netScreens;
    const NetState& net = check.game.app.net;
    screens.ShowNetMenu();
    co_await check.Capture("70-net-menu");
    screens.NetHostLobby();
    // A lost session ends the wait as well, so a host whose lobby closed does not sit out the
    // whole patience. The next line then has to tell the two endings apart.
    co_await Until([&net] { return (net.Session() == nullptr) || net.Session()->JoinedCount() > 0; }, LobbyPatience);
    if (!net.Session() || net.Session()->JoinedCount() == 0) co_return SmokeLog::Error("net: no client joined");

    // Seat 3 is listed twice, so it moves on two steps and seat 2 one, before the lobby is
    // pictured.
    for (const int seat : {2, 3, 3}) net.Session()->CycleSeat(seat);
    co_await check.Capture("71-net-lobby-host");
    // Fetched again because the picture suspends this routine, and the session may have closed in
    // the meantime. Nothing below waits, so the pointer is used within one step.
    NetSession* session = net.Session();
    if (!session) co_return SmokeLog::Error("net: no client joined");
    if (const auto seconds = check.game.app.environment.GetInt("QUENDARI_NET_TIMER")) session->SetTurnSeconds(*seconds);
    SmokeLog::Info(Cat("net host: starting with ", session->ActiveSeats(), " seats, timer ", session->TurnSeconds()));
    screens.NetStartHost();
}

Task JoinAGame(SelfCheck& check) {
    NetScreens& screens = check.game.netScreens;
    const NetState& net = check.game.app.net;
    const Clock& clock = check.game.app.scheduler.RealClock();
    screens.NetJoinScreen();
    co_await check.Capture("70-net-join");
    screens.NetJoin(ThisMachine);

    // Taken before the first wait, so that both waits share one patience: 100 seconds spent
    // reaching the lobby leave 140 for the game to start.
    const double deadline = clock.Now() + LobbyPatience;
    // True for a missing session too. inLobby relies on that: it tests waitOver first and so
    // reaches Seat(0) with a session at hand.
    const auto waitOver = [&net] { return (net.Session() == nullptr) || net.NetGame(); };
    const auto inLobby = [&] { return waitOver() || net.Session()->Seat(0).kind == LobbySeat::Host; };
    co_await Until(inLobby, LobbyPatience);
    if (!waitOver() && inLobby()) {
        co_await check.Capture("71-net-lobby-join");
        // The session can be lost while the picture is taken. The join is then tried once more,
        // after a pause in real time.
        if (!net.Session()) {
            co_await RealSeconds(2);
            screens.NetJoin(ThisMachine);
        }
    }
    co_await Until(waitOver, deadline - clock.Now());
    if (!net.NetGame()) SmokeLog::Error("net: the host never started the game");
}

Task NetSmokeChat(SelfCheck& check, bool host) {
    NetChat& chat = *check.game.netHooks.Chat();
    const GameEngine& engine = check.Table().match.Engine();
    co_await Until([&] { return chat.HasButton() && engine.ActionCount() > ChatAfterActions; });
    // Set before the pictures, so that a NetPrepareSmoke that runs while they are being taken does
    // not start a second chat.
    check.game.app.selfCheck.chatSmokeDone = true;
    chat.NetToggleChat();
    co_await check.Capture("77-net-chat");
    chat.NetSayChat(host ? 1 : 2);
    co_await check.Capture("78-net-chat-line");
}

Task NetSmokeFault(SelfCheck& check) {
    AppContext& app = check.game.app;
    const std::string test = app.environment.Get("QUENDARI_NET_TEST");
    // Any other text, or none, means there is no fault to play, and the flag spares later games
    // the question.
    if (!test.starts_with("clientdrop")) {
        app.selfCheck.netTestDone = true;
        co_return;
    }
    const std::vector<std::string_view> parts = Split(test, ':');
    // "clientdrop:35" drops at 35 actions. "clientdrop" alone, or with something that is no number
    // behind the colon, drops at 20.
    const int dropAt = ParseInt(parts.size() > 1 ? parts[1] : "").value_or(DefaultDropAt);

    const GameEngine& engine = check.Table().match.Engine();
    co_await Until([&] { return engine.ActionCount() >= dropAt; });
    // Leaves netTestDone unset, so a later network game can still play the fault.
    if (!app.net.Session()) co_return;
    // Goes up before the link falls, so that a game entered after the drop does not drop again.
    app.selfCheck.netTestDone = true;
    SmokeLog::Info(Cat("net test: clientdrop at ", engine.ActionCount()));
    app.net.Session()->DebugDrop();
}

void LogTraffic(SelfCheck& check, NetSession& session) {
    check.Keep(session.Chat.Connect(
        [](int player, int phrase) { SmokeLog::Info(Cat("net chat: player ", player, " says ", phrase)); }));
    check.Keep(session.Trace.Connect(Log::Info));
}

} // namespace

std::optional<std::string> NetSmokeRole(const Environment& environment) {
    if (!Smoke(environment) || !environment.Has("QUENDARI_NET")) return {};
    return environment.Get("QUENDARI_NET");
}

Task SmokeNet(SelfCheck& check) {
    co_await Seconds(1);
    if (!check.game.app.net.LanSupported()) co_return SmokeLog::Error("net: this build has no local network");
    if (NetSmokeRole(check.game.app.environment) == "host")
        co_await HostAGame(check);
    else
        co_await JoinAGame(check);
}

void NetPrepareSmoke(SelfCheck& check) {
    AppContext& app = check.game.app;
    NetSession& session = *app.net.Session();
    RunningGame& table = check.Table();
    const int me = session.MyPlayer();
    // A host gets a bot whatever QUENDARI_NET_IDLE says. A client with that switch on gets none,
    // and neither does an instance without a seat, whose number is negative.
    if (me >= 0 && (session.IsHost() || !app.environment.IsOn("QUENDARI_NET_IDLE"))) {
        // The lambda owns the bot and is mutable because each step changes it. The seed follows
        // the seat, so player 2 gets 1002 in every run and no two seats share one.
        table.loop.standIn = [brain = BotBrain(table.match.Engine(), me, Rng(me + StandInSeed))](int) mutable {
            brain.Step();
        };
    }
    LogTraffic(check, session);
    if (!app.selfCheck.chatSmokeDone) check.Start(NetSmokeChat(check, session.IsHost()));
    if (check.game.netScreens.RoomOpen())
        check.Start(OnlineSmokeFault(check));
    else if (!app.selfCheck.netTestDone && !session.IsHost())
        check.Start(NetSmokeFault(check));
}

std::string NetDescribe(QuendariGame& game) {
    const Environment& environment = game.app.environment;
    const std::optional<std::string> role = NetSmokeRole(environment);
    if ((game.Running() == nullptr) || (!role && !OnlineSmokeRole(environment))) return {};

    const GameEngine& engine = game.Running()->match.Engine();
    const NetSession* session = game.app.net.Session();
    const NetTurnClock* turnClock = game.netHooks.TurnClock();
    const std::string_view link = !session ? "none" : session->Closed() ? "closed" : "ok";
    // A game without a local-network role got past the check above through its online role, hence
    // "online". Without a session, me is -1 and link is "none". The hash is padded to eight
    // hexadecimal digits.
    return fmt::format(" net={} actions={} hash={:08X} me={} link={} auto={}", role.value_or("online"),
                       engine.ActionCount(), engine.StateHash(), session ? session->MyPlayer() : -1, link,
                       turnClock ? turnClock->Strikes() : 0);
}

} // namespace quendari
