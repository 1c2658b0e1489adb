#pragma once

#include "base/colour.hpp"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace quendari {

class Rng;

/// What a seat's avatar looks like: one choice for each part of the figure. It is stored and sent only as its text
/// code, such as "a1.2.0.0.0.0.0.0.0.6.0.9.0".
class AvatarLook {
public:
    /// In the order of the code.
    enum class Part {
        Skin,
        Hair,
        HairColour,
        Face,
        Cheek,
        Top,
        TopColour,
        Bottom,
        BottomColour,
        Hat,
        HatColour,
        Extra
    };
    static constexpr int PartCount = 12;
    static constexpr std::string_view Version = "a1";

    /// How many choices a part has.
    static int Count(Part part);
    /// The names of a part's choices; none for a colour part.
    static std::span<const std::string_view> Names(Part part, bool myanmar);
    /// The colours of a part's choices; none for a named part.
    static std::span<const Colour> Palette(Part part);

    /// The four default looks repeat, so any number will do.
    static AvatarLook Default(int seat);
    /// Its top and bottom never have the same colour.
    static AvatarLook Random(Rng& rng);
    /// Never fails: what the code lacks or garbles comes from `fallback`.
    static AvatarLook Decode(std::string_view code, const AvatarLook& fallback);
    std::string Encode() const;

    int operator[](Part part) const { return _choices[static_cast<int>(part)]; }
    /// Clamps to the part's choices.
    void Set(Part part, int choice);

    Colour SkinColour() const { return ColourOf(Part::Skin); }
    Colour HairColour() const { return ColourOf(Part::HairColour); }
    Colour TopColour() const { return ColourOf(Part::TopColour); }
    Colour BottomColour() const { return ColourOf(Part::BottomColour); }
    Colour HatColour() const { return ColourOf(Part::HatColour); }
    /// Only the gaung baung and the cap can be dyed.
    bool HatTakesColour() const;

    bool operator==(const AvatarLook&) const = default;

private:
    Colour ColourOf(Part part) const { return Palette(part)[(*this)[part]]; }

    std::array<int, PartCount> _choices{};
};

} // namespace quendari
