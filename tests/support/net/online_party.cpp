/*
 * Plays online games by running frames: each one ticks the scheduler and the test server, then
 * pumps every device's services and updates its table. Run, Enter and PlayUntil all wait through
 * Await, so tasks, messages and decisions move on by the same steps. A device has no table until
 * it enters a room.
 */
#include "support/net/online_party.hpp"

#include "base/text.hpp"

#include <algorithm>
#include <thread>

namespace quendari {
namespace {

constexpr std::chrono::milliseconds RealFrame{1};

bool InGame(const OnlineDevice& device) {
    return device.table && !device.table->session->Closed();
}

} // namespace

OnlineDevice::OnlineDevice(std::unique_ptr<WebSockets> network, Scheduler& frames, const std::string& serverUrl)
    : scheduler(frames), sockets(std::move(network)) {
    environment.Set("QUENDARI_ONLINE_URL", serverUrl);
    Restart();
}

void OnlineDevice::Restart() {
    table.reset();
    // The services ask for the session through this callback because tables come and go, and get
    // null while there is none. It captures this device's address, so the device must not move;
    // the party's list keeps it in place. Storage and profiles survive, so the new services start
    // from what the last run left.
    services.emplace(OnlineServices::Device{*sockets, scheduler, storage, preferences, profiles, environment},
                     [this] { return table ? table->session.get() : nullptr; });
}

OnlineDevice& OnlineParty::Add(const std::string& realServer) {
    if (realServer.empty())
        return devices.emplace_back(std::make_unique<TestSockets>(server, Cat("device ", devices.size())), scheduler,
                                    "");
    // One device with a real server puts the whole party on real time, and nothing sets it back.
    _realTime = true;
    return devices.emplace_back(WebSockets::OfPlatform([] {}), scheduler, realServer);
}

OnlineDevice& OnlineParty::AddGuest(const std::string& realServer) {
    OnlineDevice& device = Add(realServer);
    if (const ErrorText error = Run(device.Account().Guest())) throw std::runtime_error(*error);
    return device;
}

void OnlineParty::Enter(OnlineDevice& device, TaskOf<OnlineRoom> entering) {
    device.table.emplace(device.Room().Enter(Run(std::move(entering)), false, "", ""));
    device.Session().Interrupted.Listen([&device] { device.services->Recovery().OnlineRecoverStart(); });
    // A closed session also ends the wait, so that a failed entry does not run into the time
    // limit.
    Await([&] { return device.Session().Seat(0).kind == LobbySeat::Host || device.Session().Closed(); });
}

void OnlineParty::StartGame() {
    OnlineDevice& host = devices.front();
    // The host enters first because the others need the code of its room.
    Enter(host, host.Rooms().Create(OnlineRoomOptions(true)));
    for (OnlineDevice& device : devices)
        if (&device != &host) Enter(device, device.Rooms().JoinByCode(host.Room().Info().code));

    HouseRules rules = HouseRules::Standard();
    rules.roundLimit = 12;
    host.Room().OnlineLockSession();
    host.table->Start(1, rules);
    Await([&] {
        return std::ranges::all_of(devices, [](const OnlineDevice& device) { return device.table->InStep(); });
    });
}

void OnlineParty::Frame(double seconds) {
    if (_realTime) std::this_thread::sleep_for(RealFrame);
    // In real time the argument is ignored and the scheduler is told 0.001 seconds a frame.
    scheduler.Tick(_realTime ? std::chrono::duration<double>(RealFrame).count() : seconds);
    server.Tick();
    for (OnlineDevice& device : devices) {
        device.services->Pump();
        if (device.table) device.table->Update(scheduler.RealClock().Now());
    }
}

void OnlineParty::Pass(double seconds) {
    const double end = scheduler.RealClock().Now() + seconds;
    while (scheduler.RealClock().Now() < end) Frame();
}

double OnlineParty::Await(const std::function<bool()>& condition, double limit) {
    const double start = scheduler.RealClock().Now();
    // The condition is tested before the first frame, so one that already holds costs no time and
    // gives 0.
    while (!condition()) {
        if (scheduler.RealClock().Now() - start > limit) throw std::runtime_error("waited in vain");
        Frame();
    }
    return scheduler.RealClock().Now() - start;
}

void OnlineParty::PlayUntil(const std::function<bool()>& condition) {
    // Each test of the condition first lets every device with a table play once, and a frame
    // follows if it does not hold yet. The default limit of Await covers the whole stretch of
    // play.
    Await([&] {
        for (OnlineDevice& device : devices)
            if (device.table) device.table->Play();
        return condition();
    });
}

bool OnlineParty::FinishesInAgreement() {
    PlayUntil([&] {
        return std::ranges::all_of(devices, [](const OnlineDevice& device) {
            return !InGame(device) || (device.table->InStep() && device.table->engine->state.phase == Phase::GameOver);
        });
    });
    std::vector<std::uint32_t> hashes;
    for (const OnlineDevice& device : devices)
        if (InGame(device)) hashes.push_back(device.table->engine->StateHash());
    // Fewer than two remaining devices give false, since one hash alone proves no agreement. The
    // size test also keeps hashes[0] from being read when the list is empty.
    return hashes.size() > 1 && std::ranges::count(hashes, hashes[0]) == std::ssize(hashes);
}

} // namespace quendari
