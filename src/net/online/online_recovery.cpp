/*
 * Runs a timed loop while the session is suspended, up to a deadline. Each try looks for a
 * successor room by its tag, then enters it, opens one or rejoins the relay of the present room.
 * `Outage` lives in the frame of `OnlineRecover` and carries results from one try to the next,
 * which is how a client concludes that its host is gone. A wait may outlast the suspension, so
 * `Suspended` is asked again afterwards.
 */
#include "net/online/online_recovery.hpp"

#include "base/log.hpp"
#include "base/text.hpp"
#include "net/online/online_error.hpp"
#include "net/session/net_session.hpp"

#include <algorithm>

namespace quendari {
namespace {

// In seconds.
constexpr double FirstTry = 2;
constexpr double TryInterval = 4;
constexpr double RejoinInterval = 9;
// Shorter than `RejoinInterval`, so that a rejoin that brought no answer can count against the
// host before the next one restarts the wait.
constexpr double RejoinPatience = 6;
constexpr double OpenAfterQuit = 1;
constexpr double OpenAfterLoss = 12;
// After a loss, rank 0 may open at 12 seconds, rank 1 at 27 and rank 4 at 72, all within
// `OnlineRecoverSeconds`. The gaps give later players time to find an earlier one's room before
// they open their own.
constexpr double OpenAfterEachRank = 15;

constexpr int LastRank = 4;
constexpr int SearchCount = 10;
/// No build has this version, which keeps successors out of quick match.
constexpr std::string_view SuccessorVersion = "mig";

} // namespace

struct OnlineRecovery::Outage {
    double start = 0;
    int rank = 0;
    double lastRejoin = -Never;
    RejoinResult lastResult = RejoinResult::None;

    /// Only once the host is known to be gone, and those ranked before us have had their turn.
    bool MayOpen(bool hostQuit, double now) const {
        const bool hostIsDeaf = lastResult == RejoinResult::Joined && now - lastRejoin > RejoinPatience;
        const bool hostIsGone = hostQuit || lastResult == RejoinResult::Gone || hostIsDeaf;
        return hostIsGone && now >= start + (hostQuit ? OpenAfterQuit : OpenAfterLoss) + rank * OpenAfterEachRank;
    }
};

OnlineRecovery::OnlineRecovery(RoomService& service, CurrentRoom& room, Scheduler& scheduler, SessionSource session)
    : _service(service), _room(room), _clock(scheduler.RealClock()), _session(std::move(session)), _tasks(scheduler) {}

void OnlineRecovery::OnlineRecoverStart() {
    if (Suspended()) _tasks.Start(OnlineRecover());
}

NetSession* OnlineRecovery::Suspended() const {
    NetSession* session = _session();
    return _room && session && !session->Closed() && session->Suspended() ? session : nullptr;
}

Task OnlineRecovery::OnlineRecover() {
    const int rank = Suspended()->SuccessorRank();
    Outage outage{_clock.Now(), rank < 0 ? LastRank : rank};
    const double deadline = outage.start + OnlineRecoverSeconds;

    for (double nextTry = outage.start + FirstTry;;) {
        if (co_await Until([this] { return Suspended() == nullptr; }, std::min(nextTry, deadline) - _clock.Now()))
            co_return;
        if (nextTry > deadline || _clock.Now() > deadline) break;
        // Set before the `Held` test, so that a task that finds another's try running waits its 4
        // seconds and does not spin.
        nextTry = _clock.Now() + TryInterval;
        if (_trying.Held()) continue;
        const Hold trying = _trying.Take();
        try {
            co_await Try(outage);
        } catch (const std::exception& failure) {
            Log::Warning(Cat("online recover: ", failure.what()));
        }
    }
    Log::Info("online: ပြန်ချိတ်၍ မရ — လက်လျှော့");
    // Reached only straight after `Until` ran out, with no wait between, so the session is still
    // suspended and the pointer is not null.
    Suspended()->GiveUp();
}

Task OnlineRecovery::Try(Outage& outage) {
    // Players of the same game and epoch arrive at the same tag: game `abc` at epoch 2 looks for
    // `abc-3`.
    const std::string tag = Cat(Suspended()->GameId(), '-', std::int64_t{Suspended()->Epoch()} + 1);
    const std::optional<std::string> found = co_await OnlineFindSuccessor(tag);
    if (!Suspended()) co_return;

    const bool hostQuit = Suspended()->HostQuit();
    // A found room that is already ours is not entered again; its relay is rejoined below. With
    // nothing found, a host that quit is not rejoined either, and the client waits for its turn to
    // open.
    if (found ? !_room.Is(*found) : outage.MayOpen(hostQuit, _clock.Now())) {
        co_await OnlineEnterSuccessor(found, tag);
    } else if ((found || !hostQuit) && _clock.Now() - outage.lastRejoin > RejoinInterval) {
        outage.lastResult = co_await OnlineRejoinRelay(_room.Info(), _room.Link());
        outage.lastRejoin = _clock.Now();
    }
}

TaskOf<std::optional<std::string>> OnlineRecovery::OnlineFindSuccessor(std::string tag) {
    const wire::RoomFilter filter{.successorTag = tag, .count = SearchCount};
    const std::vector<wire::RoomInfo> rooms = co_await _service.Query(filter);
    const auto oldest = std::min_element(rooms.begin(), rooms.end(),
                                         [](const auto& a, const auto& b) { return a.created < b.created; });
    if (oldest == rooms.end()) co_return std::nullopt;
    co_return oldest->id;
}

Task OnlineRecovery::OnlineEnterSuccessor(std::optional<std::string> id, std::string tag) {
    Log::Info(Cat(id ? "online: joining the successor room " : "online: opening a successor room ", tag));
    wire::RoomOptions options = OnlineRoomOptions(false);
    options.version = SuccessorVersion;
    options.successorTag = tag;
    TaskOf<OnlineRoom> entering = id ? _service.JoinById(*id) : _service.Create(options);
    OnlineRoom successor = co_await std::move(entering);

    if (NetSession* session = Suspended()) {
        _room.MoveTo(std::move(successor));
        session->Resume(_room.Link());
    } else {
        _service.OnlineAbandon(successor);
    }
}

TaskOf<OnlineRecovery::RejoinResult> OnlineRecovery::OnlineRejoinRelay(wire::RoomInfo room,
                                                                       std::shared_ptr<RelayLink> link) {
    room = co_await Refreshed(room);
    const std::optional<std::string> code = OnlineRelayCode(room);
    if (!code) co_return RejoinResult::Offline;

    Log::Info("online: rejoining relay");
    wire::RelayServerData relay;
    try {
        relay = co_await _service.JoinRelay(*code);
    } catch (const OnlineError& failure) {
        // Only these two faults count as proof that the host's relay is gone. Other failures may
        // lie on our side and must not let `MayOpen` succeed.
        if (failure.Is(wire::Fault::AllocationNotFound) || failure.Is(wire::Fault::JoinCodeNotFound))
            co_return RejoinResult::Gone;
        Log::Warning(Cat("online rejoin: ", failure.what()));
        co_return RejoinResult::Offline;
    }
    // If the room moved to another link during the waits, this one no longer serves the session
    // and is left alone.
    if (!Suspended() || link != _room.Link()) co_return RejoinResult::None;

    link->RestartAsClient(relay);
    co_await NoteAllocation(room.id, relay.allocationId);
    co_return RejoinResult::Joined;
}

TaskOf<wire::RoomInfo> OnlineRecovery::Refreshed(wire::RoomInfo room) {
    try {
        room = co_await _service.Refresh(room.id);
    } catch (const std::exception& failure) {
        Log::Warning(Cat("online refresh: ", failure.what()));
    }
    co_return room;
}

// A failure is only logged: the link has restarted by now, and an exception would keep `Joined`
// from reaching the outage.
Task OnlineRecovery::NoteAllocation(std::string room, std::string allocationId) {
    try {
        co_await _service.SaveAllocationId(room, allocationId);
    } catch (const std::exception& failure) {
        Log::Warning(Cat("online allocation id: ", failure.what()));
    }
}

} // namespace quendari
