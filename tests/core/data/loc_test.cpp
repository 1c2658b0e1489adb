/*
 * Checks how numbers, money and text templates come out in English and Burmese, and when a change
 * of language is announced. The language and the digit switch are static, so the order of the
 * calls within a test decides what the next line shows.
 */
#include <limits>

#include "support/core/rules_test.hpp"

namespace quendari::fixture {
namespace {

using LocTest = RulesTest;

TEST_F(LocTest, NumbersFollowTheShownLanguage) {
    EXPECT_EQ(Loc::Number(0), "0");
    EXPECT_EQ(Loc::Number(-123'456), "-123,456");
    EXPECT_EQ(Loc::Money(-50'000), "-50,000 Ks");
    Loc::SetLanguage(Lang::Mm);
    EXPECT_EQ(Loc::Money(1'234'567), "၁,၂၃၄,၅၆၇ ကျပ်");
    // The lowest value has no positive counterpart in its type, so formatting by negating it first
    // would overflow.
    EXPECT_EQ(Loc::Number(std::numeric_limits<Money>::min()), Loc::ToMyanmarDigits("-9,223,372,036,854,775,808"));
    Loc::UseMyanmarDigits = false;
    EXPECT_EQ(Loc::Number(1000), "1,000");
    // The switch is static and would stay off after this test.
    Loc::UseMyanmarDigits = true;
}

TEST_F(LocTest, SlotsTakeTheirOwnLanguageAndAreFilledOnce) {
    // Slot 0 holds the text "{1}", which must not be filled a second time. Slot 2 has no argument,
    // and "{x}" and the lone brace are no slots, so all three stay as written.
    const LocString both = Loc::Both("{1} {0} {2} {", "{0}{1}{x}", "{1}", LocText{"က", "a"});
    EXPECT_EQ(both.mm, "က {1} {2} {");
    EXPECT_EQ(both.en, "{1}a{x}");
    EXPECT_EQ(Loc::Format("{0}။", "{0}.", both), "{1}a{x}.");
    EXPECT_EQ(Loc::Format("{0}{0}{0}", "{0}{0}{0}", "Ma Ma"), "Ma MaMa MaMa Ma");
}

TEST_F(LocTest, OnlyARealChangeIsAnnounced) {
    std::vector<Lang> heard;
    const Subscription listening = Loc::OnLanguageChanged.Connect([&](Lang lang) { heard.push_back(lang); });
    // English is already shown at this point, so this call must not reach the listener.
    Loc::SetLanguage(Lang::En);
    Loc::SetLanguage(Lang::Mm);
    EXPECT_THAT(heard, ElementsAre(Lang::Mm));
}

} // namespace
} // namespace quendari::fixture
