#pragma once

#include <span>
#include <string>
#include <string_view>

namespace quendari::server {

/// Must run before anything else here.
void InitialiseSecrets();

/// 128 random bits as hexadecimal digits.
std::string NewId();
/// 256 random bits as hexadecimal digits: a token or a relay ticket.
std::string NewSecret();
/// Six characters that cannot be mistaken for each other when read aloud or typed.
std::string NewJoinCode();
/// What is stored in place of a random secret.
std::string Fingerprint(std::string_view secret);
/// `bytes` as lowercase hexadecimal digits.
std::string Hex(std::span<const unsigned char> bytes);
/// Fills `bytes` from `digits`; false unless they are hexadecimal and exactly as many as `bytes` takes.
bool FromHex(std::string_view digits, std::span<unsigned char> bytes);

/// Argon2id over 19 MiB in two passes: slow on purpose.
std::string HashPassword(std::string_view password);
/// With an empty hash it fails, but takes as long as with a real one.
bool PasswordMatches(const std::string& hash, std::string_view password);

} // namespace quendari::server
