/*
 * Checks how the size of snapshots is read from the environment, and that a picture that cannot be
 * written is reported as an error.
 */
#include "app/selfcheck/snapshot_size.hpp"
#include "base/environment.hpp"
#include "engine/gfx/image.hpp"
#include "screens/diagnostics/snapshots.hpp"
#include "support/base/captured_log.hpp"

#include <gmock/gmock.h>

namespace quendari {
namespace {

TEST(SnapshotSize, IsTwoWholeSidesOrTheFullScreen) {
    const auto sizeOf = [](const char* text) {
        const Environment environment = Environment()
                                            .Set("QUENDARI_SMOKE", "1")
                                            .Set("QUENDARI_SNAPSHOT_DIR", "/tmp/x")
                                            .Set("QUENDARI_SNAPSHOT_SIZE", text);
        // Throws if no size comes back, so each call also shows that a smoke run with a directory
        // has one.
        const platform::WindowMetrics size = SnapshotSize(environment).value();
        return std::pair(size.width, size.height);
    };
    EXPECT_EQ(sizeOf("1280x720"), std::pair(1280, 720));
    EXPECT_EQ(sizeOf("320x4096"), std::pair(320, 4096));
    // An unusable text is dropped as a whole: "1280x" does not keep its width. Sides of 320 and
    // 4096 pass above, while 300x200 and 5000x1000 fall back to the full screen.
    for (const char* unusable : {"", "1280X720", "300x200", "5000x1000", "1280x", "1280x720x2", "axb"})
        EXPECT_EQ(sizeOf(unusable), std::pair(1920, 1080)) << unusable;

    // The smoke flag and the directory are needed together, and either alone gives no size.
    EXPECT_FALSE(SnapshotSize(Environment().Set("QUENDARI_SMOKE", "1")));
    EXPECT_FALSE(SnapshotSize(Environment().Set("QUENDARI_SNAPSHOT_DIR", "/tmp/x")));
}

TEST(Snapshots, APictureThatCannotBeWrittenIsAnError) {
    CapturedLog log;
    Snapshots snapshots;
    // /dev/null is not a directory, so nothing can be created below it, whatever rights the test
    // runs with.
    snapshots.BeginSnapshots("/dev/null/pictures", [] { return gfx::Image(4, 4); });
    EXPECT_FALSE(snapshots.Write("01-start", gfx::Image(4, 4)));
    EXPECT_FALSE(snapshots.Written("01-start"));
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::StartsWith("[SMOKE] snapshot not written: ")));
    EXPECT_THAT(log.infos, testing::IsEmpty());
}

} // namespace
} // namespace quendari
