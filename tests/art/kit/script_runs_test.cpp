/*
 * Feeds mixed Latin and Burmese text to the fixer and compares the exact strings that come back.
 */
#include "art/kit/script_runs.hpp"

#include <gtest/gtest.h>

namespace quendari {
namespace {

TEST(ScriptRuns, BindsLatinWordsToTheBurmeseAfterThem) {
    // Where Burmese follows Latin, a space becomes a no-break space and touching letters gain a
    // word joiner. The reverse order stays as it is.
    const std::pair<std::string, std::string> cases[] = {
        {"botက", "bot\u2060က"},   {"bot က", "bot\u00A0က"}, {"Ks 1,000 ရ", "Ks\u00A01,000 ရ"},
        {"(a)က", "(a)\u2060က"},   {"a b က", "a b\u00A0က"}, {"aကbခ ဂ", "a\u2060ကb\u2060ခ ဂ"},
        {"ပင်မ menu", "ပင်မ menu"}, {"2 × က", "2 × က"},      {"", ""},
    };
    for (const auto& [text, fixed] : cases) EXPECT_EQ(ScriptRuns::Fix(text), fixed);
}

} // namespace
} // namespace quendari
