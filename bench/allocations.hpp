#pragma once

#include <cstdlib>
#include <new>

namespace quendari::bench {

/// How often this thread has allocated. Including this header replaces the program's `new` and `delete`.
inline thread_local std::size_t allocations = 0;

} // namespace quendari::bench

// Counts allocations. Were these inlined, the compiler would take malloc and delete for a mismatch.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++quendari::bench::allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    operator delete(memory);
}
