#pragma once

#include "base/geometry.hpp"

#include <string_view>

/// Chooses font sizes from a text's characters alone, before it is laid out.
namespace quendari {

/// Marks and joiners that take no room of their own on the line.
bool IsMyanmarNonSpacing(char32_t character);

/// The width of one line in font sizes; at least a half.
float EstimateEm(std::string_view line);

struct CaptionExtent {
    float widestEm = 0.5f;
    int lineCount = 1;
};

CaptionExtent MeasureTileText(std::string_view text);

/// The largest font size, up to `cap`, at which the caption fits `box`.
float CaptionSize(CaptionExtent caption, Vec2 box, float cap);

} // namespace quendari
