#pragma once

#include <cstdint>

namespace quendari {

/// A count of the board's own currency units.
using Money = std::int64_t;

} // namespace quendari
