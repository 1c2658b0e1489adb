#pragma once

#include "engine/platform/window.hpp"

#include <optional>

namespace quendari {

class Environment;

/// Where a self-check run writes its pictures; empty when it takes none.
std::string SnapshotFolder(const Environment& environment);

/// The screen that those pictures show; none when none are taken.
std::optional<platform::WindowMetrics> SnapshotSize(const Environment& environment);

/// From "1280x720"; none unless both sides lie within the bounds.
std::optional<platform::WindowMetrics> ParseScreenSize(std::string_view text, int smallest, int largest);

} // namespace quendari
