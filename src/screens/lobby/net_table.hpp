#pragma once

#include <functional>

namespace quendari {

namespace ui {
class Label;
}

class Match;

/// What network play needs of the game table.
struct NetTable {
    Match& match;
    std::function<void()> refreshAll;
    /// Abandons the game where it stands.
    std::function<void()> stop;
    /// The label that says whose turn it is.
    std::function<ui::Label&()> turnLabel;
};

} // namespace quendari
