/*
 * Splits messages into flagged packets and joins them again, under a size limit that only the
 * receiving side applies.
 */
#include "net/online/packets.hpp"

#include "base/text.hpp"

#include <utility>

namespace quendari::Packets {

std::vector<std::string> Cut(std::string_view message) {
    std::vector<std::string> packets;
    // 2500 bytes become 1000, 1000 and 500; exactly 1000 or none make a single `Last` packet.
    for (; message.size() > Chunk; message.remove_prefix(Chunk)) packets.push_back(Cat(More, message.substr(0, Chunk)));
    packets.push_back(Cat(Last, message));
    return packets;
}

std::optional<std::string> Assembler::Add(std::string_view packet) {
    if (packet.empty() || packet.size() > 1 + Chunk) return std::nullopt;
    _partial += packet.substr(1);
    if (_partial.size() > MaxMessage) _discarding = true;
    if (_discarding) _partial.clear();
    // `_discarding` is reset only at a `Last` packet, so the next message starts afresh.
    if (packet[0] != Last || std::exchange(_discarding, false)) return std::nullopt;
    return std::exchange(_partial, {});
}

} // namespace quendari::Packets
