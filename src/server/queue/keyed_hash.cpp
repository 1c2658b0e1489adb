#include "server/queue/keyed_hash.hpp"
#include "server/services/secrets.hpp"

#include <cstring>
#include <sodium.h>

namespace quendari::server {

static_assert(crypto_shorthash_KEYBYTES == sizeof(KeyedHash::Secret) && crypto_shorthash_BYTES == 8);

KeyedHash::KeyedHash() : _secret{} {
    InitialiseSecrets();
    randombytes_buf(_secret.data(), _secret.size());
}

std::uint32_t KeyedHash::operator()(std::uint32_t above, std::string_view key) const {
    std::array<unsigned char, crypto_shorthash_BYTES> bytes{};
    crypto_shorthash(bytes.data(), reinterpret_cast<const unsigned char*>(key.data()), key.size(), _secret.data());
    std::uint64_t hashed = 0;
    std::memcpy(&hashed, bytes.data(), sizeof hashed);
    // The key's own hash is unforeseeable, so one mix with what holds it keeps keys below different groups apart.
    const std::uint64_t mixed = hashed + std::uint64_t{above} * 0x9e37'79b9'7f4a'7c15;
    return static_cast<std::uint32_t>(mixed >> 32);
}

} // namespace quendari::server
