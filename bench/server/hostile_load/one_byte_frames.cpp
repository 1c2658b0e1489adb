#include "server/hostile_load/one_byte_frames.hpp"

#include "net/online/wire/protocol.hpp"
#include "report.hpp"
#include "server/hostile_load/stage.hpp"
#include "server/hostile_load/swarm.hpp"
#include "support/server/raw_socket.hpp"

namespace quendari::hostile {
namespace {

constexpr std::size_t RequestBytes = 399'000;
/// Each connection's share of the reading budgets takes longer than the attack to send them all.
constexpr int Requests = 8;

/// `Requests` requests of `RequestBytes`, each a text message whose every byte is a frame of its own.
std::string OneByteEach() {
    std::string request = R"({"id":1,"op":"nope","pad":")";
    request += std::string(RequestBytes - request.size() - 2, 'f') + R"("})";
    std::string frames;
    frames.reserve(request.size() * 7);
    for (std::size_t at = 0; at < request.size(); ++at) {
        const unsigned opcode = at == 0 ? 0x01 : 0x00;
        const unsigned final = at + 1 == request.size() ? 0x80 : 0x00;
        frames += RawSocket::Frame(static_cast<char>(final | opcode), request.substr(at, 1));
    }
    std::string all;
    all.reserve(frames.size() * Requests);
    for (int copy = 0; copy < Requests; ++copy) all += frames;
    return all;
}

} // namespace

void OneByteFrames(const ServerLaunch& launch) {
    Stage stage(launch, {});
    GameWatch games(stage.target);
    Span span;
    {
        Swarm senders(stage.target, FourEach(0x720001, 64, 4), 8,
                      {.path = wire::ServicesPath, .opening = OneByteEach()});
        games.During(span.from, span.from + AttackTime);
        span.End();
        std::printf("  (the senders: %d connections opened, %d failed to open, %d closed by the server, %.0f MB sent; "
                    "%s)\n",
                    senders.Counts().opened.load(), senders.Counts().unopened.load(), senders.Counts().closed.load(),
                    static_cast<double>(senders.Counts().sent.load()) / 1e6, games.Outcome().c_str());
    }
    const auto [without, with] = stage.Finish(span);
    const auto failedOf15 = [](const Neighbour::Figures& player) {
        return player.signIns.empty() ? 15.0 : 15.0 * player.NotSignedIn() / static_cast<double>(player.signIns.size());
    };
    bench::Report("hostile, one-byte frames: sign-ins that failed, for each 15", failedOf15(with), 1, "sign-ins",
                  failedOf15(without));
    bench::Report("hostile, one-byte frames: sign-ins, 95th percentile", with.SignIn(95), 1000, "ms",
                  without.SignIn(95));
    bench::Report("hostile, one-byte frames: the slowest new relay game admitted", games.Slowest(), 1000, "ms",
                  games.Without());
    PrintBoth({without, with});
}

} // namespace quendari::hostile
