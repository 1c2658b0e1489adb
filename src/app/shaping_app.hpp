#pragma once

#include "engine/platform/main_loop.hpp"
#include "engine/platform/window.hpp"

namespace quendari {

/// The program behind `--shaping-test`: the Burmese text diagnostic and nothing else.
std::unique_ptr<platform::LoopClient> MakeShapingApp(std::shared_ptr<platform::Window> window);

} // namespace quendari
