#pragma once

#include "base/task.hpp"

#include <vector>

namespace quendari {

/// Renders the music without holding up a frame: on a worker thread, or in the browser, which has none, a bar a frame.
TaskOf<std::vector<float>> RenderMusic();

} // namespace quendari
