#pragma once

#include "engine/platform/input.hpp"

#include <array>
#include <cstdint>
#include <optional>

namespace quendari::platform {

/// Gives the system's arbitrary touch identifiers the small pointer ids that PointerEvent promises.
class FingerIds {
public:
    /// None for a finger that never came down, or one too many.
    [[nodiscard]] std::optional<int> Map(std::int64_t systemId, PointerPhase phase);

private:
    static constexpr std::size_t MaxFingers = 10;

    std::array<std::optional<std::int64_t>, MaxFingers> _fingers;
};

} // namespace quendari::platform
