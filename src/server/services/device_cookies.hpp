#pragma once

#include "server/store/database.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quendari::server {

/// What a device is given when it signs in to a name, to show later that it has done so: a device that has can try
/// passwords for that name beside the strangers who guess it. A cookie is the time it was issued and a MAC over that
/// and the name, under a key that every server on one database shares, so that any of them accepts what another issued
/// and none stores a cookie. May be used from any thread.
class DeviceCookies {
public:
    /// A cookie issued this long ago no longer counts.
    static constexpr std::int64_t Lifetime = std::int64_t{400} * 24 * 3600 * 1000;

    /// The database's key, made by the first server to ask for it.
    explicit DeviceCookies(Database& database);

    /// For the folded name `name` at `now`, in milliseconds since 1970.
    std::string Issue(std::string_view name, std::int64_t now) const;
    /// What the attempts with `cookie` are counted against, if it was issued for `name` and has not lapsed by `now`;
    /// otherwise empty. Never the cookie itself, which is a secret.
    std::string Check(std::string_view cookie, std::string_view name, std::int64_t now) const;

private:
    using Mac = std::array<unsigned char, 32>;

    Mac MacOf(std::string_view issued, std::string_view name) const;

    std::array<unsigned char, 32> _key{};
};

} // namespace quendari::server
