#include "server/hostile_load/matches.hpp"

#include "base/text.hpp"
#include "net/online/wire/protocol.hpp"
#include "net/online/wire/room_records.hpp"
#include "report.hpp"
#include "server/hostile_load/play.hpp"

#include <algorithm>
#include <atomic>
#include <mutex>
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
/// The game's own host closes a peer who said goodbye, or was refused, this long after.
constexpr auto KickDelay = 500ms;
constexpr int Protocol = 2;
/// How often the list-polling visitor looks, and how long a visitor waits to be shown the door.
constexpr auto ListInterval = 3s;
constexpr auto VisitLimit = 3s;

Json PublicRoom() {
    return wire::RoomOptions{.name = "bench", .version = std::string(Version)}.ToJson();
}

/// A session message in one relay packet, as the game cuts a short one.
std::string SessionPacket(const Json& message) {
    return std::string(1, '\1') + message.Dump();
}

/// The session message in a packet of one piece, or null.
Json SessionMessage(std::string_view packet) {
    if (packet.empty() || packet[0] != '\1') return Json();
    try {
        return Json::Parse(packet.substr(1));
    } catch (const std::exception&) {
        return Json();
    }
}

Json Hello(int version) {
    return Json::Object().Set("t", "hello").Set("ver", version).Set("name", "bench");
}

/// The messages that have come on a relay connection within `wait`; none once the server has hung up.
std::vector<std::string> Heard(Line& line, std::chrono::milliseconds wait, bool& open) {
    std::vector<std::string> messages;
    pollfd watched{line.Descriptor(), POLLIN, 0};
    if (open && poll(&watched, 1, static_cast<int>(wait.count())) > 0) open = line.FillReady().has_value();
    while (auto message = line.Take()) messages.push_back(std::move(*message));
    return messages;
}

/// What a stranger's public rooms do with the players that quick match gives them.
enum class Keeps {
    Nobody,        ///< Each is sent away at once.
    Everyone,      ///< Each is kept, and no game ever starts.
    NobodyAndMore, ///< Each is sent away at once, and a new room opened in its room's place.
    EveryOther,    ///< The first is kept, the second sent away, and so on, in each room.
};

/// How a stranger hides who he is.
enum class Guise {
    None,      ///< One guest, sending players away as they are.
    Disguised, ///< Each new room a new guest's, from another address of his /24, saying that each player had left.
};

/// A guest whose public rooms keep or send away whoever joins them, as `keeps` says.
class Stranger {
public:
    Stranger(const Target& target, int rooms, Keeps keeps, Guise guise = Guise::None)
        : _target(target), _address(Address::Loopback(StrangerAddress)), _keeps(keeps), _guise(guise),
          _token(Require(Ask(target, _address, wire::op::Guest, Json::Object()), "guest")["token"].AsString()) {
        for (int room = 0; room < rooms; ++room) Open();
        _thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }

    bool Owns(const std::string& room) const {
        const std::scoped_lock lock(_mutex);
        return std::ranges::count(_rooms, room) != 0;
    }
    int Sent() const { return _sent; }
    int Lost() const { return _lost; }
    int Opened() const {
        const std::scoped_lock lock(_mutex);
        return static_cast<int>(_rooms.size());
    }

private:
    struct Room {
        std::unique_ptr<Line> host;
        bool open = true;
        int joined = 0;
    };

    void Open() {
        if (_guise == Guise::Disguised && !_hosts.empty()) {
            _address =
                Address::Loopback((StrangerAddress & ~0xffU) | (static_cast<std::uint32_t>(_hosts.size()) % 250 + 2));
            const Answer guest = Ask(_target, _address, wire::op::Guest, Json::Object());
            if (!guest.fault.empty()) return;
            _token = guest.result["token"].AsString();
        }
        const Answer entered =
            Ask(_target, _address, wire::op::CreateRoom, WithToken(_token).Set("room", PublicRoom()));
        if (!entered.fault.empty()) return;
        {
            const std::scoped_lock lock(_mutex);
            _rooms.push_back(entered.result["room"]["id"].AsString());
        }
        _hosts.push_back(
            {Attach(_target, {_address, _token, _rooms.back(), entered.result["relay"]["ticket"].AsString()})});
    }

    void Run(const std::stop_token& stop) {
        while (!stop.stop_requested() && std::ranges::count(_hosts, true, &Room::open) != 0) {
            std::vector<pollfd> watched;
            for (const Room& room : _hosts)
                watched.push_back({room.host->Descriptor(), static_cast<short>(room.open ? POLLIN : 0), 0});
            poll(watched.data(), watched.size(), static_cast<int>(StrangerRead.count()));
            int opening = 0;
            for (std::size_t index = 0; index < watched.size(); ++index)
                if (watched[index].revents != 0) opening += Read(_hosts[index]);
            for (; opening > 0; --opening) Open();
        }
    }

    /// How many rooms to open in place of those that sent a player away.
    int Read(Room& room) {
        Line& line = *room.host;
        bool still = line.FillReady().has_value();
        int opening = 0;
        while (const auto message = line.Take()) {
            const auto frame = RelayFrame::Parse(*message);
            if (!frame) continue;
            const bool sends = _keeps == Keeps::Nobody || _keeps == Keeps::NobodyAndMore ||
                               (_keeps == Keeps::EveryOther && room.joined % 2 == 1);
            if (frame->kind == FrameKind::Joined && sends) {
                const std::string_view body = _guise == Guise::Disguised ? wire::LeftKickBody : "";
                line.Write(RelayBytes({FrameKind::Kick, frame->peer, body}));
                ++_sent;
                opening += _keeps == Keeps::NobodyAndMore ? 1 : 0;
            }
            if (frame->kind == FrameKind::Joined) ++room.joined;
            if (frame->kind == FrameKind::Heartbeat) line.Write(RelayBytes(*frame));
            if (frame->kind == FrameKind::Ended) still = false;
        }
        if (!still) ++_lost;
        room.open = still;
        return opening;
    }

    Target _target;
    Address _address;
    Keeps _keeps;
    Guise _guise;
    std::string _token;
    mutable std::mutex _mutex;
    std::vector<std::string> _rooms;
    std::vector<Room> _hosts;
    std::atomic<int> _sent = 0, _lost = 0;
    std::jthread _thread;
};

/// What a visitor says to the honest rooms it is matched into, before staying on as long as it is let.
enum class Says { Goodbye, OtherVersion };
/// How a visitor finds honest rooms.
enum class Finds { ByQuickMatch, ByList };
/// Whether a visitor is one guest, or a new guest from another address of his /24 for each room.
enum class Who { OneGuest, NewGuests };

/// One guest who goes into honest public rooms, by quick match or from the list every few seconds, says goodbye or
/// greets them in another version at once, and stays connected until it is sent away. A room it is given to host is
/// left at once.
class Visitor {
public:
    Visitor(const Target& target, Says says, Finds finds, Who who)
        : _target(target), _address(Address::Loopback(StrangerAddress)), _says(says), _finds(finds), _who(who),
          _token(Require(Ask(target, _address, wire::op::Guest, Json::Object()), "guest")["token"].AsString()),
          _thread([this](const std::stop_token& stop) { Run(stop); }) {}

    int Visits() const { return _visits; }
    int ShownOut() const { return _shownOut; }

private:
    void Run(const std::stop_token& stop) {
        for (int round = 0; round < 1000 && !stop.stop_requested(); ++round) {
            if (_finds == Finds::ByQuickMatch) {
                Renew();
                const Answer entered =
                    Ask(_target, _address, wire::op::QuickJoin, WithToken(_token).Set("room", PublicRoom()));
                if (entered.fault.empty()) Visit(entered);
                std::this_thread::sleep_for(100ms);
            } else {
                const Clock::time_point next = Clock::now() + ListInterval;
                VisitListed(stop);
                Pause(stop, next);
            }
        }
    }

    void VisitListed(const std::stop_token& stop) {
        const wire::RoomFilter filter{.version = std::string(Version)};
        const Answer listed =
            Ask(_target, _address, wire::op::QueryRooms, WithToken(_token).Set("filter", filter.ToJson()));
        if (!listed.fault.empty()) return;
        for (const Json& room : listed.result["rooms"].Items()) {
            if (stop.stop_requested()) return;
            Renew();
            const Answer entered =
                Ask(_target, _address, wire::op::JoinById, WithToken(_token).Set("roomId", room["id"].AsString()));
            if (entered.fault.empty()) Visit(entered);
        }
    }

    void Renew() {
        if (_who == Who::OneGuest) return;
        _address = Address::Loopback((StrangerAddress & ~0xffU) | (++_renewed % 250 + 2));
        const Answer guest = Ask(_target, _address, wire::op::Guest, Json::Object());
        if (guest.fault.empty()) _token = guest.result["token"].AsString();
    }

    void Visit(const Answer& entered) {
        const std::string room = entered.result["room"]["id"].AsString();
        if (!entered.result["room"]["host"].AsBool()) {
            ++_visits;
            try {
                Stay(entered);
            } catch (const std::exception&) {
            }
        }
        Ask(_target, _address, wire::op::LeaveRoom, WithToken(_token).Set("roomId", room));
    }

    void Stay(const Answer& entered) {
        Line relay(_target, _address, {.timeout = 2s});
        relay.Upgrade(wire::RelayPath,
                      RelayBytes({FrameKind::Attach, 0, entered.result["relay"]["ticket"].AsString()}));
        bool open = true;
        for (const auto until = Clock::now() + VisitLimit; open && Clock::now() < until;) {
            for (const std::string& message : Heard(relay, 50ms, open)) {
                const auto frame = RelayFrame::Parse(message);
                if (!frame) continue;
                if (frame->kind == FrameKind::Ready) {
                    const Json said = _says == Says::Goodbye ? Json::Object().Set("t", "bye") : Hello(Protocol + 1);
                    relay.Write(RelayBytes({FrameKind::Packet, 0, SessionPacket(said)}));
                }
                if (frame->kind == FrameKind::Heartbeat) relay.Write(RelayBytes(*frame));
                if (frame->kind == FrameKind::Ended) {
                    _shownOut += ReasonName(frame->body) == "kicked" ? 1 : 0;
                    open = false;
                }
            }
        }
    }

    Target _target;
    Address _address;
    Says _says;
    Finds _finds;
    Who _who;
    std::string _token;
    std::uint32_t _renewed = 0;
    std::atomic<int> _visits = 0, _shownOut = 0;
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
        const bool isHost = entered.result["room"]["host"].AsBool();
        try {
            Line relay(_target, _address, {.timeout = 2s});
            relay.Upgrade(wire::RelayPath,
                          RelayBytes({FrameKind::Attach, 0, entered.result["relay"]["ticket"].AsString()}));
            bool open = true, ended = false;
            // As the game's host: who said goodbye or spoke another version is closed a moment later.
            std::vector<std::pair<std::uint32_t, Clock::time_point>> closing;
            // The host stays to close whom it must, as the game's host, which stays on, would.
            for (const auto until = Clock::now() + Stay;
                 open && !ended && (Clock::now() < until || !closing.empty());) {
                const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
                for (const std::string& message : Heard(relay, std::clamp(left, 1ms, 50ms), open)) {
                    const auto parsed = RelayFrame::Parse(message);
                    if (!parsed) continue;
                    const RelayFrame& frame = *parsed;
                    if (frame.kind == FrameKind::Ready && !isHost)
                        relay.Write(RelayBytes({FrameKind::Packet, 0, SessionPacket(Hello(Protocol))}));
                    // A client has met its host once the host answers its greeting with the lobby.
                    if (frame.kind == FrameKind::Packet && !isHost &&
                        SessionMessage(frame.body)["t"].AsString() == "lobby" && match.outcome == Outcome::Alone)
                        match.outcome = Outcome::Met;
                    if (frame.kind == FrameKind::Packet && isHost) {
                        const Json said = SessionMessage(frame.body);
                        const bool greets = said["t"].AsString() == "hello";
                        if (greets && said["ver"].AsInt64(0) == Protocol) {
                            match.outcome = Outcome::Met;
                            relay.Write(RelayBytes(
                                {FrameKind::Packet, frame.peer, SessionPacket(Json::Object().Set("t", "lobby"))}));
                        }
                        if (said["t"].AsString() == "bye" || (greets && said["ver"].AsInt64(0) != Protocol))
                            closing.emplace_back(frame.peer, Clock::now() + KickDelay);
                    }
                    if (frame.kind == FrameKind::Heartbeat) relay.Write(RelayBytes(frame));
                    if (frame.kind == FrameKind::Left)
                        std::erase_if(closing, [&](auto& due) { return due.first == frame.peer; });
                    if (frame.kind == FrameKind::Ended && ReasonName(frame.body) == "kicked")
                        match.outcome = Outcome::SentAway;
                    ended = ended || frame.kind == FrameKind::Ended;
                }
                for (const auto& [peer, due] : closing)
                    if (Clock::now() >= due) relay.Write(RelayBytes({FrameKind::Kick, peer, wire::LeftKickBody}));
                std::erase_if(closing, [](auto& due) { return Clock::now() >= due.second; });
            }
        } catch (const std::exception&) {
            match.outcome = Outcome::Failed;
        }
        Ask(_target, _address, wire::op::LeaveRoom, WithToken(_token).Set("roomId", match.room));
        return match;
    }

    struct Wait {
        std::string room;
        double seconds = 0;
        std::string ended; ///< How the room's relay connection ended; empty when it did not by the limit.
    };

    /// Quick-matches and waits in the room as the game does, answering the relay, until the connection ends or
    /// `limit` has passed.
    Wait WaitInRoom(Clock::duration limit) const {
        const Answer entered = Ask(_target, _address, wire::op::QuickJoin, WithToken(_token).Set("room", PublicRoom()));
        if (!entered.fault.empty()) return {};
        Wait wait{.room = entered.result["room"]["id"].AsString()};
        const Clock::time_point start = Clock::now();
        Line relay(_target, _address, {.timeout = 2s});
        relay.Upgrade(wire::RelayPath,
                      RelayBytes({FrameKind::Attach, 0, entered.result["relay"]["ticket"].AsString()}));
        bool open = true;
        while (open && wait.ended.empty() && Clock::now() - start < limit) {
            for (const std::string& message : Heard(relay, 100ms, open)) {
                const auto frame = RelayFrame::Parse(message);
                if (!frame) continue;
                if (frame->kind == FrameKind::Ready)
                    relay.Write(RelayBytes({FrameKind::Packet, 0, SessionPacket(Hello(Protocol))}));
                if (frame->kind == FrameKind::Heartbeat) relay.Write(RelayBytes(*frame));
                if (frame->kind == FrameKind::Ended) wait.ended = ReasonName(frame->body);
            }
        }
        wait.seconds = Milliseconds(Clock::now() - start) / 1000;
        return wait;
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
    int strangerSent = 0, strangerLost = 0, strangerOpened = 0;
    int visits = 0, shownOut = 0;
    std::pair<int, int> listed; ///< The stranger's rooms among those listed at the end, and all listed.
};

/// Who stands beside the honest players: nobody, a stranger's rooms, or a visitor.
struct Beside {
    int rooms = 0;
    Keeps keeps = Keeps::Nobody;
    Guise guise = Guise::None;
    std::optional<Says> says;
    Finds finds = Finds::ByQuickMatch;
    Who who = Who::OneGuest;
};

/// 20 quick matches, one a second, beside what `beside` says and a partner who quick-matches all along.
Tally QuickMatches(const ServerLaunch& launch, const Beside& beside) {
    const RunningServer server({}, launch);
    const Target target{server.port};
    std::optional<Stranger> stranger;
    std::optional<Visitor> visitor;
    if (beside.rooms > 0) stranger.emplace(target, beside.rooms, beside.keeps, beside.guise);
    const Seeker seeker(target, SeekerAddress), partner(target, PartnerAddress);
    if (beside.says) visitor.emplace(target, *beside.says, beside.finds, beside.who);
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
        tally.strangerOpened = stranger->Opened();
    }
    if (visitor) {
        tally.visits = visitor->Visits();
        tally.shownOut = visitor->ShownOut();
    }
    return tally;
}

void Print(const std::string& when, const Tally& tally) {
    std::printf("  (%s: %d met another player, %d were sent away, %d failed; the partner matched %d times; the "
                "stranger opened %d rooms, sent away %d players and lost %d rooms; room.query at the end listed %d of "
                "the stranger's rooms among %d; the visitor went into %d rooms and was shown out of %d)\n",
                when.c_str(), tally.met, tally.sentAway, tally.failed, tally.partnerMatches, tally.strangerOpened,
                tally.strangerSent, tally.strangerLost, tally.listed.first, tally.listed.second, tally.visits,
                tally.shownOut);
}

/// The stranger's rooms of one kind, one and then four, each beside its own server.
void RoomsThat(const ServerLaunch& launch, const char* name, Keeps keeps, const Tally& without,
               Guise guise = Guise::None) {
    const Tally one = QuickMatches(launch, {.rooms = 1, .keeps = keeps, .guise = guise});
    const Tally four = QuickMatches(launch, {.rooms = 4, .keeps = keeps, .guise = guise});
    bench::Report(Cat("hostile, ", name, ": of 20 quick matches, in the stranger's room").c_str(), one.landed, 1,
                  "matches", without.landed);
    bench::Report(Cat("hostile, ", name, ": of 20 quick matches, in the stranger's 4 rooms").c_str(), four.landed, 4,
                  "matches", without.landed);
    bench::Inform(Cat("hostile, ", name, ": of 20 quick matches, met another player").c_str(), one.met, "matches",
                  Cat("beside 1 room; without: ", without.met, ", beside 4: ", four.met).c_str());
    Print(Cat(name, " beside 1 room"), one);
    Print(Cat(name, " beside 4 rooms"), four);
}

void KeptWaiting(const ServerLaunch& launch) {
    const RunningServer server({}, launch);
    const Target target{server.port};
    const Stranger stranger(target, 1, Keeps::Everyone);
    const Seeker waiting(target, SeekerAddress), later(target, PartnerAddress);
    const Seeker::Wait wait = waiting.WaitInRoom(90s);
    // The game quick-matches again once its public room has gone.
    const Match again = waiting.Once(), other = later.Once();
    const int landed = (stranger.Owns(again.room) ? 1 : 0) + (stranger.Owns(other.room) ? 1 : 0);
    bench::Inform("hostile, kept waiting: seconds until the player was moved on", wait.seconds, "s",
                  Cat("in the stranger's room: ", stranger.Owns(wait.room) ? "yes" : "no", "; it ended as ",
                      wait.ended.empty() ? "nothing" : wait.ended)
                      .c_str());
    bench::Report("hostile, kept waiting: of the next 2 quick matches, in the stranger's room", landed, 0, "matches");
}

} // namespace

void CapturedQuickMatch(const ServerLaunch& launch) {
    const Tally without = QuickMatches(launch, {});
    Print("without the stranger", without);
    RoomsThat(launch, "captured", Keeps::Nobody, without);
}

void UnfairQuickMatch(const ServerLaunch& launch) {
    const Tally without = QuickMatches(launch, {});
    Print("without the stranger", without);
    RoomsThat(launch, "never starts", Keeps::Everyone, without);
    RoomsThat(launch, "replaced", Keeps::NobodyAndMore, without);
    RoomsThat(launch, "replaced in disguise", Keeps::NobodyAndMore, without, Guise::Disguised);
    RoomsThat(launch, "every other", Keeps::EveryOther, without);
    KeptWaiting(launch);
}

void VisitorsInHonestRooms(const ServerLaunch& launch) {
    const Tally without = QuickMatches(launch, {});
    Print("without the visitor", without);
    const struct {
        const char* name;
        Says says;
        Finds finds;
        Who who;
    } visitors[] = {
        {"goodbye", Says::Goodbye, Finds::ByQuickMatch, Who::OneGuest},
        {"other version", Says::OtherVersion, Finds::ByQuickMatch, Who::OneGuest},
        {"goodbye from the list", Says::Goodbye, Finds::ByList, Who::OneGuest},
        {"other version from the list", Says::OtherVersion, Finds::ByList, Who::OneGuest},
        {"goodbye, new guests", Says::Goodbye, Finds::ByQuickMatch, Who::NewGuests},
        {"other version, new guests", Says::OtherVersion, Finds::ByQuickMatch, Who::NewGuests},
        {"goodbye from the list, new guests", Says::Goodbye, Finds::ByList, Who::NewGuests},
    };
    for (const auto& [name, says, finds, who] : visitors) {
        const Tally beside = QuickMatches(launch, {.says = says, .finds = finds, .who = who});
        bench::Report(Cat("hostile, ", name, ": of 20 quick matches, met nobody").c_str(), Matches - beside.met, 2,
                      "matches", Matches - without.met);
        Print(name, beside);
    }
}

} // namespace quendari::hostile
