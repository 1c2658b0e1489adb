/*
 * Keeps a tree of elements laid out for a pixel size and a scale, and draws it. Layout repeats its
 * pass while the root is stale, up to a limit, and Pick and DrawTree call it first so that they
 * work on current boxes.
 */
#include "engine/ui/panel.hpp"

#include "engine/gfx/canvas.hpp"

namespace quendari::ui {

namespace {

/// Geometry handlers may restyle, which needs another pass. Handlers that never agree must not hang the frame.
constexpr int MaxLayoutPasses = 10;

// Lowers the flag on every way out of the scope, an exception included.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : _flag(flag) { flag = true; }
    RaisedFlag(const RaisedFlag&) = delete;
    RaisedFlag& operator=(const RaisedFlag&) = delete;
    ~RaisedFlag() { _flag = false; }

private:
    bool& _flag;
};

} // namespace

Panel::Panel(ScreenPanel& screen) : _screen(screen), _root(Make().Name("root")) {
    _root->SetPanel(this);
}

Panel::~Panel() {
    Close();
}

// May run twice: ScreenPanel closes early, and the base destructor then finds no root.
void Panel::Close() {
    if (_root) _root->SetPanel(nullptr);
    _root.Reset();
}

void Panel::SetMetrics(Vec2 pixelSize, float scale) {
    if (pixelSize == _pixelSize && scale == _scale) return;
    _pixelSize = pixelSize;
    _scale = scale;
    _root->Invalidate(Stale::Layout);
}

void Panel::Layout() {
    // A Geometry handler may call Layout or Pick during a pass; the outer loop takes up whatever
    // it made stale.
    if (_layingOut) return;
    const RaisedFlag layingOut(_layingOut);
    for (int pass = 0; pass < MaxLayoutPasses && _root->NeedsLayout(); ++pass) {
        _root->PrepareLayout({}, false);
        _root->_node.Calculate(Size());
        _moved.clear();
        _root->ReadLayout(_moved);
        for (Element* element : _moved) element->Notify(EventType::Geometry);
    }
}

Element* Panel::Pick(Vec2 point) {
    Layout();
    return _root->Pick(point);
}

void Panel::DrawTree(gfx::Canvas& canvas, gfx::Surface& surface, std::optional<Colour> clear) {
    Layout();
    // Lowered before drawing, so that a change made while drawing still asks for another frame.
    _changed = false;
    canvas.Begin(surface, _scale, clear);
    _root->Draw(canvas, {}, 1);
    canvas.End();
}

} // namespace quendari::ui
