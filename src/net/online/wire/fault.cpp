/*
 * Ties each Fault to the code, kind and message with which it travels, and carries such errors
 * through JSON. One table row per fault serves both directions: Of copies the row into an error,
 * and Is compares an error's kind with the row's. The error holds its kind as text, so one that no
 * row knows can still be read and passed on; Is then answers false for every fault.
 */
#include "net/online/wire/fault.hpp"

#include <cassert>

namespace quendari::wire {
namespace {

struct FaultRow {
    Fault fault;
    int code;
    std::string_view kind;
    std::string_view message;
};

// Rows stand in the order of the enumerators, because RowOf uses the enumerator's value as the
// index. The codes need not ascend: 56 comes before 54. A fault inserted into the enum needs its
// row at the same position.
constexpr FaultRow Faults[] = {
    {Fault::Transport, 1, "Transport", "the server could not be reached"},
    {Fault::Timeout, 2, "Timeout", "the server did not answer in time"},
    {Fault::Unavailable, 3, "Unavailable", "the service is unavailable"},
    {Fault::TooManyRequests, 50, "TooManyRequests", "too many requests"},
    {Fault::InvalidToken, 51, "InvalidToken", "the token is not valid"},
    {Fault::Forbidden, 53, "Forbidden", "this player may not do that"},
    {Fault::Unencrypted, 56, "Unencrypted", "accounts need an encrypted connection"},
    {Fault::WrongCredentials, 54, "WrongCredentials", "invalid username or password"},
    {Fault::InvalidRequest, 55, "InvalidRequest", "the request is malformed"},
    {Fault::InvalidCredentialForm, 10002, "InvalidCredentialForm", "the name or the secret breaks the rules"},
    {Fault::NameTaken, 58, "NameTaken", "that username is taken"},
    {Fault::AlreadyLinked, 10003, "AlreadyLinked", "the account has a username already"},
    {Fault::StaleRevision, 100, "StaleRevision", "the record has changed since it was read"},
    {Fault::QuotaExceeded, 101, "QuotaExceeded", "too many records, or one that is too large"},
    {Fault::RoomNotFound, 200, "RoomNotFound", "room not found"},
    {Fault::RoomFull, 201, "RoomFull", "the room is full"},
    {Fault::RoomLocked, 202, "RoomLocked", "the room is locked"},
    {Fault::AlreadyMember, 203, "AlreadyMember", "this player hosts that room"},
    {Fault::TooManyRooms, 204, "TooManyRooms", "this player is in too many rooms"},
    {Fault::SuccessorExists, 205, "SuccessorExists", "the game has a successor room already"},
    {Fault::AllocationNotFound, 300, "AllocationNotFound", "allocation not found"},
    {Fault::JoinCodeNotFound, 301, "JoinCodeNotFound", "join code not found"},
};

const FaultRow& RowOf(Fault fault) {
    const FaultRow& row = Faults[static_cast<int>(fault)];
    // Catches a misplaced row where assertions are compiled in. Without them, the wrong row would
    // lend its code and texts to this fault.
    assert(row.fault == fault);
    return row;
}

} // namespace

ServiceError ServiceError::Of(Fault fault) {
    const FaultRow& row = RowOf(fault);
    return {row.code, std::string(row.kind), std::string(row.message)};
}

bool ServiceError::Is(Fault fault) const {
    // Code and message play no part, so an error with another wording still matches.
    return kind == RowOf(fault).kind;
}

ServiceError ServiceError::FromJson(const Json& json) {
    // The values follow the declaration order of the struct; kind and message are both strings, so
    // swapping them would still compile.
    return {json["code"].AsInt(-1), json["kind"].AsString(), json["message"].AsString()};
}

Json ServiceError::ToJson() const {
    return Json::Object().Set("code", code).Set("kind", kind).Set("message", message);
}

} // namespace quendari::wire
