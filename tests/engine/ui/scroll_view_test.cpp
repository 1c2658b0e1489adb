/*
 * Scrolls lists of buttons 50 high by wheel, thumb, finger and program, and checks the offset
 * against numbers that follow from the row count. The offset runs from 0 to the content's length
 * less the view's, so 20 rows in a view of 300 end at 700. Rows note their number when clicked,
 * which shows whether a gesture was taken as a scroll or as a tap.
 */
#include "engine/ui/scroll_view.hpp"
#include "ui_fixture.hpp"

namespace quendari::ui {
namespace {

struct UiScrollView : UiTest {
    // The list is returned without a parent, so the caller has to add it. The minimum width of 100
    // gives the horizontal lists a known least length.
    ScrollView& List(int rows, Axis axis = Axis::Vertical) {
        ScrollView& view = Make<ScrollView>(axis);
        for (int row = 0; row < rows; ++row) {
            const std::string name = std::to_string(row);
            view.Add(Make<Button>(Note(name)).Text(name).MinWidth(100).Height(50));
        }
        return view;
    }
};

TEST_F(UiScrollView, IsAsHighAsItsContentUntilItsCardRunsOutOfRoom) {
    ScrollView& view = List(2);
    // The card may take 80% of 300, or 240. Its header refuses to shrink and keeps 40, so the view
    // grows with its content up to 200.
    root.CentreChildren().Add(Make().Width(200).MaxHeight(Percent(80)).Add(Make().Height(40).NoShrink(), view));
    driver.Step();
    EXPECT_EQ(view.Bounds(), (Rect{0, 40, 200, 100}));
    EXPECT_FALSE(view.Scroller().IsShown());

    view.Add(Make().Height(700));
    driver.Step();
    EXPECT_EQ(view.Bounds(), (Rect{0, 40, 200, 200}));
    // The content is now 800 long and gives 8 of its width to the scroller. The thumb shows the
    // visible share: 200 * 200 / 800 = 50.
    EXPECT_EQ(view.Content().Bounds(), (Rect{0, 0, 192, 800}));
    EXPECT_EQ(view.Thumb().Bounds().height, 50);

    driver.Wheel({200, 150}, 100);
    EXPECT_EQ(view.Offset(), 600);
    view.Clear();
    driver.Step();
    EXPECT_EQ(view.Offset(), 0);
    EXPECT_FALSE(view.Scroller().IsShown());
}

TEST_F(UiScrollView, ShortContentCanFillTheView) {
    ScrollView& view = List(2).Grow().Basis(0).AddTo(root);
    // At least as high as the view, the content has spare room to centre in: (300 - 100) / 2 =
    // 100.
    view.Content().MinHeight(Percent(100)).JustifyContent(Justify::Centre);
    driver.Step();
    EXPECT_EQ(view.Content().Child(0).Bounds(), (Rect{0, 100, 400, 50}));
}

TEST_F(UiScrollView, AnOffsetSetWhileBuildingIsThereInTheFirstPicture) {
    // No layout has run yet, so the limit is still unknown and the offset must be kept until it
    // is.
    ScrollView& view = List(20).ScrollTo(500).AddTo(root);
    screen.Layout();
    EXPECT_EQ(view.Content().WorldBounds().y, -500);
    view.ScrollTo(5000);
    driver.Step();
    EXPECT_EQ(view.Content().WorldBounds().y, -700);
}

TEST_F(UiScrollView, KeepsItsPlaceWhileItIsNotDisplayed) {
    ScrollView& view = List(20).ScrollTo(500).AddTo(root);
    for (const bool displayed : {true, false, true}) {
        // A hidden view has no room to scroll in; limiting the offset by that would lose the
        // place.
        view.Display(displayed);
        driver.Step();
    }
    EXPECT_EQ(view.Content().WorldBounds().y, -500);
}

TEST_F(UiScrollView, TheThumbIsDraggedAndTheTrackJumps) {
    ScrollView& view = List(12).AddTo(root);
    // With 600 of content the thumb is 150 long and has 150 to travel, so a drag of 75 scrolls
    // half of the 300. Drifting sideways off the track does not matter.
    driver.Drag({396, 10}, {300, 85});
    EXPECT_EQ(view.Offset(), 150);
    driver.ClickAt({396, 295});
    EXPECT_EQ(view.Offset(), 300);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(UiScrollView, AFingerThatScrollsClicksNothingAndLeavesMomentum) {
    ScrollView& view = List(100).AddTo(root);
    driver.Drag({50, 25}, {53, 20}, Finger);
    EXPECT_THAT(Heard(), ElementsAre("0")) << "a shaky tap is a tap";

    driver.Drag({50, 290}, {50, 90}, Finger);
    const float released = view.Offset();
    driver.Wait(0.2);
    const float coasted = view.Offset();
    EXPECT_GT(coasted, released + 100);
    // This touch only halts the coasting list, and the wait of a second proves that nothing moves
    // afterwards.
    driver.ClickAt({50, 50}, Finger);
    driver.Wait(1);
    EXPECT_EQ(view.Offset(), coasted);
    EXPECT_THAT(Heard(), IsEmpty()) << "the touch that stops the list is no tap";

    driver.Press({50, 200}, Finger);
    driver.MoveTo({50, 150}, Finger);
    driver.MoveTo({50, 100}, Finger);
    driver.Wait(0.5);
    driver.Release({50, 100}, Finger);
    // The finger travelled 100 and the list 88: the first 12 are spent on telling a scroll from a
    // tap.
    EXPECT_NEAR(view.Offset(), coasted + 88, 1e-2);
    EXPECT_TRUE(std::isinf(screen.SecondsUntilWake())) << "a finger that rested throws nothing";
}

TEST_F(UiScrollView, OfNestedViewsTheInnermostThatCanMoveDoes) {
    ScrollView& across = List(10, Axis::Horizontal).NoShrink();
    ScrollView& inner = List(3).Height(100);
    ScrollView& outer = List(10).Insert(0, inner).Insert(0, across).AddTo(root);

    driver.Drag({300, 25}, {100, 30}, Finger);
    EXPECT_GT(across.Offset(), 150);
    // A full notch is worth 60, but the inner list ends at 150 - 100 = 50, and the rest is not
    // handed on. Only the next turn, begun at its end, moves the outer list by 0.25 * 60 = 15.
    driver.Wheel({50, 100}, 1);
    EXPECT_EQ(inner.Offset(), 50);
    EXPECT_EQ(outer.Offset(), 0);
    driver.Wheel({50, 100}, 0.25f);
    EXPECT_EQ(outer.Offset(), 15);

    driver.Drag({50, 120}, {50, 60}, Finger);
    EXPECT_GT(outer.Offset(), 50);
    outer.ScrollTo(0);
    driver.Step();
    // Begins on the horizontal list but moves vertically, so the outer list takes it.
    driver.Drag({50, 45}, {50, 5}, Finger);
    EXPECT_GT(outer.Offset(), 20);
}

TEST_F(UiScrollView, LeavesACapturedFingerAlone) {
    Element& slider = Make().Height(200);
    // A capture on press claims the finger before the movement can become a scroll.
    slider.OnPointerDown([&](Event& event) { slider.CapturePointer(event.pointerId); });
    ScrollView& view = List(10).Insert(0, slider).AddTo(root);
    driver.Drag({50, 190}, {50, 10}, Finger);
    EXPECT_EQ(view.Offset(), 0);
}

} // namespace
} // namespace quendari::ui
