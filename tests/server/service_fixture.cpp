#include "service_fixture.hpp"

namespace quendari {
namespace {

using wire::FrameKind;

std::string Describe(const wire::RelayFrame& frame) {
    constexpr std::string_view Reasons[] = {"Closed",   "Silent",   "TooSlow", "Kicked",
                                            "Replaced", "HostGone", "Refused", "Malformed"};
    const auto reason = [&] { return Reasons[static_cast<std::size_t>(frame.body.at(0))]; };
    switch (frame.kind) {
    case FrameKind::Packet: return Cat("Packet ", frame.peer, ' ', frame.body);
    case FrameKind::Ready: return "Ready";
    case FrameKind::Joined: return Cat("Joined ", frame.peer, " seat ", wire::PeerIdentity::Parse(frame.body).seat);
    case FrameKind::Left: return Cat("Left ", frame.peer, ' ', reason());
    case FrameKind::Ended: return Cat("Ended ", reason());
    default: return "Unexpected";
    }
}

} // namespace

Json Fields(std::initializer_list<std::pair<std::string_view, Json>> members) {
    Json object = Json::Object();
    for (const auto& [name, value] : members) object.Set(name, value);
    return object;
}

std::string Entered::RelayCode() const {
    return Json::Parse(room.properties.at(std::string(wire::NetworkProperty)))["RelayJoinCode"].AsString();
}

Json Caller::Answer(std::string_view operation, Json request) const {
    if (!request.Has("token")) request.Set("token", token);
    const auto connection = server->OpenServices(origin);
    connection->endpoint->Receive(request.Set("id", 1).Set("op", operation).Dump());
    server->Settle();
    return Json::Parse(connection->unread.at(1));
}

Json Caller::Do(std::string_view operation, Json request) const {
    const Json answer = Answer(operation, std::move(request));
    if (answer.Has("error")) throw std::runtime_error(Cat(operation, " failed: ", answer.Dump()));
    return answer["result"];
}

std::string Caller::Refusal(std::string_view operation, Json request) const {
    return Answer(operation, std::move(request))["error"]["kind"].AsString();
}

Caller& Caller::SignIn(std::string_view operation, Json request) {
    const Json account = Do(operation, std::move(request));
    id = account["player"].AsString();
    token = account["token"].AsString();
    return *this;
}

Entered Caller::Enter(std::string_view operation, Json request) const {
    const Json result = Do(operation, std::move(request));
    return {wire::RoomInfo::FromJson(result["room"]), wire::RelayServerData::FromJson(result["relay"])};
}

Entered Caller::Create(const wire::RoomOptions& options) const {
    return Enter(op::CreateRoom, Fields({{"room", options.ToJson()}}));
}

Entered Caller::QuickJoin(std::string version) const {
    return Enter(op::QuickJoin, Fields({{"room", wire::RoomOptions{.version = std::move(version)}.ToJson()}}));
}

std::vector<std::string> Caller::Query(const wire::RoomFilter& filter) const {
    const Json result = Do(op::QueryRooms, Fields({{"filter", filter.ToJson()}}));
    std::vector<std::string> ids;
    for (const Json& room : result["rooms"].Items()) ids.push_back(room["id"].AsString());
    return ids;
}

std::vector<std::string> RelayEnd::Heard() const {
    std::vector<std::string> heard;
    for (const std::string& bytes : std::exchange(connection->unread, {}))
        if (const auto frame = wire::RelayFrame::Parse(bytes).value(); frame.kind != FrameKind::Heartbeat)
            heard.push_back(Describe(frame));
    return heard;
}

Caller Services::Stranger(TestServer& on) {
    // Each in a /24 of its own, as strangers from elsewhere are.
    const int number = ++_addresses;
    server::Origin origin = server::OriginOf(Cat("10.", number / 256, '.', number % 256, ".1"));
    origin.secure = true;
    return {&on, std::move(origin)};
}

RelayEnd& Services::Attach(const wire::RelayServerData& relay, TestServer& on) {
    RelayEnd& end = _ends.emplace_back(RelayEnd{on.OpenRelay()});
    end.Send({FrameKind::Attach, 0, relay.ticket});
    on.Settle();
    return end;
}

void Services::Pass(int seconds) {
    const std::string heartbeat = wire::RelayFrame{FrameKind::Heartbeat}.Bytes();
    for (int tick = 0; tick < seconds; ++tick) {
        clock.Advance(1);
        server.Tick();
        if (secondAlive) second.Tick();
        for (RelayEnd& end : _ends)
            if (std::erase(end.connection->unread, heartbeat) > 0 && end.answersHeartbeats && end.connection->endpoint)
                end.Send({FrameKind::Heartbeat});
    }
}

INSTANTIATE_TEST_SUITE_P(, Services, testing::Values(DatabaseKind::Sqlite, DatabaseKind::Postgres),
                         [](const auto& info) { return info.param == DatabaseKind::Sqlite ? "Sqlite" : "Postgres"; });

} // namespace quendari
