#pragma once

#include <cstddef>
#include <new>

namespace quendari::server {

/// Memory for what grows large under load, the queues' groups and their table, in pages of 2 MiB where the system
/// grants them: a walk over a hundred thousand groups then misses in the processor's table of pages a few times,
/// not once for every few groups.
inline constexpr std::size_t LargePage = std::size_t{2} << 20;

/// `bytes`, a whole number of large pages, aligned to one. If `large`, large pages are asked for and the memory is the
/// system's own, each page made when first touched; otherwise, for memory that may stay mostly unused, it is the
/// allocator's, in small pages.
void* TakePages(std::size_t bytes, bool large);
/// What `TakePages` gave, all of it.
void GiveBackPages(void* pages, std::size_t bytes, bool large) noexcept;

/// For a vector that may grow large: from one large page up, its room is in large pages.
template <class T>
struct LargePageAllocator {
    using value_type = T;

    LargePageAllocator() = default;
    template <class U>
    explicit LargePageAllocator(const LargePageAllocator<U>& /*other*/) {}

    static bool IsLarge(std::size_t count) { return count * sizeof(T) >= LargePage; }
    static std::size_t Rounded(std::size_t count) {
        return (count * sizeof(T) + LargePage - 1) / LargePage * LargePage;
    }

    T* allocate(std::size_t count) {
        if (!IsLarge(count)) return static_cast<T*>(::operator new(count * sizeof(T)));
        return static_cast<T*>(TakePages(Rounded(count), true));
    }

    void deallocate(T* at, std::size_t count) noexcept {
        if (IsLarge(count))
            GiveBackPages(at, Rounded(count), true);
        else
            ::operator delete(at);
    }

    friend bool operator==(const LargePageAllocator& /*a*/, const LargePageAllocator& /*b*/) { return true; }
};

} // namespace quendari::server
