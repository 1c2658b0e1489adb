/*
 * Reads the steady clock as seconds, keeping fractions in a double.
 */
#include "base/clock.hpp"

#include <chrono>

namespace quendari {

double SteadyClock::Now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace quendari
