#pragma once

namespace quendari {

namespace ui {
class Element;
}

/// Floats the children of `row` up and down, out of step. They come to rest when no pointer has stirred over `screen`
/// for a while, so that a menu left alone draws no frames, and set off again at the next touch.
void BobChildren(ui::Element& row, ui::Element& screen);

} // namespace quendari
