#include "net/online/online_services.hpp"

#include "base/environment.hpp"

namespace quendari {
namespace {

std::string ServerUrl(const OnlineServices::Device& device) {
    std::string url = device.environment.Get("QUENDARI_ONLINE_URL");
    while (url.ends_with('/')) url.pop_back();
    return url.empty() ? device.sockets.DefaultServer() : url;
}

} // namespace

OnlineServices::OnlineServices(const Device& device, OnlineRecovery::SessionSource session)
    : _client(device.sockets, device.scheduler.RealClock(), ServerUrl(device)),
      _account(_client, device.scheduler, device.storage, device.preferences,
               Online::ProfileName(device.environment, device.selfCheck)),
      _rooms(_account, device.sockets, device.scheduler, _client.ServerUrl(), OnlineNetworkOptions(device.environment)),
      _room(_rooms, device.scheduler), _recovery(_rooms, _room, device.scheduler, std::move(session)) {}

} // namespace quendari
