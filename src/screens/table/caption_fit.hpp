#pragma once

#include "base/geometry.hpp"

#include <string_view>

/// Chooses font sizes for texts that have yet to be laid out.
namespace quendari {

/// Marks and joiners that take no room of their own on the line.
bool IsMyanmarNonSpacing(char32_t character);

/// The width of one line in font sizes, guessed from its characters; at least a half.
float EstimateEm(std::string_view line);

struct CaptionExtent {
    float widestEm = 0.5f;
    int lineCount = 1;
};

/// Goes by the estimate, unless the font sets a line so much wider that it would touch the sides of its box.
CaptionExtent MeasureTileText(std::string_view text);

/// The font size at which the widest line fills `width`, but for a margin.
float SizeToFill(CaptionExtent caption, float width);

/// The largest font size, up to `cap`, at which the caption fits `box`; never too small to read.
float CaptionSize(CaptionExtent caption, Vec2 box, float cap);

} // namespace quendari
