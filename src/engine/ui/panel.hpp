#pragma once

#include "engine/ui/element.hpp"

namespace quendari::gfx {
class Surface;
}

namespace quendari::ui {

class KeyboardFocus;
class PointerRouter;
class TimerQueue;
class ScreenPanel;

/// A tree of elements on a rectangle of pixels: the screen's (ScreenPanel) or a texture's (OffscreenPanel).
class Panel {
public:
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;
    virtual ~Panel();

    /// Always as large as the panel.
    [[nodiscard]] Element& Root() const { return *_root; }
    /// Whose timers, pointers and keyboard this panel shares. A ScreenPanel is its own.
    [[nodiscard]] ScreenPanel& Screen() const { return _screen; }

    [[nodiscard]] Vec2 PixelSize() const { return _pixelSize; }
    /// Pixels to a panel unit.
    [[nodiscard]] float Scale() const { return _scale; }
    /// In panel units.
    [[nodiscard]] Vec2 Size() const { return _pixelSize / _scale; }

    /// Lays out what has changed and sends the Geometry events. Updating, drawing and picking do it by themselves; call
    /// it to read the Bounds of something just built.
    void Layout();
    /// The frontmost element at a point in panel units, or none.
    [[nodiscard]] Element* Pick(Vec2 point);
    /// From the screen's pixels, counted from its top left corner, to panel units. NaN where the panel is not.
    [[nodiscard]] virtual Vec2 FromScreen(Vec2 pixel) const { return pixel / _scale; }

    /// Something that shows has changed since the panel was last drawn.
    [[nodiscard]] virtual bool NeedsDraw() const { return _changed; }

    // For the elements themselves.
    [[nodiscard]] TimerQueue& Timers() const;
    [[nodiscard]] PointerRouter& Pointers() const;
    [[nodiscard]] KeyboardFocus& Focus() const;

protected:
    explicit Panel(ScreenPanel& screen);

    void SetMetrics(Vec2 pixelSize, float scale);
    void DrawTree(gfx::Canvas& canvas, gfx::Surface& surface, std::optional<Colour> clear);
    /// Takes the tree off the panel for good.
    void Close();

private:
    friend class Element;

    ScreenPanel& _screen;
    Ref<> _root;
    Vec2 _pixelSize;
    float _scale = 1;
    bool _changed = true;
    bool _layingOut = false;
    std::vector<Element*> _moved;
};

} // namespace quendari::ui
