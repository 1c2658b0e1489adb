#include "server/services/device_cookies.hpp"

#include "base/text.hpp"
#include "server/services/secrets.hpp"

#include <charconv>
#include <sodium.h>
#include <stdexcept>

namespace quendari::server {
namespace {

static_assert(crypto_auth_KEYBYTES == 32 && crypto_auth_BYTES == 32);

/// Between a cookie's time, its account and its MAC in hexadecimal. Neither a time nor an id holds it.
constexpr char Separator = '.';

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

std::string DeviceCookies::Issue(std::string_view name, std::string_view account, std::int64_t now) const {
    // Check would never take it.
    if (now < 0) throw std::logic_error("a device cookie cannot be dated before 1970");
    return Cookie(std::to_string(now), account, name);
}

std::optional<DeviceCookies::Device> DeviceCookies::Check(std::string_view cookie, std::string_view name,
                                                          std::int64_t now) const {
    if (cookie.size() > MaxLength) return std::nullopt;
    const std::size_t first = cookie.find(Separator);
    const std::size_t last = cookie.rfind(Separator);
    if (first == last) return std::nullopt;
    std::int64_t time = 0;
    const auto [end, error] = std::from_chars(cookie.data(), cookie.data() + first, time);
    if (error != std::errc{} || end != cookie.data() + first || time < 0 || now - time >= Lifetime ||
        time - now > Leeway)
        return std::nullopt;
    // Written again as Issue writes it, so that no other spelling of the time or of the MAC's digits holds.
    const std::string_view account = cookie.substr(first + 1, last - first - 1);
    if (account.find(' ') != std::string_view::npos) return std::nullopt;
    const std::string expected = Cookie(std::to_string(time), account, name);
    if (expected.size() != cookie.size() || sodium_memcmp(expected.data(), cookie.data(), cookie.size()) != 0)
        return std::nullopt;
    return Device{Fingerprint(cookie), std::string(account)};
}

std::string DeviceCookies::Cookie(std::string_view issued, std::string_view account, std::string_view name) const {
    // Neither the time nor an id has a space, so no two triples give one text.
    const std::string text = Cat(issued, ' ', account, ' ', name);
    Mac mac{};
    crypto_auth(mac.data(), reinterpret_cast<const unsigned char*>(text.data()), text.size(), _key.data());
    return Cat(issued, Separator, account, Separator, Hex(mac));
}

} // namespace quendari::server
