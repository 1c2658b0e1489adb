/*
 * Drives single controls with a pointer on a bare shell screen and checks what they report and how
 * they look on the way. The fixture gives each test a page 630 wide, and the driver presses, drags
 * and lets time pass. Motion's time scale is shared by all tests, so the fixture resets it.
 */
#include "art/kit/money_slider.hpp"
#include "art/kit/motion.hpp"
#include "support/art/shell_screen.hpp"

#include <gmock/gmock.h>

namespace quendari {
namespace {

using testing::ElementsAre;

struct Controls : testing::Test, ShellScreen {
    ~Controls() override { Motion::TimeScale = 1; }

    ui::Element& page = Ui::Col().Width(630).AddTo(screen.Root());
};

TEST_F(Controls, AButtonSinksWhilePressedAndRisesWhenThePointerSlipsOff) {
    int clicks = 0;
    auto& button = Ui::Button(
                       "Buy", [&] { ++clicks; }, Tone::Primary, 48, IconKind::Coin)
                       .AddTo(page);
    driver.Press(driver.PixelOf(button));
    EXPECT_EQ(button.GetStyle().translate.y, 2);
    // The pointer leaves before it is released, so the button rises again and no click is counted.
    driver.MoveTo({900, 900});
    driver.Release({900, 900});
    EXPECT_EQ(button.GetStyle().translate.y, 0);
    EXPECT_EQ(button.GetStyle().background, Design::Gold);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Controls, APickerReportsEverySegmentButTheDisabledOne) {
    std::vector<int> picks;
    // The argument 1 disables B, so the clicks on C, B and A report 2 and 0.
    page.Add(Ui::Segmented({"A", "B", "C"}, 0, [&](int i) { picks.push_back(i); }, 48, 16, 1, {IconKind::Bot}));
    for (const char* label : {"C", "B", "A"}) driver.ClickAt(driver.PixelOf(driver.Get(label)));
    EXPECT_THAT(picks, ElementsAre(2, 0));
}

TEST_F(Controls, TheSliderSnapsToStepsAndStillReachesItsMaximum) {
    struct Case {
        Money max, step;
        double t;
        Money value;
    };
    // Ties go to the even step: 25,000 gives 20,000 and 35,000 gives 40,000. At 0.96 of 95,000
    // plain rounding of 91,200 would give 90,000, yet the maximum must be reachable. A step of 0
    // rounds to whole units, 3.5 to 4, and a position left of the track gives 0.
    const Case cases[] = {{95'000, 10'000, 0.96, 95'000},
                          {95'000, 10'000, 0.9, 90'000},
                          {94'000, 10'000, 0.96, 94'000},
                          {100'000, 10'000, 0.25, 20'000},
                          {100'000, 10'000, 0.35, 40'000},
                          {7, 0, 0.5, 4},
                          {0, 10'000, 0.7, 0},
                          {95'000, 10'000, -3, 0}};
    for (const Case& row : cases) {
        auto& slider = ui::Make<MoneySlider>(row.max, 0);
        slider.step = row.step;
        EXPECT_EQ(slider.ValueAt(row.t), row.value) << row.max << " at " << row.t;
    }
}

TEST_F(Controls, TheSliderReportsOnlyWhatThePointerChanges) {
    std::vector<Money> heard;
    auto& slider = ui::Make<MoneySlider>(30'000, 99'000).AddTo(page);
    slider.Changed.Listen([&](Money value) { heard.push_back(value); });
    slider.SetValue(10'000);
    // The press lands where the value is already 10,000 and reports nothing. Twenty moves to
    // beyond the right end report each new value once, and moving after the release reports none.
    driver.Drag({215, 24}, {1500, 400}, UiDriver::Using::Finger, 20);
    driver.MoveTo({15, 24});
    EXPECT_THAT(heard, ElementsAre(20'000, 30'000));
}

TEST_F(Controls, AnEntranceWaitsOutItsDelayAndAnExitCannotBeClicked) {
    int clicks = 0;
    auto& button = Ui::Button("Go", [&] { ++clicks; }).AddTo(page);
    Motion::FadeIn(page, 0.5f);
    // At 0.4 s the delay of 0.5 s still holds the page invisible, and at 0.8 s the fade is
    // complete.
    driver.Wait(0.4);
    EXPECT_EQ(page.GetStyle().opacity, 0);
    driver.Wait(0.4);
    EXPECT_EQ(page.GetStyle().opacity, 1);

    Motion::FadeOutAndRemove(page);
    // Clicked while the page is still fading out. After Settle it is gone from the tree, so just
    // the counter and the root are looked at.
    driver.ClickAt(driver.PixelOf(button));
    driver.Settle();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(screen.Root().ChildCount(), 0);
}

TEST_F(Controls, AToastStaysItsFullTimeAsleepEvenWhenMotionsAreInstant) {
    Motion::TimeScale = 0;
    shell.ShowToast(IconKind::Dice, "Your turn");
    driver.Step(3);
    // The toast's stay is not scaled with the motions, and the screen sleeps through it: the next
    // wake is over two seconds off, not one frame.
    EXPECT_GT(screen.SecondsUntilWake(), 2);
    driver.Wait(2);
    EXPECT_TRUE(driver.Sees("Your turn"));
    driver.Wait(0.3);
    EXPECT_EQ(screen.Root().FindNamed("toast"), nullptr);
}

TEST_F(Controls, SafeTextsAreFixedAndSkipAWidthThatIsNoWidth) {
    auto& label = Ui::Text("bot က", 16).Wrap().AddTo(page);
    // The space between Latin and Burmese becomes a no-break space. Where there is none, a word
    // joiner is put in, so the line cannot break there.
    EXPECT_EQ(label.GetText(), "bot\u00A0က");
    EXPECT_EQ(Ui::Button("botက", {}).GetText(), "bot\u2060က");

    using Mode = ui::MeasureMode;
    const auto skips = [&](float width, Mode mode) {
        return SafeMeasure::ShouldSkip(label, width, mode, 0, Mode::Undefined);
    };
    // A width of 0.5 or NaN is nothing to wrap to, while 1 is enough. An undefined mode ignores
    // the number, and a label that does not wrap is measured in any case.
    EXPECT_TRUE(skips(0.5f, Mode::AtMost));
    EXPECT_TRUE(skips(NAN, Mode::Exactly));
    EXPECT_FALSE(skips(NAN, Mode::Undefined));
    EXPECT_FALSE(skips(1, Mode::AtMost));
    label.Wrap(false);
    EXPECT_FALSE(skips(0.5f, Mode::AtMost));
}

} // namespace
} // namespace quendari
