#pragma once

#include "base/json.hpp"
#include "server/origin.hpp"
#include "server/services/growth.hpp"
#include "server/services/refusal.hpp"
#include "server/store/database.hpp"

namespace quendari::server {

/// Ids, codes, tags, keys and tokens are all shorter than this.
inline constexpr std::size_t MaxFieldBytes = 128;

/// Refuses a text that is too long, or that holds a zero byte, which PostgreSQL cannot store.
inline std::string Checked(std::string text, std::size_t maxBytes = MaxFieldBytes) {
    Require(text.size() <= maxBytes && text.find('\0') == std::string::npos, wire::Fault::InvalidRequest);
    return text;
}

/// What a request was charged before it was queued, so that one over its limit never waits for a worker. All of it is
/// given back when the request is refused as busy, since it was never served.
struct Charges {
    Throttle* charged = nullptr; ///< Charged for the request's origin.
    std::optional<GuessThrottle::Attempt> guess;
    /// Whom the cookie that a sign-in's guess was counted against was issued for: the name's owner then, not always
    /// now.
    std::string cookieAccount;
    Grown stored; ///< Charged to the hour's growth for a new account.
};

/// One request on its way through a service.
struct Call {
    Database& database;
    const Origin& origin;
    const Json& request;
    const Charges& charges;
    std::int64_t now;   ///< Milliseconds since 1970.
    std::string player; ///< Whose token came with it. Empty for the operations that need none.

    std::string Text(std::string_view member) const { return Checked(request[member].AsString()); }
};

} // namespace quendari::server
