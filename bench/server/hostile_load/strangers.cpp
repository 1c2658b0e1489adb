#include "server/hostile_load/strangers.hpp"

#include "base/text.hpp"
#include "net/online/wire/protocol.hpp"
#include "report.hpp"
#include "server/hostile_load/stage.hpp"
#include "server/hostile_load/swarm.hpp"
#include "support/server/raw_socket.hpp"

#include <algorithm>
#include <poll.h>

namespace quendari::hostile {
namespace {

/// How long after an attack the server has to give back what it took.
constexpr auto Recovery = 30s;
constexpr std::string_view WrongPassword = "Wrong#guess1";

// ---- Guessing -----------------------------------------------------------------------------------------------------

/// Every connection keeps one wrong password in hand for a name of its own, sending the next once it is answered.
/// Gives the player's figures without the attack and under it.
std::pair<Neighbour::Figures, Neighbour::Figures> Guess(const ServerLaunch& launch, const Setting& setting,
                                                        std::vector<Address> from) {
    Stage stage(launch, setting);
    Span span;
    std::atomic<int> wrong = 0, refused = 0;
    {
        Swarm guessers(stage.target, std::move(from), 16,
                       {.path = wire::ServicesPath, .reply = [&](std::size_t index, std::string_view message) {
                            if (message.empty()) return std::string();
                            if (Contains(message, "WrongCredentials")) ++wrong;
                            if (Contains(message, "TooManyRequests") || Contains(message, "Unavailable")) ++refused;
                            return RequestFrame(wire::op::SignIn,
                                                Credentials(Cat("name", index % 1000), WrongPassword));
                        }});
        std::this_thread::sleep_for(AttackTime);
        span.End();
        std::printf("  (the guessers: %d connections opened, %d failed to open, %d answered as wrong, %d refused)\n",
                    guessers.Counts().opened.load(), guessers.Counts().unopened.load(), wrong.load(), refused.load());
    }
    return stage.Finish(span);
}

// ---- Cloud loads --------------------------------------------------------------------------------------------------

void Loads(const ServerLaunch& launch, std::vector<Address> from, double saveTarget, double admitTarget) {
    Stage stage(launch, {});
    GameWatch games(stage.target, stage.place);
    const std::string token =
        Require(Ask(stage.target, from[0], wire::op::Guest, Json::Object()), "guest")["token"].AsString();
    Json keys = Json::Array();
    for (std::size_t key = 0; key < wire::MaxCloudKeys; ++key) {
        const Json record = Json::Object().Set("value", std::string(wire::MaxCloudValueBytes, 'l'));
        Require(Ask(stage.target, from[0], wire::op::CloudSave,
                    WithToken(token).Set("records", Json::Object().Set(Cat("k", key), record))),
                "cloud.save");
        keys.Add(Cat("k", key));
    }
    const std::string load = RequestFrame(wire::op::CloudLoad, WithToken(token).Set("keys", keys));
    Span span;
    {
        Swarm loaders(stage.target, std::move(from), 8,
                      {.path = wire::ServicesPath, .reply = [&](std::size_t, std::string_view message) {
                           return message.empty() ? std::string() : load;
                       }});
        games.During(span.from, span.from + AttackTime);
        span.End();
        std::printf("  (the loaders: %d connections opened, %d loads of 1 MiB answered; %s)\n",
                    loaders.Counts().opened.load(), loaders.Counts().messages.load(), games.Outcome().c_str());
    }
    const auto [without, with] = stage.Finish(span);
    bench::Report("hostile, loads: the player's saves, 95th percentile", with.Save(95), saveTarget, "ms",
                  without.Save(95));
    bench::Report("hostile, loads: the slowest new relay game admitted", games.Slowest(), admitTarget, "ms",
                  games.Without());
    PrintBoth({without, with});
}

// ---- TLS handshakes -----------------------------------------------------------------------------------------------

/// Waits for the server's first flight, or for the connection's end.
void AwaitAnswer(const Line& line) {
    pollfd watched{line.Descriptor(), POLLIN, 0};
    poll(&watched, 1, 2000);
}

// ---- Memory -------------------------------------------------------------------------------------------------------

/// The server's memory at its peak while `attack` holds it, and once the attackers have been gone for a while.
struct Held {
    double peak = 0, after = 0;
};

template <class Attack>
Held HoldAndRelease(Stage& stage, Span& span, Attack attack) {
    Held held;
    {
        auto attackers = attack();
        for (const auto until = Clock::now() + AttackTime; Clock::now() < until; std::this_thread::sleep_for(100ms))
            held.peak = std::max(held.peak, stage.Resident());
        span.End();
        const Tally& tally = attackers->Stop();
        std::printf("  (the attackers: %d connections opened, %d failed to open, %d closed by the server, %.0f MB "
                    "sent)\n",
                    tally.opened.load(), tally.unopened.load(), tally.closed.load(),
                    static_cast<double>(tally.sent.load()) / 1e6);
    }
    std::this_thread::sleep_for(Recovery);
    held.after = stage.Resident();
    return held;
}

// ---- The connection table -----------------------------------------------------------------------------------------

void FullTable(const ServerLaunch& launch, const Setting& setting, std::vector<Address> from, const char* what) {
    Stage stage(launch, setting);
    constexpr int Probes = 20;
    const auto probe = [&](std::uint32_t address) {
        int failed = 0;
        for (int index = 0; index < Probes; ++index) {
            const Clock::time_point next = Clock::now() + 500ms;
            const Answer answer =
                Ask(stage.target, Address::Loopback(address), wire::op::Resume, WithToken(stage.neighbour->Token()));
            failed += answer.fault.empty() ? 0 : 1;
            std::this_thread::sleep_until(next);
        }
        return failed;
    };
    const int failedWithout = probe(0x000501);
    Span span;
    int failed = 0;
    {
        Swarm crowd(stage.target, std::move(from), 8, {.path = wire::ServicesPath});
        std::this_thread::sleep_for(5s);
        failed = probe(0x000601);
        span.End();
        std::printf("  (the crowd: %d open at the end, %d opened in all, %d failed to open, %d closed by the server; "
                    "the server's file limit %d)\n",
                    crowd.Open(), crowd.Counts().opened.load(), crowd.Counts().unopened.load(),
                    crowd.Counts().closed.load(), static_cast<int>(setting.fileLimit));
    }
    const auto [without, with] = stage.Finish(span);
    bench::Report(Cat("hostile, table ", what, ": new connections from elsewhere failed, of 20").c_str(), failed, 1,
                  "connections", failedWithout);
    PrintBoth({without, with});
}

// ---- Growth -------------------------------------------------------------------------------------------------------

/// A guest that fills its records, in saves of four, and then makes way for a new guest.
class Filler {
public:
    explicit Filler(std::atomic<int>& filled) : _filled(filled) {}

    std::string Reply(std::string_view message) {
        const auto answer = Json::TryParse(message);
        if (!message.empty()) _waiting = false;
        if (_waiting) return {};
        if (answer && answer->Has("result")) {
            const Json& result = (*answer)["result"];
            if (result.Has("token")) {
                _token = result["token"].AsString();
                _saved = 0;
            } else if (result.Has("revisions") && ++_saved * 4 >= static_cast<int>(wire::MaxCloudKeys)) {
                _token.clear();
                ++_filled;
            }
        } else if (answer && answer->Has("error") && (*answer)["id"].AsInt() != 0) {
            // Refused: the next try comes when a quiet second has passed.
            _token.clear();
            return {};
        }
        _waiting = true;
        if (_token.empty()) return RequestFrame(wire::op::Guest, Json::Object());
        Json records = Json::Object();
        for (int key = 0; key < 4; ++key)
            records.Set(Cat("r", _saved * 4 + key),
                        Json::Object().Set("value", std::string(wire::MaxCloudValueBytes, 'g')));
        return RequestFrame(wire::op::CloudSave, WithToken(_token).Set("records", records));
    }

private:
    std::atomic<int>& _filled;
    std::string _token;
    int _saved = 0;
    bool _waiting = false;
};

void Growth(const ServerLaunch& launch, const Setting& setting, std::vector<Address> from, double mostMegabytes,
            const char* what) {
    Stage stage(launch, setting);
    const double before = stage.DatabaseMegabytes();
    std::atomic<int> filled = 0;
    std::vector<Filler> fillers(from.size(), Filler(filled));
    Span span;
    {
        Swarm swarm(stage.target, std::move(from), 8,
                    {.path = wire::ServicesPath, .reply = [&](std::size_t index, std::string_view message) {
                         return fillers[index].Reply(message);
                     }});
        std::this_thread::sleep_for(AttackTime);
        span.End();
    }
    const double grown = stage.DatabaseMegabytes() - before;
    const auto [without, with] = stage.Finish(span);
    bench::Report(Cat("hostile, growth ", what, ": the database grew by").c_str(), grown, mostMegabytes, "MB");
    bench::Report(Cat("hostile, growth ", what, ": the player's saves, 95th percentile").c_str(), with.Save(95), 250,
                  "ms", without.Save(95));
    std::printf("  (%d guests filled all their records; the database was %.1f MB before)\n", filled.load(), before);
    PrintBoth({without, with});
}

} // namespace

void GuessingFromPrefix(const ServerLaunch& launch) {
    const auto [without, with] = Guess(launch, {.tls = true, .everyAddress = true}, SixEach(0x11, 1000));
    bench::Report("hostile, guessing /48: the player's sign-ins not signed in", with.NotSignedIn(), 0, "sign-ins",
                  without.NotSignedIn());
    bench::Report("hostile, guessing /48: the player's slowest sign-in", with.SlowestSignIn(), 1000, "ms",
                  without.SlowestSignIn());
    PrintBoth({without, with});
}

void GuessingFromEverywhere(const ServerLaunch& launch) {
    const auto [without, with] = Guess(launch, {}, FourEach(0x100001, 1000));
    bench::Report("hostile, guessing 1,000 /24s: sign-ins left unanswered", with.Unanswered(), 0, "sign-ins",
                  without.Unanswered());
    bench::Report("hostile, guessing 1,000 /24s: the player's slowest sign-in", with.SlowestSignIn(), 5000, "ms",
                  without.SlowestSignIn());
    bench::Inform("hostile, guessing 1,000 /24s: the player's sign-ins signed in", with.SignedIn(), "sign-ins",
                  Cat("of ", with.signIns.size(), ", ", with.Busy(), " refused as busy").c_str());
    PrintBoth({without, with});
}

void LoadsFromOne(const ServerLaunch& launch) {
    Loads(launch, FourEach(0x200001, 1, 256), 250, 1000);
}

void LoadsFromMany(const ServerLaunch& launch) {
    Loads(launch, FourEach(0x210001, 64, 16), 1000, 2000);
}

void HelloFlood(const ServerLaunch& launch) {
    Stage stage(launch, {.tls = true});
    Span span;
    std::atomic<int> answered = 0;
    {
        std::vector<std::jthread> workers;
        for (int worker = 0; worker < 8; ++worker)
            workers.emplace_back([&](const std::stop_token& stop) {
                constexpr int MostHellos = 100'000;
                for (int hello = 0; hello < MostHellos && !stop.stop_requested(); ++hello) try {
                        const Line line(stage.target, Address::Loopback(0x300001),
                                        {.timeout = 2s, .handshakeOnly = true});
                        AwaitAnswer(line);
                        ++answered;
                    } catch (const std::exception&) {
                        Pause(stop, Clock::now() + 10ms);
                    }
            });
        std::this_thread::sleep_for(AttackTime);
        span.End();
    }
    const auto [without, with] = stage.Finish(span);
    bench::Report("hostile, hellos: the player's relay round trip, 95th percentile", with.RoundTrip(95), 50, "ms",
                  without.RoundTrip(95));
    bench::Report("hostile, hellos: the player's slowest sign-in", with.SlowestSignIn(), 1000, "ms",
                  without.SlowestSignIn());
    std::printf("  (%.0f ClientHellos a second answered)\n",
                answered.load() / std::chrono::duration<double>(span.to - span.from).count());
    PrintBoth({without, with});
}

void StalledHandshakes(const ServerLaunch& launch) {
    Stage stage(launch, {.tls = true});
    Span span;
    const Held held = HoldAndRelease(
        stage, span, [&] { return std::make_unique<Swarm>(stage.target, FourEach(0x310001, 8, 200), 8, Script{}); });
    const auto [without, with] = stage.Finish(span);
    bench::Report("hostile, stalled: the player's relay packets lost", with.Lost(), 0, "packets", without.Lost());
    bench::Report("hostile, stalled: the player's slowest connection opened", with.SlowestOpening(), 1000, "ms",
                  without.SlowestOpening());
    bench::Report("hostile, stalled: memory above resting 30 s after", held.after - stage.resting, 64, "MB");
    bench::Inform("hostile, stalled: peak memory above resting", held.peak - stage.resting, "MB",
                  Cat("resting ", static_cast<int>(stage.resting), " MB").c_str());
    PrintBoth({without, with});
}

void TableFromPrefix(const ServerLaunch& launch) {
    FullTable(launch, {.everyAddress = true, .fileLimit = 1024}, SixEach(0x41, 8, 240), "8 /64s × 240");
}

void TableFromEverywhere(const ServerLaunch& launch) {
    FullTable(launch, {.fileLimit = 2048}, FourEach(0x400001, 16, 256), "16 addresses × 256");
}

void UnfinishedFrames(const ServerLaunch& launch) {
    Stage stage(launch, {});
    std::string frame = RawSocket::Frame(RawSocket::Text, std::string(400'000, 'f'));
    frame.pop_back();
    Span span;
    const Held held = HoldAndRelease(stage, span, [&] {
        return std::make_unique<Swarm>(stage.target, FourEach(0x500001, 40, 100), 8,
                                       Script{.path = wire::ServicesPath, .opening = frame});
    });
    const auto [without, with] = stage.Finish(span);
    bench::Report("hostile, frames: peak memory above resting", held.peak - stage.resting, 512, "MB");
    bench::Report("hostile, frames: memory above resting 30 s after", held.after - stage.resting, 64, "MB");
    std::printf("  (resting %.0f MB)\n", stage.resting);
    PrintBoth({without, with});
}

void GrowthFromPrefix(const ServerLaunch& launch) {
    Growth(launch, {.tls = true, .everyAddress = true}, SixEach(0x61, 64, 4), 16, "64 /64s × 4");
}

void GrowthFromEverywhere(const ServerLaunch& launch) {
    Growth(launch, {}, FourEach(0x600001, 64, 4), 256, "64 /24s × 4");
}

void ProxyHops(const ServerLaunch& launch) {
    Stage stage(launch, {.player = false, .options = {"--behind-proxy"}});
    const Address proxy = Address::Loopback(0x000701);
    const auto via = [&](const std::string& hop, std::string_view operation, Json request) {
        return Ask(stage.target, proxy, operation, std::move(request), RequestTimeout,
                   Cat("X-Forwarded-For: 198.51.100.7, ", hop, "\r\n"));
    };
    // First, while the proxy's own address could still make guests, were it taken for theirs.
    const std::string unreadable[] = {
        "unknown", "127.0.0.300:80", "[2001:db8::1", "2001:db8::1]:80", "_hidden", "1.2.3.4:5:6", ""};
    int served = 0;
    for (const std::string& hop : unreadable) served += via(hop, wire::op::Guest, Json::Object()).fault.empty() ? 1 : 0;
    bench::Report("hostile, proxy: guests made through unreadable hops, of 7", served, 0, "guests");

    // More than one address may sign up, through hops of both spellings.
    constexpr int Players = 40;
    const auto signUps = [&](const char* form, auto hop) {
        int refused = 0;
        for (int player = 0; player < Players; ++player) {
            const Answer answer = via(hop(player), wire::op::SignUp, Credentials(Cat(form, player), "Player#pass1"));
            refused += answer.fault.empty() ? 0 : 1;
        }
        return refused;
    };
    const int refused4 = signUps("four", [](int player) { return Cat("127.112.", player, ".1:4000"); });
    const int refused6 = signUps("six", [](int player) { return Cat("[2001:db8:70:", player, "::1]:4000"); });
    bench::Report("hostile, proxy: sign-ups refused, of 40 players named ip:port", refused4, 0, "sign-ups");
    bench::Report("hostile, proxy: sign-ups refused, of 40 players named [v6]:port", refused6, 0, "sign-ups");

    // And more connections than one address may hold.
    constexpr int Hops = 300;
    std::vector<std::unique_ptr<Line>> held;
    int unheld = 0;
    for (int index = 0; index < Hops; ++index) try {
            auto line = std::make_unique<Line>(stage.target, proxy, LineBounds{.timeout = 2s});
            line->Upgrade(wire::ServicesPath, {},
                          Cat("X-Forwarded-For: 127.", 113 + index / 256, ".", index % 256, ".1:5000\r\n"));
            if (line->Read() == "end") throw std::runtime_error("no greeting");
            held.push_back(std::move(line));
        } catch (const std::exception&) {
            ++unheld;
        }
    bench::Report("hostile, proxy: connections refused, of 300 from as many hops", unheld, 0, "connections");
}

} // namespace quendari::hostile
