#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quendari {

/// Cuts a byte stream into lines, and never holds more of one than a line may have.
class LineReader {
public:
    /// In UTF-16 code units.
    static constexpr std::size_t MaxLine = 400'000;

    /// Appends the non-empty lines that `bytes` completes; CR and LF both end one. False as soon as a line is too
    /// long, after which the stream is useless.
    bool Feed(std::string_view bytes, std::vector<std::string>& lines);

private:
    bool Add(char byte);

    std::string _line;
    std::size_t _units = 0;
    int _continuationsDue = 0;
};

} // namespace quendari
