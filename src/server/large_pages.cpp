#include "server/large_pages.hpp"

#include <sys/mman.h>

namespace quendari::server {

void* TakePages(std::size_t bytes, bool large) {
    void* pages = ::operator new(bytes, std::align_val_t{LargePage});
#ifdef MADV_HUGEPAGE
    // Only advice: where the system has no large page to give, the memory serves as it is.
    if (large) madvise(pages, bytes, MADV_HUGEPAGE);
#endif
    return pages;
}

void GiveBackPages(void* pages) noexcept {
    ::operator delete(pages, std::align_val_t{LargePage});
}

} // namespace quendari::server
