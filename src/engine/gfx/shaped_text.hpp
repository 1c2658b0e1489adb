#pragma once

#include "engine/gfx/line_breaks.hpp"
#include "engine/gfx/text_layout.hpp"

namespace quendari::gfx {

/// A text as one endless line. Lengths are in ems, so one shaping serves every size.
struct ShapedText {
    /// Characters and glyphs that cannot be taken apart.
    struct Cluster {
        std::uint32_t offset = 0;
        std::uint32_t firstGlyph = 0;
        float x = 0;
        Break breakBefore = Break::Never;
        bool blank = false;
    };

    std::vector<PlacedGlyph> glyphs;
    /// In the text's order, followed by one that marks the end.
    std::vector<Cluster> clusters;
    bool missingGlyph = false;
    bool dottedCircle = false;

    [[nodiscard]] std::size_t End() const { return clusters.size() - 1; }
    [[nodiscard]] float Width(std::size_t first, std::size_t end) const { return clusters[end].x - clusters[first].x; }
};

/// Shapes the text, or finds it among those shaped lately. The style's size plays no part. Main thread only.
[[nodiscard]] std::shared_ptr<const ShapedText> Shape(std::string_view text, const TextStyle& style);

} // namespace quendari::gfx
