#pragma once

#include "base/signal.hpp"
#include "engine/ui/fluent.hpp"
#include "engine/ui/handle.hpp"
#include "engine/ui/layout_node.hpp"
#include "engine/ui/timer.hpp"

#include <span>
#include <string_view>
#include <vector>

namespace quendari::gfx {
class Canvas;
}

namespace quendari::ui {

class Panel;

/// A new element without a parent. Give it one, or a Ref, before the frame ends.
template <class T = Element, class... Arguments>
T& Make(Arguments&&... arguments);

/// Frees every element that has neither a parent nor a Ref. ScreenPanel does this between frames.
void FreeLooseElements();

namespace detail {
struct NoBase {};
} // namespace detail

/// A box in a tree of boxes, laid out as a flexbox. Its setters are in Fluent.
///
/// Elements come from Make and are never deleted by hand. One lives for as long as it has a parent or a Ref; with
/// neither it is freed at the end of the screen's next Update, never sooner. So a handler may remove its own element,
/// an element may move between parents and panels freely, and a plain reference is good until the frame ends. An
/// element's own handlers and timers may keep a plain reference to it; anything else that outlives the frame keeps a
/// Handle.
///
/// An element that is on no panel hears no event and its timers stand still.
// Its destructor is protected and virtual: only the friends below free an element, through this type.
// NOLINTNEXTLINE(cppcoreguidelines-virtual-class-destructor)
class Element : public Fluent<Element, detail::NoBase> {
public:
    Element();
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    // The tree.

    [[nodiscard]] Element* Parent() const { return _parent; }
    /// Back to front. Adding or removing a child invalidates the span.
    [[nodiscard]] std::span<Element* const> Children() const { return _children; }
    [[nodiscard]] int ChildCount() const { return Count(_children); }
    [[nodiscard]] Element& Child(int index) const;
    /// -1 for an element that is not a child.
    [[nodiscard]] int IndexOf(const Element& child) const;
    /// Whether `other` is this element or one of its descendants.
    [[nodiscard]] bool Contains(const Element* other) const;
    /// What Add, Insert and Clear work on: the element itself, unless it is built of parts.
    [[nodiscard]] virtual Element& Content() { return *this; }

    [[nodiscard]] Panel* GetPanel() const { return _panel; }
    [[nodiscard]] bool IsAttached() const { return _panel != nullptr; }

    /// Takes the element out of its parent, if it has one.
    void Remove();
    /// Removes every child.
    void Clear();
    void BringToFront();
    void SendToBack();

    // Looking things up. Searches go depth first and begin with the element itself.

    [[nodiscard]] const std::string& GetName() const { return _name; }
    [[nodiscard]] const std::string& GetTooltip() const { return _tooltip; }
    [[nodiscard]] bool HasClass(std::string_view name) const;
    void RemoveClass(std::string_view name);
    /// For diagnostics.
    [[nodiscard]] virtual std::string_view TypeName() const { return "Element"; }

    /// `visit` must not add or remove elements.
    template <class Visit>
    void ForEach(Visit&& visit) {
        visit(*this);
        for (Element* child : _children) child->ForEach(visit);
    }
    /// Every T that has the style class; any T when none is named.
    template <class T = Element>
    [[nodiscard]] std::vector<T*> FindAll(std::string_view styleClass = {}) {
        std::vector<T*> found;
        ForEach([&](Element& element) {
            if (!styleClass.empty() && !element.HasClass(styleClass)) return;
            if (T* match = dynamic_cast<T*>(&element)) found.push_back(match);
        });
        return found;
    }
    template <class T = Element>
    [[nodiscard]] T* Find(std::string_view styleClass = {}) {
        const std::vector<T*> found = FindAll<T>(styleClass);
        return found.empty() ? nullptr : found.front();
    }
    [[nodiscard]] Element* FindNamed(std::string_view name);
    /// The element itself or its nearest ancestor that is a T.
    template <class T>
    [[nodiscard]] T* Closest() {
        if (T* match = dynamic_cast<T*>(this)) return match;
        return _parent ? _parent->Closest<T>() : nullptr;
    }

    // Style and state.

    /// As set: a transition has already arrived here.
    [[nodiscard]] const Style& GetStyle() const { return _style; }
    /// As drawn, part of the way through a transition.
    [[nodiscard]] Appearance GetAppearance() const;
    [[nodiscard]] TextStyle GetTextStyle() const;
    /// It and all its ancestors are enabled.
    [[nodiscard]] bool IsEnabled() const;
    /// On a panel, and it and all its ancestors are displayed and visible.
    [[nodiscard]] bool IsShown() const;
    [[nodiscard]] bool IsPickable() const { return _pickable; }

    /// Has the element drawn again, for a change that it cannot see, such as new pixels in its texture.
    virtual void Repaint() { Invalidate(Stale::Picture); }

    // Geometry, as of the last layout (Panel::Layout brings it up to date). All zero before the first.

    /// From the parent's top left corner, without the transform.
    [[nodiscard]] const Rect& Bounds() const { return _bounds; }
    /// Inside border and padding, from the element's own top left corner.
    [[nodiscard]] const Rect& ContentRect() const { return _contentRect; }
    /// The upright box around the element as it appears on its panel.
    [[nodiscard]] Rect WorldBounds() const;
    [[nodiscard]] Affine WorldTransform() const;
    [[nodiscard]] Vec2 ToLocal(Vec2 onPanel) const { return WorldTransform().Inverse().Apply(onPanel); }
    [[nodiscard]] Vec2 ToPanel(Vec2 local) const { return WorldTransform().Apply(local); }

    // Input.

    /// Like On, for a listener that may die before the element.
    [[nodiscard]] Subscription Listen(EventType type, Handler handler, Phase phase = Phase::Bubble);
    /// Until the press ends, all events of that pointer come here. It must be pressed.
    void CapturePointer(int pointerId);
    void ReleasePointer(int pointerId);
    [[nodiscard]] bool HasPointer(int pointerId) const;

    // Timers. They count real seconds while the element is on a panel, and die with it.

    /// Once. After 0 is the next update.
    Timer After(double seconds, std::function<void()> action);
    /// At the next update, and then at that interval; 0 is every frame.
    Timer Every(double seconds, std::function<void()> action);
    /// Every frame until `step` returns false. It is given the seconds since its first call.
    Timer EveryFrame(std::function<bool(double seconds)> step);

protected:
    virtual ~Element();

    /// Draws over the background and under the children, in the element's own coordinates.
    virtual void DrawContent(gfx::Canvas& /*canvas*/) {}
    /// Called before layout after `Invalidate(Stale::Text)`, here or on an ancestor.
    virtual void ApplyTextStyle(const TextStyle& /*style*/) {}

    void Invalidate(Stale stale);
    [[nodiscard]] LayoutNode& Node() { return _node; }
    void AppendChild(Element& child);

private:
    struct Glides;

    template <class, class>
    friend class Fluent;
    template <class T, class... Arguments>
    friend T& Make(Arguments&&... arguments);
    friend class Panel;
    friend class PointerRouter;
    friend class KeyboardFocus;
    friend std::shared_ptr<Element*> detail::Watch(Element& element);
    friend void detail::Retain(Element& element);
    friend void detail::Release(Element& element);
    friend void FreeLooseElements();

    void InsertChild(int index, Element& child);
    void Orphan();
    void NoteIfLoose();
    void SetPanel(Panel* panel);

    void AddHandler(EventType type, Handler handler, Phase phase);
    Signal<Event&>::Handler Filtered(EventType type, Handler handler, Phase phase);
    [[nodiscard]] bool ListensTo(EventType type) const { return (_listensTo >> static_cast<int>(type) & 1) != 0; }
    void Hear(Event& event);
    void Notify(EventType type);
    Timer StartTimer(double delay, double interval, std::function<bool(double)> action);

    void StartGlide(Animated property);
    bool AdvanceGlides(double now);

    [[nodiscard]] bool NeedsLayout() const { return _staleLayout || _staleText || _staleBelow; }
    void PrepareLayout(const TextStyle& inherited, bool inheritedChanged);
    void ReadLayout(std::vector<Element*>& moved);

    [[nodiscard]] Affine Transform(const Appearance& appearance) const;
    [[nodiscard]] gfx::RoundedRect Shape() const;
    void Draw(gfx::Canvas& canvas, const Affine& parentTransform, float parentOpacity);
    void DrawSurface(gfx::Canvas& canvas, const Appearance& appearance) const;
    [[nodiscard]] Element* Pick(Vec2 inParent);

    Element* _parent = nullptr;
    Panel* _panel = nullptr;
    std::vector<Element*> _children;
    Style _style;
    LayoutNode _node;
    Rect _bounds;
    Rect _contentRect;

    std::string _name;
    std::string _tooltip;
    std::vector<std::string> _classes;
    Signal<Event&> _events;
    std::vector<std::shared_ptr<TimerState>> _timers;
    std::shared_ptr<Glides> _glides;
    std::shared_ptr<Element*> _watchers;

    int _refs = 0;
    std::uint16_t _listensTo = 0;
    bool _enabled = true;
    bool _pickable = true;
    bool _noted = false;
    bool _laidOut = false;
    bool _staleLayout = true;
    bool _staleText = true;
    bool _staleBelow = false;
};

template <class T, class... Arguments>
T& Make(Arguments&&... arguments) {
    T& element = *new T(std::forward<Arguments>(arguments)...);
    static_cast<Element&>(element).NoteIfLoose();
    return element;
}

} // namespace quendari::ui
