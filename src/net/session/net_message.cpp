/*
 * Turns session messages into JSON text and back. Writing puts every message type into one flat
 * object and leaves out the optional members that are unset. Reading takes the members one by one
 * and throws `JsonError` on a bad one, which the public entry point turns into an empty result, so
 * a message arrives whole or not at all.
 */
#include "net/session/net_message.hpp"

#include "base/json.hpp"
#include "core/rules/game_action_json.hpp"

#include <limits>

namespace quendari {
namespace {

void SetText(Json& object, std::string_view key, const std::optional<std::string>& text) {
    if (text) object.Set(key, *text);
}

std::optional<std::string> ReadText(const Json& value) {
    if (value.IsNull()) return {};
    return value.AsString();
}

Json WriteSeat(const LobbySeat& seat) {
    Json object = Json::Object().Set("kind", static_cast<int>(seat.kind));
    SetText(object, "name", seat.name);
    SetText(object, "look", seat.look);
    return object;
}

/// A null entry and a kind that we do not know both read as a closed seat.
LobbySeat ReadSeat(const Json& object) {
    // Thrown, not returned as a closed seat: a number or a string in place of a seat drops the
    // whole message.
    if (!object.IsNull() && !object.IsObject()) throw JsonError("a seat is an object");
    const int kind = object["kind"].AsInt();
    // Tested before the cast, so that no number outside the enum gets into a seat: 5 gives a
    // closed seat without name or look, and the rest of the list is still read.
    if (kind < LobbySeat::Off || kind > LobbySeat::Bot) return {};
    return {static_cast<LobbySeat::Kind>(kind), ReadText(object["name"]), ReadText(object["look"])};
}

template <class Read>
auto ReadList(const Json& array, Read read) {
    std::optional<std::vector<decltype(read(array))>> list;
    if (array.IsNull()) return list;
    // Keeps an empty array apart from a missing one: `[]` gives an empty list, null gives none.
    list.emplace();
    for (const Json& item : array.Items()) list->push_back(read(item));
    return list;
}

// Read in 64 bits because the upper half of the range does not fit a signed 32-bit number:
// 4294967295 is accepted, while 4294967296 and -1 throw.
std::uint32_t ReadHash(const Json& value) {
    const std::int64_t hash = value.AsInt64();
    if (hash < 0 || hash > std::numeric_limits<std::uint32_t>::max()) throw JsonError("a hash has 32 bits");
    return static_cast<std::uint32_t>(hash);
}

NetMessage ReadMessage(const Json& object) {
    NetMessage message;
    message.t = object["t"].AsString();
    message.ver = object["ver"].AsInt();
    message.seat = object["seat"].AsInt(-1);
    message.n = object["n"].AsInt();
    message.hash = ReadHash(object["hash"]);
    message.name = ReadText(object["name"]);
    message.look = ReadText(object["look"]);
    message.text = ReadText(object["text"]);
    message.save = ReadText(object["save"]);
    message.game = ReadText(object["game"]);
    message.away = ReadList(object["away"], [](const Json& player) { return player.AsInt(-1); });
    message.host = object["host"].AsInt(-1);
    message.epoch = object["epoch"].AsInt();
    message.timer = object["timer"].AsInt();
    if (!object["act"].IsNull()) message.act = GameActionFromJson(object["act"]);
    message.seats = ReadList(object["seats"], ReadSeat);
    return message;
}

} // namespace

std::string NetMessage::ToJson() const {
    Json object = Json::Object().Set("t", t).Set("ver", ver).Set("seat", seat).Set("n", n).Set("hash", hash);
    SetText(object, "name", name);
    SetText(object, "look", look);
    SetText(object, "text", text);
    SetText(object, "save", save);
    SetText(object, "game", game);
    if (away) object.Set("away", Json::ArrayOf(*away));
    object.Set("host", host).Set("epoch", epoch).Set("timer", timer);
    // The namespace is needed: inside this class the plain name finds the member `ToJson`, which
    // takes no argument.
    if (act) object.Set("act", quendari::ToJson(*act));
    if (seats) object.Set("seats", Json::ArrayOf(*seats, WriteSeat));
    return object.Dump();
}

std::optional<NetMessage> NetMessage::FromJson(std::string_view json) {
    try {
        NetMessage message = ReadMessage(Json::Parse(json));
        if (message.t.empty() || message.t == "ping") return {};
        return message;
    } catch (const JsonError&) {
        return {};
    }
}

} // namespace quendari
