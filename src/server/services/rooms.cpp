#include "server/services/rooms.hpp"

#include "base/text.hpp"

namespace quendari::server {
namespace {

using namespace std::chrono_literals;
using wire::Fault;

constexpr int WrongCodeBurst = 10;
constexpr int MaxQueryCount = 50;
/// Merging and recovery need two. The rest is for places that are still kept after a crash.
constexpr int MaxRoomsOfPlayer = 8;

/// A member that was left out takes the defaults; one of another kind is refused.
const Json& ObjectOrAbsent(const Json& member) {
    Require(member.IsObject() || member.IsNull(), Fault::InvalidRequest);
    return member;
}

wire::RoomOptions CheckedOptions(const Call& call) {
    const Json& room = ObjectOrAbsent(call.request["room"]);
    ObjectOrAbsent(room["properties"]);
    wire::RoomOptions options = wire::RoomOptions::FromJson(room);
    for (const std::string& text : {options.name, options.version, options.successorTag}) Checked(text);
    Require(options.maxPlayers >= 2 && options.maxPlayers <= wire::MaxRoomPlayers, Fault::InvalidRequest);
    return options;
}

std::string GameOfTag(const std::string& successorTag) {
    return successorTag.substr(0, successorTag.rfind('-'));
}

Json Describe(const StoredRoom& room) {
    wire::RoomInfo info = room.info;
    info.properties.emplace(wire::VersionProperty, room.version);
    if (!room.successorTag.empty()) info.properties.emplace(wire::SuccessorProperty, room.successorTag);
    if (info.isMember)
        info.properties.emplace(
            wire::NetworkProperty,
            Json::Object().Set("RelayJoinCode", room.relayCode).Set("Server", room.serverUrl).Dump());
    else
        info.code.clear();
    return info.ToJson();
}

StoredRoom OwnRoom(RoomStore& store, const Call& call) {
    std::optional<StoredRoom> room = store.Load(call.Text("roomId"), call.player);
    Require(room && room->info.isMember, Fault::RoomNotFound);
    return std::move(*room);
}

} // namespace

Rooms::Rooms(const ServerClock& clock, const ServerIdentity& identity)
    : _identity(identity), _wrongCodes(clock, WrongCodeBurst, 10s) {}

Json Rooms::Create(const Call& call) const {
    RoomStore store(call.database, call.now);
    return Enter(store, call, Open(store, call, CheckedOptions(call)));
}

Json Rooms::QuickJoin(const Call& call) const {
    const wire::RoomOptions options = CheckedOptions(call);
    RoomStore store(call.database, call.now);
    const std::string match = store.Match(options.version, call.player);
    return match.empty() ? Enter(store, call, Open(store, call, options)) : Join(store, call, match, Found::Offered);
}

Json Rooms::JoinByCode(const Call& call) {
    std::vector<Share> guessers = SharesOf(call.origin);
    guessers.push_back({call.player});
    _wrongCodes.Charge(guessers);
    RoomStore store(call.database, call.now);
    Json answer = Join(store, call, store.WithCode(ToUpperAscii(call.Text("code"))), Found::ByCode);
    _wrongCodes.Refund(guessers);
    return answer;
}

Json Rooms::JoinById(const Call& call) const {
    RoomStore store(call.database, call.now);
    return Join(store, call, call.Text("roomId"), Found::Offered);
}

Json Rooms::JoinRelay(const Call& call) const {
    RoomStore store(call.database, call.now);
    const auto room = store.Load(store.WithRelayCode(call.Text("code")), call.player);
    Require(room.has_value(), Fault::JoinCodeNotFound);
    Require(room->info.isMember && !room->info.isHost, Fault::AllocationNotFound);
    return Enter(store, call, room->info.id);
}

Json Rooms::Query(const Call& call) {
    const wire::RoomFilter filter = wire::RoomFilter::FromJson(ObjectOrAbsent(call.request["filter"]));
    for (const std::string& text : {filter.version, filter.successorTag}) Checked(text);
    Require(filter.count >= 1 && filter.count <= MaxQueryCount, Fault::InvalidRequest);

    RoomStore store(call.database, call.now);
    Json rooms = Json::Array();
    for (const std::string& id : store.Search(filter, call.player))
        if (const auto room = store.Load(id, call.player)) rooms.Add(Describe(*room));
    return Json::Object().Set("rooms", std::move(rooms));
}

Json Rooms::Refresh(const Call& call) {
    RoomStore store(call.database, call.now);
    return Json::Object().Set("room", Describe(OwnRoom(store, call)));
}

Json Rooms::Lock(const Call& call) {
    const std::string game = call.Text("game");
    const std::vector<Json>& seats = call.request["seats"].Items();
    Require(!game.empty() && std::ssize(seats) <= wire::MaxRoomPlayers, Fault::InvalidRequest);

    RoomStore store(call.database, call.now);
    const StoredRoom room = OwnRoom(store, call);
    Require(room.info.isHost && room.game.empty(), Fault::Forbidden);
    Require(store.Lock(room.info.id, game), Fault::Forbidden);
    int seat = 0;
    for (const Json& player : seats) store.GiveSeat(room.info.id, game, Checked(player.AsString()), seat++);
    store.Commit();
    return Json::Object();
}

Json Rooms::SavePlayer(const Call& call) {
    RoomStore store(call.database, call.now);
    store.SetAllocationId(OwnRoom(store, call).info.id, call.player, call.Text("allocationId"));
    store.Commit();
    return Json::Object();
}

Json Rooms::Leave(const Call& call) {
    RoomStore store(call.database, call.now);
    // Closing the relay connection may have done the work already, which is no failure.
    if (const auto room = store.Load(call.Text("roomId"), call.player)) {
        if (room->info.isHost)
            store.Delete(room->info.id);
        else
            store.RemoveMember(room->info.id, call.player);
    }
    store.Commit();
    return Json::Object();
}

std::string Rooms::Open(RoomStore& store, const Call& call, const wire::RoomOptions& options) const {
    const std::string game = GameOfTag(options.successorTag);
    Require(options.successorTag.empty() || store.SeatOf(game, call.player) >= 0, Fault::Forbidden);
    Require(store.RoomCountOf(call.player) < MaxRoomsOfPlayer, Fault::TooManyRooms);
    std::string room = store.Insert(options, call.player, _identity.id, game);
    Require(!room.empty(), Fault::SuccessorExists);
    return room;
}

Json Rooms::Join(RoomStore& store, const Call& call, const std::string& id, Found found) const {
    const auto room = store.Load(id, call.player);
    Require(room && (room->successorTag.empty() || store.SeatOf(room->game, call.player) >= 0), Fault::RoomNotFound);
    Require(!room->info.isHost, Fault::AlreadyMember);
    if (!room->info.isMember) {
        Require(!room->info.isLocked, Fault::RoomLocked);
        Require(room->info.FreeSlots() > 0, Fault::RoomFull);
        Require(store.RoomCountOf(call.player) < MaxRoomsOfPlayer, Fault::TooManyRooms);
    }
    // A successor's players come by its game's seats, not by its being offered.
    const bool offered =
        found == Found::Offered && !room->info.isMember && !room->info.isPrivate && room->successorTag.empty();
    return Enter(store, call, id, offered);
}

Json Rooms::Enter(RoomStore& store, const Call& call, const std::string& id, bool offered) const {
    wire::RelayServerData relay = store.IssueTicket(id, call.player, offered);
    const StoredRoom room = store.Load(id, call.player).value();
    store.Commit();
    if (room.server != _identity.id || _identity.urlIsPublic) relay.url = room.serverUrl;
    return Json::Object().Set("room", Describe(room)).Set("relay", relay.ToJson());
}

} // namespace quendari::server
