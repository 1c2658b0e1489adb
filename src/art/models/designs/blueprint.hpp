#pragma once

#include "art/models/landmark_kit.hpp"

#include <span>
#include <string_view>

namespace quendari::Landmarks {

/// How the model of one square is put together. A routine keeps no state and uses no randomness.
struct Blueprint {
    std::string_view key;
    void (*place)(Kit&);
};

std::span<const Blueprint> SpecialSquares();
std::span<const Blueprint> CitiesOfToday();
std::span<const Blueprint> RoyalCapitals();
std::span<const Blueprint> HeritageSquares();

} // namespace quendari::Landmarks
