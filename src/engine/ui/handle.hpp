#pragma once

#include <cassert>
#include <memory>
#include <type_traits>
#include <utility>

namespace quendari::ui {

class Element;

namespace detail {
/// Points at the element until it is freed, then at nothing.
std::shared_ptr<Element*> Watch(Element& element);
void Retain(Element& element);
void Release(Element& element);
} // namespace detail

/// A weak reference, for fields, closures and tasks. It turns empty when the element is freed, which is between frames:
/// just after its removal an element is still there, and IsAttached tells the difference.
template <class T = Element>
class Handle {
public:
    Handle() = default;
    Handle(T& element) : _slot(detail::Watch(element)) {}
    Handle(T* element) : _slot(element ? detail::Watch(*element) : nullptr) {}
    template <class Derived, class = std::enable_if_t<std::is_convertible_v<Derived*, T*>>>
    Handle(const Handle<Derived>& other) : Handle(other.Get()) {}

    [[nodiscard]] T* Get() const { return _slot ? static_cast<T*>(*_slot) : nullptr; }
    explicit operator bool() const { return _slot && (*_slot != nullptr); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        assert(*this && "the element is gone");
        return *Get();
    }

    void Reset() { _slot.reset(); }
    /// Takes the element, if it is still there, out of its parent, and forgets it.
    void Remove() {
        if (T* element = Get()) element->Remove();
        Reset();
    }

private:
    std::shared_ptr<Element*> _slot;
};

/// A strong reference: the element stays alive while it has no parent, so that it can be put back frames later.
/// Never capture one in a handler or timer of the element itself or of a descendant; nothing would free it.
template <class T = Element>
class Ref { // NOLINT(cppcoreguidelines-special-member-functions): one assignment by value serves copies and moves
public:
    Ref() = default;
    Ref(T& element) : Ref(&element) {}
    Ref(T* element) : _element(element) {
        if (_element) detail::Retain(*_element);
    }
    Ref(const Ref& other) : Ref(other.Get()) {}
    Ref(Ref&& other) noexcept : _element(std::exchange(other._element, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(_element, other._element);
        return *this;
    }
    ~Ref() {
        if (_element) detail::Release(*_element);
    }

    [[nodiscard]] T* Get() const { return static_cast<T*>(_element); }
    explicit operator bool() const { return _element != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        assert(_element);
        return *Get();
    }

    void Reset() { *this = Ref(); }

private:
    Element* _element = nullptr;
};

} // namespace quendari::ui
