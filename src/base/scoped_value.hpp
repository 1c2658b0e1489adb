#pragma once

#include <type_traits>
#include <utility>

namespace quendari {

/// Puts a variable's old value back when it dies, however its scope or its task ends.
template <class T>
class ScopedValue {
public:
    explicit ScopedValue(T& variable) : _variable(variable), _old(variable) {}
    ScopedValue(T& variable, std::type_identity_t<T> value)
        : _variable(variable), _old(std::exchange(variable, std::move(value))) {}
    ~ScopedValue() { _variable = std::move(_old); }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& _variable;
    T _old;
};

} // namespace quendari
