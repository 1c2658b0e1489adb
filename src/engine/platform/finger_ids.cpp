/*
 * Keeps the fingers that are down in a fixed table and derives each pointer id from the slot's
 * index.
 */
#include "engine/platform/finger_ids.hpp"

#include <algorithm>

namespace quendari::platform {

std::optional<int> FingerIds::Map(std::int64_t systemId, PointerPhase phase) {
    auto slot = std::find(_fingers.begin(), _fingers.end(), systemId);
    if (slot == _fingers.end() && phase == PointerPhase::Down) {
        slot = std::find(_fingers.begin(), _fingers.end(), std::nullopt);
    }
    if (slot == _fingers.end()) {
        return std::nullopt;
    }
    const bool lifted = phase == PointerPhase::Up || phase == PointerPhase::Cancel;
    *slot = lifted ? std::nullopt : std::optional(systemId);
    // The first slot gives id 1. A lifted finger still gets its id here, though its slot is
    // already free.
    return MousePointerId + 1 + static_cast<int>(slot - _fingers.begin());
}

} // namespace quendari::platform
