#pragma once

#include "base/json.hpp"

namespace quendari {

class Storage;

/// The sign-in that this device keeps between runs, in an owner-only file of one online profile. Each server has its
/// own token, so that none ever sees another's. A file that cannot be read or written gives a warning.
class SessionCache {
public:
    SessionCache(Storage& storage, std::string_view profile, std::string serverUrl);

    /// Empty when there is none.
    const std::string& Token() const { return _token; }
    void Keep(std::string token);
    void Clear() { Keep(""); }

private:
    Json ReadTokens() const;

    Storage& _storage;
    std::string _fileName;
    std::string _serverUrl;
    std::string _token;
};

} // namespace quendari
