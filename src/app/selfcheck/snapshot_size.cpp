/*
 * Turns environment settings into the self-check's picture folder and screen size. The folder
 * decides first: without one there is no size, and a size text that cannot be used falls back to
 * 1920 by 1080.
 */
#include "app/selfcheck/snapshot_size.hpp"

#include "base/text.hpp"
#include "core/player/game_settings.hpp"

#include <algorithm>

namespace quendari {

std::string SnapshotFolder(const Environment& environment) {
    return Smoke(environment) ? environment.Get("QUENDARI_SNAPSHOT_DIR") : std::string();
}

std::optional<platform::WindowMetrics> SnapshotSize(const Environment& environment) {
    if (SnapshotFolder(environment).empty()) return std::nullopt;
    return ParseScreenSize(environment.Get("QUENDARI_SNAPSHOT_SIZE"), 320, 4096)
        .value_or(platform::WindowMetrics{.width = 1920, .height = 1080});
}

std::optional<platform::WindowMetrics> ParseScreenSize(std::string_view text, int smallest, int largest) {
    const auto sides = Split(text, 'x');
    if (sides.size() != 2) return std::nullopt;
    // A side that is no number counts as 0, which any positive `smallest` refuses. With bounds 320
    // and 4096, "1280x720" passes and "200x720" does not.
    const int width = ParseInt(sides[0]).value_or(0);
    const int height = ParseInt(sides[1]).value_or(0);
    if (std::min(width, height) < smallest || std::max(width, height) > largest) return std::nullopt;
    return platform::WindowMetrics{.width = width, .height = height};
}

} // namespace quendari
