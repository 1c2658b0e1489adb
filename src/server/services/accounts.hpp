#pragma once

#include "server/services/call.hpp"
#include "server/services/throttle.hpp"

namespace quendari::server {

/// Players, their credentials and their tokens.
class Accounts {
public:
    explicit Accounts(const ServerClock& clock);

    /// The player whose token the request carries. Looked up every time, so that a sign-out holds on all servers. A
    /// token unused for 180 days is refused; its use is recorded about once a day.
    static std::string Authenticate(const Call& call);

    /// Each charges its request's limits before it is queued, or refuses it with `TooManyRequests`.
    Charges AdmitCreation(const Origin& origin, const Json& request);
    Charges AdmitSignIn(const Origin& origin, const Json& request);
    Charges AdmitHash(const Origin& origin, const Json& request);
    /// Takes back what a request refused as busy was charged.
    void GiveBack(const Origin& origin, const Charges& charges);

    static Json Guest(const Call& call);
    static Json SignUp(const Call& call);
    Json SignIn(const Call& call);
    static Json AddCredentials(const Call& call);
    static Json Resume(const Call& call);
    static Json SignOut(const Call& call);
    static Json Delete(const Call& call);

    void PruneThrottles();

private:
    Throttle _creations;
    Throttle _hashes;
    GuessThrottle _guesses;
};

} // namespace quendari::server
