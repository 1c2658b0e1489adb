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
}

} // namespace
} // namespace quendari
