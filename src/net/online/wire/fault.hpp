#pragma once

#include "base/json.hpp"

namespace quendari::wire {

/// Every way in which a request can fail. The first two never come from the server.
enum class Fault {
    Transport,
    Timeout,
    Unavailable,
    TooManyRequests,
    InvalidToken,
    Forbidden,
    Unencrypted,
    WrongCredentials,
    InvalidRequest,
    InvalidCredentialForm,
    NameTaken,
    AlreadyLinked,
    StaleRevision,
    QuotaExceeded,
    RoomNotFound,
    RoomFull,
    RoomLocked,
    AlreadyMember,
    TooManyRooms,
    SuccessorExists,
    AllocationNotFound,
    JoinCodeNotFound,
};

/// A failed request as it travels. A newer server may name a kind that this build does not know.
struct ServiceError {
    int code = -1;
    std::string kind;
    std::string message;

    static ServiceError Of(Fault fault);
    bool Is(Fault fault) const;

    static ServiceError FromJson(const Json& json);
    Json ToJson() const;
};

} // namespace quendari::wire
