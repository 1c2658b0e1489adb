#pragma once

#include "base/json.hpp"
#include "net/online/wire/protocol.hpp"

#include <map>

/// The records inside room requests and answers. `FromJson` throws `JsonError` on a member of the wrong kind.
namespace quendari::wire {

using RoomProperties = std::map<std::string, std::string, std::less<>>;

/// What a new room is to be like.
struct RoomOptions {
    std::string name;
    int maxPlayers = MaxRoomPlayers;
    bool isPrivate = false;
    std::string version;      ///< The property "v".
    std::string successorTag; ///< The property "g": a game's id, a hyphen and its next epoch. Usually empty.

    static RoomOptions FromJson(const Json& json);
    Json ToJson() const;
};

/// Which public rooms a query wants. An empty text matches everything.
struct RoomFilter {
    std::string version;
    std::string successorTag;
    int minFreeSlots = 0;
    int count = 10;

    static RoomFilter FromJson(const Json& json);
    Json ToJson() const;
};

/// A room as one player sees it. Only members are told its code and its network property.
struct RoomInfo {
    std::string id;
    std::string code;
    std::string name;
    int maxPlayers = 0;
    int playerCount = 0;
    std::int64_t created = 0; ///< Milliseconds since 1970.
    bool isPrivate = false;
    bool isLocked = false;
    bool hasPassword = false;
    bool isHost = false;
    bool isMember = false;
    std::string allocationId; ///< From this player's entry.
    RoomProperties properties;

    int FreeSlots() const { return maxPlayers - playerCount; }

    static RoomInfo FromJson(const Json& json);
    Json ToJson() const;
};

/// How one member reaches a room's relay.
struct RelayServerData {
    std::string url;    ///< Of the server that relays the room. Empty for the one that was asked.
    std::string ticket; ///< Admits one connection.
    std::string allocationId;

    static RelayServerData FromJson(const Json& json);
    Json ToJson() const;
};

} // namespace quendari::wire
