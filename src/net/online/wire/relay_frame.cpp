/*
 * Packs relay frames and peer identities into bytes and reads them back.
 */
#include "net/online/wire/relay_frame.hpp"

namespace quendari::wire {

std::optional<RelayFrame> RelayFrame::Parse(std::string_view bytes) {
    // Five bytes at least guarantee that the kind and the whole peer number can be read below; an
    // empty body is allowed.
    if (bytes.size() < HeaderSize || bytes.size() > HeaderSize + MaxBody) return std::nullopt;
    const auto kind = static_cast<FrameKind>(bytes[0]);
    if (kind > FrameKind::Ended) return std::nullopt;
    std::uint32_t peer = 0;
    // The unsigned cast keeps a byte of 0x80 or more from sign-extending over the bits already
    // gathered. Bytes 0, 0, 1, 2 give 258.
    for (const char byte : bytes.substr(1, HeaderSize - 1)) peer = peer << 8 | static_cast<std::uint8_t>(byte);
    return RelayFrame{kind, peer, bytes.substr(HeaderSize)};
}

void RelayFrame::WriteTo(std::string& bytes) const {
    bytes.assign(1, static_cast<char>(kind));
    for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>(peer >> shift);
    bytes += body;
}

std::string RelayFrame::Bytes() const {
    std::string bytes;
    WriteTo(bytes);
    return bytes;
}

PeerIdentity PeerIdentity::Parse(std::string_view body) {
    if (body.empty()) return {};
    // The signed byte lets 0xFF come back as seat -1.
    return {std::string(body.substr(1)), static_cast<std::int8_t>(body[0])};
}

std::string PeerIdentity::Bytes() const {
    return static_cast<char>(seat) + playerId;
}

} // namespace quendari::wire
