#pragma once

#include "core/data/money.hpp"

/// Bounds on numbers that come from a file or a peer: far beyond any real game, and far enough below the ends of their
/// types that no sum or product in the rules can overflow.
namespace quendari::Limits {

inline constexpr Money MaxMoney = 1'000'000'000'000'000;
inline constexpr int MaxCount = 100'000'000;

} // namespace quendari::Limits
