/*
 * Keeps one player signed in to the online service and moves their cloud records, with failures
 * handed back as `ErrorText`. Requests go through `Call`, which adds the cached token; only
 * `Revoke` sends a copy of its own. `Try` serves the operations that answer with an account: it
 * stores the token and device, then sets `_playerId`, which is what `SignedIn` tests. `Init` has
 * to run before `_cache` is used, and `Forget` undoes a sign-in.
 */
#include "net/online/online.hpp"

#include "base/environment.hpp"
#include "base/log.hpp"
#include "base/preferences.hpp"
#include "base/text.hpp"
#include "base/utf8.hpp"
#include "core/data/loc.hpp"
#include "net/online/online_error.hpp"
#include "net/online/wire/credentials.hpp"
#include "net/online/wire/protocol.hpp"

namespace quendari {
namespace {

namespace op = wire::op;
using wire::CredentialFlaw;

constexpr std::size_t MaxProfileLength = 24;
constexpr std::string_view SeenSuffix = ".seen";

Json Credentials(std::string_view username, std::string_view password) {
    return Json::Object().Set("username", username).Set("password", password);
}

} // namespace

std::string Online::ProfileName(const Environment& environment, bool selfCheck) {
    const std::string wanted = environment.Get("QUENDARI_ONLINE_PROFILE");
    // No chosen name can have a hyphen, so the self-check's is nobody else's.
    if (wanted.empty()) return selfCheck ? "self-check" : "default";
    std::u32string name = Utf8::Decode(wanted);
    std::erase_if(name, [](char32_t character) { return !Utf8::IsLetterOrDigit(character); });
    // The cut counts characters, not bytes, so it cannot split a UTF-8 sequence: a wanted name of
    // 30 letters keeps its first 24.
    return Utf8::Encode(name.substr(0, MaxProfileLength));
}

ErrorText Online::CheckUsername(std::string_view username) {
    const CredentialFlaw flaw = wire::UsernameFlaw(username);
    if (flaw == CredentialFlaw::None) return std::nullopt;
    if (flaw == CredentialFlaw::Length)
        return Loc::T("အသုံးပြုသူအမည်က စာလုံး ၃ လုံးမှ ၂၀ အထိ ဖြစ်ရမည်", "Username must be 3 to 20 characters");
    return Loc::T("အသုံးပြုသူအမည်တွင် အင်္ဂလိပ် အက္ခရာ၊ ဂဏန်း နှင့် . - _ @ သာ သုံးနိုင်သည်",
                  "Username may use English letters, digits and . - _ @ only");
}

ErrorText Online::CheckPassword(std::string_view password) {
    const CredentialFlaw flaw = wire::PasswordFlaw(password);
    if (flaw == CredentialFlaw::None) return std::nullopt;
    if (flaw == CredentialFlaw::Length)
        return Loc::T("စကားဝှက်က စာလုံး ၈ လုံးမှ ၃၀ အထိ ဖြစ်ရမည်", "Password must be 8 to 30 characters");
    return Loc::T("စကားဝှက်တွင် အင်္ဂလိပ် အကြီး၊ အသေး၊ ဂဏန်း နှင့် သင်္ကေတ (ဥပမာ ! # _) တစ်လုံးစီ အနည်းဆုံး ပါရမည်",
                  "Password needs an upper-case letter, a lower-case letter, a digit and a symbol (e.g. ! # _)");
}

Online::Online(ServiceClient& client, Scheduler& scheduler, Storage& storage, Preferences& preferences,
               std::string profile)
    : _client(client), _storage(storage), _preferences(preferences), _profile(std::move(profile)), _tasks(scheduler) {}

std::string Online::Username() const {
    return _preferences.GetString(UserKey());
}

TaskOf<ErrorText> Online::Resume() {
    Init();
    if (SignedIn()) co_return std::nullopt;
    if (_cache->Token().empty()) co_return std::string(NoSession);
    co_return co_await Try(op::Resume, Json::Object());
}

TaskOf<ErrorText> Online::Guest() {
    // `Call` forgets a token that the server rejects, so that case comes back with a cleared cache
    // and goes on to a new guest, while a timeout keeps the token and returns its error.
    ErrorText error = co_await Resume();
    // A cached player who merely could not be reached must not be replaced by a stranger.
    if (!error || !_cache->Token().empty()) co_return error;
    co_return co_await Try(op::Guest, Json::Object());
}

TaskOf<ErrorText> Online::SignUp(std::string username, std::string password) {
    if (ErrorText error = CheckUsername(username)) co_return error;
    if (ErrorText error = CheckPassword(password)) co_return error;
    // `Call` sends the guest's token along, which ties the credentials to the account in use
    // instead of making a second one.
    if (IsGuest()) co_return co_await Try(op::AddCredentials, Credentials(username, password));
    // Signed out from here until `Try` succeeds. The cached token is not touched, so after a
    // failure `Resume` can still try to bring the former player back.
    _playerId.clear();
    co_return co_await Try(op::SignUp, Credentials(username, password));
}

TaskOf<ErrorText> Online::LogIn(std::string username, std::string password) {
    const std::string_view name = Utf8::Trim(username);
    if (name.empty() || password.empty())
        co_return Loc::T("အသုံးပြုသူအမည် နှင့် စကားဝှက် ထည့်ပါ", "Enter your username and password");
    _playerId.clear();
    // `Call` would do this too, but the device is looked up in `_cache` before that.
    Init();
    Json request = Credentials(name, password);
    if (std::string device = _cache->Device(name); !device.empty()) request.Set("device", device);
    co_return co_await Try(op::SignIn, std::move(request));
}

void Online::SignOut() {
    if (!Ready()) return;
    // `Revoke` takes its copy of the token here, before `Forget` clears the cache.
    if (!_cache->Token().empty()) _tasks.Start(Revoke(_cache->Token()));
    Forget();
}

TaskOf<ErrorText> Online::DeleteAccount() {
    if (!SignedIn()) co_return Loc::T("အကောင့် မဝင်ထားပါ", "Not signed in");
    try {
        co_await Call(op::DeleteAccount, Json::Object());
    } catch (const std::exception& failure) {
        co_return Explain(failure);
    }
    // Reached only when the request succeeded. After a failure the player stays signed in, unless
    // `Call` found the token rejected.
    Forget();
    co_return std::nullopt;
}

TaskOf<CloudRecord> Online::CloudLoad(std::string key) {
    CloudRecord record;
    if (!SignedIn()) {
        record.error = SignedOut;
        co_return record;
    }
    try {
        Json request = Json::Object().Set("keys", Json::Array().Add(key));
        const Json answer = co_await Call(op::CloudLoad, std::move(request));
        const Json& stored = answer["records"][key];
        record.revision = stored["revision"].AsInt64();
        // A null record means that the key is absent. `value` then stays none, which sets it apart
        // from a stored empty text.
        if (!stored.IsNull()) record.value = stored["value"].AsString();
    } catch (const std::exception& failure) {
        record.error = Explain(failure);
    }
    co_return record;
}

TaskOf<CloudReceipt> Online::CloudSave(std::string key, std::string value, std::optional<std::int64_t> revision) {
    CloudReceipt receipt;
    if (!SignedIn()) {
        receipt.error = SignedOut;
        co_return receipt;
    }
    Json record = Json::Object().Set("value", std::move(value));
    if (revision) record.Set("revision", *revision);
    try {
        Json request = Json::Object().Set("records", Json::Object().Set(key, std::move(record)));
        const Json answer = co_await Call(op::CloudSave, std::move(request));
        receipt.revision = answer["revisions"][key].AsInt64();
    } catch (const OnlineError& failure) {
        // This handler has to precede the general one, which would also match and lose the
        // conflict. A stale revision keeps its raw message and skips the log of `Explain`; callers
        // tell it by `conflict`.
        receipt.conflict = failure.Is(wire::Fault::StaleRevision);
        receipt.error = receipt.conflict ? failure.what() : Explain(failure);
    } catch (const std::exception& failure) {
        receipt.error = Explain(failure);
    }
    co_return receipt;
}

TaskOf<Json> Online::Call(std::string_view operation, Json request) {
    Init();
    const std::string token = _cache->Token();
    request.Set("token", token);
    try {
        co_return co_await _client.Call(operation, std::move(request));
    } catch (const OnlineError& failure) {
        // The player may have signed in anew while the request was under way. If it left with
        // token A and the cache now holds B, a rejection of A must not sign B out.
        if (failure.Is(wire::Fault::InvalidToken) && token == _cache->Token()) Forget();
        throw;
    }
}

void Online::Init() {
    if (!Ready()) _cache.emplace(_storage, _profile, _client.ServerUrl());
}

TaskOf<ErrorText> Online::Try(std::string_view operation, Json request) {
    try {
        const Json account = co_await Call(operation, std::move(request));
        // An answer without a token leaves the cached one in force.
        if (account.Has("token")) _cache->Keep(account["token"].AsString());
        // Kept by username, for `LogIn` to send back at that player's next sign-in.
        if (account["device"].IsString())
            _cache->KeepDevice(account["username"].AsString(), account["device"].AsString());
        _guest = account["guest"].AsBool();
        _playerId = account["player"].AsString();
        Remember(account["username"].AsString());
        co_return std::nullopt;
    } catch (const std::exception& failure) {
        co_return Explain(failure);
    }
}

Task Online::Revoke(std::string token) {
    try {
        Json request = Json::Object().Set("token", token);
        // Goes past `Call`, which would overwrite the token with the cached one, by now cleared or
        // another player's.
        co_await _client.Call(op::SignOut, std::move(request));
    } catch (const OnlineError& failure) {
        Log::Warning(Cat("online sign out: ", failure.what()));
    }
}

void Online::Remember(const std::string& username) {
    _preferences.SetString(UserKey(), username);
    _preferences.SetInt(Cat(UserKey(), SeenSuffix), 1);
}

void Online::Forget() {
    // `_guest` may stay as it was, because `IsGuest` asks `SignedIn` first and `Try` sets it at
    // the next sign-in.
    _playerId.clear();
    _cache->Clear();
    _preferences.Remove(UserKey());
    _preferences.Remove(Cat(UserKey(), SeenSuffix));
}

} // namespace quendari
