/*
 * Drives the shell with simulated clicks and frames, then checks what is open, visible or still
 * held. The fixture builds the popup layer, and its tests open popups, sheets and questions on it.
 * A hold taken from the shared counter shows whether the popup or sheet that was given it has
 * ended. The later tests check how pixels, insets and zoom levels turn into canvas units.
 */
#include "art/kit/comfort.hpp"
#include "base/environment.hpp"
#include "base/preferences.hpp"
#include "base/storage.hpp"
#include "support/art/shell_screen.hpp"

#include <gtest/gtest.h>

namespace quendari {
namespace {

// A point near the corner of the screen, which the 600 wide card does not reach.
constexpr Vec2 Surround{5, 5};

struct ShellTest : testing::Test, ShellScreen {
    ShellTest() { shell.BuildPopupLayer(); }

    ui::Element& Open(bool dismissable) {
        auto& card = shell.BeginModal(600, Design::Gold, dismissable);
        shell.ModalHeader(card, IconKind::Info, "Title");
        return card;
    }

    void Ask(std::string question) {
        shell.ConfirmAction(std::move(question), "Detail", "Yes", {}, [this] { ++confirmed; });
        driver.Settle();
    }

    Holds presentation;
    int confirmed = 0;
};

TEST_F(ShellTest, OnlyATapOutsideADismissablePopupClosesIt) {
    Open(false);
    driver.ClickAt(Surround);
    shell.PopupBack();
    EXPECT_TRUE(shell.PopupBlocks());

    // Opened while the first popup still blocks, so this one also has to take its place.
    Open(true);
    driver.Settle();
    driver.Click("Title");
    EXPECT_TRUE(shell.PopupOpen());
    driver.ClickAt(Surround);
    EXPECT_FALSE(shell.PopupOpen());
    // The popup counts as closed straight after the tap, but its title is looked for only after
    // the frames have run.
    driver.Settle();
    EXPECT_FALSE(driver.Sees("Title"));
}

TEST_F(ShellTest, APopupsHoldEndsHoweverThePopupDoes) {
    const std::function<void()> endings[] = {
        [&] { shell.ClosePopup(); },
        [&] { shell.PopupBack(); },
        [&] { driver.ClickAt(Surround); },
        [&] { Open(true); },
        [&] { Ask("Sure?"); },
        [&] { // by something other than the shell
            // The shell is not told about this, so a frame has to run before the hold is let go.
            // The other endings must release it before they return or, for the question, by the
            // time it has settled.
            shell.PopupLayer().Clear();
            driver.Step();
        },
        [&] { shell.ClearScreen(); }, // the last, since it takes the popup layer away
    };
    for (const auto& end : endings) {
        Open(true);
        shell.KeepWithPopup(presentation.Take());
        driver.Settle();
        EXPECT_TRUE(presentation.Held());
        end();
        EXPECT_FALSE(presentation.Held());
    }
}

TEST_F(ShellTest, ASheetKeepsItsHoldThroughARebuildAndNoLonger) {
    Sheet sheet;
    const std::function<void()> endings[] = {[&] { sheet.Close(); }, [&] { shell.ClearScreen(); }};
    for (const auto& end : endings) {
        shell.BeginSheet(sheet, 900, Design::Gold, true);
        sheet.Keep(presentation.Take());
        // Beginning the same sheet again while it is open is the rebuild. The hold given before it
        // must survive, since no new one is passed in.
        shell.BeginSheet(sheet, 900, Design::Gold, false);
        driver.Settle();
        EXPECT_TRUE(presentation.Held());
        end();
        driver.Step();
        EXPECT_FALSE(sheet.IsOpen());
        EXPECT_FALSE(presentation.Held());
    }
}

TEST_F(ShellTest, AQuestionIsAnsweredOnceAndNeverCovered) {
    Ask("First?");
    // Dropped, not queued: once the first question is dismissed, no popup is open.
    Ask("Second?");
    EXPECT_FALSE(driver.Sees("Second?"));
    shell.PopupBack();
    EXPECT_FALSE(shell.PopupOpen());
    EXPECT_EQ(confirmed, 0);

    Ask("Third?");
    // Read before the first tap, because that tap closes the question and the button can no longer
    // be looked up. The second tap lands on the same spot and must not confirm again.
    const Vec2 yes = driver.PixelOf(driver.Get("Yes"));
    driver.ClickAt(yes);
    driver.ClickAt(yes);
    EXPECT_EQ(confirmed, 1);

    // Takes the popup layer away, so there is nowhere to ask. The action then runs at once, which
    // raises the count from 1 to 2 without a tap.
    shell.ClearScreen();
    Ask("With no table?");
    EXPECT_EQ(confirmed, 2);
}

TEST_F(ShellTest, ALongPopupScrollsAndKeepsItsFooterOnScreen) {
    auto& card = Open(true);
    auto& scroll = shell.ModalScroll(card).Add(Ui::Gap(10, 3000));
    shell.FooterButton(shell.ModalFooter(card), "Done", Tone::Primary, [this] { shell.ClosePopup(); });
    driver.Settle();
    EXPECT_GT(scroll.MaxOffset(), 2000);
    driver.Click("Done");
    EXPECT_FALSE(shell.PopupOpen());
}

TEST_F(ShellTest, InsetsAreInPanelUnitsAndTheirChangeIsAnnounced) {
    int changes = 0;
    shell.OnSafeAreaChanged.Listen([&] { ++changes; });
    screen.Resize(2400, 1080);
    // The same insets are reported on two frames, but only the first report is a change.
    for (int frame = 0; frame < 2; ++frame) shell.WatchSafeArea({.left = 80, .right = 80});
    EXPECT_EQ(changes, 1);
    // 1080 pixels over 966 units is about 1.118 pixels to a unit, so the inset of 80 pixels
    // becomes 71.6 units.
    EXPECT_NEAR(shell.CanvasSize().y, 966, 0.1);
    EXPECT_NEAR(shell.SafeInsets().left, 71.6, 0.1);

    // The first value is not a number and counts as 0. The second is in pixels: 111.8 / 1.118 is
    // 100 units.
    shell.OverrideSafeArea(Environment().Set("QUENDARI_SAFE", "x,111.8"));
    EXPECT_EQ(shell.SafeInsets().left, 0);
    EXPECT_NEAR(shell.SafeInsets().top, 100, 0.1);
}

TEST_F(ShellTest, ZoomFollowsThePreferencesAndRescalesTheCanvas) {
    MemoryStorage storage;
    Preferences preferences(storage);
    Comfort comfort(screen, preferences);
    preferences.SetInt("quendari.textsize", 1);
    comfort.InitTextSize(1);
    EXPECT_EQ(shell.CanvasSize(), (Vec2{1280, 720}));
    EXPECT_TRUE(shell.Compact());

    // Level 9 is past the end and is held to the highest level, 3. The next call passes 0, yet the
    // chosen level stays.
    comfort.SetZoomLevel(9);
    comfort.InitTextSize(0);
    EXPECT_EQ(Comfort::ZoomLabel(comfort.ZoomLevel()), "175%");

    comfort.InitTextSize(Environment().Set("QUENDARI_TEXT", "large"));
    EXPECT_EQ(comfort.ZoomLevel(), 1);
    // While the environment sets the text size, a change of zoom is not saved, so the preference
    // still has the 3 from before.
    comfort.SetZoomLevel(0);
    EXPECT_EQ(preferences.GetInt("quendari.uizoom"), 3);
}

TEST(Comfort, SmallerPhonesStartWithALargerZoom) {
    const auto onPhone = [](int shortSide, float dpi) {
        return Comfort::DefaultZoomLevel(true, {2400, shortSide, 1, dpi});
    };
    // The physical short side decides, not the pixels: 1080 / 420 is about 2.6 inches and gets
    // level 2, 1200 / 280 is about 4.3 and gets 1, 1600 / 280 is about 5.7 and gets 0.
    EXPECT_EQ(onPhone(1080, 420), 2);
    EXPECT_EQ(onPhone(1200, 280), 1);
    EXPECT_EQ(onPhone(1600, 280), 0);
    // With no known density the size cannot be worked out, and the result is the same as for the
    // smallest phone here.
    EXPECT_EQ(onPhone(1600, 0), 2);
    EXPECT_EQ(Comfort::DefaultZoomLevel(false, {800, 300, 1, 96}), 0);
}

} // namespace
} // namespace quendari
