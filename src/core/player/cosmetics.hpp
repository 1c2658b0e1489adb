#pragma once

#include "base/colour.hpp"
#include "core/data/loc_text.hpp"

#include <array>

namespace quendari {

struct DiceSkin {
    std::string_view id;
    LocText name;
    int level; ///< The player's level that unlocks it.
    Colour body;
    Colour edge;
    Colour pip;
    Colour one; ///< The single pip of a one.
    float gloss = 0.62f;
};

/// The play mat under the 3D board.
struct MatTheme {
    std::string_view id;
    LocText name;
    int level; ///< The player's level that unlocks it.
    Colour ground;
    Colour rim;
    Colour line;
};

/// What levelling up unlocks: one item at every level after the first.
namespace Cosmetics {

// The interface's colours of these names, which the core cannot include.
inline constexpr Colour Ink = Colour::Hex(0x1A211F);
inline constexpr Colour Lacquer = Colour::Hex(0xB03A2C);
inline constexpr Colour Gold = Colour::Hex(0xD8A44C);

// clang-format off
inline constexpr std::array<DiceSkin, 7> DiceSkins{{
    {"ivory", {"ဆင်စွယ်ရောင်", "Ivory"}, 1,
     {0.975f, 0.96f, 0.915f}, {0.8f, 0.77f, 0.7f}, Ink, Lacquer, 0.62f},
    {"teak", {"ကျွန်းသား", "Teak"}, 2,
     {0.56f, 0.36f, 0.21f}, {0.36f, 0.22f, 0.12f}, {0.98f, 0.94f, 0.84f}, {0.98f, 0.8f, 0.34f}, 0.5f},
    {"jade", {"ကျောက်စိမ်း", "Jade"}, 4,
     {0.45f, 0.8f, 0.62f}, {0.22f, 0.52f, 0.38f}, {0.97f, 0.98f, 0.95f}, {0.99f, 0.84f, 0.36f}, 0.78f},
    {"lacquer", {"ယွန်းနီ", "Red lacquer"}, 6,
     {0.7f, 0.15f, 0.12f}, {0.44f, 0.07f, 0.06f}, {0.97f, 0.81f, 0.38f}, {0.99f, 0.96f, 0.88f}, 0.8f},
    {"sapphire", {"နီလာ", "Sapphire"}, 8,
     {0.28f, 0.48f, 0.88f}, {0.12f, 0.24f, 0.56f}, {0.97f, 0.98f, 1}, {0.99f, 0.84f, 0.36f}, 0.82f},
    {"gold", {"ရွှေ", "Gold"}, 10,
     {0.94f, 0.75f, 0.29f}, {0.7f, 0.5f, 0.14f}, {0.27f, 0.1f, 0.07f}, Lacquer, 0.85f},
    {"black", {"ယွန်းနက် ရွှေစက်", "Black lacquer"}, 12,
     {0.11f, 0.09f, 0.08f}, {0.03f, 0.025f, 0.02f}, {0.96f, 0.78f, 0.34f}, {0.9f, 0.26f, 0.2f}, 0.85f},
}};

inline constexpr std::array<MatTheme, 6> MatThemes{{
    {"lacquer", {"ယွန်းနက်", "Black lacquer"}, 1, {0.062f, 0.046f, 0.038f}, {0.4f, 0.088f, 0.062f}, Gold},
    {"jade", {"ကျောက်စိမ်းရောင်", "Jade"}, 3, {0.03f, 0.105f, 0.082f}, {0.07f, 0.3f, 0.22f}, Gold},
    {"indigo", {"မဲနယ်ရောင်", "Indigo"}, 5, {0.035f, 0.05f, 0.125f}, {0.1f, 0.19f, 0.44f}, {0.84f, 0.86f, 0.9f}},
    {"red", {"ယွန်းနီ", "Red lacquer"}, 7, {0.36f, 0.07f, 0.052f}, {0.06f, 0.045f, 0.038f}, Gold},
    {"silk", {"ပိုးခရမ်း", "Purple silk"}, 9, {0.15f, 0.06f, 0.19f}, {0.36f, 0.15f, 0.42f}, {0.96f, 0.8f, 0.42f}},
    {"gilded", {"ရွှေချ", "Gilded"}, 11, {0.3f, 0.205f, 0.07f}, {0.52f, 0.37f, 0.12f}, {1, 0.9f, 0.56f}},
}};
// clang-format on

/// The dice and the mat in use.
inline DiceSkin Dice = DiceSkins[0];
inline MatTheme Mat = MatThemes[0];

} // namespace Cosmetics
} // namespace quendari
