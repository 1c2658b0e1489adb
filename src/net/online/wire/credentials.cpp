/*
 * Judges a new username or password and names the first flaw it finds. Both checks measure the
 * length in UTF-16 units before they decode anything, so a text that breaks both rules is reported
 * as Length.
 */
#include "net/online/wire/credentials.hpp"

#include "base/utf8.hpp"

#include <algorithm>

namespace quendari::wire {
namespace {

constexpr int MinUsernameLength = 3;
constexpr int MinPasswordLength = 8;

bool IsCapital(char32_t c) {
    return c >= 'A' && c <= 'Z';
}
bool IsSmall(char32_t c) {
    return c >= 'a' && c <= 'z';
}
bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}
bool IsSymbol(char32_t c) {
    // An accented letter is neither an ASCII capital or small letter nor a symbol, so in a
    // password it adds length but satisfies none of the four kinds.
    return !Utf8::IsLetterOrDigit(c);
}

bool FitsUsername(char32_t c) {
    return IsCapital(c) || IsSmall(c) || IsDigit(c) || c == '.' || c == '-' || c == '_' || c == '@';
}

bool LengthBetween(std::string_view text, int least, int most) {
    const int length = Utf8::Utf16Length(text);
    return length >= least && length <= most;
}

} // namespace

CredentialFlaw UsernameFlaw(std::string_view username) {
    if (!LengthBetween(username, MinUsernameLength, MaxUsernameLength)) return CredentialFlaw::Length;
    const std::u32string characters = Utf8::Decode(username);
    const bool fits = std::all_of(characters.begin(), characters.end(), FitsUsername);
    return fits ? CredentialFlaw::None : CredentialFlaw::Characters;
}

CredentialFlaw PasswordFlaw(std::string_view password) {
    if (!LengthBetween(password, MinPasswordLength, MaxPasswordLength)) return CredentialFlaw::Length;
    const std::u32string characters = Utf8::Decode(password);
    // Each kind needs one match somewhere: "Abcdefg1" is long enough with 8 units, but has no
    // symbol and yields Characters.
    for (const auto kind : {IsCapital, IsSmall, IsDigit, IsSymbol})
        if (std::none_of(characters.begin(), characters.end(), kind)) return CredentialFlaw::Characters;
    return CredentialFlaw::None;
}

} // namespace quendari::wire
