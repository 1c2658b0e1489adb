#pragma once

#include "server/services/accounts.hpp"
#include "server/services/rooms.hpp"
#include "server/workers.hpp"

#include <map>

namespace quendari::server {

/// Turns one request into its answer. Any number of threads may use it, each with its own database connection.
class RequestHandler {
public:
    RequestHandler(const ServerClock& clock, const ServerIdentity& identity);

    /// The first message on a connection. Devices wait for it, so that they send no secret where it would be refused.
    static std::string Greeting(const Origin& origin);

    /// A request as a worker read it, before any database has seen it.
    struct Reading {
        Json request;
        Lane lane = Lane::Storage;
        std::string refusal; ///< The whole answer to a request refused unparsed; otherwise empty.
    };

    /// Never throws. Costs a pass over the text, and no more than parsing `MaxRequestValues` values.
    Reading Read(std::string_view text) const;
    /// Never throws: whatever goes wrong is in the answer.
    std::string Answer(Database& database, const Origin& origin, const Json& request);

    void PruneThrottles();

private:
    enum class Access { Anyone, SignedIn };

    struct Operation {
        Access access;
        Lane lane;
        std::function<Json(const Call&)> run;
    };

    Lane LaneOf(const Json& request) const;
    const Operation* OperationOf(const Json& request) const;
    Json Run(Database& database, const Origin& origin, const Json& request);

    const ServerClock& _clock;
    Accounts _accounts;
    Rooms _rooms;
    const std::map<std::string_view, Operation> _operations;
};

} // namespace quendari::server
