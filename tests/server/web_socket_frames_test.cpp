/*
 * Feeds WebSocketFrames the bytes of client frames and compares the events it reports, then checks
 * the bytes it writes. Frames are built by `Frame`, or spelled out by hand where the header itself
 * must be wrong, and `Describe` turns each event into a line of text that a table can hold. The
 * reading tests cut the same bytes in different places, since a socket may end a read anywhere and
 * the events must not depend on it.
 */
#include "base/text.hpp"
#include "server/sockets/web_socket_frames.hpp"
#include "support/server/raw_socket.hpp"

#include <gmock/gmock.h>

namespace quendari {
namespace {

using server::WebSocketEvent;
using server::WebSocketFrames;

/// The relay's: a kind, a peer and the largest body.
constexpr std::size_t Limit = 1006;
// The four bytes differ, so unmasking that loses its place when a read ends gives wrong text. None
// is zero, which would cut the view short, as its length is found from the terminator.
constexpr std::string_view Mask = "\x5A\xC3\x01\xFF";

/// A client's frame, masked as a client must.
std::string Frame(unsigned firstByte, std::string_view payload) {
    // The first byte holds the final-fragment bit, 0x80, and the opcode: 0x81 is a whole text
    // message, 0x01 the start of a fragmented one, 0x00 a middle fragment and 0x80 the last.
    return RawSocket::Frame(static_cast<char>(firstByte), payload, Mask);
}

std::string Describe(const WebSocketEvent& event) {
    switch (event.kind) {
    case WebSocketEvent::Message: return Cat("message ", event.payload);
    case WebSocketEvent::Ping: return Cat("ping ", event.payload);
    default: return Cat("close ", event.code);
    }
}

/// What one reader makes of `pieces`, read one after another, an event to a line.
std::vector<std::string> Transcript(const std::vector<std::string>& pieces) {
    // One reader serves all the pieces, so a frame cut at the end of one is completed by the next.
    WebSocketFrames frames(true, Limit);
    std::vector<std::string> heard;
    for (std::string piece : pieces) {
        // The reader wants writable bytes, so it gets the loop's own copy and the caller's strings
        // stay as they were. It is asked until it has no event, because one piece may hold several
        // frames.
        std::span<char> bytes(piece);
        while (const std::optional<WebSocketEvent> event = frames.Next(bytes)) heard.push_back(Describe(*event));
    }
    return heard;
}

TEST(WebSocketFrames, ReadsFramesAndRefusesWhatBreaksTheProtocolWhereverReadsEnd) {
    const std::string text = Frame(0x81, "hello");
    // 203 bytes are more than the 125 that a one-byte length can hold, so this header carries a
    // two-byte length.
    const std::string binary = Frame(0x82, std::string(203, '\x01'));
    const std::string packet = Frame(0x82, std::string(Limit, 'x'));
    // Placed after a close or a broken frame. A "message after" in the transcript would show that
    // the reader went on past the end.
    const std::string garbage = Frame(0x82, "after");
    // Sizes sit at the edge of what is allowed: the length 0x03EF is 1007, one over `Limit`, and
    // so are fragments of 600 and 407 bytes together. Literals that contain zero bytes are given
    // an explicit length, without which the string would stop at the first zero.
    const struct {
        std::string_view what;
        std::string bytes;
        std::vector<std::string> heard;
    } table[] = {
        {"text", text, {"message hello"}},
        {"a binary message with a two-byte length", binary, {Cat("message ", std::string(203, '\x01'))}},
        {"the largest message", packet, {Cat("message ", std::string(Limit, 'x'))}},
        {"an empty message", Frame(0x82, ""), {"message "}},
        {"messages back to back", Cat(text, Frame(0x82, "b"), text), {"message hello", "message b", "message hello"}},
        {"a fragmented message with a ping inside",
         Cat(Frame(0x01, "fr"), Frame(0x89, "p"), Frame(0x00, "ag"), Frame(0x80, "ment")),
         {"ping p", "message fragment"}},
        {"a character split between fragments",
         Cat(Frame(0x01, "\xE2\x82"), Frame(0x80, "\xAC")),
         {"message \xE2\x82\xAC"}},
        {"a pong, which is ignored", Cat(Frame(0x8A, "late"), text), {"message hello"}},
        {"binary that is not UTF-8", Frame(0x82, "\xFF"), {"message \xFF"}},
        {"a close with a code and a reason", Cat(Frame(0x88, Cat("\x0F\xA0", "bye")), garbage), {"close 4000"}},
        {"a close without a code", Frame(0x88, ""), {"close 1005"}},
        {"a close of one byte", Frame(0x88, "\x03"), {"close 1002"}},
        {"a close with a code never sent", Frame(0x88, "\x03\xED"), {"close 1002"}},
        {"a close whose reason is not UTF-8", Frame(0x88, "\x03\xE8\xC0"), {"close 1007"}},
        {"reserved bits", Cat(text, Frame(0xC1, "x"), garbage), {"message hello", "close 1002"}},
        {"an unknown data opcode", Frame(0x83, "x"), {"close 1002"}},
        {"an unknown control opcode", Frame(0x8B, "x"), {"close 1002"}},
        {"an unmasked frame", std::string("\x82\x01x", 3), {"close 1002"}},
        {"a two-byte length that fits in one", std::string("\x82\xFE\x00\x7D", 4), {"close 1002"}},
        {"an eight-byte length that fits in two", std::string("\x82\xFF\0\0\0\0\0\0\xFF\xFF", 10), {"close 1002"}},
        {"an eight-byte length with its top bit", std::string("\x82\xFF\x80\0\0\0\0\x01\0\0", 10), {"close 1002"}},
        {"a fragmented ping", Frame(0x09, "p"), {"close 1002"}},
        {"a ping of 126 bytes", Frame(0x89, std::string(126, 'p')), {"close 1002"}},
        {"a continuation without a start", Frame(0x80, "x"), {"close 1002"}},
        {"a new message inside a fragmented one", Cat(Frame(0x01, "a"), Frame(0x81, "b")), {"close 1002"}},
        {"text that is not UTF-8", Cat(Frame(0x81, "ok\xC3"), text), {"close 1007"}},
        {"fragments that end inside a character", Cat(Frame(0x01, "\xE2\x82"), Frame(0x80, "")), {"close 1007"}},
        {"a message too long, refused before its payload", std::string("\x82\xFE\x03\xEF", 4), {"close 1009"}},
        {"a length that never comes", std::string("\x81\xFF\x7F\0\0\0\0\0\0\0", 10), {"close 1009"}},
        {"fragments too long together",
         Cat(Frame(0x02, std::string(600, 'a')), Frame(0x80, std::string(407, 'b'))),
         {"close 1009"}},
        {"a frame not yet whole", Cat(text, text.substr(0, 5)), {"message hello"}},
    };
    for (const auto& row : table) {
        EXPECT_EQ(Transcript({row.bytes}), row.heard) << row.what;
        // Tries every cut that leaves both pieces with something in them, including cuts inside
        // the length, the mask and a character.
        for (std::size_t split = 1; split < row.bytes.size(); ++split)
            ASSERT_EQ(Transcript({row.bytes.substr(0, split), row.bytes.substr(split)}), row.heard)
                << row.what << ", split after byte " << split;
        std::vector<std::string> bytes;
        for (const char byte : row.bytes) bytes.emplace_back(1, byte);
        EXPECT_EQ(Transcript(bytes), row.heard) << row.what << ", a byte at a time";
    }
}

TEST(WebSocketFrames, RefusesAMessageInMoreFragmentsThanItsCeilingAndCountsEveryFrame) {
    constexpr std::size_t Most = WebSocketFrames::MostFragments;
    /// A message of `count` one-byte fragments, with a ping after its first.
    const auto fragmented = [](std::size_t count) {
        // A count of one gives a single final frame and no continuation. A count of three gives
        // 0x01, the ping, 0x00 and 0x80: four frames, so a message of `Most` fragments is `Most +
        // 1` frames.
        std::string bytes = Cat(Frame(count == 1 ? 0x81 : 0x01, "f"), Frame(0x89, "p"));
        for (std::size_t fragment = 1; fragment < count; ++fragment)
            bytes += Frame(fragment + 1 == count ? 0x80 : 0x00, "f");
        return bytes;
    };
    const std::string longest = Cat("message ", std::string(Most, 'f'));
    // The expected count for this is also `Most + 1`: the fragments allowed and the ping, but not
    // the frame refused. Each one-byte frame takes 7 bytes, two of header, four of mask and one of
    // payload, so dropping the last 6 leaves just the first byte of the one too many.
    const std::string tooMany = fragmented(Most + 1);
    const struct {
        std::string_view what;
        std::string bytes;
        std::vector<std::string> heard;
        std::size_t frames;
    } table[] = {
        {"as many as it may have", fragmented(Most), {"ping p", longest}, Most + 1},
        {"the count starts again with each message",
         Cat(fragmented(Most), Frame(0x82, "whole"), fragmented(Most)),
         {"ping p", longest, "message whole", "ping p", longest},
         2 * Most + 3},
        {"one more", tooMany, {"ping p", "close 1008"}, Most + 1},
        {"refused at the first byte of the one too many",
         tooMany.substr(0, tooMany.size() - 6),
         {"ping p", "close 1008"},
         Most + 1},
        {"a pong, and a frame not yet whole", Cat(Frame(0x8A, "late"), Frame(0x82, "x").substr(0, 3)), {}, 1},
    };
    for (const auto& row : table) {
        // Split where a frame's header is cut, so that the reader keeps it between reads.
        for (const std::size_t split : {std::size_t{0}, std::size_t{1}, row.bytes.size() / 2 + 3}) {
            // The size limit is kept above the `Most + 1` bytes sent, so that a refusal comes from
            // the number of fragments, as 1008, and not from the length, as 1009.
            WebSocketFrames frames(true, 2 * Most);
            std::vector<std::string> heard;
            std::size_t counted = 0;
            for (std::string piece : {row.bytes.substr(0, split), row.bytes.substr(split)}) {
                std::span<char> bytes(piece);
                while (const std::optional<WebSocketEvent> event = frames.Next(bytes))
                    heard.push_back(Describe(*event));
                // Taken after each piece and added up, so a frame cut by the split must be counted
                // once, neither in both reads nor in none.
                counted += frames.TakeFrameCount();
            }
            EXPECT_EQ(heard, row.heard) << row.what << ", split after byte " << split;
            EXPECT_EQ(counted, row.frames) << row.what << ", split after byte " << split;
        }
    }
}

TEST(WebSocketFrames, WritesUnmaskedFramesWithTheShortestLength) {
    // The sizes lie on both sides of each change of form: 125 is the last to fit in the second
    // byte, 126 to 65535 follow the marker 0x7E in two bytes, and 65536 is the first to need 0x7F
    // and eight bytes.
    const struct {
        bool binary;
        std::size_t size;
        std::string header;
    } table[] = {
        {true, 0, std::string("\x82\x00", 2)},
        {false, 125, "\x81\x7D"},
        {true, 126, std::string("\x82\x7E\x00\x7E", 4)},
        {true, 65535, "\x82\x7E\xFF\xFF"},
        {false, 65536, std::string("\x81\x7F\0\0\0\0\0\x01\0\0", 10)},
    };
    for (const auto& row : table) {
        const std::string message(row.size, 'm');
        // Text already waiting must survive, which shows that a message is appended.
        std::string outbox = "before";
        WebSocketFrames(row.binary, Limit).WriteMessage(outbox, message);
        EXPECT_EQ(outbox, Cat("before", row.header, message)) << row.size;
    }

    std::string outbox;
    WebSocketFrames::WritePong(outbox, "p");
    WebSocketFrames::WriteClose(outbox, server::close_code::TooBig);
    WebSocketFrames::WriteClose(outbox, server::close_code::NoCode);
    // Three frames in nine bytes: the pong takes 3, the close with 0x03F1, which is 1009, takes 4,
    // and the close without a code takes 2, with no body.
    EXPECT_EQ(outbox, std::string("\x8A\x01p\x88\x02\x03\xF1\x88\x00", 9));
}

} // namespace
} // namespace quendari
