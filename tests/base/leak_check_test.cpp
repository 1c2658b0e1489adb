#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace quendari {
namespace {

/// The sanitizer pass runs with the leak check's options from scripts/test; they must leave it able to find a leak.
TEST(LeakCheck, FindsALeak) {
#if !defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "only the sanitizer build checks for leaks";
#else
    // Kept only in a form that the check does not take for a pointer, so that the block is leaked until it is freed.
    constexpr std::uintptr_t Mask = 0x5a5a'5a5a'5a5a'5a5a;
    static std::uintptr_t hidden = 0;
    // Made on a thread of its own, so that no register or stack slot of this one still holds it.
    std::thread([] { hidden = reinterpret_cast<std::uintptr_t>(std::malloc(4321)) ^ Mask; }).join();
    EXPECT_NE(__lsan_do_recoverable_leak_check(), 0);
    std::free(reinterpret_cast<void*>(hidden ^ Mask)); // NOLINT(performance-no-int-to-ptr)
#endif
}

} // namespace
} // namespace quendari
