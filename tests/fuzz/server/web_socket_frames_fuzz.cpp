// The same bytes, read whole and in pieces cut at random, give the same events and count the same frames, and no event
// breaks the reader's promises: nothing after a close, and no message over the limit. The cuts are taken from the end
// of the input, so that the frames stay at its start.

#include "base/text.hpp"
#include "server/sockets/web_socket_frames.hpp"

#include <algorithm>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>

namespace quendari {
namespace {

using server::WebSocketEvent;

constexpr std::size_t Limit = 1006;
constexpr int MaxCuts = 8;

void Require(bool holds) {
    if (!holds) std::abort();
}

std::vector<std::string> Transcript(std::string_view input, const std::vector<std::size_t>& cuts) {
    server::WebSocketFrames frames(true, Limit);
    std::vector<std::string> heard;
    std::size_t counted = 0;
    std::size_t start = 0;
    for (const std::size_t end : cuts) {
        std::string piece(input.substr(start, end - start));
        start = end;
        std::span<char> bytes(piece);
        while (const std::optional<WebSocketEvent> event = frames.Next(bytes)) {
            Require(!frames.Ended() || event->kind == WebSocketEvent::Close);
            Require(event->payload.size() <= Limit);
            heard.push_back(Cat(static_cast<int>(event->kind), ' ', event->code, ' ', event->payload));
        }
        counted += frames.TakeFrameCount();
    }
    heard.push_back(Cat("frames ", counted));
    return heard;
}

} // namespace
} // namespace quendari

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    std::vector<std::size_t> cuts(input.ConsumeIntegralInRange(0, quendari::MaxCuts));
    for (std::size_t& cut : cuts) cut = input.ConsumeIntegral<std::uint16_t>();
    const std::string frames = input.ConsumeRemainingBytesAsString();
    for (std::size_t& cut : cuts) cut %= frames.size() + 1;
    cuts.push_back(frames.size());
    std::ranges::sort(cuts);
    quendari::Require(quendari::Transcript(frames, {frames.size()}) == quendari::Transcript(frames, cuts));
    return 0;
}
