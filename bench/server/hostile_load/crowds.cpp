#include "server/hostile_load/crowds.hpp"

#include "base/text.hpp"
#include "net/online/wire/protocol.hpp"
#include "net/online/wire/room_records.hpp"
#include "report.hpp"
#include "server/hostile_load/stage.hpp"
#include "server/hostile_load/swarm.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>

namespace quendari::hostile {
namespace {

constexpr std::string_view StrangerPassword = "Stranger#pass1";
constexpr std::string_view WrongPassword = "Wrong#guess1";

// ---- The strangers ------------------------------------------------------------------------------------------------

const Plan Guests{{Move::Guest}};
const Plan OneGuestEach{{Move::Guest}, true};
/// Fills a guest's sixteen records: three saves of four whole records, then four new keys of a byte.
const Plan Filling{
    {Move::Guest, Move::BigSave, Move::BigSave, Move::BigSave, Move::NewKey, Move::NewKey, Move::NewKey, Move::NewKey}};

/// What a crowd's requests were answered with.
class Outcomes {
public:
    std::atomic<int> answered{0}, refused{0};

    void Refused(const std::string& kind) {
        ++refused;
        _kinds.Add(kind);
    }
    std::string Kinds() const { return _kinds.Kinds(); }

private:
    Faults _kinds;
};

/// One connection of a crowd. It keeps the last guest's token for the moves that need one.
class Stranger {
public:
    Stranger(std::size_t index, const Plan& plan, Outcomes& outcomes)
        : _index(index), _plan(&plan), _outcomes(&outcomes) {}

    std::optional<std::string> Reply(std::string_view message) {
        if (message.empty()) return std::string();
        const std::optional<Json> answer = Json::TryParse(message);
        if (answer && (*answer)["id"].AsInt() != 0) {
            Take(*answer);
            if (_plan->hangsUp) return std::nullopt;
        }
        return Make(_plan->moves[_turn++ % _plan->moves.size()]);
    }

private:
    void Take(const Json& answer) {
        if (answer.Has("result") && answer["result"].Has("token")) {
            _token = answer["result"]["token"].AsString();
            _records = 0;
        }
        const std::string kind = answer["error"]["kind"].AsString();
        if (answer.Has("result") || kind == "WrongCredentials")
            ++_outcomes->answered;
        else
            _outcomes->Refused(kind);
        if (kind == "InvalidToken") _token.clear();
    }

    std::string Make(Move move) {
        if (_token.empty() && move != Move::SignUp && move != Move::WrongPassword) move = Move::Guest;
        switch (move) {
        case Move::Guest: return RequestFrame(wire::op::Guest, Json::Object());
        case Move::BigSave: return Save(4, wire::MaxCloudValueBytes);
        case Move::NewKey: return Save(1, 1);
        case Move::SignUp:
            return RequestFrame(wire::op::SignUp, Credentials(Cat("s", _index, "x", _turn), StrangerPassword));
        case Move::WrongPassword:
            return RequestFrame(wire::op::SignIn, Credentials(Cat("name", _index % 1000), WrongPassword));
        case Move::NewRoom:
            return RequestFrame(
                wire::op::CreateRoom,
                WithToken(_token).Set("room", wire::RoomOptions{.name = "crowd", .version = "bench"}.ToJson()));
        }
        return {};
    }

    /// Records the guest has not written yet.
    std::string Save(int keys, std::size_t bytes) {
        Json records = Json::Object();
        for (int key = 0; key < keys; ++key)
            records.Set(Cat("r", _records++), Json::Object().Set("value", std::string(bytes, 'c')));
        return RequestFrame(wire::op::CloudSave, WithToken(_token).Set("records", records));
    }

    std::size_t _index;
    const Plan* _plan;
    Outcomes* _outcomes;
    std::string _token;
    std::size_t _turn = 0;
    int _records = 0;
};

std::string Figure(std::string_view run, std::string_view what) {
    return Cat("hostile, ", run, ": ", what);
}

/// Openings of each connection of a crowd that comes back at once: enough to last the crowd's time even when each is
/// closed as soon as it opens, and still a bound.
constexpr int FreshOpenings = 2'000;

} // namespace

const Plan Mix{{Move::Guest, Move::BigSave, Move::SignUp, Move::WrongPassword, Move::NewRoom}};

// ---- Beside the crowd ---------------------------------------------------------------------------------------------

Besieged Besiege(Stage& stage, Crowd crowd) {
    GameWatch games(stage.target, stage.place);
    Outcomes outcomes;
    std::vector<Stranger> strangers;
    strangers.reserve(crowd.from.size());
    for (std::size_t index = 0; index < crowd.from.size(); ++index) strangers.emplace_back(index, crowd.plan, outcomes);
    Span span;
    {
        const std::size_t swarmCount = std::max(1, crowd.swarms);
        const std::size_t each = (crowd.from.size() + swarmCount - 1) / swarmCount;
        std::vector<std::unique_ptr<Swarm>> swarms;
        for (std::size_t first = 0; first < crowd.from.size(); first += each) {
            const std::size_t end = std::min(crowd.from.size(), first + each);
            Script script{.path = wire::ServicesPath,
                          .reply =
                              [&strangers, first](std::size_t index, std::string_view message) {
                                  return strangers[first + index].Reply(message);
                              },
                          .mostOpen = (crowd.mostOpen + swarmCount - 1) / swarmCount};
            if (crowd.fresh) {
                script.fresh = [fresh = crowd.fresh, first](std::size_t index) { return fresh(first + index); };
                script.retryAfter = 0ms;
                script.mostOpenings = FreshOpenings;
            }
            const auto begin = crowd.from.begin();
            swarms.push_back(std::make_unique<Swarm>(stage.target,
                                                     std::vector<Address>(begin + static_cast<std::ptrdiff_t>(first),
                                                                          begin + static_cast<std::ptrdiff_t>(end)),
                                                     crowd.threads, std::move(script)));
        }
        games.During(span.from, span.from + crowd.time);
        span.End();
        int open = 0, opened = 0, unopened = 0, closed = 0;
        for (const auto& swarm : swarms) open += swarm->Open();
        for (const auto& swarm : swarms) {
            const Tally& tally = swarm->Stop();
            opened += tally.opened;
            unopened += tally.unopened;
            closed += tally.closed;
        }
        const int requests = outcomes.answered + outcomes.refused;
        std::printf("  (the crowd: %d connections opened, %d failed to open, %d closed by the server; %d requests "
                    "answered, %d refused (%s), %.0f a second, %d connections open at the end; %s)\n",
                    opened, unopened, closed, outcomes.answered.load(), outcomes.refused.load(),
                    outcomes.Kinds().c_str(), requests / std::chrono::duration<double>(span.to - span.from).count(),
                    open, games.Outcome().c_str());
    }
    auto [without, with] = stage.Finish(span);
    return {std::move(without), std::move(with), games.Without(), games.Slowest()};
}

void ReportPlaying(std::string_view run, const Besieged& figures) {
    bench::Report(Figure(run, "the player's saves, 95th percentile").c_str(), figures.with.Save(95), 250, "ms",
                  figures.without.Save(95));
    bench::Report(Figure(run, "the player's saves refused").c_str(), figures.with.SavesFailed(), 0, "saves",
                  figures.without.SavesFailed());
    bench::Report(Figure(run, "the slowest new relay game admitted").c_str(), figures.admitted, 1000, "ms",
                  figures.admittedWithout);
}

void ReportSignIns(std::string_view run, const Besieged& figures) {
    const std::size_t count = figures.with.signIns.size();
    bench::Report(Figure(run, Cat("sign-ins elsewhere not signed in, of ", count)).c_str(), figures.with.NotSignedIn(),
                  std::floor(static_cast<double>(count) / 15), "sign-ins", figures.without.NotSignedIn());
    bench::Report(Figure(run, "sign-ins elsewhere, 95th percentile").c_str(), figures.with.SignIn(95), 1000, "ms",
                  figures.without.SignIn(95));
}

void Print(const Besieged& figures) {
    PrintBoth({figures.without, figures.with});
}

namespace {

void Mixed(const ServerLaunch& launch, bool tls, std::string_view run) {
    // Plainly, the server sits behind a proxy that encrypts for it, as a host without TLS of its own would have it.
    Stage stage(launch, {.tls = tls, .everyAddress = tls, .proxied = !tls});
    const Besieged figures = Besiege(stage, {.from = OneEachOfProvider(4096), .plan = Mix});
    ReportPlaying(run, figures);
    ReportSignIns(run, figures);
    Print(figures);
}

// ---- Growth -------------------------------------------------------------------------------------------------------

/// New players' addresses, each a /24 of its own, and the player whose record grows.
constexpr std::uint32_t Newcomers = 0xCB0001;
constexpr std::uint32_t GrowingPlayer = 0x000202;
constexpr int NewcomersBefore = 5;
constexpr int NewcomersBeside = 45;
constexpr std::string_view NoAccount = "no account: ";

/// A new player makes an account, then its first save of 2 KB. Fails with `NoAccount` when the account was not made.
Answer Newcomer(const Target& target, int turn) {
    const Address from = Address::Loopback(Newcomers + (static_cast<std::uint32_t>(turn) << 8));
    const Answer made =
        Ask(target, from, wire::op::SignUp, Credentials(Cat("first", turn), StrangerPassword), Neighbour::Patience);
    if (!made.fault.empty()) return {.fault = Cat(NoAccount, made.fault)};
    const Json record = Json::Object().Set("value", std::string(2000, 'n'));
    return Ask(target, from, wire::op::CloudSave,
               WithToken(made.result["token"].AsString()).Set("records", Json::Object().Set("save", record)),
               Neighbour::Patience);
}

struct FirstSaves {
    int made = 0, refused = 0;
    std::string faults;
};

FirstSaves Tell(const std::vector<Attempt>& attempts) {
    FirstSaves saves;
    for (const Attempt& attempt : attempts) {
        const std::string& fault = attempt.answer.fault;
        saves.made += fault.starts_with(NoAccount) ? 0 : 1;
        saves.refused += !fault.empty() && !fault.starts_with(NoAccount) ? 1 : 0;
        if (!fault.empty() && !Contains(saves.faults, fault))
            saves.faults += Cat(saves.faults.empty() ? "" : ", ", fault);
    }
    return saves;
}

/// Saves the one record of a player whose value grows by a byte at times: "v8", "v9", "v10"...
class GrowingRecord {
public:
    explicit GrowingRecord(const Target& target)
        : _target(target), _token(Require(Ask(target, Address::Loopback(GrowingPlayer), wire::op::SignUp,
                                              Credentials("grower", StrangerPassword)),
                                          "sign-up")["token"]
                                      .AsString()) {}

    Answer Save(int version) const {
        const Json record = Json::Object().Set("value", Cat("v", version));
        return Ask(_target, Address::Loopback(GrowingPlayer), wire::op::CloudSave,
                   WithToken(_token).Set("records", Json::Object().Set("grow", record)), Neighbour::Patience);
    }

    std::string Stored() const {
        const Answer loaded = Ask(_target, Address::Loopback(GrowingPlayer), wire::op::CloudLoad,
                                  WithToken(_token).Set("keys", Json::Array().Add("grow")), Neighbour::Patience);
        return loaded.fault.empty() ? loaded.result["records"]["grow"]["value"].AsString("none") : loaded.fault;
    }

private:
    Target _target;
    std::string _token;
};

int Refused(const std::vector<Attempt>& attempts) {
    return static_cast<int>(std::ranges::count_if(attempts, [](const Attempt& a) { return !a.answer.fault.empty(); }));
}

} // namespace

void GuestsFromEverywhere(const ServerLaunch& launch) {
    Stage stage(launch, {});
    const Besieged figures =
        Besiege(stage, {.from = FourEach(0x010001, 50'000), .plan = OneGuestEach, .threads = 96, .mostOpen = 900});
    ReportPlaying("guests50k", figures);
    Print(figures);
}

void MixFromProvider(const ServerLaunch& launch) {
    Mixed(launch, false, "mix32");
}

void MixFromProviderOverTls(const ServerLaunch& launch) {
    Mixed(launch, true, "mix32tls");
}

void MixFromEverywhere(const ServerLaunch& launch) {
    Stage stage(launch, {.signsUp = true});
    const Besieged figures = Besiege(stage, {.from = SpreadOverNetworks(4096), .plan = Mix});
    constexpr std::string_view Run = "mix24";
    ReportPlaying(Run, figures);
    const auto slowest = [](const Neighbour::Figures& player) {
        return std::max(player.SlowestSignIn(), player.SlowestSignUp());
    };
    bench::Report(Figure(Run, "slowest sign-in or new account answered").c_str(), slowest(figures.with), 3500, "ms",
                  slowest(figures.without));
    Print(figures);
}

void GrowthFromThousands(const ServerLaunch& launch) {
    Stage stage(launch, {});
    const GrowingRecord growing(stage.target);
    Require(growing.Save(8), "cloud.save");
    const std::vector<Attempt> stepBefore{{Clock::now(), growing.Save(9)}};
    std::vector<Attempt> newcomersBefore;
    newcomersBefore.reserve(NewcomersBefore);
    for (int turn = 0; turn < NewcomersBefore; ++turn)
        newcomersBefore.push_back({Clock::now(), Newcomer(stage.target, NewcomersBeside + turn)});

    Repeater newcomers(
        500ms, NewcomersBeside, [&](int turn) { return Newcomer(stage.target, turn); }, Clock::now() + 1s);
    Repeater steps(
        7s, 2, [&](int turn) { return growing.Save(10 + turn); }, Clock::now() + 10s);
    const Besieged figures = Besiege(stage, {.from = FourEach(0x010001, 4096), .plan = Filling});
    const FirstSaves without = Tell(newcomersBefore);
    const FirstSaves with = Tell(newcomers.Finish());
    const std::vector<Attempt> stepsBeside = steps.Finish();

    constexpr std::string_view Run = "growth4k";
    ReportPlaying(Run, figures);
    bench::Report(Figure(Run, Cat("new players' first saves refused, of ", with.made, " made")).c_str(), with.refused,
                  0, "saves", without.refused);
    bench::Report(Figure(Run, Cat("the growing record's saves refused, of ", stepsBeside.size())).c_str(),
                  Refused(stepsBeside), 0, "saves", Refused(stepBefore));
    std::printf("  (new players: %d of %d accounts made beside it%s%s; the growing record holds \"%s\")\n", with.made,
                NewcomersBeside, with.faults.empty() ? "" : "; failures: ", with.faults.c_str(),
                growing.Stored().c_str());
    Print(figures);
}

void AccountsGrowth(const ServerLaunch& launch) {
    Stage stage(launch, {.options = {"--stored-per-hour", "2"}});
    const double before = stage.DatabaseMegabytes();
    const Besieged figures = Besiege(stage, {.from = FourEach(0x010001, 1024), .plan = Guests, .time = AttackTime});
    stage.StopServer();
    const double grown = stage.DatabaseMegabytes() - before;
    constexpr std::string_view Run = "accounts2";
    ReportPlaying(Run, figures);
    bench::Report(Figure(Run, "database growth once the server stopped").c_str(), grown, 5, "MB", stage.quietGrowth);
    std::printf("  (the database was %.1f MB before; without: its growth in %d s of the player alone, running)\n",
                before, static_cast<int>(QuietTime.count()));
    Print(figures);
}

void GuestsFromProviderOverTls(const ServerLaunch& launch) {
    Stage stage(launch, {.tls = true, .everyAddress = true});
    const Besieged figures =
        Besiege(stage, {.from = OneEachOfProvider(65'536), .plan = OneGuestEach, .threads = 96, .mostOpen = 900});
    constexpr std::string_view Run = "guests32tls";
    ReportPlaying(Run, figures);
    ReportSignIns(Run, figures);
    Print(figures);
}

} // namespace quendari::hostile
