#include "server/services/device_cookies.hpp"

#include "base/text.hpp"
#include "server/services/secrets.hpp"

#include <charconv>
#include <sodium.h>
#include <stdexcept>

namespace quendari::server {
namespace {

static_assert(crypto_auth_KEYBYTES == 32 && crypto_auth_BYTES == 32);

/// A cookie's time and its MAC, in hexadecimal.
constexpr char Separator = '.';
constexpr std::size_t MacDigits = std::size_t{2} * crypto_auth_BYTES;

} // namespace

DeviceCookies::DeviceCookies(Database& database) {
    InitialiseSecrets();
    Transaction transaction(database, "device key", Durability::OnDisk);
    database.Run("INSERT INTO server_keys (name, value) VALUES ('device cookies', $1) ON CONFLICT (name) DO NOTHING",
                 {NewSecret()});
    const std::string key = database.Find("SELECT value FROM server_keys WHERE name = 'device cookies'")->Text(0);
    transaction.Commit();
    if (!FromHex(key, _key)) throw DatabaseError("the key of the device cookies is damaged");
}

std::string DeviceCookies::Issue(std::string_view name, std::int64_t now) const {
    const std::string issued = std::to_string(now);
    return Cat(issued, Separator, Hex(MacOf(issued, name)));
}

std::string DeviceCookies::Check(std::string_view cookie, std::string_view name, std::int64_t now) const {
    const std::size_t separator = cookie.find(Separator);
    if (separator == std::string_view::npos || cookie.size() - separator - 1 != MacDigits) return {};
    const std::string_view issued = cookie.substr(0, separator);
    std::int64_t time = 0;
    const auto [end, error] = std::from_chars(issued.data(), issued.data() + issued.size(), time);
    if (error != std::errc{} || end != issued.data() + issued.size() || time < 0 || now - time >= Lifetime) return {};
    Mac given{};
    if (!FromHex(cookie.substr(separator + 1), given)) return {};
    const Mac expected = MacOf(issued, name);
    if (sodium_memcmp(given.data(), expected.data(), given.size()) != 0) return {};
    return Fingerprint(cookie);
}

DeviceCookies::Mac DeviceCookies::MacOf(std::string_view issued, std::string_view name) const {
    // The time has no space, so no two pairs give one text.
    const std::string text = Cat(issued, ' ', name);
    Mac mac{};
    crypto_auth(mac.data(), reinterpret_cast<const unsigned char*>(text.data()), text.size(), _key.data());
    return mac;
}

} // namespace quendari::server
