#include "base/text.hpp"
#include "net/online/wire/protocol.hpp"
#include "server/services/request_outline.hpp"
#include "support/server/test_server.hpp"

#include <gmock/gmock.h>

namespace quendari {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// One connection, and the answer to each message as it comes.
class Device {
public:
    explicit Device(TestServer& server) : _server(server), _connection(server.OpenServices({"10.0.0.1", true})) {}

    void Send(std::string_view text) const { _connection->endpoint->Receive(text); }
    Json Ask(std::string_view text) const {
        Send(text);
        _server.Settle();
        return Json::Parse(_connection->unread.back());
    }
    std::size_t Answers() const { return _connection->unread.size() - 1; }

private:
    TestServer& _server;
    std::unique_ptr<TestConnection> _connection;
};

std::string Nested(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']');
}

/// `count` values in one array.
std::string Items(std::size_t count, std::string_view item) {
    std::string items = "[";
    for (std::size_t index = 0; index < count; ++index) items.append(index > 0 ? "," : "").append(item);
    return items + ']';
}

TEST(RequestOutline, CountsDepthAndValuesAndFindsTheIdInOnePass) {
    const struct {
        std::string_view text;
        int depth;
        std::size_t values;
        std::int64_t id;
    } table[] = {
        {R"({"id":7,"op":"x"})", 1, 3, 7},
        {R"({"op":"x","pad":[1,2,[true]],"id":-4})", 3, 8, -4},
        {R"({ "id" : 12 , "t":true,"n":null})", 1, 4, 12},
        {R"({"s":"[[{\"id\":9}\\","id":2})", 1, 3, 2},
        {R"({"a":{"id":5}})", 2, 3, 0},
        {R"([{"id":3}])", 2, 3, 0},
        {R"({"id":5,"id":"6"})", 1, 3, 0},
        {R"({"id":1.5})", 1, 2, 0},
        {R"({"id":[1]})", 2, 3, 0},
        {R"("id")", 0, 1, 0},
        {R"({"a":"\)", 1, 2, 0},
        {"]]]}", 0, 0, 0},
    };
    for (const auto& row : table) {
        const server::RequestOutline outline = server::Outline(row.text);
        EXPECT_EQ(outline.depth, row.depth) << row.text;
        EXPECT_EQ(outline.values, row.values) << row.text;
        EXPECT_EQ(outline.id, row.id) << row.text;
    }
}

TEST(RequestBounds, ARequestBeyondTheProtocolsNeedsIsRefusedWithItsId) {
    ManualClock clock;
    TestServer server(clock);
    const Device device(server);
    const std::string token = device.Ask(R"({"id":1,"op":"account.guest"})")["result"]["token"].AsString();
    // The largest requests of the protocol: every cloud record, and a room with all that it can have.
    Json records = Json::Object();
    for (int key = 0; key < 16; ++key)
        records.Set(Cat("key", key), Json::Object().Set("value", "x").Set("revision", 0));
    const std::string fullSave =
        Json::Object().Set("token", token).Set("records", records).Set("id", 5).Set("op", wire::op::CloudSave).Dump();
    const std::string fullRoom =
        Cat(R"({"id":5,"op":"room.create","token":")", token,
            R"(","room":{"name":"Quendari","maxPlayers":4,"private":true,)", R"("properties":{"v":"p2-1.0","g":""}}})");
    const auto guest = [](std::string_view pad, std::string_view id = "5") {
        return Cat(R"({"op":"account.guest","pad":)", pad, R"(,"id":)", id, '}');
    };
    const std::string flood = guest(Items((wire::MaxRequestBytes - 100) / 3, "[]"));

    const struct {
        std::string_view what;
        std::string request;
        std::string_view refusal;
        std::int64_t id;
    } table[] = {
        {"a save of every record", fullSave, "", 5},
        {"a room with everything", fullRoom, "", 5},
        {"8 deep", guest(Nested(7)), "", 5},
        {"9 deep", guest(Nested(8)), "InvalidRequest", 5},
        {"256 values", guest(Items(252, "0")), "", 5},
        {"257 values", guest(Items(253, "0")), "InvalidRequest", 5},
        {"257 values of objects", guest(Items(253, "{}")), "InvalidRequest", 5},
        {"400 KiB of empty arrays", flood, "InvalidRequest", 5},
        {"brackets in a text", guest(Cat('"', std::string(1000, '['), '"')), "", 5},
        {"an id that is no integer", guest(Nested(8), "\"5\""), "InvalidRequest", 0},
    };
    for (const auto& row : table) {
        const Json answer = device.Ask(row.request);
        EXPECT_EQ(answer["error"]["kind"].AsString(), row.refusal) << row.what;
        EXPECT_EQ(answer["id"].AsInt64(), row.id) << row.what;
    }
}

TEST(RequestBounds, TheNetworkThreadOnlyQueuesTheTextAndAWorkerReadsIt) {
    ManualClock clock;
    TestServer server(clock);
    const Device device(server);
    const auto steps = [&] {
        std::vector<std::string> steps;
        for (; !server.Waiting().empty(); server.Step()) steps.push_back(server.Waiting().front());
        return Join(steps, " ");
    };

    device.Send(R"({"id":1,"op":"account.guest"})");
    device.Send(R"({"id":2,"op":"account.signIn","username":"nobody","password":"Shwe#2024pw"})");
    EXPECT_THAT(server.Waiting(), ElementsAre("chores")) << "one request at a time";
    EXPECT_EQ(steps(), "chores storage chores passwords");
    device.Send(Cat(R"({"id":3,"op":"account.guest","pad":)", Nested(8), '}'));
    EXPECT_EQ(steps(), "chores") << "refused before it was parsed";
    EXPECT_EQ(device.Answers(), 3u);
}

} // namespace
} // namespace quendari
