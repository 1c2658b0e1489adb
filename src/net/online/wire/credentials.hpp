#pragma once

#include <string_view>

/// The rules for a new account, which the game checks for the player's sake and the server checks again.
namespace quendari::wire {

inline constexpr int MaxUsernameLength = 20;
inline constexpr int MaxPasswordLength = 30;

enum class CredentialFlaw { None, Length, Characters };

/// 3 to 20 of the ASCII letters and digits and . - _ @
CredentialFlaw UsernameFlaw(std::string_view username);
/// 8 to 30 UTF-16 units, among them an ASCII capital, small letter and digit, and one that is no letter or digit.
CredentialFlaw PasswordFlaw(std::string_view password);

} // namespace quendari::wire
