#include "server/queue/large_pages.hpp"

#include <sys/mman.h>

#include <cstdint>

namespace quendari::server {

// Large pages straight from the system rather than from the allocator, which would hand back memory already given
// small pages, and given back to it when done with, so that the next block is fresh memory that large pages can back.
void* TakePages(std::size_t bytes, bool large) {
    if (!large) return ::operator new (bytes, std::align_val_t{LargePage});
    // Room to start at a large page's bound, whatever address the system gives.
    const std::size_t mapped = bytes + LargePage;
    void* map = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (map == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(map);
    const std::uintptr_t aligned = (start + LargePage - 1) / LargePage * LargePage;
    if (aligned > start) munmap(map, aligned - start);
    if (const std::uintptr_t end = start + mapped; end > aligned + bytes)
        munmap(reinterpret_cast<void*>(aligned + bytes), end - aligned - bytes);
    void* pages = reinterpret_cast<void*>(aligned);
#ifdef MADV_HUGEPAGE
    // Only advice: where the system has no large page to give, the memory serves as it is.
    madvise(pages, bytes, MADV_HUGEPAGE);
#endif
    return pages;
}

void GiveBackPages(void* pages, std::size_t bytes, bool large) noexcept {
    if (large)
        munmap(pages, bytes);
    else
        ::operator delete (pages, std::align_val_t{LargePage});
}

} // namespace quendari::server
