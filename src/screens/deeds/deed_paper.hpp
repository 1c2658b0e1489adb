#pragma once

namespace quendari {

struct BoardFile;

namespace ui {
class Element;
}

/// How far the paper lies over whatever is to its right.
inline constexpr float DeedPaperOverlap = 22;

/// A square's title deed: its name, its landmark, its price and its mortgage value, under the bank's seal.
ui::Element& BuildDeedPaper(const BoardFile& board, int square, bool compact);

} // namespace quendari
