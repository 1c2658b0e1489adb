#pragma once

namespace quendari::server {

/// Starts bringing the cache line of `at` in, for a read soon after, and waits for nothing. On x86 this is written
/// out, since GCC 12 at -O2 drops a `__builtin_prefetch` that stands under a condition.
inline void FetchAhead(const void* at) {
#if defined(__x86_64__) || defined(__i386__)
    asm volatile("prefetcht0 %0" : : "m"(*static_cast<const char*>(at)));
#else
    __builtin_prefetch(at);
#endif
}

} // namespace quendari::server
