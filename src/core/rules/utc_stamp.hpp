#pragma once

#include <ctime>
#include <optional>
#include <string>

namespace quendari {

/// "2026-04-13T09:30:00.1234567Z": the time of day as saves record it.
std::string UtcStampNow();
/// The whole seconds of such a stamp; nothing when the text is not one.
std::optional<std::time_t> ParseUtcStamp(const std::string& stamp);

} // namespace quendari
