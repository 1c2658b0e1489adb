#pragma once

#include "base/text.hpp"
#include "support/base/captured_log.hpp"
#include "support/server/test_database.hpp"
#include "support/server/test_server.hpp"

#include <gmock/gmock.h>
#include <list>

namespace quendari {

namespace op = wire::op;

inline constexpr std::string_view GoodPassword = "Shwe#2024pw";

Json Fields(std::initializer_list<std::pair<std::string_view, Json>> members);

/// A room as one player entered it.
struct Entered {
    wire::RoomInfo room;
    wire::RelayServerData relay;

    std::string RelayCode() const;
    Json ById() const { return Fields({{"roomId", room.id}}); }
    Json ByCode() const { return Fields({{"code", room.code}}); }
};

/// Somebody making requests, from an address of their own.
struct Caller {
    TestServer* server;
    server::Origin origin;
    std::string id;
    std::string token;

    Json Answer(std::string_view operation, Json request) const;
    /// The result, which must be a success.
    Json Do(std::string_view operation, Json request = Json::Object()) const;
    /// The kind of the error; empty for a success.
    std::string Refusal(std::string_view operation, Json request = Json::Object()) const;

    Caller& SignIn(std::string_view operation, Json request = Json::Object());
    Entered Enter(std::string_view operation, Json request) const;
    Entered Create(const wire::RoomOptions& options = {.version = "v1"}) const;
    Entered QuickJoin(std::string version = "v1") const;
    std::vector<std::string> Query(const wire::RoomFilter& filter = {}) const;
};

/// One device's connection to the relay.
struct RelayEnd {
    std::unique_ptr<TestConnection> connection;
    bool answersHeartbeats = true;

    void Send(const wire::RelayFrame& frame) const { connection->endpoint->Receive(frame.Bytes()); }
    void HangUp() const { connection->endpoint.reset(); }
    /// What has come since the last call, such as "Ready", "Joined 1 seat 2", "Packet 1 text" or "Ended Kicked".
    std::vector<std::string> Heard() const;
};

/// Every test of this fixture runs on SQLite and on PostgreSQL.
class Services : public testing::TestWithParam<DatabaseKind> {
protected:
    Caller Stranger(TestServer& on);
    Caller Stranger() { return Stranger(server); }
    Caller Guest(TestServer& on) { return Stranger(on).SignIn(op::Guest); }
    Caller Guest() { return Guest(server); }

    RelayEnd& Attach(const wire::RelayServerData& relay, TestServer& on);
    RelayEnd& Attach(const wire::RelayServerData& relay) { return Attach(relay, server); }
    void Pass(int seconds);
    std::int64_t Count(server::Sql query) { return server.Storage().Find(query)->Number(0); }

    CapturedLog log;
    ManualClock clock;
    TestDatabase database{GetParam()};
    TestServer server{clock, database.Location(), "ws://first"};
    /// Shares the database, and ticks only while `secondAlive`.
    TestServer second{clock, database.Location(), "ws://second"};
    bool secondAlive = true;

private:
    std::list<RelayEnd> _ends;
    int _addresses = 0;
};

} // namespace quendari
