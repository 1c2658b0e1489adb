// Plays a script against a fresh server, one step to a line. The line's first byte picks one of three signed-in players
// and a deed: a request (the next byte picks its operation), a raw request, a relay frame, attaching, hanging up or
// waiting. No fuzzer could guess an id, so @r, @c, @j and @0 to @2 stand for the last room's id, code and relay code
// and for the players. Anything that makes the server log an error is a finding.

#include "base/log.hpp"
#include "base/text.hpp"
#include "support/server/test_server.hpp"

#include <array>
#include <cstdio>

namespace quendari {
namespace {

namespace op = wire::op;

constexpr std::string_view Operations[] = {
    op::Guest,       op::Resume,    op::SignUp,     op::SignIn,    op::AddCredentials, op::SignOut,  op::DeleteAccount,
    op::CloudLoad,   op::CloudSave, op::CreateRoom, op::QuickJoin, op::JoinByCode,     op::JoinById, op::QueryRooms,
    op::RefreshRoom, op::LockRoom,  op::SavePlayer, op::LeaveRoom, op::JoinRelay,
};

/// What a request holds unless the script says otherwise, so that the deep paths are a few bytes away.
constexpr std::string_view Defaults =
    R"({"roomId":"@r","code":"@c","game":"g","seats":["@0","@1","@2"],"keys":["k"],"records":{"k":{"value":"v"}})";

enum Deed { Request, RawRequest, Frame, Attach, HangUp, Wait, DeedCount };

class Stage {
public:
    Stage() {
        for (std::size_t index = 0; index < _players.size(); ++index) {
            Player& player = _players[index];
            const Json account = Ask(player, Json::Object().Set("op", op::Guest).Dump());
            player.token = account["token"].AsString();
            _names[Cat('@', index)] = account["player"].AsString();
        }
    }

    void Play(std::string_view line) {
        const auto choice = static_cast<std::uint8_t>(line[0]);
        Player& player = _players[choice % _players.size()];
        const std::string_view rest = line.substr(1);
        switch (choice / _players.size() % DeedCount) {
        case Request: Ask(player, Compose(player, rest)); break;
        case RawRequest: Ask(player, rest); break;
        case Frame: Relay(player, rest); break;
        case Attach: Relay(player, wire::RelayFrame{wire::FrameKind::Attach, 0, player.ticket}.Bytes()); break;
        case HangUp: player.relay.reset(); break;
        default: _clock.Advance(static_cast<double>(line.size()) * 4); _server.Tick();
        }
    }

private:
    struct Player {
        std::string token;
        std::string ticket;
        std::unique_ptr<TestConnection> relay;
    };

    std::string Compose(const Player& player, std::string_view text) const {
        const std::size_t pick = text.empty() ? 0 : static_cast<std::uint8_t>(text[0]) % std::size(Operations);
        std::string request = Cat(Defaults, R"(,"op":")", Operations[pick], R"(","token":")", player.token, '"',
                                  text.size() > 1 ? Cat(',', text.substr(1)) : "", '}');
        for (const auto& [name, value] : _names) request = ReplaceAll(request, name, value);
        return request;
    }

    Json Ask(Player& player, std::string_view request) {
        const auto connection = _server.OpenServices({"fuzzer", true});
        connection->endpoint->Receive(request);
        _server.Settle();
        const Json result = Json::Parse(connection->unread.back())["result"];
        if (result.Has("relay")) {
            player.ticket = result["relay"]["ticket"].AsString();
            _names["@r"] = result["room"]["id"].AsString();
            _names["@c"] = result["room"]["code"].AsString();
            _names["@j"] =
                Json::Parse(result["room"]["properties"][wire::NetworkProperty].AsString())["RelayJoinCode"].AsString();
        }
        return result;
    }

    void Relay(Player& player, std::string_view frame) {
        if (!player.relay || player.relay->closed) player.relay = _server.OpenRelay();
        player.relay->endpoint->Receive(frame);
    }

    Log::Redirect _failOnError{[](Log::Level, std::string_view text) {
        std::fprintf(stderr, "%s\n", std::string(text).c_str());
        std::abort();
    }};
    ManualClock _clock;
    TestServer _server{_clock};
    std::array<Player, 3> _players;
    std::map<std::string, std::string> _names;
};

} // namespace
} // namespace quendari

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quendari::Stage stage;
    for (const std::string_view line : quendari::Split({reinterpret_cast<const char*>(data), size}, '\n'))
        if (!line.empty()) stage.Play(line);
    return 0;
}
