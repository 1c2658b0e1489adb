#include "base/json.hpp"
#include "base/text.hpp"
#include "net/online/wire/protocol.hpp"
#include "support/server/raw_socket.hpp"
#include "support/server/running_server.hpp"
#include "support/server/test_certificate.hpp"

#include <filesystem>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace quendari {
namespace {

using namespace std::chrono_literals;

#ifdef __SANITIZE_ADDRESS__
/// The sanitizer's allocator keeps what is freed in quarantine, so the server's resident size tells nothing of what it
/// holds; and the sanitized server answers several times more slowly.
constexpr bool Sanitized = true;
#else
constexpr bool Sanitized = false;
#endif

struct ServiceSocket : RawSocket {
    ServiceSocket(const RunningServer& server, std::uint32_t from, Bounds bounds = {})
        : RawSocket(server.port, from, bounds) {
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

/// Whether the server has closed or reset the connection by `deadline`, seen without reading what it sent.
bool HungUp(const RawSocket& socket, std::chrono::steady_clock::time_point deadline) {
    pollfd watched{socket.Descriptor(), POLLRDHUP, 0};
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return poll(&watched, 1, static_cast<int>(std::max<std::int64_t>(0, left.count()))) == 1;
}

/// The server's own end of `socket`, taken out of the server's process, which only its parent may do; -1 while the
/// server has not accepted it.
int ServersEnd(const RunningServer& server, const RawSocket& socket) {
    sockaddr_in mine{};
    socklen_t size = sizeof mine;
    getsockname(socket.Descriptor(), reinterpret_cast<sockaddr*>(&mine), &size);
    const auto process = static_cast<int>(syscall(SYS_pidfd_open, server.process.Id(), 0));
    int found = -1;
    for (const auto& entry : std::filesystem::directory_iterator(Cat("/proc/", server.process.Id(), "/fd"))) {
        const auto taken =
            static_cast<int>(syscall(SYS_pidfd_getfd, process, std::stoi(entry.path().filename().string()), 0));
        sockaddr_in peer{};
        socklen_t peerSize = sizeof peer;
        if (taken >= 0 && getpeername(taken, reinterpret_cast<sockaddr*>(&peer), &peerSize) == 0 &&
            peer.sin_family == AF_INET && peer.sin_port == mine.sin_port &&
            peer.sin_addr.s_addr == mine.sin_addr.s_addr) {
            found = taken;
            break;
        }
        if (taken >= 0) close(taken);
    }
    close(process);
    return found;
}

/// Those of `sockets` that the server still holds.
std::int64_t Held(const std::vector<std::unique_ptr<RawSocket>>& sockets) {
    const auto now = std::chrono::steady_clock::now();
    return std::ranges::count_if(sockets, [&](const auto& socket) { return !HungUp(*socket, now); });
}

/// OpenSSL's client, which believes any certificate.
struct TlsClient {
    TlsClient() = default;
    TlsClient(const TlsClient&) = delete;
    TlsClient& operator=(const TlsClient&) = delete;
    ~TlsClient() {
        SSL_free(tls);
        SSL_CTX_free(context);
    }

    SSL_CTX* context = SSL_CTX_new(TLS_client_method());
    SSL* tls = SSL_new(context);
};

/// What a client sends to begin a TLS handshake, before it has heard anything.
std::string ClientHello() {
    const TlsClient client;
    BIO* sent = BIO_new(BIO_s_mem());
    SSL_set_bio(client.tls, BIO_new(BIO_s_mem()), sent);
    SSL_connect(client.tls);
    char* bytes = nullptr;
    const long size = BIO_get_mem_data(sent, &bytes);
    return {bytes, static_cast<std::size_t>(size)};
}

/// A client whose handshake on `socket` is done and whose `request` is sent; null when the handshake failed.
std::unique_ptr<TlsClient> SendOverTls(const RawSocket& socket, std::string_view request) {
    auto client = std::make_unique<TlsClient>();
    SSL_set_fd(client->tls, socket.Descriptor());
    if (SSL_connect(client->tls) != 1 || SSL_write(client->tls, request.data(), static_cast<int>(request.size())) <= 0)
        return nullptr;
    return client;
}

/// The answer to `request` over TLS, up to the server's hang-up; empty when the handshake fails.
std::string FetchOverTls(const RawSocket& socket, std::string_view request) {
    const std::unique_ptr<TlsClient> client = SendOverTls(socket, request);
    std::string answer;
    char piece[4096];
    for (int size = 0; client && (size = SSL_read(client->tls, piece, sizeof piece)) > 0;) answer.append(piece, size);
    return answer;
}

TEST(ConnectionLimits, APingFloodWhoseAnswersAreNotReadQueuesNextToNothingAndIsDropped) {
    const RunningServer server;
    std::vector<std::unique_ptr<RawSocket>> flooders;
    for (std::uint32_t from = 2; from < 10; ++from) {
        flooders.push_back(std::make_unique<RawSocket>(server.port, from));
        flooders.back()->Upgrade(wire::RelayPath);
    }
    const double before = server.process.ResidentKiB().value();
    // More than the kernel would hold for each.
    std::string pings;
    while (pings.size() < (std::size_t{6} << 20)) pings += RawSocket::Frame('\x89', std::string(125, 'p'));
    {
        std::vector<std::jthread> writers;
        for (const auto& flooder : flooders) writers.emplace_back([&] { flooder->Write(pings); });
    }
    if (!Sanitized) {
        EXPECT_LT(server.process.ResidentKiB().value() - before, 4096) << "of 48 MiB of pongs";
    }

    const auto deadline = std::chrono::steady_clock::now() + 8s;
    for (const auto& flooder : flooders) EXPECT_TRUE(HungUp(*flooder, deadline));
}

TEST(ConnectionLimits, EachFrameCostsTheReadingBudgetMoreThanItsBytes) {
    const RunningServer server;
    RawSocket pinger(server.port, 2, {.timeout = 10s});
    pinger.Upgrade(wire::ServicesPath);
    // 190 KB, a fifth of what a connection may read in a second; but as frames they cost it well over twice its burst.
    std::string pings;
    while (pings.size() < 190'000) pings += RawSocket::Frame('\x89', "");
    pings += RawSocket::Frame('\x89', "last");
    pinger.Write(pings);
    const auto lastPong = [&](std::chrono::steady_clock::time_point until) {
        for (pollfd watched{pinger.Descriptor(), POLLIN, 0}; std::chrono::steady_clock::now() < until;) {
            poll(&watched, 1, 50);
            if (!pinger.FillReady(1 << 16)) return false;
            while (const std::optional<std::string> message = pinger.Take())
                if (*message == "pong last") return true;
        }
        return false;
    };
    EXPECT_FALSE(lastPong(std::chrono::steady_clock::now() + 1500ms)) << "read before the budget was earned back";
    EXPECT_TRUE(lastPong(std::chrono::steady_clock::now() + 10s)) << "held back, not dropped";
}

TEST(ConnectionLimits, WhatTheKernelHoldsForReadersWhoDoNotReadCountsInTheCeilingOnOutput) {
    const RunningServer server({"--queued-output", "1"});
    // Readers with the smallest of windows, whose answers the server's kernel holds: up to 512 KiB each, against a
    // ceiling of 1 MiB for all. What the server itself keeps for them stays far below it.
    constexpr int Readers = 8;
    std::vector<std::unique_ptr<RawSocket>> readers;
    for (std::uint32_t from = 2; from < 2 + Readers; ++from) {
        readers.push_back(std::make_unique<RawSocket>(server.port, from, RawSocket::Bounds{.receiveBuffer = 4096}));
        readers.back()->Upgrade(wire::ServicesPath);
    }
    std::string pings;
    while (pings.size() < (std::size_t{1} << 20)) pings += RawSocket::Frame('\x89', std::string(125, 'p'));
    {
        std::vector<std::jthread> writers;
        for (const auto& reader : readers) writers.emplace_back([&] { reader->Write(pings); });
    }
    // Before any of them has stalled for the 5 s after which it would be dropped anyway.
    const auto patience = std::chrono::steady_clock::now() + (Sanitized ? 30s : 4s);
    const auto dropped = [&] {
        return std::ranges::count_if(readers, [&](const auto& reader) { return HungUp(*reader, patience); });
    };
    EXPECT_GE(dropped(), Readers / 2);
}

TEST(ConnectionLimits, TheKernelHoldsOnlyAQuarterOfAMebibyteOfOutputForAConnection) {
    const RunningServer server;
    RawSocket client(server.port, 2);
    int end = -1;
    for (int wait = 0; wait < 200 && end < 0; ++wait, std::this_thread::sleep_for(10ms))
        end = ServersEnd(server, client);
    ASSERT_GE(end, 0);
    int bytes = 0;
    socklen_t size = sizeof bytes;
    ASSERT_EQ(getsockopt(end, SOL_SOCKET, SO_SNDBUF, &bytes, &size), 0);
    close(end);
    EXPECT_EQ(bytes, 2 * (256 << 10)) << "set, as Linux counts it, rather than grown as TCP sees fit";
}

TEST(ConnectionLimits, WhatTheKernelHeldForAReaderCountsNoLongerOnceItHasBeenRead) {
    const RunningServer server({"--queued-output", "1"});
    ServiceSocket owner(server, 1);
    const Json player = owner.Ask(wire::op::Guest);
    // Each character is escaped to six bytes: the answer comes to some 440 KB.
    const std::pair<const char*, std::size_t> values[] = {{"a", wire::MaxCloudValueBytes}, {"b", 8000}};
    std::uint32_t saver = 100;
    for (const auto& [key, size] : values) {
        const Json records = Json::Object().Set(key, Json::Object().Set("value", std::string(size, '\x01')));
        ASSERT_FALSE(
            ServiceSocket(server, saver++).Ask(wire::op::CloudSave, Json(player).Set("records", records)).IsNull());
    }
    const Json load = Json(player).Set("keys", Json::Array().Add("a").Add("b"));

    // Two readers at a time, with the smallest of windows, have their answers held in the server and in its kernel:
    // within the ceiling of 1 MiB, but not beside what the kernel held for the first two if that were still counted.
    std::vector<std::unique_ptr<ServiceSocket>> readers;
    const auto ask = [&](std::uint32_t from) {
        readers.push_back(std::make_unique<ServiceSocket>(server, from, RawSocket::Bounds{.receiveBuffer = 4096}));
        readers.back()->Request(wire::op::CloudLoad, load);
    };
    ask(2);
    ask(3);
    std::this_thread::sleep_for(500ms);
    for (const auto& reader : readers) ASSERT_THAT(reader->Read(), testing::HasSubstr("records"));
    // A few ticks.
    std::this_thread::sleep_for(200ms);
    ask(4);
    ask(5);
    std::this_thread::sleep_for(500ms);
    const auto now = std::chrono::steady_clock::now();
    for (const auto& reader : readers) EXPECT_FALSE(HungUp(*reader, now));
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
    const auto held = Held(crowd);
    EXPECT_GT(held, 0);
    EXPECT_LE(held, 300 / 4);
}

TEST(ConnectionLimits, ANetworkOfManyAddressesHoldsWhatAFewWould) {
    const struct {
        std::vector<std::string> share;
        std::int64_t held;
    } cases[] = {{{}, 4 * 4}, {{"--prefix-share", "2"}, 2 * 4}};
    for (const auto& [share, held] : cases) {
        std::vector<std::string> options{"--connections-per-address", "4"};
        options.insert(options.end(), share.begin(), share.end());
        const RunningServer server(options);
        std::vector<std::unique_ptr<RawSocket>> crowd;
        for (std::uint32_t from = 2; from < 12; ++from)
            for (int connection = 0; connection < 4; ++connection)
                crowd.push_back(std::make_unique<RawSocket>(server.port, from));

        RawSocket other(server.port, 1 << 8 | 2);
        other.Write("GET /healthz HTTP/1.1\r\nHost: test\r\nConnection: close\r\n\r\n");
        EXPECT_THAT(other.ReadToEnd(), testing::EndsWith("ok\n")) << "from another /24";
        std::this_thread::sleep_for(200ms);
        EXPECT_EQ(Held(crowd), held) << "the /24 of ten addresses holds what a few would: " << Join(share, " ");
    }
}

TEST(ConnectionLimits, AFullTableMakesRoomForANewcomerAtTheCostOfTheNetworkThatHoldsMost) {
    const RunningServer server;
    const rlimit files{300, 300};
    ASSERT_EQ(prlimit(server.process.Id(), RLIMIT_NOFILE, &files, nullptr), 0);
    // Three /24s, each of which may hold half the table, and each address a quarter.
    std::vector<std::unique_ptr<RawSocket>> crowd;
    for (std::uint32_t network = 1; network <= 3; ++network)
        for (std::uint32_t host = 2; host < 4; ++host)
            for (int connection = 0; connection < 60; ++connection)
                crowd.push_back(std::make_unique<RawSocket>(server.port, network << 8 | host));
    std::this_thread::sleep_for(200ms);

    for (int newcomer = 0; newcomer < 5; ++newcomer) {
        RawSocket other(server.port, 9 << 8 | 9, {.timeout = 3s});
        other.Write("GET /healthz HTTP/1.1\r\nHost: test\r\nConnection: close\r\n\r\n");
        EXPECT_THAT(other.ReadToEnd(), testing::EndsWith("ok\n")) << newcomer;
    }
    EXPECT_GT(Held(crowd), 200) << "of a table of 236";
}

TEST(ConnectionLimits, TheNetworkThatHoldsMostPaysForNewcomersToAFullTable) {
    const RunningServer server;
    const rlimit files{300, 300};
    ASSERT_EQ(prlimit(server.process.Id(), RLIMIT_NOFILE, &files, nullptr), 0);
    // A table of 236: the first /24 holds 110 from two addresses, the others less from one each.
    const struct {
        std::uint32_t network;
        int hosts;
        int each;
    } holders[] = {{1, 2, 55}, {2, 1, 50}, {3, 1, 40}, {4, 1, 36}};
    std::vector<std::vector<std::unique_ptr<RawSocket>>> crowds;
    for (const auto& [network, hosts, each] : holders) {
        auto& crowd = crowds.emplace_back();
        for (int host = 0; host < hosts; ++host)
            for (int connection = 0; connection < each; ++connection)
                crowd.push_back(std::make_unique<RawSocket>(server.port, network << 8 | (2 + host)));
    }
    std::this_thread::sleep_for(200ms);
    ASSERT_EQ(Held(crowds.front()), 110);

    std::vector<std::unique_ptr<RawSocket>> newcomers;
    for (std::uint32_t host = 2; host < 12; ++host)
        newcomers.push_back(std::make_unique<RawSocket>(server.port, 9 << 8 | host, RawSocket::Bounds{.timeout = 3s}));
    newcomers.back()->Write("GET /healthz HTTP/1.1\r\nHost: test\r\nConnection: close\r\n\r\n");
    EXPECT_THAT(newcomers.back()->ReadToEnd(), testing::EndsWith("ok\n"));
    newcomers.pop_back();
    std::this_thread::sleep_for(200ms);

    EXPECT_EQ(Held(newcomers), 9);
    EXPECT_EQ(Held(crowds[0]), 100) << "the network that holds most";
    for (std::size_t other = 1; other < crowds.size(); ++other)
        EXPECT_EQ(Held(crowds[other]), holders[other].hosts * holders[other].each) << holders[other].network;
}

TEST(ConnectionLimits, AnAddressHoldsOnlyAFewTlsHandshakesAndEachHasADeadline) {
    const TestCertificate certificate("127.0.0.1");
    const RunningServer server(certificate.Options());
    const std::string hello = ClientHello();
    std::vector<std::unique_ptr<RawSocket>> stalled;
    for (int connection = 0; connection < 20; ++connection) {
        stalled.push_back(std::make_unique<RawSocket>(server.port, 2));
        stalled.back()->Write(hello);
    }
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(Held(stalled), 8);

    RawSocket other(server.port, 1 << 8 | 2, {.timeout = 3s});
    EXPECT_THAT(FetchOverTls(other, "GET /healthz HTTP/1.1\r\nHost: test\r\nConnection: close\r\n\r\n"),
                testing::EndsWith("ok\n"))
        << "from another /24";
    const auto deadline = std::chrono::steady_clock::now() + 6s;
    EXPECT_EQ(std::ranges::count_if(stalled, [&](const auto& socket) { return HungUp(*socket, deadline); }), 20);
}

TEST(ConnectionLimits, AnOpenTlsWebSocketKeepsNoBuffersOfItsOwn) {
    const TestCertificate certificate("127.0.0.1");
    const RunningServer server(certificate.Options());
    const double before = server.process.ResidentKiB().value();
    // From as many /24s as the limits on handshakes ask for.
    struct Open {
        std::unique_ptr<RawSocket> socket;
        std::unique_ptr<TlsClient> client;
    };
    std::vector<Open> open;
    for (std::uint32_t network = 1; network <= 25; ++network)
        for (int connection = 0; connection < 8; ++connection) {
            auto socket = std::make_unique<RawSocket>(server.port, network << 8 | 2);
            auto client =
                SendOverTls(*socket, Cat("GET /relay HTTP/1.1\r\nHost: test\r\nUpgrade: websocket\r\n",
                                         "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n",
                                         "Sec-WebSocket-Version: 13\r\n\r\n"));
            char answer[12] = {};
            ASSERT_TRUE(client && SSL_read(client->tls, answer, sizeof answer) == sizeof answer);
            ASSERT_EQ(std::string_view(answer, sizeof answer), "HTTP/1.1 101");
            open.push_back({std::move(socket), std::move(client)});
        }
    if (!Sanitized) {
        EXPECT_LT((server.process.ResidentKiB().value() - before) / 200, 40) << "KiB for each";
    }
}

TEST(ConnectionLimits, BeyondTheCeilingOnHeldInputWhoeverHoldsMostIsDropped) {
    const RunningServer server({"--held-input", "4"});
    const std::string frame = RawSocket::Frame(RawSocket::Text, std::string(wire::MaxRequestBytes, ' '));
    const auto unfinished = [&](std::uint32_t from, std::size_t size) {
        auto socket = std::make_unique<ServiceSocket>(server, from);
        socket->Write(std::string_view(frame).substr(0, size));
        return socket;
    };
    // 2 MB in small pieces, and 4 MB in large ones.
    std::vector<std::unique_ptr<RawSocket>> small, large;
    for (std::uint32_t from = 2; from < 22; ++from) small.push_back(unfinished(from, 100'000));
    for (std::uint32_t from = 22; from < 32; ++from) large.push_back(unfinished(from, 390'000));
    std::this_thread::sleep_for(300ms);

    EXPECT_EQ(Held(small), 20);
    EXPECT_LE(Held(large), 5);
    EXPECT_TRUE(ServiceSocket(server, 40).Ask(wire::op::Guest).Has("token"));
}

TEST(ConnectionLimits, BehindAProxyTheAddressThatItNamesIsCounted) {
    const RunningServer server({"--behind-proxy", "--connections-per-address", "2"});
    std::vector<std::unique_ptr<RawSocket>> held;
    const auto opens = [&](std::string_view forwardedFor) {
        const auto& socket = held.emplace_back(std::make_unique<RawSocket>(server.port));
        socket->Write(Cat("GET /relay HTTP/1.1\r\nHost: test\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n",
                          "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n",
                          "X-Forwarded-For: ", forwardedFor, "\r\n\r\n"));
        char answer[12] = {};
        return recv(socket->Descriptor(), answer, sizeof answer, MSG_WAITALL) == sizeof answer &&
               std::string_view(answer, sizeof answer) == "HTTP/1.1 101";
    };
    EXPECT_TRUE(opens("203.0.113.9"));
    EXPECT_TRUE(opens("198.51.100.1, 203.0.113.9"));
    EXPECT_FALSE(opens("203.0.113.9"));
    EXPECT_TRUE(opens("203.0.113.10")) << "through the same proxy";
    EXPECT_TRUE(opens("203.0.113.10:4711"));
    EXPECT_FALSE(opens("[::ffff:203.0.113.10]:4711")) << "the same address";
    EXPECT_FALSE(opens("nonsense"));
    // Its /24 holds what four addresses would.
    for (const std::string_view host : {"203.0.113.11", "203.0.113.11", "203.0.113.12", "203.0.113.12"})
        EXPECT_TRUE(opens(host)) << host;
    EXPECT_FALSE(opens("203.0.113.13"));
    EXPECT_TRUE(opens("198.51.100.2"));
}

TEST(ConnectionLimits, BeyondTheCeilingOnQueuedOutputTheReaderWhoWaitedLongestIsDropped) {
    const RunningServer server;
    ServiceSocket owner(server, 1);
    Json player = owner.Ask(wire::op::Guest);
    Json keys = Json::Array();
    // Each character is escaped to six bytes: the records come to 6 MiB. Each is saved from an address of its own,
    // which has the budget to send it at once.
    const std::string value(wire::MaxCloudValueBytes, '\x01');
    for (std::uint32_t key = 0; key < wire::MaxCloudKeys; ++key) {
        keys.Add(Cat("k", key));
        const Json records = Json::Object().Set(Cat("k", key), Json::Object().Set("value", value));
        ASSERT_FALSE(
            ServiceSocket(server, 100 + key).Ask(wire::op::CloudSave, Json(player).Set("records", records)).IsNull());
    }
    const Json load = Json(player).Set("keys", keys);

    // 180 MiB asked for, against a ceiling of 128 MiB.
    std::vector<std::unique_ptr<ServiceSocket>> idle;
    for (std::uint32_t from = 2; from < 32; ++from) {
        idle.push_back(std::make_unique<ServiceSocket>(server, from));
        idle.back()->Request(wire::op::CloudLoad, load);
    }
    const auto hungUp = [&] {
        const auto now = std::chrono::steady_clock::now();
        return std::ranges::count_if(idle, [&](const auto& socket) { return HungUp(*socket, now); });
    };
    // A reader that does not read is dropped after 5 s of it anyway: the ceiling must act before that.
    const auto patience = std::chrono::steady_clock::now() + (Sanitized ? 30s : 4s);
    // The loads take turns with the owner's, so the owner asks only once every load before it has been answered, and
    // the count of those dropped has settled.
    auto dropped = hungUp();
    auto settled = std::chrono::steady_clock::now() + 500ms;
    while ((dropped < 5 || std::chrono::steady_clock::now() < settled) && std::chrono::steady_clock::now() < patience) {
        std::this_thread::sleep_for(50ms);
        if (const auto now = hungUp(); now != dropped) {
            dropped = now;
            settled = std::chrono::steady_clock::now() + 500ms;
        }
    }
    EXPECT_GE(dropped, 5) << "well before any had stalled for long";

    // Those who waited longest are dropped, never the owner, who reads what it asked for.
    EXPECT_TRUE(owner.Ask(wire::op::CloudLoad, load)["records"][Cat("k", 15)]["value"].AsString() == value);
    EXPECT_FALSE(HungUp(owner, std::chrono::steady_clock::now()));
}

} // namespace
} // namespace quendari
