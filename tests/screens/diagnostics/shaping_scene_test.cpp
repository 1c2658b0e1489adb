/*
 * Builds the shaping screen with and without a place for its shaped labels and inspects the
 * resulting element tree. The plain side is recognised by element names that start with "T_" and
 * carry the text itself; the shaped side is made of labels, whose laid-out lines are asked for
 * missing glyphs and dotted circles.
 */
#include "screens/diagnostics/myanmar_shaping_test.hpp"

#include "support/art/shell_screen.hpp"
#include "support/base/captured_log.hpp"

#include <gmock/gmock.h>

namespace quendari {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The glyph-by-glyph side: the header, then each sample and its note.
std::vector<std::string> PlainTexts(ui::Element& root) {
    std::vector<std::string> plain;
    for (const ui::Element* element : root.FindAll())
        if (element->GetName().starts_with("T_")) plain.push_back(element->GetName());
    return plain;
}

TEST(MyanmarShapingTest, EverySampleShapesWithoutALooseMark) {
    ShellScreen test;
    const CapturedLog log;
    ui::Element& root = test.screen.Root();
    MyanmarShapingTest::Build(root, &root);
    test.driver.Step();
    test.Picture("shaping");
    EXPECT_THAT(log.warnings, IsEmpty()) << "every font is there";

    // The notes show marks on their own, so only the samples, which come first in their rows, must be whole.
    int samples = 0;
    for (ui::Label* label : root.FindAll<ui::Label>()) {
        EXPECT_FALSE(label->Lines().HasMissingGlyph()) << label->GetText();
        if (label->Parent()->IndexOf(*label) > 0) continue;
        EXPECT_FALSE(label->Lines().HasDottedCircle()) << label->GetText();
        ++samples;
    }
    EXPECT_GE(samples, 10);

    const std::vector<std::string> plain = PlainTexts(root);
    // One header plus a sample and a note for each of ten samples: 1 + 2 × 10 = 21. Index 3 is
    // therefore the second sample.
    ASSERT_EQ(plain.size(), 21u);
    EXPECT_EQ(plain[0], "T_Plain glyph text  (ယခု သုံးနေသည်)");
    EXPECT_EQ(plain[3], "T_မန္တလေး");
}

TEST(MyanmarShapingTest, WithNothingToDrawIntoOnlyThePlainSideIsBuilt) {
    ShellScreen test;
    const CapturedLog log;
    ui::Element& root = test.screen.Root();
    MyanmarShapingTest::Build(root, nullptr);
    // A null target must not stop the build: the plain side is complete, no label appears, and a
    // single error is logged.
    EXPECT_EQ(PlainTexts(root).size(), 21u);
    EXPECT_THAT(root.FindAll<ui::Label>(), IsEmpty());
    EXPECT_THAT(log.errors, ElementsAre("[Quendari] ဤ စမ်းသပ်မှု မျက်နှာပြင်တွင် interface document မရှိပါ — Editor menu "
                                        "ကနေ စမ်းသပ်မှုကို ပြန်ဆောက်ပါ။"));
}

} // namespace
} // namespace quendari
