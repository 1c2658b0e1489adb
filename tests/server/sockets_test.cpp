#include "base/files.hpp"
#include "base/json.hpp"
#include "base/text.hpp"
#include "net/online/wire/protocol.hpp"
#include "support/server/raw_socket.hpp"
#include "support/server/running_server.hpp"
#include "support/server/test_database.hpp"

#include <filesystem>
#include <gmock/gmock.h>
#include <random>
#include <thread>

namespace quendari {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

struct ServiceSocket : RawSocket {
    explicit ServiceSocket(const RunningServer& server, std::uint32_t from = 1) : RawSocket(server.port, from) {
        Upgrade(wire::ServicesPath);
        Read();
    }

    /// Null when the request failed or the server is gone.
    Json Ask(std::string_view operation, Json request = Json::Object()) {
        Write(Frame(Text, request.Set("id", 1).Set("op", operation).Dump()));
        return Json::TryParse(Read()).value_or(Json())["result"];
    }
};

std::string Fetch(const RunningServer& server, std::string_view requestLine, std::string_view headers = {}) {
    RawSocket socket(server.port);
    socket.Write(Cat(requestLine, " HTTP/1.1\r\nHost: test\r\nConnection: close\r\n", headers, "\r\n"));
    return socket.ReadToEnd();
}

TEST(RealServer, ServesTheSiteAndNothingBesideIt) {
    const TemporaryFolder folder;
    const std::string page(3'000'000, 'a');
    Files::Write(folder.Path() + "site/index.html", page);
    Files::Write(folder.Path() + "secret", "secret");
    std::filesystem::create_symlink(folder.Path() + "secret", folder.Path() + "site/secret.txt");
    std::filesystem::create_symlink("index.html", folder.Path() + "site/home.html");
    const RunningServer server({"--web", folder.Path() + "site"});

    EXPECT_THAT(Fetch(server, "GET /healthz"), AllOf(StartsWith("HTTP/1.1 200"), EndsWith("ok\n")));
    EXPECT_TRUE(Fetch(server, "GET /").ends_with(page));
    EXPECT_THAT(Fetch(server, "GET /", "Accept-Encoding: gzip\r\n"), HasSubstr("Content-Encoding: gzip"));
    EXPECT_THAT(Fetch(server, "HEAD /"), AllOf(HasSubstr("Content-Length: 3000000"), EndsWith("\r\n\r\n")));
    EXPECT_THAT(Fetch(server, "GET /../secret"), StartsWith("HTTP/1.1 404"));
    EXPECT_THAT(Fetch(server, "GET /secret.txt"), StartsWith("HTTP/1.1 404")) << "a link out of the folder";
    EXPECT_TRUE(Fetch(server, "GET /home.html").ends_with(page)) << "a link within it";
    EXPECT_THAT(Fetch(server, "DELETE /"), StartsWith("HTTP/1.1 405"));
}

TEST(RealServer, RefusesHandshakesItCannotAnswer) {
    const RunningServer server;
    for (const std::string_view fault :
         {"Sec-WebSocket-Version: 8\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==", "Sec-WebSocket-Version: 13"}) {
        RawSocket socket(server.port);
        socket.Write(Cat("GET /relay HTTP/1.1\r\nHost: test\r\nUpgrade: websocket\r\nConnection: Upgrade, close\r\n",
                         fault, "\r\n\r\n"));
        EXPECT_THAT(socket.ReadToEnd(), AllOf(StartsWith("HTTP/1.1 400"), HasSubstr("Sec-WebSocket-Version: 13")))
            << fault;
    }
}

TEST(RealServer, HangsUpOnBadFramesAndGoesOnServing) {
    RunningServer server;
    const std::string request = RawSocket::Frame(RawSocket::Text, R"({"id":1,"op":"account.guest"})");
    const struct {
        std::string_view attack;
        std::string_view path;
        std::string bytes;
        std::string_view answer;
    } table[] = {
        {"an oversized request", wire::ServicesPath,
         RawSocket::Frame(RawSocket::Text, std::string(wire::MaxRequestBytes + 1, ' ')), "close 1009"},
        {"a length that never comes", wire::ServicesPath, std::string("\x81\xFF\x7F\0\0\0\0\0\0\0\0\0\0\0", 14),
         "close 1009"},
        {"an oversized packet", wire::RelayPath, RawSocket::Frame(RawSocket::Binary, std::string(1007, 'x')),
         "close 1009"},
        {"text that is not UTF-8", wire::ServicesPath, RawSocket::Frame(RawSocket::Text, "\xFF"), "close 1007"},
        {"an unmasked frame", wire::RelayPath, std::string("\x82\0", 2), "close 1002"},
    };
    ServiceSocket halfSent(server);
    halfSent.Write(request.substr(0, 20));
    ServiceSocket(server).Write(request.substr(0, 20));
    RawSocket halfRequest(server.port);
    halfRequest.Write("GET / HTT");

    for (const auto& row : table) {
        RawSocket socket(server.port);
        socket.Upgrade(row.path);
        if (row.path == wire::ServicesPath) socket.Read();
        socket.Write(row.bytes);
        EXPECT_EQ(socket.Read(), row.answer) << row.attack;
        EXPECT_EQ(socket.Read(), "end") << row.attack;
    }
    EXPECT_TRUE(ServiceSocket(server).Ask(wire::op::Guest).Has("token"));
    EXPECT_EQ(halfRequest.ReadToEnd(), "") << "dropped once its time is up";

    EXPECT_EQ(server.process.End(SIGTERM), 0);
    EXPECT_EQ(halfSent.Read(), "close 1000");
}

TEST(RealServer, ReadsFramesThatCameWithTheUpgradeAnswersPingsAndEchoesTheCloseCode) {
    RunningServer server;
    RawSocket socket(server.port);
    const std::string request = R"({"id":2,"op":"account.guest"})";
    socket.Upgrade(wire::ServicesPath, RawSocket::Frame(RawSocket::Text, request));
    EXPECT_EQ(Json::Parse(socket.Read())["id"].AsInt(), 0);
    EXPECT_TRUE(Json::Parse(socket.Read())["result"].Has("token"));

    socket.Write(Cat(RawSocket::Frame('\x01', request.substr(0, 9)), RawSocket::Frame('\x89', "hi"),
                     RawSocket::Frame('\x80', request.substr(9))));
    EXPECT_EQ(socket.Read(), "pong hi");
    EXPECT_TRUE(Json::Parse(socket.Read())["result"].Has("token")) << "a fragmented request";

    // More than a connection's reads take in one turn, with frames cut wherever the reads end. While the client does
    // not read, the server may answer only the latest of the pings.
    constexpr int Pings = 5000;
    std::string burst;
    for (int ping = 0; ping < Pings; ++ping) burst += RawSocket::Frame('\x89', Cat(ping, std::string(100, '.')));
    socket.Write(burst);
    for (int last = -1; last < Pings - 1;) {
        const std::string pong = socket.Read();
        const int ping = ParseInt(pong.substr(5, pong.find('.') - 5)).value_or(-1);
        ASSERT_EQ(pong, Cat("pong ", ping, std::string(100, '.')));
        ASSERT_GT(ping, last);
        last = ping;
    }

    socket.Write(RawSocket::Frame('\x88', Cat("\x0F\xA0", "done")));
    EXPECT_EQ(socket.Read(), "close 4000");
    EXPECT_EQ(socket.Read(), "end");
}

TEST(RealServer, LogsNoSecret) {
    RunningServer server;
    const Json account = ServiceSocket(server).Ask(
        wire::op::SignUp, Json::Object().Set("username", "thura").Set("password", "Shwe#2024pw"));
    server.process.End(SIGTERM);
    EXPECT_THAT(server.process.Output(), AllOf(Not(HasSubstr("Shwe#")), Not(HasSubstr(account["token"].AsString()))));

    for (const auto url : {"postgresql://me:hunter2@[broken", "postgresql://me:hunter2@127.0.0.1:1/none"})
        EXPECT_THAT(
            [&] {
                RunningServer({"--database", url});
            },
            testing::ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("PostgreSQL"), Not(HasSubstr("hunter2")))));
}

TEST(RealServer, TakesTheHoursGrowthFromItsCommandLine) {
    Json records = Json::Object();
    for (int key = 0; key < 5; ++key)
        records.Set(Cat("key", key), Json::Object().Set("value", std::string(wire::MaxCloudValueBytes, 'x')));
    const struct {
        std::vector<std::string> options;
        int saved;
    } table[] = {{{}, 5}, {{"--stored-per-hour", "4"}, 3}};
    for (const auto& row : table) {
        const RunningServer server(row.options);
        int saved = 0;
        // Each guest in a /24 of its own, saving 320 KiB.
        for (std::uint32_t network = 1; network <= 5; ++network) {
            ServiceSocket socket(server, network << 8 | 1);
            const Json guest = socket.Ask(wire::op::Guest);
            saved += !socket.Ask(wire::op::CloudSave, Json(guest).Set("records", records)).IsNull();
        }
        EXPECT_EQ(saved, row.saved) << testing::PrintToString(row.options);
    }
}

/// --gtest_repeat makes a long run of it.
TEST(RealServer, LosesNoAcknowledgedWriteWhenItIsKilled) {
    std::random_device random;
    for (const DatabaseKind kind : {DatabaseKind::Sqlite, DatabaseKind::Postgres}) {
        const TestDatabase database(kind);
        Json player;
        int acknowledged = 0;
        const auto valueOf = [](int write) { return Cat(write, std::string(20'000, 'x')); };

        for (int life = 0; life < 5; ++life) {
            const RunningServer server({"--database", database.Location()});
            ServiceSocket socket(server);
            if (life == 0) player = socket.Ask(wire::op::Guest).Set("keys", Json::Array().Add("k"));

            const Json stored = socket.Ask(wire::op::CloudLoad, player)["records"]["k"];
            ASSERT_THAT(stored["revision"].AsInt() - acknowledged, testing::AnyOf(0, 1));
            acknowledged = stored["revision"].AsInt();
            if (life > 0) {
                ASSERT_EQ(stored["value"].AsString(), valueOf(acknowledged));
            }

            std::jthread killer;
            const auto record = [&] {
                return Json::Object().Set("k", Json::Object().Set("value", valueOf(acknowledged + 1)));
            };
            while (!socket.Ask(wire::op::CloudSave, Json(player).Set("records", record())).IsNull()) {
                ++acknowledged;
                if (killer.joinable()) continue;
                killer = std::jthread([&server, delay = std::chrono::microseconds(random() % 30'000)] {
                    std::this_thread::sleep_for(delay);
                    kill(server.process.Id(), SIGKILL);
                });
            }
        }
    }
}

} // namespace
} // namespace quendari
