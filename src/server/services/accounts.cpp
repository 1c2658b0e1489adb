#include "server/services/accounts.hpp"

#include "base/text.hpp"
#include "net/online/wire/credentials.hpp"
#include "server/services/secrets.hpp"

#include <set>

namespace quendari::server {
namespace {

using namespace std::chrono_literals;
using wire::Fault;

/// A whole street can share one mobile address, so the bursts by address are generous.
constexpr int CreationBurst = 30;
constexpr int HashBurst = 20;
constexpr std::string_view NamesLock = "names";
constexpr std::int64_t Day = std::int64_t{24} * 3600 * 1000;
/// A token unused for this long no longer signs in: the device asks for the password, as after signing out.
constexpr std::int64_t TokenLifetime = 180 * Day;
/// How old the last use of a token may be before a request writes a new one, so that few requests write.
constexpr std::int64_t UseResolution = Day;
/// What the store spends on a guest's account (its id, in the row and its index) and on a token (its hash and player,
/// in the row and an index each, and its last use).
constexpr std::int64_t AccountBytes = 2 * (IdBytes + RowBytes);
constexpr std::int64_t TokenBytes = 2 * HashBytes + 2 * IdBytes + 8 + 3 * RowBytes;
/// A username and its folded form, and a password's hash.
constexpr std::int64_t CredentialBytes = std::int64_t{2} * wire::MaxUsernameLength + 128;

struct Credentials {
    std::string username;
    std::string passwordHash;
};

Json Describe(const std::string& player, const std::string& username) {
    return Json::Object().Set("player", player).Set("username", username).Set("guest", username.empty());
}

Json WithNewToken(const Call& call, const std::string& player, const std::string& username) {
    const std::string token = NewSecret();
    call.database.Run("INSERT INTO tokens (hash, player, used) VALUES ($1, $2, $3)",
                      {Fingerprint(token), player, call.now});
    return Describe(player, username).Set("token", token);
}

std::string NewAccount(Database& database) {
    std::string player = NewId();
    database.Run("INSERT INTO accounts (id) VALUES ($1)", {player});
    return player;
}

/// Slow: call it outside any transaction.
Credentials ChosenCredentials(const Call& call) {
    const std::string username = call.Text("username");
    const std::string password = call.Text("password");
    Require(wire::UsernameFlaw(username) == wire::CredentialFlaw::None &&
                wire::PasswordFlaw(password) == wire::CredentialFlaw::None,
            Fault::InvalidCredentialForm);
    return {username, HashPassword(password)};
}

/// Under the names lock.
void GiveCredentials(Database& database, const std::string& guest, const Credentials& credentials) {
    const std::string folded = ToLowerAscii(credentials.username);
    Require(!database.Find("SELECT 1 FROM accounts WHERE folded_username = $1 AND folded_username <> ''", {folded}),
            Fault::NameTaken);
    const auto changed = database.Find("UPDATE accounts SET username = $2, folded_username = $3, password_hash = $4 "
                                       "WHERE id = $1 AND username = '' RETURNING id",
                                       {guest, credentials.username, folded, credentials.passwordHash});
    Require(changed.has_value(), Fault::AlreadyLinked);
}

/// Charges one request to `throttle`, the /56s of a /48 taking turns at its share where `byTurns`. The keys are the
/// same either way, so that a refund finds them.
Charges Charged(Throttle& throttle, const Origin& origin, bool byTurns = false) {
    throttle.Charge(byTurns ? TurnsOf(origin) : SharesOf(origin));
    return {&throttle};
}

/// Removes `player` if it is a guest with no token left, which nobody can sign in as any more.
void RemoveIfUnreachable(Database& database, const std::string& player) {
    database.Run("DELETE FROM accounts WHERE id = $1 AND username = '' AND "
                 "NOT EXISTS (SELECT 1 FROM tokens WHERE player = $1)",
                 {player});
}

} // namespace

Accounts::Accounts(const ServerClock& clock, Growth& growth, DeviceCookies devices)
    : _clock(clock), _growth(growth), _devices(devices), _creations(clock, CreationBurst, 20s),
      _hashes(clock, HashBurst, 3s), _guesses(clock) {}

Charges Accounts::AdmitGuest(const Origin& origin, const Json&) {
    return AdmitAccount(origin, AccountBytes + TokenBytes);
}

Charges Accounts::AdmitSignUp(const Origin& origin, const Json&) {
    return AdmitAccount(origin, AccountBytes + TokenBytes + CredentialBytes);
}

Charges Accounts::AdmitAccount(const Origin& origin, std::int64_t bytes) {
    Charges charges = Charged(_creations, origin);
    try {
        charges.stored = _growth.ChargeAccount(bytes);
    } catch (const Refusal&) {
        GiveBack(origin, charges);
        throw;
    }
    return charges;
}

Charges Accounts::AdmitSignIn(const Origin& origin, const Json& request) {
    const std::string folded = ToLowerAscii(Checked(request["username"].AsString()));
    const Json& cookie = request["device"];
    // This runs on the network thread ahead of every limit, so a text longer than any cookie is refused unread.
    Require(!cookie.IsString() || cookie.AsStringView().size() <= DeviceCookies::MaxLength, Fault::InvalidRequest);
    // One that does not hold is no cookie: the attempt counts as any stranger's.
    const std::optional<DeviceCookies::Device> device =
        cookie.IsString() ? _devices.Check(cookie.AsStringView(), folded, _clock.Wall().count()) : std::nullopt;
    Charges charges = Charged(_hashes, origin, true);
    try {
        charges.guess = _guesses.Charge(folded, origin, device ? device->key : std::string());
    } catch (const Refusal&) {
        GiveBack(origin, charges);
        throw;
    }
    if (device) charges.cookieAccount = device->account;
    return charges;
}

GuessThrottle::Attempt Accounts::Counted(const Call& call, const std::string& account) {
    const GuessThrottle::Attempt& attempt = call.charges.guess.value();
    if (attempt.device.empty() || (!account.empty() && call.charges.cookieAccount == account)) return attempt;
    // A cookie of another account, such as one kept by the name's last owner, is a stranger's. The device's tries stay
    // spent, so that once they are all its attempts are refused before they are queued.
    return _guesses.Charge(attempt.name, call.origin);
}

Charges Accounts::AdmitHash(const Origin& origin, const Json&) {
    return Charged(_hashes, origin, true);
}

void Accounts::GiveBack(const Origin& origin, const Charges& charges) {
    if (charges.charged) charges.charged->Refund(SharesOf(origin));
    if (charges.guess) _guesses.Refund(*charges.guess);
    _growth.RefundAccount(charges.stored);
}

std::string Accounts::Authenticate(const Call& call) {
    const std::string hash = Fingerprint(call.Text("token"));
    const auto row = call.database.Find("SELECT player, used FROM tokens WHERE hash = $1", {hash});
    Require(row && call.now - row->Number(1) < TokenLifetime, Fault::InvalidToken);
    if (call.now - row->Number(1) >= UseResolution) {
        // Every write is in a transaction: on SQLite that is what takes turns.
        Transaction transaction(call.database, row->Text(0), Durability::Relaxed);
        call.database.Run("UPDATE tokens SET used = $2 WHERE hash = $1", {hash, call.now});
        transaction.Commit();
    }
    return row->Text(0);
}

Json Accounts::WithDevice(Json answer, std::int64_t now) const {
    std::string cookie = _devices.Issue(ToLowerAscii(answer["username"].AsString()), answer["player"].AsString(), now);
    return std::move(answer).Set("device", std::move(cookie));
}

template <class Make>
Json Accounts::Refunding(const Call& call, Make make) {
    try {
        return make();
    } catch (...) {
        _growth.RefundAccount(call.charges.stored);
        throw;
    }
}

Json Accounts::Guest(const Call& call) {
    return Refunding(call, [&] {
        Transaction transaction(call.database, call.origin.address, Durability::OnDisk);
        Json answer = WithNewToken(call, NewAccount(call.database), "");
        transaction.Commit();
        return answer;
    });
}

Json Accounts::SignUp(const Call& call) {
    Json answer = Refunding(call, [&] {
        const Credentials credentials = ChosenCredentials(call);

        Transaction transaction(call.database, NamesLock, Durability::OnDisk);
        const std::string player = NewAccount(call.database);
        GiveCredentials(call.database, player, credentials);
        Json made = WithNewToken(call, player, credentials.username);
        transaction.Commit();
        return made;
    });
    // Past the refunds: the account is stored, whatever fails from here on.
    return WithDevice(std::move(answer), call.now);
}

Json Accounts::SignIn(const Call& call) {
    const std::string folded = ToLowerAscii(call.Text("username"));
    const auto account = call.database.Find(
        "SELECT id, username, password_hash FROM accounts WHERE folded_username = $1 AND folded_username <> ''",
        {folded});
    const GuessThrottle::Attempt attempt = Counted(call, account ? account->Text(0) : std::string());
    Require(PasswordMatches(account ? account->Text(2) : "", call.Text("password")), Fault::WrongCredentials);
    _guesses.Refund(attempt);

    GrowthCharge charge(_growth, call.origin);
    charge.Add(TokenBytes);
    Transaction transaction(call.database, account->Text(0), Durability::OnDisk);
    Json answer = WithNewToken(call, account->Text(0), account->Text(1));
    transaction.Commit();
    charge.Keep();
    return WithDevice(std::move(answer), call.now);
}

Json Accounts::AddCredentials(const Call& call) {
    const Credentials credentials = ChosenCredentials(call);

    GrowthCharge charge(_growth, call.origin);
    charge.Add(CredentialBytes);
    Transaction transaction(call.database, NamesLock, Durability::OnDisk);
    GiveCredentials(call.database, call.player, credentials);
    transaction.Commit();
    charge.Keep();
    return WithDevice(Describe(call.player, credentials.username), call.now);
}

Json Accounts::Resume(const Call& call) {
    const auto account = call.database.Find("SELECT username FROM accounts WHERE id = $1", {call.player});
    Require(account.has_value(), Fault::InvalidToken);
    return Describe(call.player, account->Text(0));
}

Json Accounts::SignOut(const Call& call) {
    Transaction transaction(call.database, call.player, Durability::OnDisk);
    call.database.Run("DELETE FROM tokens WHERE hash = $1", {Fingerprint(call.Text("token"))});
    RemoveIfUnreachable(call.database, call.player);
    transaction.Commit();
    return Json::Object();
}

Json Accounts::Delete(const Call& call) {
    // Tokens, records, hosted rooms, memberships and seats all cascade.
    Transaction transaction(call.database, call.player, Durability::OnDisk);
    call.database.Run("DELETE FROM accounts WHERE id = $1", {call.player});
    transaction.Commit();
    return Json::Object();
}

int Accounts::RemoveLapsed(Database& database, std::int64_t now) {
    // Most runs find nothing, and so never wait for the write lock.
    const std::int64_t lapsed = now - TokenLifetime;
    if (!database.Find("SELECT 1 FROM tokens WHERE used <= $1 LIMIT 1", {lapsed})) return 0;
    Transaction transaction(database, "lapsed tokens", Durability::Relaxed);
    std::set<std::string> players;
    const std::vector<Row> removed = database.Run(
        "DELETE FROM tokens WHERE hash IN (SELECT hash FROM tokens WHERE used <= $1 ORDER BY used LIMIT $2) "
        "RETURNING player",
        {lapsed, std::int64_t{LapsedBatch}});
    for (const Row& row : removed) players.insert(row.Text(0));
    for (const std::string& player : players) RemoveIfUnreachable(database, player);
    transaction.Commit();
    return static_cast<int>(removed.size());
}

void Accounts::PruneThrottles() {
    _creations.Prune();
    _hashes.Prune();
    _guesses.Prune();
}

} // namespace quendari::server
