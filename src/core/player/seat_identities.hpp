#pragma once

#include "core/player/avatar_look.hpp"
#include "core/player/seats.hpp"

namespace quendari {

class Preferences;

/// In UTF-16 units.
inline constexpr int MaxNameLength = 16;

/// Without control characters and outer spaces, and cut to `MaxNameLength`.
std::string CleanName(std::string_view raw);

/// The look and the custom name of each setup seat. Copy it to be able to undo an edit.
class SeatIdentities {
public:
    /// Without preferences every seat has its defaults and nothing is ever saved.
    explicit SeatIdentities(Preferences* preferences);

    AvatarLook& SeatLook(int seat) { return _looks.at(seat); }
    const AvatarLook& SeatLook(int seat) const { return _looks.at(seat); }
    /// Empty when the seat has none.
    const std::string& CustomName(int seat) const { return _names.at(seat); }
    void SetSeatName(int seat, std::string_view raw) { _names.at(seat) = CleanName(raw); }

    void SaveAvatars() const;
    void SaveNames() const;

private:
    Preferences* _preferences;
    std::array<AvatarLook, Seats> _looks;
    std::array<std::string, Seats> _names;
};

} // namespace quendari
