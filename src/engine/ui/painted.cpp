/*
 * Records a drawing for one content rectangle and replays it until that rectangle changes or
 * Repaint is called.
 */
#include "engine/ui/painted.hpp"

#include "engine/gfx/canvas.hpp"

namespace quendari::ui {

Painted& Painted::SetDrawing(Drawing drawing) {
    _drawing = std::move(drawing);
    Repaint();
    return *this;
}

void Painted::Repaint() {
    // An empty value differs from every rectangle, so the next Painting call records again even at
    // the same size.
    _paintedIn.reset();
    Element::Repaint();
}

const gfx::Painter& Painted::Painting() {
    if (_paintedIn != ContentRect()) {
        _paintedIn = ContentRect();
        _painter.Clear();
        Paint(_painter, ContentRect());
    }
    return _painter;
}

void Painted::Paint(gfx::Painter& painter, Rect content) {
    if (_drawing) _drawing(painter, content);
}

void Painted::DrawContent(gfx::Canvas& canvas) {
    canvas.DrawPainting(Painting());
}

} // namespace quendari::ui
