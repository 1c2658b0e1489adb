/*
 * Loads one server's token and device cookies from a JSON file and writes changes back. The file
 * maps server URLs to tokens, and one extra member holds cookies by server and then by lower-case
 * name. Each save reads the file again and replaces only this server's entries, so those of other
 * servers survive.
 */
#include "net/online/session_cache.hpp"

#include "base/log.hpp"
#include "base/storage.hpp"
#include "base/text.hpp"

namespace quendari {
namespace {

/// Beside the tokens, which are named by their servers' URLs, as no URL is.
constexpr std::string_view DevicesMember = "devices";

} // namespace

SessionCache::SessionCache(Storage& storage, std::string_view profile, std::string serverUrl)
    : _storage(storage), _fileName(Cat("quendari-online-", profile, ".json")), _serverUrl(std::move(serverUrl)) {
    const Json tokens = ReadTokens();
    if (tokens[_serverUrl].IsString()) _token = tokens[_serverUrl].AsString();
    if (tokens[DevicesMember][_serverUrl].IsObject()) _devices = tokens[DevicesMember][_serverUrl];
}

void SessionCache::Keep(std::string token) {
    // Set before writing, so the sign-in holds for this run even if the file cannot be saved.
    _token = std::move(token);
    Json tokens = ReadTokens();
    if (_token.empty())
        tokens.Remove(_serverUrl);
    else
        tokens.Set(_serverUrl, _token);
    Write(tokens);
}

std::string SessionCache::Device(std::string_view username) const {
    // Must fold names as KeepDevice does: "Ann" and "ANN" share a cookie, while letters outside
    // ASCII keep their case.
    const Json& cookie = _devices[ToLowerAscii(username)];
    return cookie.IsString() ? cookie.AsString() : std::string();
}

void SessionCache::KeepDevice(std::string_view username, std::string cookie) {
    _devices.Set(ToLowerAscii(username), std::move(cookie));
    Json tokens = ReadTokens();
    Json devices = tokens[DevicesMember].IsObject() ? tokens[DevicesMember] : Json::Object();
    devices.Set(_serverUrl, _devices);
    tokens.Set(DevicesMember, std::move(devices));
    Write(tokens);
}

void SessionCache::Write(const Json& tokens) {
    try {
        _storage.Write(_fileName, tokens.Dump());
    } catch (const FileError& error) {
        Log::Warning(Cat("online sign-in not saved: ", error.what()));
    }
}

Json SessionCache::ReadTokens() const {
    try {
        // A parser's message could quote a token, so a damaged file is passed over in silence.
        std::optional<Json> tokens = Json::TryParse(_storage.Read(_fileName).value_or(""));
        if (tokens && tokens->IsObject()) return std::move(*tokens);
    } catch (const FileError& error) {
        Log::Warning(Cat("online sign-in not read: ", error.what()));
    }
    // Callers get an object in every case, so they can look up and set members at once. After a
    // damaged file, the next save starts afresh from this empty one.
    return Json::Object();
}

} // namespace quendari
