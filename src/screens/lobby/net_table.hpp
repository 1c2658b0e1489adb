#pragma once

#include <functional>

namespace quendari {

namespace ui {
class Label;
}

class Match;

/// What network play needs of the game table. The table rebuilds its elements, so they are asked for each time.
struct NetTable {
    Match& match;
    std::function<void()> refreshAll;
    /// Abandons the game where it stands.
    std::function<void()> stop;
    /// Null while there is none.
    std::function<ui::Label*()> turnLabel;
};

} // namespace quendari
