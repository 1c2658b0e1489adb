#pragma once

#include "base/environment.hpp"
#include "base/preferences.hpp"
#include "base/storage.hpp"
#include "core/player/profile_store.hpp"
#include "net/online/online_services.hpp"
#include "support/net/net_device.hpp"
#include "support/net/test_sockets.hpp"

#include <list>

namespace quendari {

/// One player's device, without a screen.
struct OnlineDevice {
    OnlineDevice(std::unique_ptr<WebSockets> network, Scheduler& scheduler, const std::string& serverUrl);

    /// Ends the run and starts another on the same files.
    void Restart();
    TestSockets& Line() const { return dynamic_cast<TestSockets&>(*sockets); }
    Online& Account() { return services->Account(); }
    RoomService& Rooms() { return services->Rooms(); }
    CurrentRoom& Room() { return services->Room(); }
    NetSession& Session() { return *table->session; }

    Scheduler& scheduler;
    std::unique_ptr<WebSockets> sockets;
    MemoryStorage storage;
    Preferences preferences{storage};
    Environment environment;
    ProfileStore profiles{storage, environment};
    std::optional<OnlineServices> services;
    std::optional<NetDevice> table;
};

/// Devices that play online, frame by frame: against the server's logic on a fake clock or, given a server's address,
/// over real sockets in real time.
class OnlineParty {
public:
    OnlineDevice& Add(const std::string& realServer = {});
    OnlineDevice& AddGuest(const std::string& realServer = {});
    void Enter(OnlineDevice& device, TaskOf<OnlineRoom> entering);
    /// The first device hosts, the others join by code, and a short game begins.
    void StartGame();

    /// `seconds` is the length of a frame on the fake clock.
    void Frame(double seconds = 0.1);
    void Pass(double seconds);
    /// Gives the seconds that it took; throws when `limit` passes first.
    double Await(const std::function<bool()>& condition, double limit = 200);
    void PlayUntil(const std::function<bool()>& condition);
    /// Plays on, and tells whether every device that is still in the game ends with the same state.
    bool FinishesInAgreement();

    /// Runs frames until the task ends, and gives what it gives or throws what it throws.
    template <class T>
    T Run(TaskOf<T> task) {
        std::optional<T> result;
        std::exception_ptr failure;
        TaskScope scope(scheduler);
        scope.Start(Keep(std::move(task), result, failure));
        Await([&] { return !scope.Busy(); });
        if (failure) std::rethrow_exception(failure);
        return std::move(*result);
    }

    OnlineDevice& operator[](int index) { return *std::next(devices.begin(), index); }

    Scheduler scheduler;
    TestServer server{scheduler.RealClock()};
    std::list<OnlineDevice> devices;

private:
    template <class T>
    static Task Keep(TaskOf<T> task, std::optional<T>& result, std::exception_ptr& failure) {
        try {
            result.emplace(co_await std::move(task));
        } catch (...) {
            failure = std::current_exception();
        }
    }

    bool _realTime = false;
};

} // namespace quendari
