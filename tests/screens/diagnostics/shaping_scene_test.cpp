#include "screens/diagnostics/myanmar_shaping_test.hpp"

#include "support/art/shell_screen.hpp"

#include <gtest/gtest.h>

namespace quendari {
namespace {

TEST(MyanmarShapingTest, EverySampleShapesWithoutALooseMark) {
    ShellScreen test;
    MyanmarShapingTest::Build(test.screen.Root());
    test.driver.Step();
    test.Picture("shaping");

    // The notes show marks on their own, so only the samples, which come first in their rows, must be whole.
    int samples = 0;
    for (ui::Label* label : test.screen.Root().FindAll<ui::Label>()) {
        EXPECT_FALSE(label->Lines().HasMissingGlyph()) << label->GetText();
        if (label->Parent()->IndexOf(*label) > 0) continue;
        EXPECT_FALSE(label->Lines().HasDottedCircle()) << label->GetText();
        ++samples;
    }
    EXPECT_GE(samples, 10);

    // The glyph-by-glyph side: the header, then each sample and its note.
    std::vector<std::string> plain;
    for (const ui::Element* element : test.screen.Root().FindAll())
        if (element->GetName().starts_with("T_")) plain.push_back(element->GetName());
    ASSERT_EQ(plain.size(), 21u);
    EXPECT_EQ(plain[0], "T_Plain glyph text  (ယခု သုံးနေသည်)");
    EXPECT_EQ(plain[3], "T_မန္တလေး");
}

} // namespace
} // namespace quendari
