/*
 * Estimates how wide a caption will be in multiples of its font size, then derives the size that
 * fits a box. MeasureTileText combines a guess per character with a real text layout, and
 * CaptionSize weighs the result against height, cap and a lower limit.
 */
#include "screens/table/caption_fit.hpp"

#include "base/text.hpp"
#include "base/utf8.hpp"
#include "engine/gfx/text_layout.hpp"

#include <algorithm>
#include <utility>

namespace quendari {
namespace {

constexpr char32_t StackingSign = 0x1039;
constexpr char32_t MedialRa = 0x103C;
constexpr std::u32string_view NarrowSigns = U"\u102B\u102C\u1031\u1038\u103B";

constexpr std::pair<char32_t, char32_t> NonSpacingRanges[] = {
    {0x102D, 0x1030}, {0x1032, 0x1037}, {0x103A, 0x103A}, {0x103D, 0x103E}, {0x1058, 0x1059}, {0x105E, 0x1060},
    {0x1071, 0x1074}, {0x1082, 0x1082}, {0x1085, 0x1086}, {0x108D, 0x108D}, {0x109D, 0x109D}, {0x200B, 0x200D},
};

constexpr float SmallestCaption = 6;

/// Shares of the box's width: what the estimate aims at, and what the real line may reach.
constexpr float LineFill = 0.88f;
constexpr float FullestLine = 0.9f;

// Dividing the measured width by the layout's own font size makes the result independent of that
// size.
float ShapedEm(std::string_view text) {
    gfx::TextLayout layout;
    layout.SetText(text, {});
    return layout.Measure().x / layout.Style().size;
}

// The special signs are tested before the general Myanmar range, which contains most of them and
// would give them 0.82. "No 1" comes to 0.64 + 0.52 + 0.28 + 0.52 = 1.96.
float CharacterEm(char32_t character) {
    if (IsMyanmarNonSpacing(character)) return 0;
    if (NarrowSigns.find(character) != std::u32string_view::npos) return 0.45f;
    if (character == MedialRa) return 0.62f;
    if (character >= 0x1000 && character <= 0x109F) return 0.82f;
    if (character == ' ') return 0.28f;
    return character >= 'A' && character <= 'Z' ? 0.64f : 0.52f;
}

} // namespace

bool IsMyanmarNonSpacing(char32_t character) {
    return std::any_of(std::begin(NonSpacingRanges), std::end(NonSpacingRanges),
                       [=](auto range) { return character >= range.first && character <= range.second; });
}

float EstimateEm(std::string_view line) {
    float em = 0;
    bool stackedBelow = false;
    for (const char32_t character : Utf8::Decode(line)) {
        // The character after a stacking sign sits beneath the one before it and adds no width:
        // U+1000 U+1039 U+1000 counts 0.82, not 1.64.
        if (!stackedBelow && character != StackingSign) em += CharacterEm(character);
        stackedBelow = !stackedBelow && character == StackingSign;
    }
    // The floor also keeps SizeToFill from dividing by zero on an empty line.
    return std::max(em, 0.5f);
}

CaptionExtent MeasureTileText(std::string_view text) {
    const auto lines = Split(text, '\n');
    // Scaled so that SizeToFill lets the shaped line reach FullestLine: 5 em in a width of 100
    // become 4.89, which gives size 18 and a real line of 90. A larger estimate still wins.
    CaptionExtent extent{ShapedEm(text) * LineFill / FullestLine, Count(lines)};
    for (const std::string_view line : lines) extent.widestEm = std::max(extent.widestEm, EstimateEm(line));
    return extent;
}

float SizeToFill(CaptionExtent caption, float width) {
    return width * LineFill / caption.widestEm;
}

float CaptionSize(CaptionExtent caption, Vec2 box, float cap) {
    const float byHeight = box.y / (caption.lineCount * gfx::LineHeightEm);
    // The lower limit is applied last, so it overrides the cap and the box alike.
    return std::max(SmallestCaption, std::min({cap, SizeToFill(caption, box.x), byHeight}));
}

} // namespace quendari
