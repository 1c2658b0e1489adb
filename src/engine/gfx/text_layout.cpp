/*
 * Breaks shaped text into lines and places its glyphs for drawing. Breaking works in ems on ranges
 * of cluster indexes, and results are multiplied by the font size only on the way out. SetText
 * swaps the shaped text and decides whether the old arrangement still holds; Arrange must then run
 * before the glyphs and bounds match the text. Measure and Arrange walk lines through the same
 * ForEachLine. The caret queries read the clusters as one line and need no Arrange.
 */
#include "engine/gfx/text_layout.hpp"

#include "engine/gfx/shaped_text.hpp"

#include <algorithm>

namespace quendari::gfx {
namespace {

/// The fonts reach 1.07 em above the baseline and 0.29 em below it; this centres that box in the line.
constexpr float BaselineEm = 1.14f;

/// Layout rounds a measured width to device pixels, which must not push the last word onto a new line.
constexpr float ArrangeSlack = 0.75f;
// Both slacks are in pixels, added before dividing by the font size. This one is smaller, so a
// line that just passes Measure still fits in Arrange after its width has lost up to 0.74 of a
// pixel.
constexpr float MeasureSlack = 0.01f;

constexpr std::string_view Ellipsis = "\u2026";

// A line of nothing but blanks shrinks to the empty range at `first`.
std::size_t WithoutTrailingBlanks(const ShapedText& text, std::size_t first, std::size_t end) {
    while (end > first && text.clusters[end - 1].blank) {
        --end;
    }
    return end;
}

// Blanks at a line's end take no room, so the space after a word cannot push that word to the next
// line.
float InkWidth(const ShapedText& text, std::size_t first, std::size_t end) {
    return text.Width(first, WithoutTrailingBlanks(text, first, end));
}

// Stronger breaks count too, so a search for words also stops at a forced break. It moves on by at
// least one cluster, but never past the end mark.
std::size_t NextBreak(const ShapedText& text, std::size_t after, Break atLeast) {
    std::size_t index = after + 1;
    while (index < text.End() && text.clusters[index].breakBefore < atLeast) {
        ++index;
    }
    return std::min(index, text.End());
}

/// The furthest break of that quality that keeps the line within `room`, or `first` when there is none.
std::size_t LastFit(const ShapedText& text, std::size_t first, std::size_t limit, Break atLeast, float room) {
    // With room for 5 ems and breaks at 2, 4 and 7, this returns the break at 4.
    std::size_t fit = first;
    while (fit < limit) {
        const std::size_t next = NextBreak(text, fit, atLeast);
        if (InkWidth(text, first, next) > room) {
            break;
        }
        fit = next;
    }
    return fit;
}

/// A phrase moves whole to the next line, unless it would have to be split there too.
std::size_t LineEnd(const ShapedText& text, std::size_t first, float room) {
    const std::size_t paragraphEnd = NextBreak(text, first, Break::Forced);
    if (InkWidth(text, first, paragraphEnd) <= room) {
        return paragraphEnd;
    }
    const std::size_t word = LastFit(text, first, paragraphEnd, Break::Word, room);
    // With 10 ems of room and a first word of 4, a next phrase of 8 moves down whole, as 8 fits a
    // line of its own. One of 13 would not, so it is split from here to use the 6 ems that are
    // left.
    if (word > first && InkWidth(text, word, NextBreak(text, word, Break::Word)) <= room) {
        return word;
    }
    for (const Break atLeast : {Break::Syllable, Break::Letter}) {
        if (const std::size_t end = LastFit(text, first, paragraphEnd, atLeast, room); end > first) {
            return end;
        }
    }
    // Not even one cluster fits. Taking it anyway moves the line on; returning `first` would keep
    // ForEachLine looping forever.
    return NextBreak(text, first, Break::Letter);
}

// The loop body runs before its test, so an empty text still gets one line.
template <class Visit>
void ForEachLine(const ShapedText& text, float room, Visit visit) {
    std::size_t first = 0;
    do {
        const std::size_t end = LineEnd(text, first, room);
        visit(first, WithoutTrailingBlanks(text, first, end));
        first = end;
    } while (first < text.End());
    // A forced break at the end mark leaves one more empty line for the caller to count.
    if (text.clusters.back().breakBefore == Break::Forced) {
        visit(first, first);
    }
}

/// The last cluster that begins at or before `offset`.
std::size_t ClusterAt(const ShapedText& text, std::size_t offset) {
    // The search skips the first cluster, so the result is at least 0. With clusters at 0, 3 and
    // 6, offset 4 gives index 1. Offsets must be in ascending order.
    const auto after = std::partition_point(text.clusters.begin() + 1, text.clusters.end(),
                                            [offset](const auto& cluster) { return cluster.offset <= offset; });
    return after - text.clusters.begin() - 1;
}

// In a frame of 200, a line of 120 is indented by 40 when centred and by 80 when set right. An
// unlimited frame has no right edge to measure from.
float Indent(const TextFrame& frame, float lineWidth) {
    if (frame.align == TextAlign::Left || frame.width == UnlimitedWidth) {
        return 0;
    }
    return (frame.width - lineWidth) / (frame.align == TextAlign::Centre ? 2 : 1);
}

} // namespace

// Measure and the caret queries dereference `_shaped`, so it holds an empty text's shape from the
// start.
TextLayout::TextLayout() : _shaped(Shape("", {})) {}

void TextLayout::SetText(std::string_view text, TextStyle style) {
    auto shaped = Shape(text, style);
    // Comparing pointers is enough: a text shaped anew merely costs another arrangement. The style
    // is compared as well because two sizes can share one shape. This must come before the members
    // are overwritten.
    _arranged = _arranged && shaped == _shaped && style == _style;
    _shaped = std::move(shaped);
    _style = style;
}

Vec2 TextLayout::Measure(float width) const {
    Vec2 ems;
    // Three lines at size 20 come to 3 * 1.5 * 20 = 90 high. An unlimited width stays infinite
    // through the division.
    ForEachLine(*_shaped, (width + MeasureSlack) / _style.size, [&](std::size_t first, std::size_t end) {
        ems = {std::max(ems.x, _shaped->Width(first, end)), ems.y + LineHeightEm};
    });
    return ems * _style.size;
}

void TextLayout::Arrange(const TextFrame& frame) {
    if (_arranged && frame == _frame) {
        return;
    }
    _frame = frame;
    _arranged = true;
    _elided = false;
    _lineCount = 0;
    _glyphs.clear();
    // Infinite room leaves only the forced breaks.
    ForEachLine(*_shaped, frame.wrap ? (frame.width + ArrangeSlack) / _style.size : UnlimitedWidth,
                [this](std::size_t first, std::size_t end) { PlaceLine(first, end); });
}

void TextLayout::PlaceLine(std::size_t first, std::size_t end) {
    const float room = (_frame.width + ArrangeSlack) / _style.size;
    std::shared_ptr<const ShapedText> dots;
    float dotsWidth = 0;
    if (_frame.ellipsis && _shaped->Width(first, end) > room) {
        dots = Shape(Ellipsis, _style);
        dotsWidth = dots->Width(0, dots->End());
        // The dots' width is taken from the room first: 10 ems with dots of 1 leave 9 for text.
        // Blanks before the cut are dropped so that the dots touch the last word. If nothing fits,
        // the dots stand alone.
        end = WithoutTrailingBlanks(*_shaped, first, LastFit(*_shaped, first, end, Break::Letter, room - dotsWidth));
        _elided = true;
    }
    const float width = (_shaped->Width(first, end) + dotsWidth) * _style.size;
    const Vec2 origin{Indent(_frame, width), (_lineCount * LineHeightEm + BaselineEm) * _style.size};
    PlaceGlyphs(*_shaped, first, end, origin);
    if (dots) {
        PlaceGlyphs(*dots, 0, dots->End(), origin + Vec2{width - dotsWidth * _style.size, 0});
    }

    // The widest line has the smallest indent, so its left edge and width enclose the other lines.
    // The height grows with the count.
    const bool isWidest = _lineCount == 0 || width > _bounds.width;
    ++_lineCount;
    _bounds = {isWidest ? origin.x : _bounds.x, 0, isWidest ? width : _bounds.width,
               _lineCount * LineHeightEm * _style.size};
}

void TextLayout::PlaceGlyphs(const ShapedText& text, std::size_t first, std::size_t end, Vec2 origin) {
    // Clusters keep their place in the endless line, so the line's own start is subtracted. At
    // size 20, a glyph at 12.5 ems in a line that starts at 12 lands 10 pixels from the origin.
    const Vec2 start{text.clusters[first].x, 0};
    // `end` may be the end mark, whose firstGlyph closes the last cluster's run.
    for (std::size_t i = text.clusters[first].firstGlyph; i < text.clusters[end].firstGlyph; ++i) {
        const PlacedGlyph& glyph = text.glyphs[i];
        _glyphs.push_back({glyph.face, glyph.index, origin + (glyph.position - start) * _style.size});
    }
}

float TextLayout::CaretX(std::size_t offset) const {
    return _shaped->clusters[ClusterAt(*_shaped, offset)].x * _style.size;
}

// The end mark takes part, so a point far to the right gives the end of the text. Of two equally
// near carets the earlier wins.
std::size_t TextLayout::CaretAt(float x) const {
    const auto distance = [&](const ShapedText::Cluster& cluster) { return std::abs(cluster.x * _style.size - x); };
    return std::min_element(_shaped->clusters.begin(), _shaped->clusters.end(),
                            [&](const auto& a, const auto& b) { return distance(a) < distance(b); })
        ->offset;
}

std::size_t TextLayout::NextCaret(std::size_t offset) const {
    return _shaped->clusters[std::min(ClusterAt(*_shaped, offset) + 1, _shaped->End())].offset;
}

std::size_t TextLayout::PreviousCaret(std::size_t offset) const {
    // Looking up the byte before steps back a whole cluster from a boundary, and from inside a
    // cluster goes to its start. With clusters at 0, 3 and 6, both 6 and 4 give 3.
    return offset == 0 ? 0 : _shaped->clusters[ClusterAt(*_shaped, offset - 1)].offset;
}

bool TextLayout::HasMissingGlyph() const {
    return _shaped->missingGlyph;
}

bool TextLayout::HasDottedCircle() const {
    return _shaped->dottedCircle;
}

} // namespace quendari::gfx
