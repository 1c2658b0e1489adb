#include "server/hostile_load/slow_rooms.hpp"

#include "base/text.hpp"
#include "report.hpp"
#include "server/hostile_load/stage.hpp"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <poll.h>
#include <sstream>

namespace quendari::hostile {
namespace {

using wire::FrameKind;
using wire::RelayFrame;

constexpr int Rooms = 300;
constexpr int Threads = 6;
/// Each member's receive buffer, and what it reads a second: enough that the server never finds it stalled.
constexpr int ReceiveBuffer = 16 << 10;
constexpr double ReadPerSecond = 8 << 10;
/// What each member sends to each of those it sends to: most of the burst at once, then a trickle.
constexpr double Burst = 384 << 10;
constexpr double SendPerSecond = 12 << 10;
/// The longest packet.
const std::string Packet(RelayFrame::MaxBody, 's');

/// The bytes in the send queues of the sockets on `port`, from /proc/net/tcp: what the kernel holds that the reader
/// has not acknowledged.
double SendQueueMegabytes(int port) {
    double bytes = 0;
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        std::ifstream file(table);
        std::string line;
        std::getline(file, line);
        while (std::getline(file, line)) {
            std::istringstream fields(line);
            std::string slot, local, remote, state, queues;
            fields >> slot >> local >> remote >> state >> queues;
            const std::size_t colon = local.rfind(':');
            if (colon == std::string::npos || std::stoi(local.substr(colon + 1), nullptr, 16) != port) continue;
            bytes += static_cast<double>(std::stoull(queues.substr(0, queues.find(':')), nullptr, 16));
        }
    }
    return bytes / double(1 << 20);
}

/// What the kernel has allocated for the queues of those sockets, their headers included: the `w` of `ss -tm`.
double QueuedMemoryMegabytes(int port) {
    FILE* listing = popen(Cat("ss -tmnH state all sport = :", port, " 2>/dev/null").c_str(), "r");
    if (!listing) return 0;
    double bytes = 0;
    char line[512];
    while (std::fgets(line, sizeof line, listing))
        if (const char* queued = std::strstr(line, ",w")) bytes += std::strtod(queued + 2, nullptr);
    pclose(listing);
    return bytes / double(1 << 20);
}

/// One member of a slow room: the peers it sends to, and what it has sent and read.
struct SlowMember {
    std::unique_ptr<Line> line;
    std::vector<std::uint32_t> peers; ///< The host's clients; for a client, only the host, 0.
    double sent = 0, read = 0;
    std::size_t nextPeer = 0;
    std::string pending;
    bool ended = false;
};

/// A room of three, its host first, with the host told of both clients.
std::vector<SlowMember> OpenRoom(const Target& target, int room) {
    const auto network = static_cast<std::uint32_t>(0x730000 + (room << 8));
    const std::vector<Member> members = FillRoom(
        target, {Address::Loopback(network + 1), Address::Loopback(network + 2), Address::Loopback(network + 3)});
    std::vector<SlowMember> opened;
    for (const Member& member : members)
        opened.push_back({Attach(target, member, {.timeout = 10s, .receiveBuffer = ReceiveBuffer}), {0}});
    opened[0].peers.clear();
    while (opened[0].peers.size() < 2) {
        const std::string message = opened[0].line->Read();
        if (message == "end") throw std::runtime_error("the host was not told of its clients");
        const auto frame = RelayFrame::Parse(message);
        if (frame && frame->kind == FrameKind::Joined) opened[0].peers.push_back(frame->peer);
    }
    return opened;
}

/// Sends what the member's allowance lets it, a packet at a time to each peer in turn, and reads what it may.
void Serve(SlowMember& member, double seconds, const pollfd& watched) {
    if ((watched.revents & (POLLERR | POLLHUP | POLLRDHUP)) != 0) {
        member.ended = true;
        return;
    }
    const double mayRead = ReadPerSecond * seconds - member.read;
    if ((watched.revents & POLLIN) != 0 && mayRead >= 1) {
        const auto count = member.line->FillReady(static_cast<std::size_t>(mayRead));
        if (!count) member.ended = true;
        member.read += static_cast<double>(count.value_or(0));
        while (member.line->Take()) {
        }
    }
    const double maySend = static_cast<double>(member.peers.size()) * (Burst + SendPerSecond * seconds);
    while (!member.ended && (!member.pending.empty() || member.sent < maySend)) {
        if (member.pending.empty()) {
            const std::uint32_t peer = member.peers[member.nextPeer++ % member.peers.size()];
            member.pending = RelayBytes({FrameKind::Packet, peer, Packet});
        }
        const auto count = member.line->WriteReady(member.pending);
        if (!count) member.ended = true;
        if (count.value_or(0) == 0) break;
        member.pending.erase(0, *count);
        member.sent += static_cast<double>(*count);
    }
}

/// Serves its share of the members until asked to stop.
void Press(const std::stop_token& stop, std::vector<SlowMember>& members, Clock::time_point start) {
    std::vector<pollfd> watched;
    while (!stop.stop_requested()) {
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        watched.clear();
        for (const SlowMember& member : members)
            watched.push_back(
                {member.ended ? -1 : member.line->Descriptor(),
                 static_cast<short>(
                     POLLIN | POLLRDHUP |
                     (member.sent < member.peers.size() * (Burst + SendPerSecond * seconds) ? POLLOUT : 0)),
                 0});
        poll(watched.data(), watched.size(), 20);
        for (std::size_t at = 0; at < members.size(); ++at)
            if (!members[at].ended) Serve(members[at], seconds, watched[at]);
    }
}

} // namespace

void SlowRooms(const ServerLaunch& launch) {
    Stage stage(launch, {});
    const double quiet = SendQueueMegabytes(stage.target.port);
    std::vector<std::vector<SlowMember>> shares(Threads);
    {
        std::vector<std::jthread> openers;
        std::atomic<int> failed = 0;
        for (int thread = 0; thread < Threads; ++thread)
            openers.emplace_back([&, thread] {
                for (int room = thread; room < Rooms; room += Threads) try {
                        for (SlowMember& member : OpenRoom(stage.target, room))
                            shares[static_cast<std::size_t>(thread)].push_back(std::move(member));
                    } catch (const std::exception&) {
                        ++failed;
                    }
            });
        openers.clear();
        if (failed != 0) std::printf("  (%d of %d rooms could not be opened)\n", failed.load(), Rooms);
    }
    Span span;
    double peak = 0, peakMemory = 0;
    int ended = 0;
    {
        std::vector<std::jthread> pressers;
        for (auto& share : shares)
            pressers.emplace_back(
                [&share, start = span.from](const std::stop_token& stop) { Press(stop, share, start); });
        for (const auto until = Clock::now() + AttackTime; Clock::now() < until; std::this_thread::sleep_for(200ms)) {
            peak = std::max(peak, SendQueueMegabytes(stage.target.port));
            peakMemory = std::max(peakMemory, QueuedMemoryMegabytes(stage.target.port));
        }
        span.End();
    }
    std::size_t members = 0;
    for (const auto& share : shares) {
        members += share.size();
        ended += static_cast<int>(std::ranges::count_if(share, [](const SlowMember& member) { return member.ended; }));
    }
    const auto [without, with] = stage.Finish(span);
    bench::Report("hostile, slow rooms: the server's kernel send queues at their peak", peak, 141, "MiB", quiet);
    bench::Inform("hostile, slow rooms: the kernel's memory for them at its peak", peakMemory, "MiB",
                  "what ss -tm shows as w, headers included");
    std::printf("  (%zu members in rooms of three, %d of them dropped by the server)\n", members, ended);
    PrintBoth({without, with});
}

} // namespace quendari::hostile
