#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A message crosses the relay as packets of one flag byte and a piece of its text.
namespace quendari::Packets {

inline constexpr std::size_t Chunk = 1000;
inline constexpr std::size_t MaxMessage = 400'000;
inline constexpr char More = 0;
inline constexpr char Last = 1;

std::vector<std::string> Cut(std::string_view message);

/// Puts one sender's packets together again.
class Assembler {
public:
    /// Gives the message that this packet completes. An empty or oversized packet is ignored, and an oversized
    /// message is discarded up to and including its last packet.
    std::optional<std::string> Add(std::string_view packet);

private:
    std::string _partial;
    bool _discarding = false;
};

} // namespace quendari::Packets
