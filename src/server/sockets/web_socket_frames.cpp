/*
 * Turns the bytes of a client's frames into events, and the server's messages into frames. Next
 * takes one frame at a time: Look judges its header before the payload is waited for, then Handle
 * unmasks it in place and acts on its opcode. A frame cut short by a read collects in `_kept`, and
 * a message sent in several frames in `_fragments`; a buffer that was handed out is released at
 * the next call. A refusal and a client's own close both go through End, after which nothing more
 * is read.
 */
#include "server/sockets/web_socket_frames.hpp"

#include "base/utf8.hpp"

#include <algorithm>
#include <cstring>
#include <utility>

namespace quendari::server {
namespace {

enum Opcode : std::uint8_t { Continuation = 0, Text = 1, Binary = 2, CloseFrame = 8, PingFrame = 9, PongFrame = 10 };

constexpr unsigned FinalBit = 0x80;
constexpr unsigned ReservedBits = 0x70;
constexpr unsigned OpcodeBits = 0x0F;
constexpr unsigned ControlBit = 0x08;
constexpr unsigned MaskBit = 0x80;
constexpr unsigned LengthBits = 0x7F;
constexpr std::size_t MaxControlPayload = 125;
constexpr std::size_t TwoByteLength = 126;
constexpr std::size_t EightByteLength = 127;
constexpr std::size_t MaskSize = 4;
constexpr std::size_t CloseCodeSize = 2;

// Char may be signed: without the cast, 0x81 would widen to a value with all its upper bits set.
unsigned Byte(char byte) {
    return static_cast<std::uint8_t>(byte);
}

std::string_view View(std::span<const char> bytes) {
    return {bytes.data(), bytes.size()};
}

// The bytes 0x03 0xE8 give 3 * 256 + 232 = 1000.
std::uint64_t BigEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    for (const char byte : bytes) value = value << 8 | Byte(byte);
    return value;
}

bool IsKnown(unsigned opcode) {
    return opcode <= Binary || (opcode >= CloseFrame && opcode <= PongFrame);
}

/// Those that RFC 6455 and its registry allow in a close frame.
bool MaySendCloseCode(std::uint64_t code) {
    return (code >= 1000 && code <= 1003) || (code >= 1007 && code <= 1014) || (code >= 3000 && code <= 4999);
}

int LengthBytes(std::size_t marker) {
    return marker == EightByteLength ? 8 : marker == TwoByteLength ? 2 : 0;
}

/// A word at a time: this is the one pass over every byte that the relay reads.
void Unmask(std::span<char> payload, const char* mask) {
    // Eight bytes hold the four-byte mask twice, so each word starts at the mask's first byte, and
    // so does the tail. Of 11 bytes, one word covers the first 8, and the last loop takes the
    // other 3 with mask[0] to mask[2].
    char twice[2 * MaskSize];
    std::memcpy(twice, mask, MaskSize);
    std::memcpy(twice + MaskSize, mask, MaskSize);
    std::uint64_t wide = 0;
    std::memcpy(&wide, twice, sizeof wide);
    std::size_t at = 0;
    for (; at + sizeof wide <= payload.size(); at += sizeof wide) {
        std::uint64_t word = 0;
        std::memcpy(&word, payload.data() + at, sizeof word);
        word ^= wide;
        std::memcpy(payload.data() + at, &word, sizeof word);
    }
    for (; at < payload.size(); ++at) payload[at] = static_cast<char>(payload[at] ^ mask[at % MaskSize]);
}

// The frame is final and unmasked, and its length takes the shortest form that fits. A payload of
// 300 bytes gets the marker 126, then 0x01 0x2C.
void WriteFrame(std::string& outbox, unsigned opcode, std::string_view payload) {
    const std::size_t size = payload.size();
    const std::size_t marker = size < TwoByteLength ? size : size <= UINT16_MAX ? TwoByteLength : EightByteLength;
    char header[2 + sizeof(std::uint64_t)] = {static_cast<char>(FinalBit | opcode), static_cast<char>(marker)};
    const int lengthBytes = LengthBytes(marker);
    for (int byte = 0; byte < lengthBytes; ++byte)
        header[2 + byte] = static_cast<char>(size >> (8 * (lengthBytes - 1 - byte)));
    outbox.append(header, 2 + static_cast<std::size_t>(lengthBytes)).append(payload);
}

} // namespace

struct WebSocketFrames::Header {
    bool final = false;
    unsigned opcode = 0;
    /// Of the header, its mask included.
    std::size_t size = 0;
};

/// How much of a frame's start has come, and what it says so far.
struct WebSocketFrames::Scan {
    /// What it takes to learn more; the whole frame's size once `known`.
    std::size_t needed = 0;
    // Zero, or the close code with which the connection is to end.
    std::uint16_t refusal = 0;
    bool known = false;
    Header header;
};

/// A whole frame, or why there is none yet.
struct WebSocketFrames::Found {
    /// Empty until all of it has come.
    std::span<char> frame;
    Header header;
    std::uint16_t refusal = 0;
};

std::optional<WebSocketEvent> WebSocketFrames::Next(std::span<char>& bytes) {
    // LetGo also runs between two frames of one call: a pong completed in `_kept` must be gone
    // before the next frame, or TopUp would take it for an unfinished one.
    for (LetGo(); !_ended && !bytes.empty(); LetGo()) {
        const bool kept = !_kept.empty();
        const Found found = kept ? TopUp(bytes) : Take(bytes);
        if (found.refusal != 0) return End(found.refusal);
        // Happens only when `bytes` has run out, so the loop ends here.
        if (found.frame.empty()) continue;
        ++_frameCount;
        _keptHandedOut = kept;
        if (auto event = Handle(found.frame, found.header)) return event;
    }
    return std::nullopt;
}

void WebSocketFrames::WriteMessage(std::string& outbox, std::string_view message) const {
    WriteFrame(outbox, _binary ? Binary : Text, message);
}

void WebSocketFrames::WritePong(std::string& outbox, std::string_view payload) {
    WriteFrame(outbox, PongFrame, payload);
}

void WebSocketFrames::WriteClose(std::string& outbox, std::uint16_t code) {
    const char payload[] = {static_cast<char>(code >> 8), static_cast<char>(code)};
    WriteFrame(outbox, CloseFrame, code == close_code::NoCode ? std::string_view() : std::string_view(payload, 2));
}

/// The checks run in the order of the bytes that they need, so that where a read happens to end changes nothing.
WebSocketFrames::Scan WebSocketFrames::Look(std::string_view start) const {
    const unsigned first = Byte(start[0]);
    const unsigned opcode = first & OpcodeBits;
    const bool control = (opcode & ControlBit) != 0;
    // A control frame may come between fragments but cannot be one itself. A continuation needs an
    // open message, and text or binary needs that none is open.
    const bool protocolKept = (first & ReservedBits) == 0 && IsKnown(opcode) && (!control || (first & FinalBit) != 0) &&
                              (control || (opcode == Continuation) == _fragmented);
    if (!protocolKept) return {.refusal = close_code::ProtocolError};
    // The count includes the first frame, so once 1024 are counted the next continuation is
    // refused, even if it would be the last.
    if (opcode == Continuation && _fragmentCount >= MostFragments) return {.refusal = close_code::PolicyViolation};
    if (start.size() < 2) return {.needed = 2};

    const unsigned second = Byte(start[1]);
    const std::size_t marker = second & LengthBits;
    if ((second & MaskBit) == 0 || (control && marker > MaxControlPayload))
        return {.refusal = close_code::ProtocolError};
    const auto lengthBytes = static_cast<std::size_t>(LengthBytes(marker));
    if (start.size() < 2 + lengthBytes) return {.needed = 2 + lengthBytes};

    const std::uint64_t size = lengthBytes == 0 ? marker : BigEndian(start.substr(2, lengthBytes));
    // A length must take its shortest form: the marker 126 needs a length of at least 126, and 127
    // one of at least 65536.
    const std::uint64_t smallest = lengthBytes == 2 ? TwoByteLength : lengthBytes == 8 ? UINT16_MAX + 1 : 0;
    if (size < smallest || size >> 63 != 0) return {.refusal = close_code::ProtocolError};
    // Each stored fragment has passed this check, so `_fragments` never exceeds `_maxMessage` and
    // the difference cannot wrap.
    if (!control && size > _maxMessage - _fragments.size()) return {.refusal = close_code::TooBig};
    const Header header{(first & FinalBit) != 0, opcode, 2 + lengthBytes + MaskSize};
    return {.needed = header.size + static_cast<std::size_t>(size), .known = true, .header = header};
}

WebSocketFrames::Found WebSocketFrames::Take(std::span<char>& bytes) {
    const Scan scan = Look(View(bytes));
    if (scan.refusal != 0) return {.refusal = scan.refusal};
    // Until the header is known, Look asks for more bytes than it was given, so a frame that gets
    // past this test has a complete header.
    if (bytes.size() < scan.needed) {
        _kept.assign(bytes.data(), bytes.size());
        bytes = {};
        return {};
    }
    const std::span<char> frame = bytes.first(scan.needed);
    bytes = bytes.subspan(scan.needed);
    return {frame, scan.header};
}

// Takes no byte beyond this frame, so that the next one can be read in place. With one byte kept
// of a frame whose payload is 300 bytes, `needed` goes from 2 to 4 to 308.
WebSocketFrames::Found WebSocketFrames::TopUp(std::span<char>& bytes) {
    for (;;) {
        const Scan scan = Look(_kept);
        if (scan.refusal != 0) return {.refusal = scan.refusal};
        if (scan.known && _kept.size() == scan.needed) return {std::span(_kept), scan.header};
        if (bytes.empty()) return {};
        const std::size_t taken = std::min(scan.needed - _kept.size(), bytes.size());
        _kept.append(bytes.data(), taken);
        bytes = bytes.subspan(taken);
    }
}

std::optional<WebSocketEvent> WebSocketFrames::Handle(std::span<char> frame, const Header& header) {
    const std::span<char> payload = frame.subspan(header.size);
    Unmask(payload, frame.data() + header.size - MaskSize);
    switch (header.opcode) {
    case PingFrame: return WebSocketEvent{WebSocketEvent::Ping, View(payload)};
    case PongFrame: return std::nullopt;
    case CloseFrame: return Closed(View(payload));
    default: return Data(View(payload), header);
    }
}

std::optional<WebSocketEvent> WebSocketFrames::Data(std::string_view payload, const Header& header) {
    bool text = header.opcode == Text;
    // A message sent whole skips this branch and is handed on without a copy. A continuation's
    // opcode does not tell text from binary, so the kind is remembered from the first frame.
    if (_fragmented || !header.final) {
        if (!_fragmented) _fragmentedText = text;
        text = _fragmentedText;
        _fragmented = !header.final;
        _fragmentCount = _fragmented ? _fragmentCount + 1 : 0;
        _fragments.append(payload);
        if (_fragmented) return std::nullopt;
        _fragmentsHandedOut = true;
        payload = _fragments;
    }
    // Checked on the joined message, since a character may be split between two fragments.
    if (text && !Utf8::IsValid(payload)) return End(close_code::InvalidData);
    return WebSocketEvent{WebSocketEvent::Message, payload};
}

std::optional<WebSocketEvent> WebSocketFrames::Closed(std::string_view payload) {
    if (payload.empty()) return End(close_code::NoCode);
    const std::uint64_t code = BigEndian(payload.substr(0, CloseCodeSize));
    // A single byte cannot hold a code. Refusing it here also keeps the substr below from
    // throwing.
    if (payload.size() < CloseCodeSize || !MaySendCloseCode(code)) return End(close_code::ProtocolError);
    if (!Utf8::IsValid(payload.substr(CloseCodeSize))) return End(close_code::InvalidData);
    return End(static_cast<std::uint16_t>(code));
}

std::optional<WebSocketEvent> WebSocketFrames::End(std::uint16_t code) {
    _ended = true;
    // Assigning a new string gives the memory back, where clear() would keep the capacity that
    // HeldBytes counts.
    _kept = std::string();
    _fragments = std::string();
    return WebSocketEvent{WebSocketEvent::Close, {}, code};
}

// Each flag is cleared as it is read. Left set, it would discard an unfinished frame or fragments
// stored since.
void WebSocketFrames::LetGo() {
    if (std::exchange(_keptHandedOut, false)) _kept = std::string();
    if (std::exchange(_fragmentsHandedOut, false)) _fragments = std::string();
}

} // namespace quendari::server
