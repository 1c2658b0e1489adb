#pragma once

#include <functional>

namespace quendari {

namespace ui {
class Element;
}

/// The pictures that the table shows but does not make. Without them a player is a plain disc.
struct TableArt {
    /// Makes a player's portrait the element's picture.
    std::function<void(ui::Element& element, int player)> setPortrait = [](ui::Element&, int) {};
};

} // namespace quendari
