/*
 * Tests how text is broken into lines, shaped, measured, aligned, shortened and stepped through
 * with a caret, mostly in Burmese. Laid sets the text and arranges it in one go, and WidthOf gives
 * the expected widths, so hardly any test depends on the measurements of a particular font.
 */
#include "engine/gfx/text_layout.hpp"

#include "base/utf8.hpp"
#include "engine/gfx/fonts.hpp"
#include "engine/gfx/line_breaks.hpp"

#include <gtest/gtest.h>

namespace quendari::gfx {
namespace {

TextLayout Laid(std::string_view text, TextFrame frame = {}, TextStyle style = {.size = 20}) {
    TextLayout layout;
    layout.SetText(text, style);
    layout.Arrange(frame);
    return layout;
}

float WidthOf(std::string_view text) {
    return Laid(text).Measure().x;
}

TEST(LineBreaks, FallBetweenSyllablesAndWords) {
    // Each bar marks an expected break. The bars are taken out before the text is examined and put
    // back where breaks are found, so a missing or extra one makes the strings differ.
    for (const std::string_view marked :
         {"မြန်|မာ|နိုင်|ငံ", "မင်္ဂ|လာ|ပါ။", "မန္တ|လေး", "ကျွန်ုပ်|တို့|၏", "ခွင့်|ပြု", "ပြဿ|နာ", "၁,၂၀၀|ကျပ်", "(ကြွေး)|ဆပ်", "ကို\u2060ကို",
          "two |well-|known |words", "pay |-50", "50\u00A0Ks"}) {
        std::u32string text = Utf8::Decode(marked);
        std::erase(text, U'|');
        std::string found;
        for (std::size_t i = 0; i < text.size(); ++i) {
            // Break kinds are ordered by strength, so this accepts a syllable break and anything
            // stronger.
            found += BreakBefore(text, i) >= Break::Syllable ? "|" : "";
            Utf8::Append(found, text[i]);
        }
        EXPECT_EQ(found, marked);
    }
}

TEST(TextLayout, WrapsAtSpacesFirstThenSyllablesAndNeverInsideOne) {
    // The width has room for the first syllable after the space, yet the line ends at the space.
    // Without a space, as in the next check, that syllable stays on the first line.
    EXPECT_NEAR(Laid("မြန်မာ နိုင်ငံ").Measure(WidthOf("မြန်မာ နိုင်") + 1).x, WidthOf("မြန်မာ"), 0.01);
    EXPECT_NEAR(Laid("မြန်မာနိုင်ငံ").Measure(WidthOf("မြန်မာနိုင်") + 1).x, WidthOf("မြန်မာနိုင်"), 0.01);
    // No syllable fits a width of 1, so each of the four overflows on a line of its own instead of
    // being split. Latin letters do come apart.
    EXPECT_EQ(Laid("မြန်မာနိုင်ငံ", {.width = 1, .wrap = true}).LineCount(), 4);
    EXPECT_EQ(Laid("abc", {.width = 1, .wrap = true}).LineCount(), 3);
    // The empty line in the middle and the one after the last newline both count.
    EXPECT_EQ(Laid("a\n\nb\n").LineCount(), 4);
    EXPECT_EQ(Laid("").Measure(), (Vec2{0, 30}));
}

TEST(TextLayout, ArrangingAtTheMeasuredWidthNeedsNoMoreLines) {
    TextLayout layout = Laid("Buy ရွှေတိဂုံစေတီတော်ကိုဝယ်မလား for 1,200 Ks, or start an auction?");
    for (float width = 60; width < 700; width += 3.7f) {
        const Vec2 size = layout.Measure(width);
        // Takes a little off the measured width, so that rounding in a caller's layout cannot push
        // a word onto another line.
        layout.Arrange({.width = size.x - 0.4f, .wrap = true});
        EXPECT_LE(size.x, width + 0.02f);
        EXPECT_LE(layout.Bounds().height, size.y) << width;
    }
}

TEST(TextLayout, AlignsAndElides) {
    // The trailing space is left out of the bounds, or the word would sit left of the middle.
    EXPECT_NEAR(Laid("ကျပ် ", {.width = 200, .align = TextAlign::Centre}).Bounds().Centre().x, 100, 0.01);
    EXPECT_NEAR(Laid("ကျပ်", {.width = 200, .align = TextAlign::Right}).Bounds().Right(), 200, 0.01);

    // There is room for part of the third syllable, but the cut goes back to the end of the
    // second.
    const TextLayout cut = Laid("မြန်မာနိုင်ငံတော်", {.width = WidthOf("မြန်မာနို…") + 1, .ellipsis = true});
    EXPECT_TRUE(cut.IsElided());
    EXPECT_NEAR(cut.Bounds().width, WidthOf("မြန်မာ…"), 0.01);
    EXPECT_FALSE(Laid("Fits", {.width = WidthOf("Fits"), .ellipsis = true}).IsElided());
}

TEST(TextLayout, ShapingMovesTheVowelInFrontOfItsConsonant) {
    const auto consonant = Laid("က").Glyphs()[0].index;
    // The vowel follows the consonant in the text but is drawn before it, so shaping puts the
    // consonant at index 1. Unshaped text keeps it at 0.
    EXPECT_EQ(Laid("ကေ").Glyphs()[1].index, consonant);
    const TextLayout plain = Laid("ကေ", {}, {.shaped = false});
    EXPECT_EQ(plain.Glyphs()[0].index, Fonts::Shared().GlyphFor(Face::MyanmarPlain, U'က'));
    for (const PlacedGlyph& glyph : plain.Glyphs()) EXPECT_EQ(glyph.face, static_cast<int>(Face::MyanmarPlain));
}

TEST(TextLayout, ReportsWhatCannotBeShown) {
    for (const bool bold : {false, true}) {
        const TextLayout sound = Laid("ဥက္ကဋ္ဌ, ★ → × – — • … − \u00A0ကို\u2060ကို\u200Bက\u200Cက\n\xFF", {}, {.bold = bold});
        EXPECT_FALSE(sound.HasMissingGlyph());
        EXPECT_FALSE(sound.HasDottedCircle());
    }
    EXPECT_TRUE(Laid("漢").HasMissingGlyph());
    // A vowel sign after a space has no consonant to sit on, which is what brings up the dotted
    // circle.
    EXPECT_TRUE(Laid("a ို").HasDottedCircle());
    EXPECT_EQ(WidthOf("a\xFF"), WidthOf("a\uFFFD"));
    EXPECT_NEAR(WidthOf("ကို\u2060ကို"), WidthOf("ကိုကို"), 0.01);
}

TEST(TextLayout, TheCaretStepsOverWholeStacks) {
    const std::string text = "fiကြွေ z";
    const TextLayout layout = Laid(text);
    // Stops are byte offsets. The Burmese stack is four characters of 3 bytes each, so the caret
    // goes from 2 straight to 14, while f and i stay separate even if the font joins them.
    const std::vector<std::size_t> stops{0, 1, 2, 14, 15, 16};
    for (std::size_t i = 0; i + 1 < stops.size(); ++i) {
        EXPECT_EQ(layout.NextCaret(stops[i]), stops[i + 1]);
        EXPECT_EQ(layout.PreviousCaret(stops[i + 1]), stops[i]);
        EXPECT_EQ(layout.CaretAt(layout.CaretX(stops[i]) + 1), stops[i]);
    }
    EXPECT_EQ(layout.NextCaret(text.size()), text.size());
    EXPECT_EQ(layout.CaretAt(1000), text.size());
}

TEST(TextLayout, OneShapingServesEverySize) {
    const float small = WidthOf("shaped once");
    // Counted after the first layout has shaped the text, so the same text at twice the size must
    // add nothing.
    const auto shaped = ShapedTextCount();
    EXPECT_FLOAT_EQ(Laid("shaped once", {}, {.size = 40}).Measure().x, 2 * small);
    EXPECT_EQ(ShapedTextCount(), shaped);
}

} // namespace
} // namespace quendari::gfx
