#include "server/hostile_load/matches.hpp"

#include "base/text.hpp"
#include "net/online/wire/protocol.hpp"
#include "net/online/wire/room_records.hpp"
#include "report.hpp"
#include "server/hostile_load/play.hpp"

#include <algorithm>
#include <atomic>
#include <poll.h>

namespace quendari::hostile {
namespace {

using wire::FrameKind;
using wire::RelayFrame;

/// 127.0.40.1 for the stranger, 127.0.41.x for the honest players.
constexpr std::uint32_t StrangerAddress = 0x002801;
constexpr std::uint32_t SeekerAddress = 0x002901;
constexpr std::uint32_t PartnerAddress = 0x002902;
constexpr std::string_view Version = "match";
constexpr int Matches = 20;
constexpr auto MatchInterval = 1s;
/// How long a player stays in the room it was given, waiting for another player or playing with the one it met.
constexpr auto Stay = 700ms;
/// The partner quick-matches again once it has left, but no sooner than this after its last try.
constexpr auto PartnerInterval = 500ms;
constexpr int MostPartnerMatches = 100;
constexpr auto StrangerRead = 50ms;

Json PublicRoom() {
    return wire::RoomOptions{.name = "bench", .version = std::string(Version)}.ToJson();
}

/// The messages that have come on a relay connection within `wait`; none once the server has hung up.
std::vector<std::string> Heard(Line& line, std::chrono::milliseconds wait, bool& open) {
    std::vector<std::string> messages;
    pollfd watched{line.Descriptor(), POLLIN, 0};
    if (open && poll(&watched, 1, static_cast<int>(wait.count())) > 0) open = line.FillReady().has_value();
    while (auto message = line.Take()) messages.push_back(std::move(*message));
    return messages;
}

/// A guest whose public rooms send away whoever joins them, at once.
class Stranger {
public:
    Stranger(const Target& target, int rooms) {
        const Address address = Address::Loopback(StrangerAddress);
        const std::string token =
            Require(Ask(target, address, wire::op::Guest, Json::Object()), "guest")["token"].AsString();
        for (int room = 0; room < rooms; ++room) {
            const Json entered = Require(
                Ask(target, address, wire::op::CreateRoom, WithToken(token).Set("room", PublicRoom())), "room.create");
            _rooms.push_back(entered["room"]["id"].AsString());
            _hosts.push_back(Attach(target, {address, token, _rooms.back(), entered["relay"]["ticket"].AsString()}));
        }
        _thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }

    bool Owns(const std::string& room) const { return std::ranges::count(_rooms, room) != 0; }
    int Sent() const { return _sent; }
    int Lost() const { return _lost; }

private:
    void Run(const std::stop_token& stop) {
        std::vector<bool> open(_hosts.size(), true);
        while (!stop.stop_requested() && std::ranges::count(open, true) != 0) {
            std::vector<pollfd> watched;
            for (std::size_t host = 0; host < _hosts.size(); ++host)
                watched.push_back({_hosts[host]->Descriptor(), static_cast<short>(open[host] ? POLLIN : 0), 0});
            poll(watched.data(), watched.size(), static_cast<int>(StrangerRead.count()));
            for (std::size_t host = 0; host < _hosts.size(); ++host) {
                if (watched[host].revents == 0) continue;
                Line& line = *_hosts[host];
                bool still = line.FillReady().has_value();
                while (const auto message = line.Take()) {
                    const auto frame = RelayFrame::Parse(*message);
                    if (!frame) continue;
                    if (frame->kind == FrameKind::Joined) {
                        line.Write(RelayBytes({FrameKind::Kick, frame->peer}));
                        ++_sent;
                    }
                    if (frame->kind == FrameKind::Heartbeat) line.Write(RelayBytes(*frame));
                    if (frame->kind == FrameKind::Ended) still = false;
                }
                if (!still) ++_lost;
                open[host] = still;
            }
        }
    }

    std::vector<std::string> _rooms;
    std::vector<std::unique_ptr<Line>> _hosts;
    std::atomic<int> _sent = 0, _lost = 0;
    std::jthread _thread;
};

enum class Outcome { Met, Alone, SentAway, Failed };

struct Match {
    std::string room;
    Outcome outcome = Outcome::Failed;
};

/// A guest who quick-matches as the game does: attached to the relay of the room it was given, it stays a while,
/// waiting for another player or playing with the one it met, and leaves; or goes at once when it is sent away.
class Seeker {
public:
    Seeker(const Target& target, std::uint32_t address)
        : _target(target), _address(Address::Loopback(address)),
          _token(Require(Ask(target, _address, wire::op::Guest, Json::Object()), "guest")["token"].AsString()) {}

    Match Once() const {
        const Answer entered = Ask(_target, _address, wire::op::QuickJoin, WithToken(_token).Set("room", PublicRoom()));
        if (!entered.fault.empty()) return {};
        Match match{entered.result["room"]["id"].AsString(), Outcome::Alone};
        const bool isHost = entered.result["room"]["isHost"].AsBool();
        try {
            Line relay(_target, _address, {.timeout = 2s});
            relay.Upgrade(wire::RelayPath,
                          RelayBytes({FrameKind::Attach, 0, entered.result["relay"]["ticket"].AsString()}));
            bool ready = false, open = true, ended = false;
            for (const auto until = Clock::now() + Stay; open && !ended && Clock::now() < until;) {
                const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
                for (const std::string& message : Heard(relay, std::max(left, 1ms), open)) {
                    const auto parsed = RelayFrame::Parse(message);
                    if (!parsed) continue;
                    const RelayFrame& frame = *parsed;
                    if (frame.kind == FrameKind::Ready) ready = true;
                    if (frame.kind == FrameKind::Joined) match.outcome = Outcome::Met;
                    if (frame.kind == FrameKind::Heartbeat) relay.Write(RelayBytes(frame));
                    if (frame.kind == FrameKind::Ended && ReasonName(frame.body) == "kicked")
                        match.outcome = Outcome::SentAway;
                    ended = ended || frame.kind == FrameKind::Ended;
                }
            }
            // A client is ready once its room's host is there, and has met that host unless sent away.
            if (!isHost && ready && match.outcome == Outcome::Alone) match.outcome = Outcome::Met;
        } catch (const std::exception&) {
            match.outcome = Outcome::Failed;
        }
        Ask(_target, _address, wire::op::LeaveRoom, WithToken(_token).Set("roomId", match.room));
        return match;
    }

    /// How many of the rooms that room.query shows this player pass `test`, and how many in all.
    template <class Test>
    std::pair<int, int> Listed(Test test) const {
        const wire::RoomFilter filter{.version = std::string(Version)};
        const Json rooms =
            Require(Ask(_target, _address, wire::op::QueryRooms, WithToken(_token).Set("filter", filter.ToJson())),
                    "room.query")["rooms"];
        int passed = 0;
        for (const Json& room : rooms.Items()) passed += test(room["id"].AsString()) ? 1 : 0;
        return {passed, static_cast<int>(rooms.Items().size())};
    }

private:
    Target _target;
    Address _address;
    std::string _token;
};

struct Tally {
    int landed = 0; ///< In the stranger's rooms.
    int met = 0, sentAway = 0, failed = 0;
    int partnerMatches = 0;
    int strangerSent = 0, strangerLost = 0;
    std::pair<int, int> listed; ///< The stranger's rooms among those listed at the end, and all listed.
};

/// 20 quick matches, one a second, beside `rooms` rooms of the stranger's and a partner who quick-matches all along.
Tally QuickMatches(const ServerLaunch& launch, int rooms) {
    const RunningServer server({}, launch);
    const Target target{server.port};
    std::optional<Stranger> stranger;
    if (rooms > 0) stranger.emplace(target, rooms);
    const Seeker seeker(target, SeekerAddress), partner(target, PartnerAddress);
    std::atomic<int> partnerMatches = 0;
    Tally tally;
    {
        const std::jthread partnering([&](const std::stop_token& stop) {
            Clock::time_point next = Clock::now();
            for (int match = 0; match < MostPartnerMatches && Pause(stop, next); ++match, ++partnerMatches) {
                next = Clock::now() + PartnerInterval;
                partner.Once();
            }
        });
        const Clock::time_point start = Clock::now();
        for (int match = 0; match < Matches; ++match) {
            std::this_thread::sleep_until(start + match * MatchInterval);
            const Match made = seeker.Once();
            tally.landed += stranger && stranger->Owns(made.room) ? 1 : 0;
            tally.met += made.outcome == Outcome::Met ? 1 : 0;
            tally.sentAway += made.outcome == Outcome::SentAway ? 1 : 0;
            tally.failed += made.outcome == Outcome::Failed ? 1 : 0;
        }
    }
    tally.partnerMatches = partnerMatches;
    tally.listed = seeker.Listed([&](const std::string& room) { return stranger && stranger->Owns(room); });
    if (stranger) {
        tally.strangerSent = stranger->Sent();
        tally.strangerLost = stranger->Lost();
    }
    return tally;
}

void Print(const char* when, const Tally& tally) {
    std::printf("  (%s: %d met another player, %d were sent away, %d failed; the partner matched %d times; the "
                "stranger sent away %d players and lost %d rooms; room.query at the end listed %d of the stranger's "
                "rooms among %d)\n",
                when, tally.met, tally.sentAway, tally.failed, tally.partnerMatches, tally.strangerSent,
                tally.strangerLost, tally.listed.first, tally.listed.second);
}

} // namespace

void CapturedQuickMatch(const ServerLaunch& launch) {
    const Tally without = QuickMatches(launch, 0);
    const Tally one = QuickMatches(launch, 1);
    const Tally four = QuickMatches(launch, 4);
    bench::Report("hostile, captured: of 20 quick matches, in the stranger's room", one.landed, 1, "matches",
                  without.landed);
    bench::Report("hostile, captured: of 20 quick matches, in the stranger's 4 rooms", four.landed, 4, "matches",
                  without.landed);
    bench::Inform("hostile, captured: of 20 quick matches, met another player", one.met, "matches",
                  Cat("beside 1 room; without: ", without.met, ", beside 4: ", four.met).c_str());
    Print("without the stranger", without);
    Print("beside 1 room", one);
    Print("beside 4 rooms", four);
}

} // namespace quendari::hostile
