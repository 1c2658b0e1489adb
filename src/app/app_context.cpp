/*
 * Wires the services that outlive a controller to the host's parts and to one another.
 */
#include "app/app_context.hpp"

namespace quendari {

// Storage is kept by reference, so the host must hold its pointer for as long as this lives.
// Storage, speakers and sockets must not be null.
AppContext::AppContext(const AppHost& host, const platform::WindowMetrics& metrics)
    : environment(host.environment), device(host.device), window(metrics), storage(*host.storage), preferences(storage),
      audio(*host.speakers, scheduler), feedbackSettings(audio, haptics, preferences),
      screen(metrics.width, metrics.height, host.window.get()), net(host.lan),
      online({*host.sockets, scheduler, storage, preferences, profiles, environment},
             [this] { return net.Session(); }) {}

} // namespace quendari
