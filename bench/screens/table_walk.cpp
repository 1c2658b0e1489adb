#include "art/sound/game_audio.hpp"
#include "engine/gfx/gl_object.hpp"
#include "engine/platform/mixer.hpp"
#include "report.hpp"
#include "screens/table/board_mode.hpp"
#include "screens/table/feedback.hpp"
#include "screens/table/walker.hpp"
#include "support/engine/test_gl.hpp"
#include "support/screens/table_screen.hpp"

namespace quendari {
namespace {

void Measure() {
    TestCanvas();
    TableScreen test(1920, 1080, Lang::Mm);
    test.Play(330);
    platform::Mixer mixer;
    GameAudio audio(mixer, test.scheduler);
    audio.Warm();
    Haptics haptics;
    Feedback feedback(audio, haptics);
    BoardMode mode(
        {test.table, test.match, test.pace, feedback, test.display, test.preferences, test.screen, test.scheduler}, {});
    Walker walker(test.match, test.table.Board(), mode, feedback, test.pace, false);
    test.driver.Settle();

    TaskScope tasks(test.scheduler);
    tasks.Start(walker.WalkToken(0, 6, 12));
    double slowest = 0;
    std::uint64_t mostDrawCalls = 0;
    while (tasks.Busy()) {
        slowest = std::max(slowest, bench::MedianCpuMilliseconds(1, [&] { test.driver.Step(); }));
        if (!test.screen.NeedsDraw()) continue;
        const std::uint64_t before = gfx::DrawCallCount();
        std::ignore = test.driver.Capture();
        mostDrawCalls = std::max(mostDrawCalls, gfx::DrawCallCount() - before);
    }
    bench::Report("Slowest frame of a token walk, before drawing", slowest, 1, "ms");
    bench::Report("Draw calls in a frame of it", static_cast<double>(mostDrawCalls), 40, "");

    int drawn = 0;
    for (int frame = 0; frame < 600; ++frame) {
        test.driver.Step();
        drawn += test.screen.NeedsDraw() ? 1 : 0;
    }
    bench::Report("Frames drawn in ten seconds of an unchanged table", drawn, 0, "");
}

} // namespace
} // namespace quendari

int main() {
    quendari::Measure();
}
