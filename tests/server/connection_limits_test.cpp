#include "base/files.hpp"
#include "base/json.hpp"
#include "base/text.hpp"
#include "net/online/wire/protocol.hpp"
#include "support/server/raw_socket.hpp"
#include "support/server/running_server.hpp"

#include <gmock/gmock.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <thread>

namespace quendari {
namespace {

using namespace std::chrono_literals;

struct ServiceSocket : RawSocket {
    ServiceSocket(const RunningServer& server, std::uint32_t from) : RawSocket(server.port, from) {
        Upgrade(wire::ServicesPath);
        Read();
    }

    void Request(std::string_view operation, Json request) {
        Write(Frame(Text, request.Set("id", 1).Set("op", operation).Dump()));
    }
    Json Ask(std::string_view operation, Json request = Json::Object()) {
        Request(operation, std::move(request));
        return Json::TryParse(Read()).value_or(Json())["result"];
    }
};

double ResidentKiB(const RunningServer& server) {
    const std::string status = Files::Read(Cat("/proc/", server.process.Id(), "/status")).value();
    return std::stod(status.substr(status.find("VmRSS:") + 6));
}

/// Whether the server has closed or reset the connection by `deadline`, seen without reading what it sent.
bool HungUp(const RawSocket& socket, std::chrono::steady_clock::time_point deadline) {
    pollfd watched{socket.Descriptor(), POLLRDHUP, 0};
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return poll(&watched, 1, static_cast<int>(std::max<std::int64_t>(0, left.count()))) == 1;
}

TEST(ConnectionLimits, APingFloodWhoseAnswersAreNotReadQueuesNextToNothingAndIsDropped) {
    const RunningServer server;
    std::vector<std::unique_ptr<RawSocket>> flooders;
    for (std::uint32_t from = 2; from < 18; ++from) {
        flooders.push_back(std::make_unique<RawSocket>(server.port, from));
        flooders.back()->Upgrade(wire::RelayPath);
    }
    const double before = ResidentKiB(server);
    // Within what one connection may send at once, so that the writes need not wait for the server.
    std::string pings;
    while (pings.size() < (std::size_t{3} << 19)) pings += RawSocket::Frame('\x89', std::string(125, 'p'));
    for (const auto& flooder : flooders) flooder->Write(pings);
    std::this_thread::sleep_for(500ms);
    EXPECT_LT(ResidentKiB(server) - before, 4096) << "of 24 MiB of pongs";

    const auto deadline = std::chrono::steady_clock::now() + 8s;
    for (const auto& flooder : flooders) EXPECT_TRUE(HungUp(*flooder, deadline));
}

TEST(ConnectionLimits, OneAddressCannotTakeEveryFileDescriptor) {
    const RunningServer server;
    const rlimit files{300, 300};
    ASSERT_EQ(prlimit(server.process.Id(), RLIMIT_NOFILE, &files, nullptr), 0);
    std::vector<std::unique_ptr<RawSocket>> crowd;
    for (int connection = 0; connection < 400; ++connection)
        crowd.push_back(std::make_unique<RawSocket>(server.port, 2));

    RawSocket other(server.port, 3);
    const timeval patience{3, 0};
    setsockopt(other.Descriptor(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    other.Write("GET /healthz HTTP/1.1\r\nHost: test\r\nConnection: close\r\n\r\n");
    EXPECT_THAT(other.ReadToEnd(), testing::EndsWith("ok\n"));

    std::this_thread::sleep_for(200ms);
    const auto held = std::ranges::count_if(
        crowd, [](const auto& socket) { return !HungUp(*socket, std::chrono::steady_clock::now()); });
    EXPECT_GT(held, 0);
    EXPECT_LE(held, 300 / 4);
}

TEST(ConnectionLimits, BeyondTheCeilingOnQueuedOutputTheReaderWhoWaitedLongestIsDropped) {
    const RunningServer server({"--queued-output", "8"});
    ServiceSocket owner(server, 1);
    Json player = owner.Ask(wire::op::Guest);
    Json keys = Json::Array();
    // Each character is escaped to six bytes: the records come to 6 MiB.
    const std::string value(wire::MaxCloudValueBytes, '\x01');
    for (std::size_t key = 0; key < wire::MaxCloudKeys; ++key) {
        keys.Add(Cat("k", key));
        const Json records = Json::Object().Set(Cat("k", key), Json::Object().Set("value", value));
        ASSERT_FALSE(owner.Ask(wire::op::CloudSave, Json(player).Set("records", records)).IsNull());
    }
    const Json load = Json(player).Set("keys", keys);

    std::vector<std::unique_ptr<ServiceSocket>> idle;
    for (std::uint32_t from = 2; from < 6; ++from) {
        idle.push_back(std::make_unique<ServiceSocket>(server, from));
        idle.back()->Request(wire::op::CloudLoad, load);
    }
    std::this_thread::sleep_for(1s);
    const auto now = std::chrono::steady_clock::now();
    EXPECT_GE(std::ranges::count_if(idle, [&](const auto& socket) { return HungUp(*socket, now); }), 3);

    EXPECT_EQ(owner.Ask(wire::op::CloudLoad, load)["records"][Cat("k", 15)]["value"].AsString(), value);
    const auto later = std::chrono::steady_clock::now();
    EXPECT_TRUE(std::ranges::all_of(idle, [&](const auto& socket) { return HungUp(*socket, later); }))
        << "the last of those who do not read made room for the owner, well before any had stalled for long";
}

} // namespace
} // namespace quendari
