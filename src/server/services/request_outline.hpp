#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quendari::server {

/// Parsing costs time and memory for every value, so a request is refused before it is parsed when it has more than
/// the protocol needs. The largest request, a save of every cloud record with its revision, is three deep and has
/// about fifty values.
inline constexpr int MaxRequestDepth = 8;
inline constexpr std::size_t MaxRequestValues = 256;

/// What one pass over a request's text finds, building nothing. The text need not be JSON; parsing finds out.
struct RequestOutline {
    int depth = 0;          ///< Of the deepest array or object; 0 for a lone string, number or literal.
    std::size_t values = 0; ///< Containers and what they hold, but not the names of members.
    /// Of the outermost object's last member named "id", as written, when it is an integer; otherwise 0.
    std::int64_t id = 0;

    bool WithinBounds() const { return depth <= MaxRequestDepth && values <= MaxRequestValues; }
};

RequestOutline Outline(std::string_view text);

} // namespace quendari::server
