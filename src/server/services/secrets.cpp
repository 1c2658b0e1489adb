/*
 * Draws random ids, tokens and join codes, converts bytes to hexadecimal and back, and hashes
 * secrets for storage, all through libsodium. Passwords go through slow, salted Argon2id.
 * Fingerprint is a fast hash without salt, so among secrets it suits only long random ones.
 */
#include "server/services/secrets.hpp"

#include <array>
#include <sodium.h>
#include <stdexcept>

namespace quendari::server {
namespace {

constexpr unsigned long long PasswordPasses = 2;
constexpr std::size_t PasswordMemory = std::size_t{19} << 20;
// 21 characters in 6 places give 21^6 = 85,766,121 codes.
constexpr std::string_view CodeAlphabet = "34679CDFGHJKMNPQRTWXY";
constexpr std::size_t CodeLength = 6;

template <std::size_t Size>
std::string RandomHex() {
    std::array<unsigned char, Size> bytes{};
    randombytes_buf(bytes.data(), Size);
    return Hex(bytes);
}

} // namespace

void InitialiseSecrets() {
    // sodium_init gives 1 when it has already run, so a repeated call passes.
    if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
}

std::string NewId() {
    return RandomHex<16>();
}

std::string NewSecret() {
    return RandomHex<32>();
}

std::string NewJoinCode() {
    std::string code(CodeLength, ' ');
    // Every letter is equally likely, which a plain remainder by 21 would not ensure.
    for (char& letter : code) letter = CodeAlphabet[randombytes_uniform(CodeAlphabet.size())];
    return code;
}

std::string Fingerprint(std::string_view secret) {
    std::array<unsigned char, crypto_generichash_BYTES> hash{};
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                       nullptr, 0);
    return Hex(hash);
}

std::string Hex(std::span<const unsigned char> bytes) {
    // sodium_bin2hex also writes a closing null, which is then taken off: 3 bytes need 7
    // characters and give 6.
    std::string text(2 * bytes.size() + 1, '\0');
    sodium_bin2hex(text.data(), text.size(), bytes.data(), bytes.size());
    text.pop_back();
    return text;
}

bool FromHex(std::string_view digits, std::span<unsigned char> bytes) {
    std::size_t length = 0;
    // The call itself fails on a wrong character or too many digits; the length catches too few,
    // which leave `bytes` partly filled.
    return sodium_hex2bin(bytes.data(), bytes.size(), digits.data(), digits.size(), nullptr, &length, nullptr) == 0 &&
           length == bytes.size();
}

std::string HashPassword(std::string_view password) {
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str_alg(hash.data(), password.data(), password.size(), PasswordPasses, PasswordMemory,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("no memory to hash a password");
    return hash.data();
}

bool PasswordMatches(const std::string& hash, std::string_view password) {
    if (hash.empty()) {
        // Hashed only for the time it takes; the result is dropped.
        HashPassword(password);
        return false;
    }
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

} // namespace quendari::server
