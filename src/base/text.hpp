#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace quendari {

template <class Piece>
void AppendPiece(std::string& text, const Piece& piece) {
    static_assert(!std::is_floating_point_v<Piece> && !std::is_same_v<Piece, bool>, "say how it should be written");
    if constexpr (std::is_integral_v<Piece> && !std::is_same_v<Piece, char>)
        text += std::to_string(piece);
    else
        text += piece;
}

/// Joins strings, characters and integers (in Latin digits).
template <class... Pieces>
std::string Cat(const Pieces&... pieces) {
    std::string text;
    (AppendPiece(text, pieces), ...);
    return text;
}

/// How the log writes a truth value.
constexpr std::string_view TrueFalse(bool value) {
    return value ? "True" : "False";
}

/// `value` with exactly `decimals` digits after the point.
std::string Fixed(double value, int decimals);

/// Without the ASCII white space at either end. Utf8::Trim knows the other kinds of space too.
std::string_view Trim(std::string_view text);
std::string ToLowerAscii(std::string_view text);
std::string ToUpperAscii(std::string_view text);
bool Contains(std::string_view text, std::string_view part);
std::string ReplaceAll(std::string_view text, std::string_view part, std::string_view replacement);

/// Keeps empty pieces, so the result is never empty. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

/// A whole text as a number, with an optional sign and white space around it; none when it is not one or does not fit.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

} // namespace quendari
