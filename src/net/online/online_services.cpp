/*
 * Builds the online objects over one client, each on those declared before it, so the order of the
 * members has to stay, and runs account operations in a task scope of its own.
 */
#include "net/online/online_services.hpp"

#include "base/environment.hpp"
#include "core/player/game_settings.hpp"

namespace quendari {
namespace {

std::string ServerUrl(const OnlineServices::Device& device) {
    std::string url = device.environment.Get("QUENDARI_ONLINE_URL");
    while (url.ends_with('/')) url.pop_back();
    // A setting of slashes alone ends up empty and selects the default too.
    return url.empty() ? device.sockets.DefaultServer() : url;
}

// Both parameters are held by value in the coroutine, so they outlast the caller; what `done`
// refers to must last as long.
Task Report(TaskOf<ErrorText> operation, std::function<void(const ErrorText&)> done) {
    done(co_await std::move(operation));
}

} // namespace

OnlineServices::OnlineServices(const Device& device, OnlineRecovery::SessionSource session)
    : _client(device.sockets, device.scheduler.RealClock(), ServerUrl(device)),
      _account(_client, device.scheduler, device.storage, device.preferences,
               Online::ProfileName(device.environment, Smoke(device.environment))),
      _cloud(_account, device.profiles, device.storage, device.preferences, device.scheduler,
             !Smoke(device.environment)),
      _rooms(_account, device.sockets, device.scheduler, _client.ServerUrl(), OnlineNetworkOptions(device.environment)),
      _room(_rooms), _recovery(_rooms, _room, device.scheduler, std::move(session)), _operations(device.scheduler) {}

void OnlineServices::Run(TaskOf<ErrorText> operation, std::function<void(const ErrorText&)> done) {
    _operations.Start(Report(std::move(operation), std::move(done)));
}

} // namespace quendari
