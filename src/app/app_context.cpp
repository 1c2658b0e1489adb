#include "app/app_context.hpp"

namespace quendari {

AppContext::AppContext(Environment variables, Storage& files, platform::Device machine,
                       const platform::WindowMetrics& metrics, platform::Keyboard* keyboard)
    : environment(std::move(variables)), device(machine), window(metrics), storage(files), preferences(files),
      screen(metrics.width, metrics.height, keyboard) {}

} // namespace quendari
