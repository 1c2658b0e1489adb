#pragma once

#include "server/services/call.hpp"
#include "server/services/device_cookies.hpp"
#include "server/services/growth.hpp"
#include "server/services/throttle.hpp"

namespace quendari::server {

/// Players, their credentials and their tokens. What they store is charged to `growth`.
class Accounts {
public:
    Accounts(const ServerClock& clock, Growth& growth, DeviceCookies devices);

    /// The player whose token the request carries. Looked up every time, so that a sign-out holds on all servers. A
    /// token unused for 180 days is refused; its use is recorded about once a day.
    static std::string Authenticate(const Call& call);

    /// Each charges its request's limits before it is queued, or refuses it with `TooManyRequests`.
    /// A new account is also charged to the hour's growth.
    Charges AdmitGuest(const Origin& origin, const Json& request);
    Charges AdmitSignUp(const Origin& origin, const Json& request);
    /// A sign-in that shows a device's cookie for its name is counted against that cookie, as long as the name is still
    /// the account's that it was issued for.
    Charges AdmitSignIn(const Origin& origin, const Json& request);
    Charges AdmitHash(const Origin& origin, const Json& request);
    /// Takes back what a request refused as busy was charged.
    void GiveBack(const Origin& origin, const Charges& charges);

    Json Guest(const Call& call);
    /// These three give the device a new cookie for the name.
    Json SignUp(const Call& call);
    Json SignIn(const Call& call);
    Json AddCredentials(const Call& call);
    static Json Resume(const Call& call);
    static Json SignOut(const Call& call);
    static Json Delete(const Call& call);

    /// Removes a batch of the tokens that can no longer sign in, and each guest left without one, whose records nobody
    /// can reach any more. Gives how many tokens went; when that is a whole batch, more may be left.
    static int RemoveLapsed(Database& database, std::int64_t now);
    static constexpr int LapsedBatch = 256;

    void PruneThrottles();

private:
    Charges AdmitAccount(const Origin& origin, std::int64_t bytes);
    /// Gives back what a new account was charged when it was not made.
    template <class Make>
    Json Refunding(const Call& call, Make make);

    /// What a sign-in's guess counts against, now that the name is known to be `account`'s, or "" nobody's; refuses
    /// with `TooManyRequests`.
    GuessThrottle::Attempt Counted(const Call& call, const std::string& account);
    /// With a cookie for the player and the name that `answer` describes.
    Json WithDevice(Json answer, std::int64_t now) const;

    const ServerClock& _clock;
    Growth& _growth;
    const DeviceCookies _devices;
    Throttle _creations;
    Throttle _hashes;
    GuessThrottle _guesses;
};

} // namespace quendari::server
