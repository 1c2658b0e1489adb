#pragma once

#include "server/store/database.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quendari::server {

/// What a device is given when it signs in to a name, to show later that it has done so: a device that has can try
/// passwords for that name beside the strangers who guess it. A cookie is the time it was issued and the account it was
/// issued for, with a MAC over those and the name, under a key that every server on one database shares, so that any of
/// them accepts what another issued and none stores a cookie. Only the very text issued is taken, so one cookie is one
/// device however else its digits could be written. May be used from any thread.
class DeviceCookies {
public:
    /// A cookie issued this long ago no longer counts.
    static constexpr std::int64_t Lifetime = std::int64_t{400} * 24 * 3600 * 1000;
    /// Nor one dated more than this after the time it is shown, whatever server's clock is ahead.
    static constexpr std::int64_t Leeway = std::int64_t{60} * 1000;
    /// Longer than any cookie issued: the time's 19 digits, an account's id and the MAC's 64 digits.
    static constexpr std::size_t MaxLength = 128;

    /// A cookie that holds.
    struct Device {
        std::string key;     ///< What its attempts are counted against. Never the cookie itself, which is a secret.
        std::string account; ///< Whom it was issued for: it counts only while the name is still theirs.
    };

    /// The database's key, made by the first server to ask for it.
    explicit DeviceCookies(Database& database);

    /// For the folded name `name` of `account` at `now`, in milliseconds since 1970; `now` before then is a fault.
    std::string Issue(std::string_view name, std::string_view account, std::int64_t now) const;
    /// The device that `cookie` shows, if it was issued for `name` and is neither lapsed nor dated ahead of `now`.
    std::optional<Device> Check(std::string_view cookie, std::string_view name, std::int64_t now) const;

private:
    using Mac = std::array<unsigned char, 32>;

    std::string Cookie(std::string_view issued, std::string_view account, std::string_view name) const;

    std::array<unsigned char, 32> _key{};
};

} // namespace quendari::server
