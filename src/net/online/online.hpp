#pragma once

#include "net/online/service_client.hpp"
#include "net/online/session_cache.hpp"

namespace quendari {

class Environment;
class Preferences;

/// None for success; otherwise a text in the player's language, or one of `Online`'s fixed codes.
using ErrorText = std::optional<std::string>;

struct CloudRecord {
    ErrorText error;
    std::optional<std::string> value; ///< None for a key that was never stored.
    std::int64_t revision = 0;
};

struct CloudReceipt {
    ErrorText error;
    bool conflict = false; ///< The error is that another device has written since.
    std::int64_t revision = 0;
};

/// The player's account and cloud records. Apart from `Call`, no operation throws. Callers run one account operation
/// at a time.
class Online {
public:
    static constexpr std::string_view NoSession = "none";
    static constexpr std::string_view SignedOut = "signed-out";

    /// Runs with different profile names keep separate accounts on one device. The self-check has its own.
    static std::string ProfileName(const Environment& environment, bool selfCheck);
    static ErrorText CheckUsername(std::string_view username);
    static ErrorText CheckPassword(std::string_view password);

    Online(ServiceClient& client, Scheduler& scheduler, Storage& storage, Preferences& preferences,
           std::string profile);

    /// Whether any operation has looked for the cached sign-in yet.
    bool Ready() const { return _cache.has_value(); }
    bool SignedIn() const { return !_playerId.empty(); }
    bool IsGuest() const { return SignedIn() && _guest; }
    /// Empty when signed out.
    const std::string& PlayerId() const { return _playerId; }
    std::string Username() const;

    /// Signs the cached player in; `NoSession` when there is none.
    TaskOf<ErrorText> Resume();
    /// Signs the cached player in, or else a new guest.
    TaskOf<ErrorText> Guest();
    /// A signed-in guest gets the credentials and keeps their id and records.
    TaskOf<ErrorText> SignUp(std::string username, std::string password);
    TaskOf<ErrorText> LogIn(std::string username, std::string password);
    /// Forgets the sign-in at once, and has the server revoke it in the background.
    void SignOut();
    /// The account and all that is stored with it, in one step: a failure leaves everything as it was.
    TaskOf<ErrorText> DeleteAccount();

    TaskOf<CloudRecord> CloudLoad(std::string key);
    /// With a revision, stores only over that one (0: only if the key is new).
    TaskOf<CloudReceipt> CloudSave(std::string key, std::string value, std::optional<std::int64_t> revision = {});

    /// A request as the cached player. Throws `OnlineError`; a token that the server rejects signs the player out.
    TaskOf<Json> Call(std::string_view operation, Json request);

private:
    void Init();
    /// Makes a request whose answer is an account, and signs that account in.
    TaskOf<ErrorText> Try(std::string_view operation, Json request);
    Task Revoke(std::string token);
    void Remember(const std::string& username);
    void Forget();
    std::string UserKey() const { return "online.user." + _profile; }

    ServiceClient& _client;
    Storage& _storage;
    Preferences& _preferences;
    std::string _profile;
    std::optional<SessionCache> _cache;
    std::string _playerId;
    bool _guest = false;
    TaskScope _tasks;
};

} // namespace quendari
