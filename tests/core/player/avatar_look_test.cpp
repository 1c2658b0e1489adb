/*
 * Checks the text code of an avatar's look: how a damaged or partial code is read over a fallback,
 * and that random looks come back unchanged from their own code.
 */
#include "core/player/avatar_look.hpp"

#include "core/rules/rng.hpp"

#include <gtest/gtest.h>

namespace quendari {
namespace {

using Part = AvatarLook::Part;

TEST(AvatarLook, ACodeIsReadOverItsFallback) {
    const std::string fallback = "a1.0.3.2.2.0.3.5.2.6.0.5.1";
    ASSERT_EQ(AvatarLook::Default(-1).Encode(), fallback);
    // Text without the exact "a1." start is ignored as a whole. Otherwise each field stands alone:
    // an empty or unreadable one keeps the fallback, and a readable one is clamped, so 99 becomes
    // 4 and -1 becomes 0. 99999999999 counts as unreadable and gives the fallback's 0, not the
    // limit of 2. Fields beyond the twelfth are dropped.
    const std::pair<std::string, std::string> cases[] = {
        {"", fallback},
        {"a1.", fallback},
        {"A1.1", fallback},
        {"a12.1", fallback},
        {"a1..4", "a1.0.4.2.2.0.3.5.2.6.0.5.1"},
        {"a1.99.-1. +1 .x.99999999999", "a1.4.0.1.2.0.3.5.2.6.0.5.1"},
        {"a1.99.99.99.99.99.99.99.99.99.99.99.99.99.99", "a1.4.5.6.5.2.4.12.4.12.5.12.3"},
    };
    for (const auto& [code, read] : cases)
        EXPECT_EQ(AvatarLook::Decode(code, AvatarLook::Default(3)).Encode(), read) << code;
}

TEST(AvatarLook, RandomLooksSurviveTheirCodeAndNeverMatchTopAndBottom) {
    Rng rng(1);
    for (int i = 0; i < 200; ++i) {
        const AvatarLook look = AvatarLook::Random(rng);
        // The fallback changes with i, so a part missing from the code would show up as a
        // difference.
        EXPECT_EQ(AvatarLook::Decode(look.Encode(), AvatarLook::Default(i)), look);
        EXPECT_NE(look[Part::TopColour], look[Part::BottomColour]);
    }
}

} // namespace
} // namespace quendari
