#pragma once

#include "server/services/accounts.hpp"
#include "server/services/growth.hpp"
#include "server/services/rooms.hpp"
#include "server/services/write_limit.hpp"
#include "server/workers.hpp"

#include <map>

namespace quendari::server {

/// Turns one request into its answer. Any number of threads may use it, each with its own database connection.
class RequestHandler {
public:
    RequestHandler(const ServerClock& clock, const ServerIdentity& identity, std::int64_t storedMibPerHour,
                   DeviceCookies devices);

    /// The first message on a connection. Devices wait for it, so that they send no secret where it would be refused.
    static std::string Greeting(const Origin& origin);

    /// A request as a worker read it, before any database has seen it.
    struct Reading {
        Json request;
        Lane lane = Lane::Storage;
        std::string refusal; ///< The whole answer to a request refused before it is queued; otherwise empty.
        Charges charges;
    };

    /// Charges the request's limits, so that one over them is refused here rather than wait for its lane. Never
    /// throws. Costs a pass over the text, and no more than parsing `MaxRequestValues` values.
    Reading Read(const Origin& origin, std::string_view text);
    /// Never throws: whatever goes wrong is in the answer.
    std::string Answer(Database& database, const Origin& origin, const Reading& reading);
    /// The answer to a request that was not served, for want of a worker; it was charged nothing.
    std::string Busy(const Origin& origin, const Reading& reading);

    void PruneThrottles();

private:
    enum class Access { Anyone, SignedIn };

    struct Operation {
        Access access;
        Lane lane;
        std::function<Json(const Call&)> run;
        /// Charges the limits that hold before the request is queued. May be empty.
        std::function<Charges(const Origin&, const Json&)> admit;
    };

    const Operation* OperationOf(const Json& request) const;
    Json Run(Database& database, const Origin& origin, const Reading& reading);

    const ServerClock& _clock;
    Growth _growth;
    WriteLimit _written;
    Accounts _accounts;
    Rooms _rooms;
    const std::map<std::string_view, Operation> _operations;
};

} // namespace quendari::server
