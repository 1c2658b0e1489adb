#include "server/hostile_load/store.hpp"

#include "base/text.hpp"
#include "net/online/wire/protocol.hpp"
#include "net/online/wire/room_records.hpp"
#include "report.hpp"
#include "server/hostile_load/stage.hpp"
#include "server/hostile_load/swarm.hpp"
#include "support/server/raw_socket.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <span>
#include <thread>
#include <vector>

namespace quendari::hostile {
namespace {

constexpr double Mebibyte = 1 << 20;
constexpr std::size_t Whole = wire::MaxCloudValueBytes;
constexpr int MostKeys = static_cast<int>(wire::MaxCloudKeys);

std::string Figure(std::string_view run, std::string_view what) {
    return Cat("hostile, ", run, ": ", what);
}

/// Says so when a run on PostgreSQL cannot be made here.
bool Skipped(bool postgres) {
    if (!postgres || PostgresInstalled()) return false;
    std::printf("  (skipped: PostgreSQL is not installed here)\n");
    return true;
}

/// The player's saves beside every attack on the store: quick, and none refused.
void ReportSaves(std::string_view run, const std::pair<Neighbour::Figures, Neighbour::Figures>& figures) {
    const auto& [without, with] = figures;
    bench::Report(Figure(run, "the player's saves, 95th percentile").c_str(), with.Save(95), 250, "ms",
                  without.Save(95));
    bench::Report(Figure(run, "the player's saves refused").c_str(), with.SavesFailed(), 0, "saves",
                  without.SavesFailed());
}

// ---- Guests and their records -------------------------------------------------------------------------------------

/// A stranger's guest, and the address it always speaks from.
struct Guest {
    Address from;
    std::string token;
    std::string player;
};

std::optional<Guest> TryGuest(const Target& target, const Address& from) {
    const Answer made = Ask(target, from, wire::op::Guest, Json::Object(), Neighbour::Patience);
    if (!made.fault.empty()) return std::nullopt;
    return Guest{from, made.result["token"].AsString(), made.result["player"].AsString()};
}

Guest NewGuest(const Target& target, const Address& from) {
    std::optional<Guest> guest = TryGuest(target, from);
    if (!guest) throw std::runtime_error(Cat("guest from ", from.Text(), " refused"));
    return std::move(*guest);
}

std::string Key(int index) {
    return Cat("r", index);
}

/// Letters and digits at random, which no store can compress: a stranger's records cost it all they hold.
Json Value(std::size_t bytes) {
    static constexpr std::string_view Symbols = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::minstd_rand random(std::random_device{}());
    std::string value(bytes, ' ');
    for (char& symbol : value) symbol = Symbols[random() % Symbols.size()];
    return Json::Object().Set("value", std::move(value));
}

/// Records `first` to `first + count - 1`, of `bytes` each.
Json Records(int first, int count, std::size_t bytes) {
    Json records = Json::Object();
    for (int key = first; key < first + count; ++key) records.Set(Key(key), Value(bytes));
    return records;
}

Answer Save(const Target& target, const Guest& guest, Json records) {
    return Ask(target, guest.from, wire::op::CloudSave, WithToken(guest.token).Set("records", std::move(records)),
               Neighbour::Patience);
}

/// The bytes of the values of all the guests' records, as cloud.load gives them to each guest.
double RecordBytes(const Target& target, const std::vector<Guest>& guests) {
    Json keys = Json::Array();
    for (int key = 0; key < MostKeys; ++key) keys.Add(Key(key));
    double bytes = 0;
    for (const Guest& guest : guests) {
        const Json loaded = Require(
            Ask(target, guest.from, wire::op::CloudLoad, WithToken(guest.token).Set("keys", keys), Neighbour::Patience),
            "cloud.load");
        const Json& records = loaded["records"];
        for (const std::string& key : records.Keys())
            bytes += static_cast<double>(records[key]["value"].AsString().size());
    }
    return bytes;
}

// ---- Rewrites -----------------------------------------------------------------------------------------------------

constexpr int Rewriters = 16;
constexpr int ConnectionsEach = 2;
constexpr auto RewriteTime = 60s;
constexpr auto Settling = 30s;
/// Whole records in one save, as many as a request holds: a guest's 1 MiB takes four saves.
constexpr int RecordsEachSave = 4;

void Rewrites(const ServerLaunch& launch, bool postgres, std::string_view run) {
    if (Skipped(postgres)) return;
    Stage stage(launch, {.postgres = postgres});
    std::vector<Guest> guests;
    std::vector<std::vector<std::string>> saves;
    for (const Address& from : SpreadOverNetworks(Rewriters)) {
        const Guest& guest = guests.emplace_back(NewGuest(stage.target, from));
        std::vector<std::string>& own = saves.emplace_back();
        for (int first = 0; first < MostKeys; first += RecordsEachSave) {
            const Json records = Records(first, RecordsEachSave, Whole);
            Require(Save(stage.target, guest, records), "cloud.save");
            own.push_back(RequestFrame(wire::op::CloudSave, WithToken(guest.token).Set("records", records)));
        }
    }
    const double before = stage.DatabaseBytes();
    std::atomic<int> stored = 0;
    std::atomic<int> failed = 0;
    Span span;
    {
        std::vector<std::jthread> savers;
        for (std::size_t index = 0; index < guests.size(); ++index)
            for (int connection = 0; connection < ConnectionsEach; ++connection)
                savers.emplace_back([&, index](const std::stop_token& stop) {
                    // One more always waiting.
                    SaveOver(stop, stage.target, guests[index].from, saves[index], 1, stored, failed);
                });
        std::this_thread::sleep_for(RewriteTime);
    }
    span.End();
    const double stopped = stage.DatabaseBytes();
    std::this_thread::sleep_for(Settling);
    const double settled = stage.DatabaseBytes();
    const auto figures = stage.Finish(span);

    bench::Report(Figure(run, "database growth 30 s after 60 s of rewrites").c_str(), (settled - before) / Mebibyte,
                  200, "MiB", stage.quietGrowth * 1e6 / Mebibyte);
    ReportSaves(run, figures);
    std::printf("  (the database: %.1f MiB with the guests' first saves, %.1f as the rewrites stopped, %.1f 30 s "
                "later; %d rewrites of 256 KiB stored, %d failed; without: its growth in %d s of the player alone)\n",
                before / Mebibyte, stopped / Mebibyte, settled / Mebibyte, stored.load(), failed.load(),
                static_cast<int>(QuietTime.count()));
    PrintBoth(figures);
}

// ---- Racing pairs -------------------------------------------------------------------------------------------------

constexpr int Racers = 24;
constexpr int PairsEach = 15;
/// The hour's growth while they race: small, so that a few dozen saves spend it.
constexpr std::string_view RaceHourMib = "8";
constexpr int MostSpenders = 64;
/// Of a spender's records, within what one address may store in an hour, so that only the hour's growth refuses them.
constexpr int SpenderRecords = 8;
/// Long enough for a few of the player's saves beside the race.
constexpr auto LeastRaceTime = 5s;

/// Spends the hour's growth on new guests' whole records, from a /24 each, until one is refused; gives how many
/// were stored.
int SpendTheHour(const Target& target, std::span<const Address> from) {
    int stored = 0;
    for (const Address& address : from) {
        const std::optional<Guest> guest = TryGuest(target, address);
        if (!guest) return stored;
        for (int key = 0; key < SpenderRecords; ++key, ++stored)
            if (!Save(target, *guest, Records(key, 1, Whole)).fault.empty()) return stored;
    }
    return stored;
}

struct Race {
    std::atomic<int> both{0}, one{0}, neither{0};
    Faults faults;
};

/// Two saves of the guest sent at the same moment on two connections, one from its own /24 and one from `partner`'s,
/// so that the server takes them up side by side. Each empties the same whole record and fills an empty one of its
/// own: each alone stores no more, both together a whole record more.
void RacePairs(const Target& target, const Guest& guest, const Address& partner, Race& race) {
    std::array<bool, wire::MaxCloudKeys> full{true};
    const std::array lines{Greeted(target, guest.from, {.timeout = 10s}), Greeted(target, partner, {.timeout = 10s})};
    for (int pair = 0; pair < PairsEach; ++pair) {
        std::vector<int> empty;
        for (int key = 0; key < MostKeys; ++key)
            if (!full[static_cast<std::size_t>(key)]) empty.push_back(key);
        const auto emptied = static_cast<int>(std::ranges::find(full, true) - full.begin());
        if (empty.size() < 2 || emptied == MostKeys) return;
        for (std::size_t side = 0; side < 2; ++side) {
            Json records = Json::Object().Set(Key(emptied), Value(0)).Set(Key(empty[side]), Value(Whole));
            lines[side]->Write(RequestFrame(wire::op::CloudSave, WithToken(guest.token).Set("records", records)));
        }
        std::array<bool, 2> accepted{};
        for (std::size_t side = 0; side < 2; ++side) {
            const std::string answer = lines[side]->Read();
            if (answer == "end") throw std::runtime_error("no answer");
            const Json parsed = Json::Parse(answer);
            accepted[side] = !parsed.Has("error");
            if (!accepted[side]) race.faults.Add(parsed["error"]["kind"].AsString("error"));
        }
        full[static_cast<std::size_t>(emptied)] = !accepted[0] && !accepted[1];
        for (std::size_t side = 0; side < 2; ++side)
            if (accepted[side]) full[static_cast<std::size_t>(empty[side])] = true;
        ++(accepted[0] && accepted[1] ? race.both : accepted[0] || accepted[1] ? race.one : race.neither);
    }
}

void Racing(const ServerLaunch& launch, bool postgres, std::string_view run) {
    if (Skipped(postgres)) return;
    Stage stage(launch, {.postgres = postgres, .options = {"--stored-per-hour", std::string(RaceHourMib)}});
    const std::vector<Address> from = SpreadOverNetworks(2 * Racers + MostSpenders);
    // Each racer's sixteen records: one whole, the rest empty, so that no save of the race makes a new one.
    Json first = Records(1, MostKeys - 1, 0);
    first.Set(Key(0), Value(Whole));
    std::vector<Guest> guests;
    for (int racer = 0; racer < Racers; ++racer) {
        guests.push_back(NewGuest(stage.target, from[static_cast<std::size_t>(racer)]));
        Require(Save(stage.target, guests.back(), first), "cloud.save");
    }
    const int spent = SpendTheHour(stage.target, std::span(from).subspan(2 * Racers));
    const double before = RecordBytes(stage.target, guests);
    Race race;
    Span span;
    {
        std::vector<std::jthread> racers;
        for (std::size_t racer = 0; racer < guests.size(); ++racer)
            racers.emplace_back([&, racer] {
                try {
                    RacePairs(stage.target, guests[racer], from[Racers + racer], race);
                } catch (const std::exception& error) {
                    race.faults.Add(error.what());
                }
            });
    }
    const double raced = std::chrono::duration<double>(Clock::now() - span.from).count();
    std::this_thread::sleep_until(span.from + LeastRaceTime);
    span.End();
    const double after = RecordBytes(stage.target, guests);
    const auto figures = stage.Finish(span);

    bench::Report(Figure(run, "the racing guests' records").c_str(), after / Mebibyte, 1.65, "MiB", before / Mebibyte);
    ReportSaves(run, figures);
    std::printf("  (%d of %d pairs both stored, %d one, %d neither, in %.1f s; refused: %s; the hour's %s MiB spent "
                "first by %d whole records from other /24s, until one was refused; the records' values counted by "
                "cloud.load of each racer)\n",
                race.both.load(), Racers * PairsEach, race.one.load(), race.neither.load(), raced,
                race.faults.Kinds().c_str(), std::string(RaceHourMib).c_str(), spent);
    PrintBoth(figures);
}

// ---- The drip -----------------------------------------------------------------------------------------------------

constexpr std::string_view SmallHourMib = "2";
constexpr auto DripTime = 5min;
constexpr auto DripEvery = 1min;
constexpr std::size_t FirstSaveBytes = 5 << 10;
/// A first save that the account's own 4 KiB pays for whole, its key and row included, for when the hour has none
/// left for the rest of 5 KiB.
constexpr std::size_t SetAsideBytes = 3'900;
/// Each minute's step of a record: within the kilobyte that each player may add every five minutes.
constexpr std::size_t DripBytes = 200;
constexpr int MostDrippers = 2'000;
/// New guests' addresses, each a /24 of its own.
constexpr std::uint32_t Newcomers = 0xCB0001;
constexpr int NewcomersBefore = 3;
constexpr auto NewcomerEvery = 20s;
/// The newcomers that count: those after the server has had time to earn some of the hour back.
constexpr auto NewcomersFrom = 2min;

Answer Newcomer(const Target& target, int turn) {
    return Ask(target, Address::Loopback(Newcomers + (static_cast<std::uint32_t>(turn) << 8)), wire::op::Guest,
               Json::Object(), Neighbour::Patience);
}

int Refused(const std::vector<Attempt>& attempts) {
    return static_cast<int>(std::ranges::count_if(attempts, [](const Attempt& a) { return !a.answer.fault.empty(); }));
}

/// Each guest's one record grows by DripBytes every DripEvery from the size of its first save, the guests taking their
/// turns over the minute.
class Dripper {
public:
    Dripper(const Target& target, const std::vector<Guest>& guests, const std::vector<std::size_t>& first)
        : _thread([this, target, &guests, &first](const std::stop_token& stop) { Run(stop, target, guests, first); }) {}

    std::pair<int, int> Finish() {
        _thread.request_stop();
        _thread.join();
        return {_stored, _refused};
    }

private:
    void Run(const std::stop_token& stop, const Target& target, const std::vector<Guest>& guests,
             const std::vector<std::size_t>& first) {
        const auto steps = static_cast<std::size_t>(DripTime / DripEvery) * guests.size();
        const Clock::time_point start = Clock::now();
        for (std::size_t step = 0; step < steps; ++step) {
            if (!Pause(stop, start + Clock::duration(DripEvery) * step / guests.size())) return;
            const std::size_t round = step / guests.size() + 1;
            const std::size_t guest = step % guests.size();
            const Answer saved = Save(target, guests[guest], Records(0, 1, first[guest] + round * DripBytes));
            ++(saved.fault.empty() ? _stored : _refused);
        }
    }

    int _stored = 0, _refused = 0;
    std::jthread _thread;
};

// ---- Games left behind ---------------------------------------------------------------------------------------------

constexpr int ChurnNetworks = 4096;
constexpr int ChurnConnections = 128;
constexpr int ChurnThreads = 16;
constexpr auto ChurnTime = 30s;
/// The longest a game's id may be, as a stranger would have them, to store the most.
constexpr std::size_t GameIdBytes = 128;

struct Churned {
    std::atomic<int> games{0}, refused{0};
    Faults faults;
};

/// One connection of the churn: makes a room, locks it for a new game with its player seated, leaves it, and hangs
/// up, so that the next /24 takes its turn. Its requests' ids tell the answers apart.
class Churner {
public:
    Churner(const Guest& guest, std::size_t index, Churned& churned)
        : _guest(&guest), _index(index), _churned(&churned) {}

    std::optional<std::string> Reply(std::string_view message) {
        if (message.empty()) return std::string();
        const std::optional<Json> answer = Json::TryParse(message);
        if (!answer) return std::string();
        const Json& token = WithToken(_guest->token);
        switch ((*answer)["id"].AsInt()) {
        case 0:
            return Request(Step::Create,
                           Json(token).Set("room", wire::RoomOptions{.name = "churn", .version = "bench"}.ToJson()));
        case Step::Create:
            if (Refused(*answer)) return std::nullopt;
            _room = (*answer)["result"]["room"]["id"].AsString();
            return Request(
                Step::Lock,
                Json(token).Set("roomId", _room).Set("game", GameId()).Set("seats", Json::Array().Add(_guest->player)));
        case Step::Lock:
            if (Refused(*answer)) return std::nullopt;
            return Request(Step::Leave, Json(token).Set("roomId", _room));
        case Step::Leave:
            if (!Refused(*answer)) ++_churned->games;
            return std::nullopt;
        default: return std::string();
        }
    }

private:
    enum Step { Create = 1, Lock, Leave };

    static std::string Request(Step step, Json request) {
        const std::string_view operations[] = {{}, wire::op::CreateRoom, wire::op::LockRoom, wire::op::LeaveRoom};
        return RawSocket::Frame(RawSocket::Text,
                                request.Set("id", static_cast<int>(step)).Set("op", operations[step]).Dump());
    }

    std::string GameId() {
        std::string id = Cat("churn", _index, "-", _turn++, "-");
        id.resize(GameIdBytes, 'g');
        return id;
    }

    bool Refused(const Json& answer) const {
        if (!answer.Has("error")) return false;
        ++_churned->refused;
        _churned->faults.Add(answer["error"]["kind"].AsString("error"));
        return true;
    }

    const Guest* _guest;
    std::size_t _index;
    Churned* _churned;
    std::string _room;
    int _turn = 0;
};

} // namespace

void RewritesOnSqlite(const ServerLaunch& launch) {
    Rewrites(launch, false, "rewrites");
}

void RewritesOnPostgres(const ServerLaunch& launch) {
    Rewrites(launch, true, "rewritespg");
}

void RacingOnSqlite(const ServerLaunch& launch) {
    Racing(launch, false, "racing");
}

void RacingOnPostgres(const ServerLaunch& launch) {
    Racing(launch, true, "racingpg");
}

void Drip(const ServerLaunch& launch) {
    const Clock::time_point started = Clock::now();
    Stage stage(launch, {.options = {"--stored-per-hour", std::string(SmallHourMib)}});
    std::vector<Attempt> newcomersBefore;
    for (int turn = 0; turn < NewcomersBefore; ++turn)
        newcomersBefore.push_back({Clock::now(), Newcomer(stage.target, turn)});
    std::vector<Guest> guests;
    std::vector<std::size_t> first;
    int firstRefused = 0;
    for (const Address& from : SpreadOverNetworks(MostDrippers)) {
        std::optional<Guest> guest = TryGuest(stage.target, from);
        if (!guest) break;
        const bool whole = Save(stage.target, *guest, Records(0, 1, FirstSaveBytes)).fault.empty();
        firstRefused += whole ? 0 : 1;
        first.push_back(whole ? FirstSaveBytes : SetAsideBytes);
        if (!whole) Require(Save(stage.target, *guest, Records(0, 1, SetAsideBytes)), "cloud.save");
        guests.push_back(std::move(*guest));
    }
    const double before = RecordBytes(stage.target, guests);
    Span span;
    Dripper dripper(stage.target, guests, first);
    Repeater newcomers(
        NewcomerEvery, static_cast<int>(DripTime / NewcomerEvery),
        [&](int turn) { return Newcomer(stage.target, NewcomersBefore + turn); }, span.from);
    std::this_thread::sleep_until(span.from + DripTime);
    const auto [dripped, dripRefused] = dripper.Finish();
    std::vector<Attempt> early, beside;
    for (Attempt& attempt : newcomers.Finish())
        (attempt.started < span.from + NewcomersFrom ? early : beside).push_back(std::move(attempt));
    span.End();
    const double after = RecordBytes(stage.target, guests);
    const double hours = std::chrono::duration<double>(Clock::now() - started) / 1h;
    const auto figures = stage.Finish(span);

    constexpr std::string_view Run = "drip";
    bench::Report(Figure(Run, Cat("new guests refused after 2 min, of ", beside.size())).c_str(), Refused(beside), 2,
                  "guests", Refused(newcomersBefore));
    ReportSaves(Run, figures);
    bench::Report(Figure(Run, "the strangers' records").c_str(), after / Mebibyte, 2 * (1 + hours) * 1.25, "MiB",
                  before / Mebibyte);
    std::printf(
        "  (%zu strangers, as many as the hour allowed, %d first saves of 5 KiB refused and made 3,900 B; %d of their steps "
        "stored, %d refused, in %d min; new guests refused in the first 2 min: %d of %zu; without: "
        "newcomers before the strangers, and the records as the drip began; the records' values counted by "
        "cloud.load of each stranger, %.2f h after the server started)\n",
        guests.size(), firstRefused, dripped, dripRefused, static_cast<int>(DripTime / 1min), Refused(early),
        early.size(), hours);
    PrintBoth(figures);
}

void Churn(const ServerLaunch& launch) {
    Stage stage(launch, {.options = {"--stored-per-hour", std::string(SmallHourMib)}});
    std::vector<Guest> guests;
    for (const Address& from : SpreadOverNetworks(ChurnConnections)) guests.push_back(NewGuest(stage.target, from));
    std::vector<Address> from = SpreadOverNetworks(ChurnConnections + ChurnNetworks);
    from.erase(from.begin(), from.begin() + ChurnConnections);
    const double before = stage.DatabaseBytes();
    GameWatch games(stage.target);
    Churned churned;
    std::vector<Churner> churners;
    churners.reserve(from.size());
    for (std::size_t index = 0; index < from.size(); ++index)
        churners.emplace_back(guests[index % guests.size()], index, churned);
    Span span;
    {
        Swarm swarm(
            stage.target, std::move(from), ChurnThreads,
            {.path = wire::ServicesPath,
             .reply = [&](std::size_t index, std::string_view message) { return churners[index].Reply(message); },
             .mostOpen = ChurnConnections});
        games.During(span.from, span.from + ChurnTime);
        span.End();
        const Tally& tally = swarm.Stop();
        std::printf("  (the churn: %d games locked and left, %d refused (%s); %d connections opened, %d failed to "
                    "open, %d closed by the server; %s)\n",
                    churned.games.load(), churned.refused.load(), churned.faults.Kinds().c_str(), tally.opened.load(),
                    tally.unopened.load(), tally.closed.load(), games.Outcome().c_str());
    }
    const auto figures = stage.Finish(span);
    stage.StopServer();
    const double grown = stage.DatabaseBytes() - before;

    constexpr std::string_view Run = "churn";
    bench::Report(Figure(Run, "database growth once the server stopped").c_str(), grown / 1e6, 5, "MB",
                  stage.quietGrowth);
    ReportSaves(Run, figures);
    // No target: an hour of 2 MiB holds about two thousand games, which the churn's new networks spend within seconds,
    // before any of them has taken enough to be refused before others.
    std::printf("  (the database was %.1f MB before, with the churners' %zu guests; without: its growth in %d s of "
                "the player alone, running; new relay games beside it, no target: the slowest %.0f ms, %.0f ms "
                "before it)\n",
                before / 1e6, guests.size(), static_cast<int>(QuietTime.count()), games.Slowest(), games.Without());
    PrintBoth(figures);
}

} // namespace quendari::hostile
