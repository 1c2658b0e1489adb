#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace quendari::server {

/// Hashes of keys that a stranger picks, such as the networks he comes from, under a secret drawn at random for each
/// table (SipHash-2-4): without it nobody can pick keys whose hashes fall together, which would turn a table's
/// look-ups into scans of it. A key's hash is taken below the hash of what holds it, so that a path's hashes follow
/// from its keys alone.
class KeyedHash {
public:
    using Secret = std::array<unsigned char, 16>;

    /// Under a secret drawn at random.
    KeyedHash();
    explicit KeyedHash(const Secret& secret) : _secret(secret) {}

    /// Of `key`, below what `above` is the hash of.
    std::uint32_t operator()(std::uint32_t above, std::string_view key) const;

private:
    Secret _secret;
};

} // namespace quendari::server
