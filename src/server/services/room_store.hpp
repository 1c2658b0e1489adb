#pragma once

#include "net/online/wire/room_records.hpp"
#include "server/store/database.hpp"

namespace quendari::server {

/// A room's row, together with what it means to one player.
struct StoredRoom {
    wire::RoomInfo info; ///< With the code, whoever asks, and without the properties.
    std::string version;
    std::string successorTag;
    std::string game;
    std::string relayCode;
    std::string server;
    std::string serverUrl;
};

/// Who a relay ticket belongs to.
struct Admission {
    std::string room;
    std::string player;
    bool isHost = false;
    int seat = -1;
};

/// Who opens a room, as quick match judges them.
struct Host {
    std::string player;
    std::string address; ///< As the limits count it: an IPv4 address or an IPv6 /64.
    std::string network; ///< Its narrowest wider network, the IPv4 /24 or the IPv6 /56; or the address.
};

/// Where a member comes from, as quick match judges them.
struct Whence {
    std::string address; ///< As the limits count it: an IPv4 address or an IPv6 /64.
    std::string network; ///< Its widest network that a limit counts, the IPv4 /24 or the IPv6 /48; or the address.
};

/// The rooms, their members and the seats of running games, as one transaction sees them. All servers take turns
/// here, which is what makes "match or create" and "one successor" atomic. Nothing lasts without `Commit`.
class RoomStore {
public:
    /// `now` is in milliseconds since 1970.
    RoomStore(Database& database, std::int64_t now);
    void Commit() { _transaction.Commit(); }

    std::optional<StoredRoom> Load(const std::string& room, const std::string& player);
    /// These two give an empty id when there is no such room.
    std::string WithCode(const std::string& code);
    std::string WithRelayCode(const std::string& code);
    /// The oldest public room that takes `player`, who asks from `address`, or an empty id. A room that sent away or
    /// kept waiting a player it had been offered is offered to nobody, nor are the rooms of its host for a while; no
    /// room is offered to a player who left it or was sent away from it, nor a host's rooms to whom it put out.
    std::string Match(const std::string& version, const std::string& player, const std::string& address);
    /// The player's own rooms first, then the oldest. Successors are shown only to those with a seat in the game, and
    /// the rooms that `Match` would not offer only to their members.
    std::vector<std::string> Search(const wire::RoomFilter& filter, const std::string& player,
                                    const std::string& address);

    /// Whether the room keeps away `player`, from `address`, who is not its member: they left it before its game or
    /// were sent away from it, or its host put them or another from that address out of a room lately.
    bool KeepsAway(const std::string& room, const std::string& player, const std::string& address);

    /// Gives the new room's id; an empty one when its successor tag is taken.
    std::string Insert(const wire::RoomOptions& options, const Host& host, const std::string& server,
                       const std::string& game);
    void Delete(const std::string& room);

    int RoomCountOf(const std::string& player);
    /// Makes the player a member, or keeps them one, until they have had time to attach with the new ticket. A member
    /// who was `offered` the room, by quick match or the list, stays so.
    wire::RelayServerData IssueTicket(const std::string& room, const std::string& player, const Whence& whence,
                                      bool offered = false);
    void SetAllocationId(const std::string& room, const std::string& player, const std::string& allocationId);
    void RemoveMember(const std::string& room, const std::string& player);

    /// False when a game with that id exists.
    bool Lock(const std::string& room, const std::string& game);
    /// Does nothing for a player who is not a member of the room.
    void GiveSeat(const std::string& room, const std::string& game, const std::string& player, int seat);
    /// -1 without a seat.
    int SeatOf(const std::string& game, const std::string& player);

    /// Spends a ticket for a room of this server.
    std::optional<Admission> Attach(const std::string& ticketHash, const std::string& server);
    /// A member of a running game may come back for a while; any other is removed.
    void Detach(const std::string& ticketHash);
    /// Keeps the ticket's holder as put out of its room by the host, before `Detach`: as sent away, unless the host
    /// `saidToHaveLeft` and is believed.
    void SendAway(const std::string& ticketHash, bool saidToHaveLeft = false);
    std::vector<Row> AttachedTickets(const std::string& server);

    void MarkAlive(const std::string& server, const std::string& url);
    /// Its rooms go with it.
    void Retire(const std::string& server);
    /// Removes dead servers, members who did not come (back) in time, games long without a room and old judgments,
    /// and moves on the players whom a room kept waiting too long.
    void Expire();

private:
    /// Of how many networks but `network` the host, its address or its network said lately that players had left.
    std::int64_t OtherNetworksSaidToHaveLeft(const Host& host, const std::string& network);
    void MoveOnTheKeptWaiting();
    void Strike(const Host& host);
    /// Keeps a member who leaves a public room before its game as one who has been there, and the room as changed.
    void Part(const std::string& room, const std::string& player);
    std::string FirstText(Sql sql, SqlValues values);

    Database& _database;
    const std::int64_t _now;
    Transaction _transaction;
};

} // namespace quendari::server
