/*
 * Tests when the driver updates and draws its client, and when it next wants to run, by passing in
 * made-up times instead of waiting on a clock. A recording client notes the calls it gets, and the
 * tests compare these notes or the driver's answers. The last test covers the numbering of
 * touching fingers.
 */
#include "engine/platform/frame_driver.hpp"

#include "base/text.hpp"
#include "engine/platform/finger_ids.hpp"

#include <gmock/gmock.h>

#include <utility>

namespace quendari::platform {
namespace {

using testing::ElementsAre;

class Diary final : public LoopClient {
public:
    bool changed = false;
    double wakeIn = Never;
    std::optional<int> exitCode;

    void Handle(const Event&) override { _entries.emplace_back("event"); }
    // Three decimals keep the entries comparable as text despite rounding in the subtraction of
    // times.
    void Update(double elapsed) override { _entries.push_back(Cat("update ", Fixed(elapsed, 3))); }
    bool NeedsDraw() const override { return changed; }
    void Draw() override {
        // Drawing settles the change. Left set, the flag would ask for another frame after each
        // one.
        changed = false;
        _entries.emplace_back("draw");
    }
    double SecondsUntilWake() const override { return wakeIn; }
    std::optional<int> ExitCode() const override { return exitCode; }

    std::vector<std::string> Take() { return std::exchange(_entries, {}); }

private:
    std::vector<std::string> _entries;
};

TEST(FrameDriver, DrawsTheFirstFrameAndThenOnlyChanges) {
    Diary client;
    FrameDriver driver(client, {}, 10);
    // Nothing has changed yet, so this draw happens only because it is the first.
    EXPECT_TRUE(driver.Frame(10));
    EXPECT_EQ(driver.NextFrameAt(), Never);

    client.wakeIn = 2;
    EXPECT_FALSE(driver.Frame(11));
    // The wake-up counts from the latest frame, 11 + 2 = 13. A pending change brings it forward to
    // 11, which means at once.
    EXPECT_EQ(driver.NextFrameAt(), 13);

    client.changed = true;
    EXPECT_EQ(driver.NextFrameAt(), 11);
    EXPECT_TRUE(driver.Frame(12));
}

TEST(FrameDriver, ASleepIsToldBeforeTheEventThatEndsIt) {
    Diary client;
    FrameDriver driver(client, {}, 0);
    driver.Frame(0);
    // Throws away the entries of the first frame, so that the list below starts with the sleep.
    client.Take();

    driver.Dispatch(BackEvent{}, 60);
    // Only 0.001 s after the last update, this event gets no update of its own. The time is
    // carried into the next frame, which reports the full 0.002 s.
    driver.Dispatch(BackEvent{}, 60.001);
    driver.Frame(60.002);
    EXPECT_THAT(client.Take(), ElementsAre("update 60.000", "event", "event", "update 0.002"));
}

TEST(FrameDriver, NeitherDrawsNorSpinsWhileThereIsNothingToDrawOn) {
    const std::pair<Event, Event> absences[] = {{PauseEvent{}, ResumeEvent{}},
                                                {ContextLostEvent{}, ContextRestoredEvent{}}};
    for (const auto& [gone, back] : absences) {
        Diary client;
        FrameDriver driver(client, {}, 0);
        driver.Frame(0);
        driver.Dispatch(gone, 1);
        // A change is pending, but without a surface it must not make the driver ask for frames,
        // or the loop would spin without ever drawing.
        client.changed = true;
        EXPECT_FALSE(driver.Frame(1));
        EXPECT_EQ(driver.NextFrameAt(), Never);

        // With the change withdrawn, the draw below can only be due to the return itself.
        client.changed = false;
        driver.Dispatch(back, 2);
        EXPECT_TRUE(driver.Frame(2));
    }
}

TEST(FrameDriver, AFixedStepIgnoresTheClockAndNeverDraws) {
    Diary client;
    client.changed = true;
    FrameDriver driver(client, {.fixedStep = true}, 0);
    // Five seconds have gone by, yet the update is one sixtieth of a second, noted as 0.017. The
    // later gap of four seconds gives the same.
    driver.Frame(5);
    driver.Dispatch(BackEvent{}, 9);
    driver.Frame(9);
    EXPECT_THAT(client.Take(), ElementsAre("update 0.017", "event", "update 0.017"));
    EXPECT_LE(driver.NextFrameAt(), 9);
}

TEST(FrameDriver, QuitIsTheLastThingTheClientHears) {
    Diary client;
    FrameDriver driver(client, {}, 0);
    // Comes before any frame, so even the first update and draw are dropped.
    driver.Dispatch(QuitEvent{}, 0);
    driver.Dispatch(BackEvent{}, 0);
    driver.Frame(0);
    EXPECT_THAT(client.Take(), ElementsAre("event"));
    EXPECT_EQ(driver.ExitCode(), 0);
    // The client's own code takes precedence over the default of 0, even when it is set after the
    // quit.
    client.exitCode = 3;
    EXPECT_EQ(driver.ExitCode(), 3);
}

TEST(FingerIds, AFingerKeepsItsNumberUntilItLifts) {
    FingerIds fingers;
    EXPECT_EQ(fingers.Map(0, PointerPhase::Down), 1);
    EXPECT_EQ(fingers.Map(900, PointerPhase::Down), 2);
    // Lifting still reports the number and then frees it, so the Leave that follows finds none.
    // Finger 900 keeps 2, and the next new finger gets the free 1.
    EXPECT_EQ(fingers.Map(0, PointerPhase::Up), 1);
    EXPECT_EQ(fingers.Map(0, PointerPhase::Leave), std::nullopt);
    EXPECT_EQ(fingers.Map(900, PointerPhase::Move), 2);
    EXPECT_EQ(fingers.Map(901, PointerPhase::Down), 1);
}

} // namespace
} // namespace quendari::platform
