/*
 * Answers the requests about rooms: opening, finding, joining, locking and leaving them. A call
 * checks its input, makes a RoomStore, and reads and writes within that one transaction; a failed
 * Require ends it before anything is committed. Every way into a room ends in Enter, which issues
 * the relay ticket, commits and describes the room. Calls that may add rows also hold a
 * GrowthCharge, and keep it only after the commit.
 */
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

/// What the store spends on a room's row and its seven index entries, on a member's row and its four, on a game's
/// row and its one, and on a seat's row and its two.
constexpr std::int64_t NumberBytes = 8;
// For a name of 10 characters, a version of 5 and no successor tag, this gives 8 RowBytes and 7
// IdBytes plus 12 for the codes, 56 for the numbers and 15 for the texts.
std::int64_t RoomBytes(const wire::RoomOptions& options, const std::string& game) {
    constexpr std::int64_t JoinCode = 6;
    return 8 * RowBytes + 7 * IdBytes + 2 * JoinCode + 7 * NumberBytes + std::ssize(options.name) +
           std::ssize(options.version) + 2 * std::ssize(options.successorTag) + 2 * std::ssize(game);
}
constexpr std::int64_t MemberBytes = 5 * RowBytes + 6 * IdBytes + 2 * HashBytes + 2 * NumberBytes;
// For a game id of 10 characters and 4 seats: 14 RowBytes, 12 IdBytes and 140 bytes of text and
// numbers.
std::int64_t GameBytes(const std::string& game, std::size_t seats) {
    return 2 * RowBytes + 2 * std::ssize(game) + NumberBytes +
           static_cast<std::int64_t>(seats) * (3 * RowBytes + 2 * std::ssize(game) + 3 * IdBytes + NumberBytes);
}

/// A member that was left out takes the defaults; one of another kind is refused.
const Json& ObjectOrAbsent(const Json& member) {
    Require(member.IsObject() || member.IsNull(), Fault::InvalidRequest);
    return member;
}

// The kinds of `room` and its properties are checked before anything is read from them. A room
// needs at least 2 places, and no more than the protocol's limit.
wire::RoomOptions CheckedOptions(const Call& call) {
    const Json& room = ObjectOrAbsent(call.request["room"]);
    ObjectOrAbsent(room["properties"]);
    wire::RoomOptions options = wire::RoomOptions::FromJson(room);
    for (const std::string& text : {options.name, options.version, options.successorTag}) Checked(text);
    Require(options.maxPlayers >= 2 && options.maxPlayers <= wire::MaxRoomPlayers, Fault::InvalidRequest);
    return options;
}

// Cuts at the last hyphen, so a game id may contain hyphens itself: "a-b-2" gives "a-b". A tag
// without one is returned whole.
std::string GameOfTag(const std::string& successorTag) {
    return successorTag.substr(0, successorTag.rfind('-'));
}

Json Describe(const StoredRoom& room) {
    wire::RoomInfo info = room.info;
    info.properties.emplace(wire::VersionProperty, room.version);
    if (!room.successorTag.empty()) info.properties.emplace(wire::SuccessorProperty, room.successorTag);
    // Load fills in the code for whoever asks, so it has to be taken out here. Only members get
    // it, or the relay's code and address.
    if (info.isMember)
        info.properties.emplace(
            wire::NetworkProperty,
            Json::Object().Set("RelayJoinCode", room.relayCode).Set("Server", room.serverUrl).Dump());
    else
        info.code.clear();
    return info.ToJson();
}

Host HostOf(const Call& call) {
    const Origin& origin = call.origin;
    return {call.player, origin.address, origin.prefixes.empty() ? origin.address : origin.prefixes.front()};
}

// Takes the last prefix where HostOf takes the first, so members are grouped by a wider network
// than hosts. Without prefixes both use the address.
Whence WhenceOf(const Call& call) {
    const Origin& origin = call.origin;
    return {origin.address, origin.prefixes.empty() ? origin.address : origin.prefixes.back()};
}

// A room that does not exist and one the player is not in give the same fault, so the answer does
// not tell them apart.
StoredRoom OwnRoom(RoomStore& store, const Call& call) {
    std::optional<StoredRoom> room = store.Load(call.Text("roomId"), call.player);
    Require(room && room->info.isMember, Fault::RoomNotFound);
    return std::move(*room);
}

} // namespace

Rooms::Rooms(const ServerClock& clock, const ServerIdentity& identity, Growth& growth)
    : _identity(identity), _growth(growth), _wrongCodes(clock, WrongCodeBurst, 10s) {}

Json Rooms::Create(const Call& call) const {
    const wire::RoomOptions options = CheckedOptions(call);
    GrowthCharge charge(_growth, call.origin, Stored::Rooms);
    RoomStore store(call.database, call.now);
    // Open only inserts the room; its host becomes a member through Enter, in the same
    // transaction.
    Json answer = Enter(store, call, Open(store, call, options, charge));
    charge.Keep();
    return answer;
}

Json Rooms::QuickJoin(const Call& call) const {
    const wire::RoomOptions options = CheckedOptions(call);
    GrowthCharge charge(_growth, call.origin, Stored::Rooms);
    RoomStore store(call.database, call.now);
    const std::string match = store.Match(options.version, call.player, call.origin.address);
    // The match goes through Join's checks like any other room. It cannot fill up in between, as
    // finding and entering it share one transaction.
    Json answer = match.empty() ? Enter(store, call, Open(store, call, options, charge))
                                : Join(store, call, match, Found::Offered, charge);
    charge.Keep();
    return answer;
}

Json Rooms::JoinByCode(const Call& call) {
    std::vector<Share> guessers = SharesOf(call.origin);
    guessers.push_back({call.player});
    // Charged before the code is looked up and refunded only once Join has succeeded, so a failed
    // try stays charged, be it for a wrong code or for a full room. The player is charged
    // alongside the shares of the origin, so changing the address alone does not give a fresh
    // allowance.
    _wrongCodes.Charge(guessers);
    GrowthCharge charge(_growth, call.origin, Stored::Rooms);
    RoomStore store(call.database, call.now);
    Json answer = Join(store, call, store.WithCode(ToUpperAscii(call.Text("code"))), Found::ByCode, charge);
    _wrongCodes.Refund(guessers);
    charge.Keep();
    return answer;
}

Json Rooms::JoinById(const Call& call) const {
    const std::string id = call.Text("roomId");
    GrowthCharge charge(_growth, call.origin, Stored::Rooms);
    RoomStore store(call.database, call.now);
    // An id comes from quick match or the list, which no longer show a room to a player who left it or was put out;
    // to him it is as a room he cannot know of. Its code still admits him: a host who gives it again wants him back,
    // and a room he was invited to by code is no public room, so sending him away costs it nothing.
    Require(!store.KeepsAway(id, call.player, call.origin.address), Fault::RoomNotFound);
    Json answer = Join(store, call, id, Found::Offered, charge);
    charge.Keep();
    return answer;
}

Json Rooms::JoinRelay(const Call& call) const {
    RoomStore store(call.database, call.now);
    const auto room = store.Load(store.WithRelayCode(call.Text("code")), call.player);
    Require(room.has_value(), Fault::JoinCodeNotFound);
    // This is the second step for somebody who has already joined the room. Their row exists, so
    // nothing is charged for growth; they only get a new ticket, which replaces the earlier one.
    Require(room->info.isMember && !room->info.isHost, Fault::AllocationNotFound);
    return Enter(store, call, room->info.id);
}

Json Rooms::Query(const Call& call) {
    const wire::RoomFilter filter = wire::RoomFilter::FromJson(ObjectOrAbsent(call.request["filter"]));
    for (const std::string& text : {filter.version, filter.successorTag}) Checked(text);
    Require(filter.count >= 1 && filter.count <= MaxQueryCount, Fault::InvalidRequest);

    // Only reads, so there is no commit. Search gives ids, and Load then adds what each room means
    // to this player.
    RoomStore store(call.database, call.now);
    Json rooms = Json::Array();
    for (const std::string& id : store.Search(filter, call.player, call.origin.address))
        if (const auto room = store.Load(id, call.player)) rooms.Add(Describe(*room));
    return Json::Object().Set("rooms", std::move(rooms));
}

Json Rooms::Refresh(const Call& call) {
    RoomStore store(call.database, call.now);
    return Json::Object().Set("room", Describe(OwnRoom(store, call)));
}

Json Rooms::Lock(const Call& call) const {
    const std::string game = call.Text("game");
    const std::vector<Json>& seats = call.request["seats"].Items();
    Require(!game.empty() && std::ssize(seats) <= wire::MaxRoomPlayers, Fault::InvalidRequest);

    GrowthCharge charge(_growth, call.origin, Stored::Rooms);
    // Counts every seat asked for, although GiveSeat skips players who are not members, so the
    // charge may exceed what is stored but does not fall short of it.
    charge.Add(GameBytes(game, seats.size()));
    RoomStore store(call.database, call.now);
    const StoredRoom room = OwnRoom(store, call);
    // Only the host may start the game, and only once for each room.
    Require(room.info.isHost && room.game.empty(), Fault::Forbidden);
    Require(store.Lock(room.info.id, game), Fault::Forbidden);
    int seat = 0;
    // The seat is the place in the list, and a name that is skipped uses up its number: if the
    // second of three is not a member, the others get 0 and 2.
    for (const Json& player : seats) store.GiveSeat(room.info.id, game, Checked(player.AsString()), seat++);
    store.Commit();
    charge.Keep();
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
        // A room does not outlive its host's leaving; anybody else gives up only their own place.
        if (room->info.isHost)
            store.Delete(room->info.id);
        else
            store.RemoveMember(room->info.id, call.player);
    }
    store.Commit();
    return Json::Object();
}

// Does everything that can refuse a room before the insert. A successor may be opened only by a
// player with a seat in the game its tag names. The charge covers the host's member row as well,
// which Enter will add, so a call to Open has to be followed by Enter.
std::string Rooms::Open(RoomStore& store, const Call& call, const wire::RoomOptions& options,
                        GrowthCharge& charge) const {
    const std::string game = GameOfTag(options.successorTag);
    Require(options.successorTag.empty() || store.SeatOf(game, call.player) >= 0, Fault::Forbidden);
    Require(store.RoomCountOf(call.player) < MaxRoomsOfPlayer, Fault::TooManyRooms);
    charge.Add(RoomBytes(options, game) + MemberBytes);
    std::string room = store.Insert(options, HostOf(call), _identity.id, game);
    Require(!room.empty(), Fault::SuccessorExists);
    return room;
}

Json Rooms::Join(RoomStore& store, const Call& call, const std::string& id, Found found, GrowthCharge& charge) const {
    const auto room = store.Load(id, call.player);
    // Without a seat in its game, a successor is treated as a room that does not exist.
    Require(room && (room->successorTag.empty() || store.SeatOf(room->game, call.player) >= 0), Fault::RoomNotFound);
    Require(!room->info.isHost, Fault::AlreadyMember);
    // Members already have their place, so a locked or full room does not stop them from coming
    // back, and nothing more is charged.
    if (!room->info.isMember) {
        Require(!room->info.isLocked, Fault::RoomLocked);
        Require(room->info.FreeSlots() > 0, Fault::RoomFull);
        Require(store.RoomCountOf(call.player) < MaxRoomsOfPlayer, Fault::TooManyRooms);
        charge.Add(MemberBytes);
    }
    // A successor's players come by its game's seats, not by its being offered.
    const bool offered =
        found == Found::Offered && !room->info.isMember && !room->info.isPrivate && room->successorTag.empty();
    return Enter(store, call, id, offered);
}

Json Rooms::Enter(RoomStore& store, const Call& call, const std::string& id, bool offered) const {
    wire::RelayServerData relay = store.IssueTicket(id, call.player, WhenceOf(call), offered);
    // Loaded after the ticket is issued, so that the description counts the player and shows them
    // the code as a member.
    const StoredRoom room = store.Load(id, call.player).value();
    // Committed before the answer is made, so the ticket is in the store by the time the player
    // can use it.
    store.Commit();
    // The address is given when the room is on another server, or when this server's own address
    // is public; otherwise it is left out.
    if (room.server != _identity.id || _identity.urlIsPublic) relay.url = room.serverUrl;
    return Json::Object().Set("room", Describe(room)).Set("relay", relay.ToJson());
}

} // namespace quendari::server
