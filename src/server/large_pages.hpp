#pragma once

#include <cstddef>
#include <new>

namespace quendari::server {

/// Memory for what grows large under load, the queues' groups and their table, in pages of 2 MiB where the system
/// grants them: a walk over a hundred thousand groups then misses in the processor's table of pages a few times,
/// not once for every few groups.
inline constexpr std::size_t LargePage = std::size_t{2} << 20;

/// `bytes`, a whole number of large pages, aligned to one; large pages are asked for only if `large`, so that memory
/// that may stay mostly unused is given a page at a time.
void* TakePages(std::size_t bytes, bool large);
void GiveBackPages(void* pages) noexcept;

/// For a vector that may grow large: from one large page up, its room is in large pages.
template <class T>
struct LargePageAllocator {
    using value_type = T;

    LargePageAllocator() = default;
    template <class U>
    explicit LargePageAllocator(const LargePageAllocator<U>& /*other*/) {}

    static bool IsLarge(std::size_t count) { return count * sizeof(T) >= LargePage; }

    T* allocate(std::size_t count) {
        if (!IsLarge(count)) return static_cast<T*>(::operator new(count * sizeof(T)));
        return static_cast<T*>(TakePages((count * sizeof(T) + LargePage - 1) / LargePage * LargePage, true));
    }

    void deallocate(T* at, std::size_t count) noexcept {
        if (IsLarge(count))
            GiveBackPages(at);
        else
            ::operator delete(at);
    }

    friend bool operator==(const LargePageAllocator& /*a*/, const LargePageAllocator& /*b*/) { return true; }
};

} // namespace quendari::server
