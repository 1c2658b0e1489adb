/*
 * Advances the screen's clock by hand and checks when timers run, how long the screen may sleep
 * and where a transition stands. A new timer starts counting at the next update, so the time slept
 * before it is not charged to it. Waiting for infinity means that nothing is due.
 */
#include "engine/ui/offscreen_panel.hpp"
#include "ui_fixture.hpp"

namespace quendari::ui {
namespace {

using UiTimers = UiTest;

TEST_F(UiTimers, TheScreenSleepsUntilTheNextTimerAndTheSleepBeforeATimerDoesNotCount) {
    EXPECT_TRUE(std::isinf(screen.SecondsUntilWake()));
    root.After(2, Note("late"));
    root.After(0.5, Note("soon"));
    // Zero asks for a frame at once, which starts the new timers' clocks.
    EXPECT_EQ(screen.SecondsUntilWake(), 0);
    screen.Update(100);
    EXPECT_EQ(screen.SecondsUntilWake(), 0.5);
    screen.Update(0.5);
    EXPECT_THAT(Heard(), ElementsAre("soon"));
    EXPECT_EQ(screen.SecondsUntilWake(), 1.5);
    // Far past the due time, the timer still runs just once.
    screen.Update(50);
    EXPECT_THAT(Heard(), ElementsAre("late"));
    EXPECT_TRUE(std::isinf(screen.SecondsUntilWake()));
}

TEST_F(UiTimers, ARepeatingTimerKeepsItsBeatButDoesNotCatchUp) {
    int runs = 0;
    Timer timer = root.Every(0.25, [&] { ++runs; });
    driver.Step(61);
    EXPECT_EQ(runs, 5);
    // Ten seconds hold forty beats of 0.25, yet they add a single run.
    screen.Update(10);
    driver.Step();
    EXPECT_EQ(runs, 6);

    timer.Pause();
    driver.Wait(1);
    EXPECT_EQ(runs, 6);
    EXPECT_TRUE(std::isinf(screen.SecondsUntilWake()));
    timer.Resume();
    driver.Wait(0.3);
    EXPECT_EQ(runs, 7);
}

TEST_F(UiTimers, ATimerSetByATimerWaitsForTheNextFrame) {
    // Declared before it is assigned, since the callback refers to it. Without the cancelling, it
    // would set another timer at every run.
    Timer first;
    first = root.Every(0, [&] {
        first.Cancel();
        root.After(0, Note("second"));
    });
    driver.Step();
    EXPECT_THAT(Heard(), IsEmpty());
    driver.Step(3);
    EXPECT_THAT(Heard(), ElementsAre("second"));
}

TEST_F(UiTimers, TimersStandStillOffTheScreenAndSurviveAMoveToAnotherPanel) {
    OffscreenPanel face(screen, {.width = 10, .height = 10});
    const Ref<> board = Box(0, 0, 10, 10);
    Make().AddTo(*board).After(1, Note("due"));
    driver.Wait(0.6);
    board->Remove();
    // Time off the tree does not count: 0.6 + 0.3 stays below the second, and the last 0.2 passes
    // it.
    driver.Wait(5);
    root.Add(*board);
    face.Root().Add(*board);
    driver.Wait(0.3);
    EXPECT_THAT(Heard(), IsEmpty());
    driver.Wait(0.2);
    EXPECT_THAT(Heard(), ElementsAre("due"));
}

TEST_F(UiTimers, ATransitionEasesOutTurnsRoundWithoutAJumpAndEnds) {
    Element& box = Box(0, 0, 50, 50).Transition(1, Animated::Translate | Animated::BorderWidth).Translate(100, 0);
    driver.Step();
    EXPECT_EQ(box.WorldBounds().x, 100) << "what is set while building does not glide";

    box.Translate(200, 0).BorderWidth(Side::Bottom, 8).Opacity(0.5f);
    EXPECT_EQ(box.GetAppearance().opacity, 0.5f);
    screen.Update(0);
    screen.Update(0.5);
    // Half the time covers 1 - 0.5 * 0.5 = 0.75 of the way, so x is 100 + 75 and the border 6 of
    // its 8. Opacity was not listed and changed at once.
    EXPECT_EQ(box.WorldBounds().x, 175);
    EXPECT_EQ(box.ContentRect().height, 44);

    box.Translate(0, 0);
    EXPECT_EQ(box.WorldBounds().x, 175);
    screen.Update(0.5);
    // Setting the same target again must not start the glide afresh, or it would not be over after
    // the next half second.
    box.Translate(0, 0);
    screen.Update(0.5);
    EXPECT_EQ(box.WorldBounds().x, 0);
    EXPECT_EQ(box.ContentRect().height, 42);
    EXPECT_TRUE(std::isinf(screen.SecondsUntilWake()));
}

} // namespace
} // namespace quendari::ui
