/*
 * Keeps the tree of elements consistent and decides when an element is freed. A change of parent
 * updates the list of children, the layout nodes, the panel of the whole subtree and the stale
 * flags together. An element left without parent and Ref is only noted in a list, and
 * FreeLooseElements later deletes it if it still has neither. Timers belong to their element and
 * are enrolled with a panel only while it is on one.
 */
#include "engine/ui/element.hpp"

#include "engine/ui/panel.hpp"
#include "engine/ui/pointer_router.hpp"
#include "engine/ui/timer_queue.hpp"

#include <algorithm>

namespace quendari::ui {

namespace {

/// The elements that were at some time since the last sweep without parent and Ref. Builders make elements before any
/// panel is known, so there is one list for the process. It is never destroyed: a static Ref may yet add to it.
std::vector<Element*>& Loose() {
    static auto& loose = *new std::vector<Element*>;
    return loose;
}

} // namespace

// All watchers share one pointer, made at the first request. FreeLooseElements sets it to null, so
// a holder finds null and not a dangling address.
std::shared_ptr<Element*> detail::Watch(Element& element) {
    if (!element._watchers) element._watchers = std::make_shared<Element*>(&element);
    return element._watchers;
}

void detail::Retain(Element& element) {
    ++element._refs;
}

void detail::Release(Element& element) {
    --element._refs;
    element.NoteIfLoose();
}

// Deleting an element orphans its children, which may add them to the list again, so the list is
// read afresh each round. A loose parent with one child takes two rounds: the parent goes, the
// child is noted, and then the child goes unless a Ref holds it.
void FreeLooseElements() {
    while (!Loose().empty()) {
        Element* element = Loose().back();
        Loose().pop_back();
        if (element->_parent || element->_refs > 0) {
            // It has found a parent or a Ref since it was noted. Without this reset it could never
            // be listed again, and so never freed.
            element->_noted = false;
            continue;
        }
        if (element->_watchers) *element->_watchers = nullptr;
        delete element;
    }
}

Element::Element() = default;

Element::~Element() {
    // Orphan does not touch layout nodes, so they are detached here first: a child with a Ref
    // outlives this element.
    _node.RemoveAll();
    for (Element* child : _children) child->Orphan();
}

void Element::NoteIfLoose() {
    // The flag keeps an element from being listed twice; the second entry would point to freed
    // memory.
    if (_parent || _refs > 0 || _noted) return;
    _noted = true;
    Loose().push_back(this);
}

Element& Element::Child(int index) const {
    assert(HasIndex(_children, index));
    return *_children[static_cast<std::size_t>(index)];
}

int Element::IndexOf(const Element& child) const {
    const auto found = std::find(_children.begin(), _children.end(), &child);
    return found == _children.end() ? -1 : static_cast<int>(found - _children.begin());
}

bool Element::Contains(const Element* other) const {
    while (other && other != this) other = other->_parent;
    return other != nullptr;
}

void Element::AppendChild(Element& child) {
    InsertChild(ChildCount(), child);
}

void Element::InsertChild(int index, Element& child) {
    // An element may not go into itself or its own descendant, which would close the tree into a
    // ring.
    assert(!child.Contains(this));
    // Not Remove: a move within one panel must leave the timers undisturbed.
    if (Element* parent = child._parent) {
        std::erase(parent->_children, &child);
        parent->_node.Remove(child._node);
        parent->Invalidate(Stale::Layout);
    }
    // The index counts the children left after the removal above. BringToFront on A in A, B, C
    // asks for 3, which is clamped to 2 and gives B, C, A.
    index = Clamp(index, 0, ChildCount());
    _children.insert(_children.begin() + index, &child);
    _node.Insert(index, child._node);
    child._parent = this;
    child.SetPanel(_panel);
    // The new parent may pass down another text style. The mark climbs through the parent, so that
    // must be set first.
    child.Invalidate(Stale::Text);
}

void Element::Remove() {
    if (!_parent) return;
    std::erase(_parent->_children, this);
    _parent->_node.Remove(_node);
    _parent->Invalidate(Stale::Layout);
    Orphan();
}

void Element::Clear() {
    Element& content = Content();
    if (content._children.empty()) return;
    content._node.RemoveAll();
    for (Element* child : content._children) child->Orphan();
    content._children.clear();
    content.Invalidate(Stale::Layout);
}

// The caller takes the element out of the parent's list and node; this only cuts the links on the
// child's side.
void Element::Orphan() {
    _parent = nullptr;
    SetPanel(nullptr);
    NoteIfLoose();
}

void Element::BringToFront() {
    if (_parent && _parent->_children.back() != this) _parent->AppendChild(*this);
}

void Element::SendToBack() {
    if (_parent && _parent->_children.front() != this) _parent->InsertChild(0, *this);
}

void Element::SetPanel(Panel* panel) {
    // Stopping here is right only because a whole subtree shares one panel.
    if (_panel == panel) return;
    _panel = panel;
    for (const auto& timer : _timers) {
        // A timer leaves its old queue before it joins the new one. With no panel it stays in the
        // element's list, waiting.
        TimerQueue::Withdraw(*timer);
        if (panel) panel->Timers().Enrol(timer);
    }
    for (Element* child : _children) child->SetPanel(panel);
}

bool Element::HasClass(std::string_view name) const {
    return std::find(_classes.begin(), _classes.end(), name) != _classes.end();
}

void Element::RemoveClass(std::string_view name) {
    std::erase(_classes, name);
}

Element* Element::FindNamed(std::string_view name) {
    if (_name == name) return this;
    for (Element* child : _children)
        if (Element* found = child->FindNamed(name)) return found;
    return nullptr;
}

bool Element::IsEnabled() const {
    return _enabled && ((_parent == nullptr) || _parent->IsEnabled());
}

bool Element::IsShown() const {
    return (_panel != nullptr) && _style.displayed && _style.visible && ((_parent == nullptr) || _parent->IsShown());
}

Signal<Event&>::Handler Element::Filtered(EventType type, Handler handler, Phase phase) {
    // Bits are set and never cleared, even when a Subscription ends, so a set bit means only that
    // a listener may exist. The mask has room for type values 0 to 15.
    _listensTo |= static_cast<std::uint16_t>(1 << static_cast<int>(type));
    // Depends on the order of EventType: types after Wheel are matched to Bubble, whatever phase
    // the caller asked for.
    const bool travels = type <= EventType::Wheel;
    return [type, phase = travels ? phase : Phase::Bubble, handler = std::move(handler)](Event& event) {
        if (event.type == type && event.phase == phase) handler(event);
    };
}

void Element::AddHandler(EventType type, Handler handler, Phase phase) {
    _events.Listen(Filtered(type, std::move(handler), phase));
}

Subscription Element::Listen(EventType type, Handler handler, Phase phase) {
    return _events.Connect(Filtered(type, std::move(handler), phase));
}

void Element::Hear(Event& event) {
    if (_panel && ListensTo(event.type)) _events.Emit(event);
}

void Element::Notify(EventType type) {
    Event event{type, *this};
    Hear(event);
}

void Element::CapturePointer(int pointerId) {
    if (_panel) _panel->Pointers().Capture(pointerId, this);
}

void Element::ReleasePointer(int pointerId) {
    // Only the captor may let go. HasPointer is also what shows that the panel is not null.
    if (HasPointer(pointerId)) _panel->Pointers().Capture(pointerId, nullptr);
}

bool Element::HasPointer(int pointerId) const {
    return (_panel != nullptr) && _panel->Pointers().Captor(pointerId) == this;
}

Timer Element::After(double seconds, std::function<void()> action) {
    return StartTimer(seconds, 0, [action = std::move(action)](double) {
        action();
        return false;
    });
}

Timer Element::Every(double seconds, std::function<void()> action) {
    return StartTimer(0, seconds, [action = std::move(action)](double) {
        action();
        return true;
    });
}

Timer Element::EveryFrame(std::function<bool(double)> step) {
    return StartTimer(0, 0, std::move(step));
}

Timer Element::StartTimer(double delay, double interval, std::function<bool(double)> action) {
    // Ended timers are cleared out only here, when the next one starts.
    std::erase_if(_timers, [](const auto& timer) { return timer->ended; });
    const auto timer = std::make_shared<TimerState>(TimerState{std::move(action), delay, interval});
    _timers.push_back(timer);
    if (_panel) _panel->Timers().Enrol(timer);
    return Timer(timer);
}

} // namespace quendari::ui
