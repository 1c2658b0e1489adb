/*
 * Writes the current UTC time as text and reads such text back to whole seconds. Both directions
 * share DateAndTime, which lets ParseUtcStamp check its result by formatting it again.
 */
#include "core/rules/utc_stamp.hpp"

#include <chrono>

#include <fmt/core.h>

#include "base/text.hpp"

namespace quendari {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
constexpr int FirstYear = 1900;

std::string DateAndTime(std::time_t seconds) {
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", utc.tm_year + FirstYear, utc.tm_mon + 1, utc.tm_mday,
                       utc.tm_hour, utc.tm_min, utc.tm_sec);
}

} // namespace

std::string UtcStampNow() {
    const auto now = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    // Splits off the whole seconds; the rest is below one second, counted in steps of 100 ns. A
    // quarter of a second is 2500000 steps, and {:07} keeps leading zeros for smaller counts.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(now);
    return fmt::format("{}.{:07}Z", DateAndTime(static_cast<std::time_t>(seconds.count())), (now - seconds).count());
}

std::optional<std::time_t> ParseUtcStamp(const std::string& stamp) {
    if (stamp.size() < std::string_view("yyyy-mm-ddThh:mm:ss").size()) return std::nullopt;
    const auto field = [&](std::size_t start, std::size_t size) {
        // An unreadable field becomes 0 and is caught by the comparison at the end.
        return ParseInt(std::string_view(stamp).substr(start, size)).value_or(0);
    };
    std::tm utc{};
    utc.tm_year = field(0, 4) - FirstYear;
    utc.tm_mon = field(5, 2) - 1;
    utc.tm_mday = field(8, 2);
    utc.tm_hour = field(11, 2);
    utc.tm_min = field(14, 2);
    utc.tm_sec = field(17, 2);
    // Writing the result out again catches stray characters and impossible dates alike.
    const std::time_t seconds = timegm(&utc);
    // timegm carries impossible dates over: 2026-02-30 becomes 2026-03-02, which no longer matches
    // the text. The fraction is not read.
    if (!stamp.starts_with(DateAndTime(seconds))) return std::nullopt;
    return seconds;
}

} // namespace quendari
