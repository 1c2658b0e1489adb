#pragma once

#include "base/colour.hpp"
#include "engine/gfx/texture.hpp"

#include <functional>
#include <string>

namespace quendari {

namespace ui {
class Element;
}

/// The pictures that the table shows but does not make. Without them it shows patterned slots and plain discs.
struct TableArt {
    std::function<bool(const std::string& key)> hasLandmark = [](const std::string&) { return false; };
    /// A cut-out `width` pixels wide, whose clear pixels carry `fringe`. May give none, or throw.
    std::function<gfx::TexturePtr(const std::string& key, Colour fringe, int width)> landmarkTile;
    /// Makes a player's portrait the element's picture.
    std::function<void(ui::Element& element, int player)> setPortrait = [](ui::Element&, int) {};
};

} // namespace quendari
