#pragma once

#include "base/json.hpp"

namespace quendari {

class Storage;

/// The sign-in that this device keeps between runs, in an owner-only file of one online profile. Each server has its
/// own token, so that none ever sees another's, and its own cookies, one for each name that the device has signed in
/// to there: a cookie lets the device try that name's password beside strangers who guess it. A file that cannot be
/// read or written gives a warning.
class SessionCache {
public:
    SessionCache(Storage& storage, std::string_view profile, std::string serverUrl);

    /// Empty when there is none.
    const std::string& Token() const { return _token; }
    void Keep(std::string token);
    void Clear() { Keep(""); }
    /// The cookie for a name, in whatever case it is written; empty when there is none. Signing out keeps the cookies.
    std::string Device(std::string_view username) const;
    void KeepDevice(std::string_view username, std::string cookie);

private:
    Json ReadTokens() const;
    void Write(const Json& tokens);

    Storage& _storage;
    std::string _fileName;
    std::string _serverUrl;
    std::string _token;
    Json _devices = Json::Object();
};

} // namespace quendari
