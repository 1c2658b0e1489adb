/*
 * Turns room options, filters, room views and relay access into JSON and back. Each ToJson writes
 * the member names that its FromJson reads, so a name must change in both at once. The version and
 * successor tag lie inside a "properties" object in a room's options, but directly in the object
 * of a filter.
 */
#include "net/online/wire/room_records.hpp"

namespace quendari::wire {

RoomOptions RoomOptions::FromJson(const Json& json) {
    // Designated initializers must keep the order in which the struct declares its fields, here
    // and in the other records built this way.
    return {.name = json["name"].AsString(),
            .maxPlayers = json["maxPlayers"].AsInt(MaxRoomPlayers),
            .isPrivate = json["private"].AsBool(),
            .version = json["properties"][VersionProperty].AsString(),
            .successorTag = json["properties"][SuccessorProperty].AsString()};
}

Json RoomOptions::ToJson() const {
    // Both properties are written even when empty, so the object has the same members for every
    // room.
    return Json::Object()
        .Set("name", name)
        .Set("maxPlayers", maxPlayers)
        .Set("private", isPrivate)
        .Set("properties", Json::Object().Set(VersionProperty, version).Set(SuccessorProperty, successorTag));
}

RoomFilter RoomFilter::FromJson(const Json& json) {
    // The fallback for count comes from a default-built filter, so the default of 10 is stated
    // only in the struct.
    return {.version = json[VersionProperty].AsString(),
            .successorTag = json[SuccessorProperty].AsString(),
            .minFreeSlots = json["minFreeSlots"].AsInt(),
            .count = json["count"].AsInt(RoomFilter{}.count)};
}

Json RoomFilter::ToJson() const {
    return Json::Object()
        .Set(VersionProperty, version)
        .Set(SuccessorProperty, successorTag)
        .Set("minFreeSlots", minFreeSlots)
        .Set("count", count);
}

RoomInfo RoomInfo::FromJson(const Json& json) {
    RoomInfo room{.id = json["id"].AsString(),
                  .code = json["code"].AsString(),
                  .name = json["name"].AsString(),
                  .maxPlayers = json["maxPlayers"].AsInt(),
                  .playerCount = json["playerCount"].AsInt(),
                  .created = json["created"].AsInt64(),
                  .isPrivate = json["private"].AsBool(),
                  .isLocked = json["locked"].AsBool(),
                  .hasPassword = json["hasPassword"].AsBool(),
                  .isHost = json["host"].AsBool(),
                  .isMember = json["member"].AsBool(),
                  .allocationId = json["allocationId"].AsString()};
    const Json& properties = json["properties"];
    // Property names are not fixed, so they are copied by key after the named fields are set. Keys
    // without a constant in the protocol survive reading and writing too.
    for (const std::string& key : properties.Keys()) room.properties[key] = properties[key].AsString();
    return room;
}

Json RoomInfo::ToJson() const {
    // Built first because its keys are known only at run time, then moved into the result, after
    // which it must not be used.
    Json propertyObject = Json::Object();
    for (const auto& [key, value] : properties) propertyObject.Set(key, value);
    return Json::Object()
        .Set("id", id)
        .Set("code", code)
        .Set("name", name)
        .Set("maxPlayers", maxPlayers)
        .Set("playerCount", playerCount)
        .Set("created", created)
        .Set("private", isPrivate)
        .Set("locked", isLocked)
        .Set("hasPassword", hasPassword)
        .Set("host", isHost)
        .Set("member", isMember)
        .Set("allocationId", allocationId)
        .Set("properties", std::move(propertyObject));
}

RelayServerData RelayServerData::FromJson(const Json& json) {
    // These are three strings given by position: url, ticket, allocationId. Reordering the fields
    // in the struct would still compile but mix them up.
    return {json["url"].AsString(), json["ticket"].AsString(), json["allocationId"].AsString()};
}

Json RelayServerData::ToJson() const {
    return Json::Object().Set("url", url).Set("ticket", ticket).Set("allocationId", allocationId);
}

} // namespace quendari::wire
