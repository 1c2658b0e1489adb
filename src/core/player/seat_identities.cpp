/*
 * Keeps each seat's look and custom name, read from preferences once at construction and written
 * back only by the two save calls. Names pass through `CleanName` on loading as well as on
 * editing, so a stored name obeys the same limits.
 */
#include "core/player/seat_identities.hpp"

#include "base/preferences.hpp"
#include "base/text.hpp"
#include "base/utf8.hpp"

namespace quendari {
namespace {

constexpr std::string_view AvatarPrefPrefix = "quendari.avatar.";
constexpr std::string_view NamePrefPrefix = "quendari.name.";

} // namespace

std::string CleanName(std::string_view raw) {
    std::u32string characters = Utf8::Decode(raw);
    std::erase_if(characters, [](char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); });
    const std::string name = Utf8::Encode(characters);
    // The cut can end on a space, so the name is trimmed again: 15 letters, a space and a second
    // word come out as the 15 letters.
    return std::string(Utf8::Trim(Utf8::Utf16Prefix(Utf8::Trim(name), MaxNameLength)));
}

SeatIdentities::SeatIdentities(Preferences* preferences) : _preferences(preferences) {
    for (int seat = 0; seat < Seats; ++seat) {
        _looks[seat] = AvatarLook::Default(seat);
        if (!preferences) continue;
        _looks[seat] = AvatarLook::Decode(preferences->GetString(Cat(AvatarPrefPrefix, seat)), _looks[seat]);
        SetSeatName(seat, preferences->GetString(Cat(NamePrefPrefix, seat)));
    }
}

void SeatIdentities::SaveAvatars() const {
    for (int seat = 0; _preferences && seat < Seats; ++seat)
        _preferences->SetString(Cat(AvatarPrefPrefix, seat), _looks[seat].Encode());
}

void SeatIdentities::SaveNames() const {
    for (int seat = 0; _preferences && seat < Seats; ++seat)
        _preferences->SetString(Cat(NamePrefPrefix, seat), _names[seat]);
}

} // namespace quendari
