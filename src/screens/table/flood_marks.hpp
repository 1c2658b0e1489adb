#pragma once

#include "engine/ui/element.hpp"

#include <map>

namespace quendari {

class Match;
struct Tile;

/// Waves over the tiles of the colour group that is shown as flooded. A mark is made at its tile's first flood, and
/// only hidden when that ends.
class FloodMarks {
public:
    /// `tiles` is by square.
    void RefreshFestivalMarks(const Match& match, std::span<const Tile> tiles);

private:
    void Show(int square, ui::Element& tile);

    std::map<int, ui::Handle<>> _floodMarks;
};

} // namespace quendari
