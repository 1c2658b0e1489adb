/*
 * Keeps rooms, members, seats and judgments of hosts in the database, through the one transaction
 * that a store opens when it is made. A member's `expires` carries the state: IssueTicket sets a
 * deadline, Attach turns it into 0 for as long as the connection lasts, and Detach either deletes
 * the row or sets a new deadline. SendAway, Part and MoveOnTheKeptWaiting write down who left or
 * was put out in `sent_away`, `shunned` and `strikes`, which Match, Search and KeepsAway then
 * read. Expire clears away whatever has passed its deadline.
 */
#include "server/services/room_store.hpp"

#include "server/services/secrets.hpp"

namespace quendari::server {
namespace {

constexpr std::int64_t Second = 1000;
// How long a new ticket may wait for its first use.
constexpr std::int64_t AttachTime = wire::SilenceSeconds * Second;
// How long a place in a running game is kept after its player's connection ends.
constexpr std::int64_t RejoinTime = wire::RejoinSeconds * Second;
/// Nobody is sent to the rooms of a server that has been quiet for the first; after the second they are deleted.
constexpr std::int64_t ServerSuspectTime = 12 * Second;
constexpr std::int64_t ServerDeadTime = 30 * Second;
/// Comfortably longer than a game's players go on looking for a successor.
constexpr std::int64_t OrphanedGameTime = 5 * RejoinTime;
/// The game's own public host starts 15 s after the last player came or went, so a player whom quick match or the list
/// brought is moved on after this long without a game, once nobody has come or gone for the second: their room kept
/// them waiting. Comings and goings put it off until the third, so that a stranger who comes and goes cannot have an
/// honest room judged, nor keep a player in his own for ever.
constexpr std::int64_t StartWait = 60 * Second;
constexpr std::int64_t Settled = 20 * Second;
constexpr std::int64_t LongestWait = 180 * Second;
/// How long a host who failed a player it was offered is offered nobody, and how long whom it put out is kept away
/// from its rooms.
constexpr std::int64_t StandingTime = 3600 * Second;
/// How many networks' players a host is believed, in that time, to have closed because they had left.
constexpr std::int64_t BelievedNetworks = 3;

} // namespace

// The time is taken once, so all deadlines that one store writes or compares agree with each
// other.
RoomStore::RoomStore(Database& database, std::int64_t now)
    : _database(database), _now(now), _transaction(database, "rooms", Durability::Relaxed) {}

std::optional<StoredRoom> RoomStore::Load(const std::string& room, const std::string& player) {
    // The join leaves out a room whose server has no row. The count takes in every member's row,
    // also one past its deadline that Expire has not yet removed, because it still holds a place.
    const auto row = _database.Find(R"(
        SELECT code, name, max_players, (SELECT COUNT(*) FROM members WHERE room = $1), created, is_private, is_locked,
               host, version, successor_tag, game, relay_code, server, url
        FROM rooms JOIN servers ON servers.id = server WHERE rooms.id = $1)",
                                    {room});
    if (!row) return std::nullopt;
    // Attached members have 0 here; the others count only while their deadline is ahead. Without
    // such a row the room is still returned, with `isMember` false, and the caller decides what
    // that means.
    const auto member = _database.Find(
        "SELECT allocation_id FROM members WHERE room = $1 AND player = $2 AND (expires = 0 OR expires > $3)",
        {room, player, _now});
    return StoredRoom{.info = {.id = room,
                               .code = row->Text(0),
                               .name = row->Text(1),
                               .maxPlayers = static_cast<int>(row->Number(2)),
                               .playerCount = static_cast<int>(row->Number(3)),
                               .created = row->Number(4),
                               .isPrivate = row->Flag(5),
                               .isLocked = row->Flag(6),
                               .isHost = row->Text(7) == player,
                               .isMember = member.has_value(),
                               .allocationId = member ? member->Text(0) : ""},
                      .version = row->Text(8),
                      .successorTag = row->Text(9),
                      .game = row->Text(10),
                      .relayCode = row->Text(11),
                      .server = row->Text(12),
                      .serverUrl = row->Text(13)};
}

std::string RoomStore::WithCode(const std::string& code) {
    return FirstText("SELECT id FROM rooms WHERE code = $1", {code});
}

std::string RoomStore::WithRelayCode(const std::string& code) {
    return FirstText("SELECT id FROM rooms WHERE relay_code = $1", {code});
}

// One strike against a host or its address rules out its rooms, but a whole network is ruled out
// only when two different addresses in it were struck. Two strikes against one address count once
// there, so its neighbours are still matched. A `sent_away` row marked `offered` closes the room
// to everybody, while one without the mark closes it only to the player it names.
std::string RoomStore::Match(const std::string& version, const std::string& player, const std::string& address) {
    return FirstText(R"(
        SELECT rooms.id FROM rooms JOIN servers ON servers.id = server
        WHERE is_private = 0 AND is_locked = 0 AND successor_tag = '' AND version = $1 AND seen > $3
          AND (SELECT COUNT(*) FROM members WHERE room = rooms.id) < max_players
          AND NOT EXISTS (SELECT 1 FROM members WHERE room = rooms.id AND player = $2)
          AND NOT EXISTS (SELECT 1 FROM sent_away WHERE room = rooms.id AND (offered = 1 OR player = $2))
          AND NOT EXISTS (SELECT 1 FROM strikes WHERE strikes.host = rooms.host OR strikes.address = rooms.host_address)
          AND (SELECT COUNT(DISTINCT address) FROM strikes WHERE strikes.network = rooms.host_network) < 2
          AND NOT EXISTS (SELECT 1 FROM shunned WHERE (shunned.host = rooms.host OR shunned.host_address = rooms.host_address
                                                       OR shunned.host_network = rooms.host_network)
                                                  AND (shunned.player = $2 OR shunned.address = $4))
        ORDER BY created, rooms.id LIMIT 1)",
                     {version, player, _now - ServerSuspectTime, address});
}

std::vector<std::string> RoomStore::Search(const wire::RoomFilter& filter, const std::string& player,
                                           const std::string& address) {
    // `own` is the asking player's membership, or null. A member sees the room even if it is
    // locked or its host was struck, but the filters for private rooms, version, tag, free slots
    // and quiet servers hold for members too. In the order, `own.player IS NULL` is 0 for the
    // player's own rooms, which puts them first.
    const std::vector<Row> rows = _database.Run(
        R"(
        SELECT rooms.id FROM rooms JOIN servers ON servers.id = server
        LEFT JOIN members own ON own.room = rooms.id AND own.player = $1
        WHERE is_private = 0 AND ($2 = '' OR version = $2) AND ($3 = '' OR successor_tag = $3) AND seen > $6
          AND (is_locked = 0 OR own.player IS NOT NULL)
          AND (own.player IS NOT NULL OR (
            NOT EXISTS (SELECT 1 FROM sent_away gone WHERE gone.room = rooms.id AND (gone.offered = 1 OR gone.player = $1))
            AND NOT EXISTS (SELECT 1 FROM strikes WHERE strikes.host = rooms.host OR strikes.address = rooms.host_address)
            AND (SELECT COUNT(DISTINCT address) FROM strikes WHERE strikes.network = rooms.host_network) < 2
            AND NOT EXISTS (SELECT 1 FROM shunned WHERE (shunned.host = rooms.host OR shunned.host_address = rooms.host_address
                                                         OR shunned.host_network = rooms.host_network)
                                                    AND (shunned.player = $1 OR shunned.address = $7))))
          AND (successor_tag = '' OR EXISTS (SELECT 1 FROM seats WHERE seats.game = rooms.game AND seats.player = $1))
          AND max_players - (SELECT COUNT(*) FROM members WHERE members.room = rooms.id) >= $4
        ORDER BY own.player IS NULL, created, rooms.id LIMIT $5)",
        {player, filter.version, filter.successorTag, filter.minFreeSlots, filter.count, _now - ServerSuspectTime,
         address});
    std::vector<std::string> ids;
    ids.reserve(rows.size());
    for (const Row& row : rows) ids.push_back(row.Text(0));
    return ids;
}

// Narrower than what Match refuses: strikes against the host and players other than this one who
// were sent away do not matter here. A member is not kept away, so whoever has a place can come
// back to it.
bool RoomStore::KeepsAway(const std::string& room, const std::string& player, const std::string& address) {
    return _database
        .Find(R"(
        SELECT 1 FROM rooms WHERE id = $1 AND NOT EXISTS (SELECT 1 FROM members WHERE room = $1 AND player = $2)
          AND (EXISTS (SELECT 1 FROM sent_away WHERE room = $1 AND player = $2)
               OR EXISTS (SELECT 1 FROM shunned WHERE (shunned.host = rooms.host OR shunned.host_address = rooms.host_address
                                                       OR shunned.host_network = rooms.host_network)
                                                  AND (shunned.player = $2 OR shunned.address = $3))))",
              {room, player, address})
        .has_value();
}

std::string RoomStore::Insert(const wire::RoomOptions& options, const Host& host, const std::string& server,
                              const std::string& game) {
    // Draws again until no room has the code. The answer still holds at the insert below, because
    // no other server gets its turn before this transaction ends.
    std::string code = NewJoinCode();
    while (!WithCode(code).empty()) code = NewJoinCode();
    // A successor takes up the game again, so the deadline that Expire gave the game when it lost
    // its room is lifted. Otherwise the game would be deleted while it is being played.
    _database.Run("UPDATE games SET expires = 0 WHERE id = $1", {game});
    // A conflict inserts nothing and so returns no row, which FirstText turns into the empty id.
    return FirstText(R"(
        INSERT INTO rooms (id, code, relay_code, server, host, name, max_players, is_private, version, successor_tag,
                           game, created, host_address, host_network)
        VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14) ON CONFLICT DO NOTHING RETURNING id)",
                     {NewId(), code, NewId(), server, host.player, options.name, options.maxPlayers,
                      options.isPrivate ? 1 : 0, options.version, options.successorTag, game, _now, host.address,
                      host.network});
}

void RoomStore::Delete(const std::string& room) {
    _database.Run("DELETE FROM rooms WHERE id = $1", {room});
}

int RoomStore::RoomCountOf(const std::string& player) {
    // A COUNT gives a row even when nothing matches, so the result can be used without a check.
    // Places that wait for their player count as well.
    return static_cast<int>(_database.Find("SELECT COUNT(*) FROM members WHERE player = $1", {player})->Number(0));
}

// The ticket itself goes only into the answer; the row keeps its fingerprint, by which Attach,
// Detach and SendAway find the member.
wire::RelayServerData RoomStore::IssueTicket(const std::string& room, const std::string& player, const Whence& whence,
                                             bool offered) {
    wire::RelayServerData relay{.ticket = NewSecret(), .allocationId = NewId()};
    // For a player who already has a row, the new hash replaces the old one, so the earlier ticket
    // stops working, while the allocation id, address and network stay as they were. The later
    // deadline wins: someone with 60 s left to rejoin does not lose them to a shorter time for
    // attaching. An attached member's 0 gives way to the new deadline, so they have to attach
    // again.
    _database.Run(
        R"(
        INSERT INTO members (room, player, ticket_hash, allocation_id, expires, offered, address, network)
        VALUES ($1, $2, $3, $4, $5, $6, $7, $8)
        ON CONFLICT (room, player) DO UPDATE
        SET ticket_hash = $3, expires = CASE WHEN members.expires > $5 THEN members.expires ELSE $5 END,
            offered = CASE WHEN excluded.offered = 1 THEN 1 ELSE members.offered END)",
        {room, player, Fingerprint(relay.ticket), relay.allocationId, _now + AttachTime, offered ? 1 : 0,
         whence.address, whence.network});
    return relay;
}

void RoomStore::SetAllocationId(const std::string& room, const std::string& player, const std::string& allocationId) {
    _database.Run("UPDATE members SET allocation_id = $3 WHERE room = $1 AND player = $2",
                  {room, player, allocationId});
}

void RoomStore::RemoveMember(const std::string& room, const std::string& player) {
    // Has to come before the delete, because Part reads the member's row.
    Part(room, player);
    _database.Run("DELETE FROM members WHERE room = $1 AND player = $2", {room, player});
}

// Inserting the game is also the test for whether its id is free. When it is taken no row comes
// back, and the room is left unlocked.
bool RoomStore::Lock(const std::string& room, const std::string& game) {
    if (!_database.Find("INSERT INTO games (id) VALUES ($1) ON CONFLICT DO NOTHING RETURNING id", {game})) return false;
    _database.Run("UPDATE rooms SET is_locked = 1, game = $2 WHERE id = $1", {room, game});
    return true;
}

// Selecting from `members` is what makes this do nothing for strangers. A seat that conflicts with
// one already given is dropped, and the earlier one stays.
void RoomStore::GiveSeat(const std::string& room, const std::string& game, const std::string& player, int seat) {
    _database.Run("INSERT INTO seats (game, player, seat) SELECT $2, player, $4 FROM members "
                  "WHERE room = $1 AND player = $3 ON CONFLICT DO NOTHING",
                  {room, game, player, seat});
}

int RoomStore::SeatOf(const std::string& game, const std::string& player) {
    const auto row = _database.Find("SELECT seat FROM seats WHERE game = $1 AND player = $2", {game, player});
    return row ? static_cast<int>(row->Number(0)) : -1;
}

std::optional<Admission> RoomStore::Attach(const std::string& ticketHash, const std::string& server) {
    // An attached member's `expires` is 0 and thus not later than now, so a ticket that is in use
    // is not accepted a second time. One for a room on another server is not found either.
    const auto row = _database.Find("SELECT room, player, host, game FROM members JOIN rooms ON rooms.id = room "
                                    "WHERE ticket_hash = $1 AND server = $2 AND expires > $3",
                                    {ticketHash, server, _now});
    if (!row) return std::nullopt;
    // The hash stays, since Detach and SendAway look the member up by it. `attached` keeps the
    // time of the first arrival, so coming back does not restart the wait that
    // MoveOnTheKeptWaiting measures.
    _database.Run("UPDATE members SET expires = 0, attached = CASE WHEN attached = 0 THEN $2 ELSE attached END "
                  "WHERE ticket_hash = $1",
                  {ticketHash, _now});
    // An arrival puts off the judgment of a room that has not started, as a departure does in
    // Part.
    _database.Run("UPDATE rooms SET changed = $2 WHERE id = $1", {row->Text(0), _now});
    const std::string& player = row->Text(1);
    return Admission{row->Text(0), player, row->Text(2) == player, SeatOf(row->Text(3), player)};
}

// Each statement picks its row by the hash, so a ticket that was replaced or already spent changes
// nothing.
void RoomStore::Detach(const std::string& ticketHash) {
    if (const auto member = _database.Find("SELECT room, player FROM members WHERE ticket_hash = $1", {ticketHash}))
        Part(member->Text(0), member->Text(1));
    // Before the game the member goes for good, and the update below finds no row. During a game
    // the row survives this and gets its time to rejoin.
    _database.Run("DELETE FROM members WHERE ticket_hash = $1 AND (SELECT game FROM rooms WHERE id = room) = ''",
                  {ticketHash});
    // No ticket has the new hash, so the spent one cannot be used again.
    _database.Run("UPDATE members SET expires = $2, ticket_hash = $3 WHERE ticket_hash = $1",
                  {ticketHash, _now + RejoinTime, NewId()});
}

// Needs the member's row and therefore has to run before Detach. The host and the player are kept
// apart for StandingTime in any case. If the host is believed that is all; otherwise the room is
// closed to the player too, and if it had been offered to them and had no game yet, it is closed
// to everybody and the host gets a strike.
void RoomStore::SendAway(const std::string& ticketHash, bool saidToHaveLeft) {
    const auto row = _database.Find(R"(
        SELECT room, player, address, network, offered, host, host_address, host_network, game FROM members
        JOIN rooms ON rooms.id = room WHERE ticket_hash = $1)",
                                    {ticketHash});
    if (!row) return;
    const std::string& room = row->Text(0);
    const std::string& player = row->Text(1);
    const std::string& network = row->Text(3);
    const Host host{row->Text(5), row->Text(6), row->Text(7)};
    // Goodbyes and other versions come to an honest room from the few networks of a stranger who goes into every room
    // he is given; a host who says that everyone it caught had left says it of the networks of all who come.
    const bool believed = saidToHaveLeft && OtherNetworksSaidToHaveLeft(host, network) < BelievedNetworks;
    // A repeated entry only gets a later deadline and keeps the `claimed` it was first written
    // with. Claims that were not believed are stored as 0 and do not add to later counts.
    _database.Run(
        R"(
        INSERT INTO shunned (host, host_address, host_network, player, address, network, claimed, expires)
        VALUES ($1, $2, $3, $4, $5, $6, $7, $8)
        ON CONFLICT (host, player) DO UPDATE SET expires = $8)",
        {host.player, host.address, host.network, player, row->Text(2), network, believed ? 1 : 0,
         _now + StandingTime});
    if (believed) return;
    // Putting somebody out of a running game costs the host no strike, even if quick match had
    // brought them.
    const bool offered = row->Flag(4) && row->Text(8).empty();
    // Once set, `offered` stays 1. Part, which runs in the Detach that follows, leaves an existing
    // row alone and so does not clear it.
    _database.Run(R"(
        INSERT INTO sent_away (room, player, offered) VALUES ($1, $2, $3)
        ON CONFLICT (room, player) DO UPDATE
        SET offered = CASE WHEN excluded.offered = 1 THEN 1 ELSE sent_away.offered END)",
                  {room, player, offered ? 1 : 0});
    if (offered) Strike(host);
}

// Gives the members whose connection the list holds to be open, not those who are still expected.
std::vector<Row> RoomStore::AttachedTickets(const std::string& server) {
    return _database.Run(
        "SELECT ticket_hash FROM members JOIN rooms ON rooms.id = room WHERE server = $1 AND expires = 0", {server});
}

// A server that is already known only has its time renewed; its stored address does not change.
void RoomStore::MarkAlive(const std::string& server, const std::string& url) {
    _database.Run("INSERT INTO servers (id, url, seen) VALUES ($1, $2, $3) ON CONFLICT (id) DO UPDATE SET seen = $3",
                  {server, url, _now});
}

void RoomStore::Retire(const std::string& server) {
    _database.Run("DELETE FROM servers WHERE id = $1", {server});
}

// The order matters. Rooms whose host missed the deadline are found through the host's member row,
// so they go before the members do. Games without a room are looked for last, so that rooms
// deleted in this same pass already count as gone.
void RoomStore::Expire() {
    _database.Run("DELETE FROM servers WHERE seen <= $1", {_now - ServerDeadTime});
    MoveOnTheKeptWaiting();
    _database.Run("DELETE FROM strikes WHERE expires <= $1", {_now});
    _database.Run("DELETE FROM shunned WHERE expires <= $1", {_now});
    // Starting at 1 leaves out the 0 of those who are attached.
    _database.Run("DELETE FROM rooms WHERE id IN (SELECT room FROM members JOIN rooms hosted ON hosted.id = room "
                  "WHERE expires BETWEEN 1 AND $1 AND player = hosted.host)",
                  {_now});
    _database.Run("DELETE FROM members WHERE expires BETWEEN 1 AND $1", {_now});
    _database.Run("DELETE FROM games WHERE expires BETWEEN 1 AND $1", {_now});
    // The game is not deleted yet: a player with a seat has until this deadline to open a
    // successor, and Insert then sets it back to 0.
    _database.Run(
        "UPDATE games SET expires = $1 WHERE expires = 0 AND NOT EXISTS (SELECT 1 FROM rooms WHERE game = games.id)",
        {_now + OrphanedGameTime});
}

// Counts networks and not players, so many players from one network weigh as one. The host's
// address and network are compared too, so a new player id does not start from nothing.
std::int64_t RoomStore::OtherNetworksSaidToHaveLeft(const Host& host, const std::string& network) {
    return _database
        .Find(R"(
        SELECT COUNT(DISTINCT network) FROM shunned
        WHERE (host = $1 OR host_address = $2 OR host_network = $3) AND claimed = 1 AND network <> $4)",
              {host.player, host.address, host.network, network})
        ->Number(0);
}

// Looks only at attached players who were offered a room that has no game. Take one who arrived at
// 0 s, with somebody else coming at 50 s: at 60 s the room has been quiet for only 10 s and they
// stay, at 70 s they are moved on. If comings and goings never pause, it happens at 180 s.
void RoomStore::MoveOnTheKeptWaiting() {
    const std::vector<Row> kept = _database.Run(R"(
        SELECT room, player, host, host_address, host_network FROM members JOIN rooms ON rooms.id = room
        WHERE offered = 1 AND expires = 0 AND attached BETWEEN 1 AND $1 AND game = ''
          AND (changed <= $2 OR attached <= $3))",
                                                {_now - StartWait, _now - Settled, _now - LongestWait});
    for (const Row& member : kept) {
        // Each player kept waiting adds a strike, but for the judgment of a network those against
        // one address count as one.
        Strike({member.Text(2), member.Text(3), member.Text(4)});
        _database.Run("INSERT INTO sent_away (room, player, offered) VALUES ($1, $2, 1) "
                      "ON CONFLICT (room, player) DO UPDATE SET offered = 1",
                      {member.Text(0), member.Text(1)});
        // The relay drops whoever the list no longer holds, and the game then looks for another room.
        _database.Run("DELETE FROM members WHERE room = $1 AND player = $2", {member.Text(0), member.Text(1)});
    }
}

// Adds a row each time instead of extending an older one, so every strike runs out on its own.
void RoomStore::Strike(const Host& host) {
    _database.Run("INSERT INTO strikes (host, address, network, expires) VALUES ($1, $2, $3, $4)",
                  {host.player, host.address, host.network, _now + StandingTime});
}

// Has to run while the member's row exists, since the insert copies from it. A row already in
// `sent_away` is left as it is, with its `offered` mark.
void RoomStore::Part(const std::string& room, const std::string& player) {
    _database.Run("UPDATE rooms SET changed = $2 WHERE id = $1", {room, _now});
    // Whoever leaves a public room before its game is not offered it again: it did not start for them.
    _database.Run(R"(
        INSERT INTO sent_away (room, player, offered)
        SELECT room, player, 0 FROM members JOIN rooms ON rooms.id = room
        WHERE room = $1 AND player = $2 AND is_private = 0 AND game = '' ON CONFLICT DO NOTHING)",
                  {room, player});
}

// Turns "no row" into an empty text, which callers take to mean that there is no such room.
std::string RoomStore::FirstText(Sql sql, SqlValues values) {
    const auto row = _database.Find(sql, values);
    return row ? row->Text(0) : "";
}

} // namespace quendari::server
