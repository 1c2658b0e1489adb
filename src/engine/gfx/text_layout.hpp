#pragma once

#include "base/geometry.hpp"

#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace quendari::gfx {

struct ShapedText;

/// The height of a line, in font sizes.
inline constexpr float LineHeightEm = 1.5f;
inline constexpr float UnlimitedWidth = std::numeric_limits<float>::infinity();

struct TextStyle {
    float size = 14;
    bool bold = false;
    bool shaped =
        true; ///< False sets one glyph for each code point, Burmese from its plain font, to show what shaping does.

    bool operator==(const TextStyle&) const = default;
};

enum class TextAlign : std::uint8_t { Left, Centre, Right };

/// The room that a text is arranged in.
struct TextFrame {
    float width = UnlimitedWidth;
    TextAlign align = TextAlign::Left;
    bool wrap = false;
    bool ellipsis = false; ///< A line that is still too wide is cut between syllables and ends in "…".

    bool operator==(const TextFrame&) const = default;
};

/// A glyph with its origin on the baseline.
struct PlacedGlyph {
    std::uint16_t face = 0;
    std::uint16_t index = 0;
    Vec2 position = {};
};

/// A text, shaped and set in lines, for Canvas::DrawText. It needs no GL context and parses no markup.
/// Lines break at "\n" and, when wrapping, at spaces first and otherwise between Burmese syllables.
/// Positions are measured from the frame's top left corner. Offsets count bytes.
class TextLayout {
public:
    TextLayout();

    /// Shapes the text, unless it was shaped recently. Invalid UTF-8 shows as U+FFFD. Arrange it before drawing.
    void SetText(std::string_view text, TextStyle style);
    [[nodiscard]] const TextStyle& Style() const { return _style; }

    /// The size when wrapped to `width`. An empty text is one line high.
    [[nodiscard]] Vec2 Measure(float width = UnlimitedWidth) const;

    /// Sets the lines. Costs nothing when neither the text nor the frame has changed.
    void Arrange(const TextFrame& frame);

    /// The box of the arranged lines.
    [[nodiscard]] Rect Bounds() const { return _bounds; }
    [[nodiscard]] int LineCount() const { return _lineCount; }
    [[nodiscard]] bool IsElided() const { return _elided; }
    [[nodiscard]] std::span<const PlacedGlyph> Glyphs() const { return _glyphs; }

    /// For a text of one line, measured from where the text begins. A caret never stands inside a stack.
    [[nodiscard]] float CaretX(std::size_t offset) const;
    [[nodiscard]] std::size_t CaretAt(float x) const;
    [[nodiscard]] std::size_t NextCaret(std::size_t offset) const;
    [[nodiscard]] std::size_t PreviousCaret(std::size_t offset) const;

    /// Some character is in none of the fonts.
    [[nodiscard]] bool HasMissingGlyph() const;
    /// Some mark has nothing to sit on, so the shaper gave it a dotted circle.
    [[nodiscard]] bool HasDottedCircle() const;

private:
    void PlaceLine(std::size_t first, std::size_t end);
    void PlaceGlyphs(const ShapedText& text, std::size_t first, std::size_t end, Vec2 origin);

    std::shared_ptr<const ShapedText> _shaped;
    TextStyle _style;
    TextFrame _frame;
    bool _arranged = false;
    bool _elided = false;
    int _lineCount = 0;
    Rect _bounds = {};
    std::vector<PlacedGlyph> _glyphs;
};

/// Texts that have gone through the shaper since the process began; those found in the cache do not count.
[[nodiscard]] std::uint64_t ShapedTextCount();

} // namespace quendari::gfx
