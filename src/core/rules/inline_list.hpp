#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace quendari {

/// A short list stored in place, for records that are made by the thousand.
template <class T, std::size_t Capacity>
class InlineList {
public:
    using value_type = T;
    using const_iterator = const T*;

    std::size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    T* begin() { return _items.data(); }
    T* end() { return _items.data() + _size; }
    const T* begin() const { return _items.data(); }
    const T* end() const { return _items.data() + _size; }

    T& operator[](std::size_t i) {
        assert(i < _size);
        return _items[i];
    }
    const T& operator[](std::size_t i) const {
        assert(i < _size);
        return _items[i];
    }

    void push_back(T item) {
        assert(_size < Capacity);
        _items[_size++] = item;
    }
    /// Items that come into the list this way hold whatever was last stored in their place.
    void resize(std::size_t size) {
        assert(size <= Capacity);
        _size = size;
    }

private:
    std::array<T, Capacity> _items{};
    std::size_t _size = 0;
};

} // namespace quendari
