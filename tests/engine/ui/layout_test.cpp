/*
 * Checks the rectangles that a layout pass gives to elements, on a screen 400 by 300 unless a test
 * resizes it. Setters only describe the tree, so the tests call Layout before they read bounds.
 * Later tests change the tree after a first pass and lay it out again, to see that styles, texts
 * and geometry handlers follow and that untouched labels are not measured anew.
 */
#include "ui_fixture.hpp"

namespace quendari::ui {
namespace {

using UiLayout = UiTest;

// Setters return the type they were called on, so a chain can mix general and button setters and
// still end as a Button.
static_assert(std::is_same_v<decltype(Make<Button>().Padding(1).Text("").Bold()), Button&>);

TEST_F(UiLayout, DefaultsToAStretchingShrinkingColumnOfBorderBoxes) {
    // The children want 400 in a height of 300. The missing 100 is taken in proportion to their
    // heights, 75 from the first and 25 from the second, and padding and border count as part of
    // those heights.
    Element& first = Make().Height(300).Padding(5, 10).Border(2, Colour::Black);
    Element& second = Make().Height(100);
    root.Add(first, second);
    screen.Layout();
    EXPECT_EQ(first.Bounds(), (Rect{0, 0, 400, 225}));
    EXPECT_EQ(first.ContentRect(), (Rect{12, 7, 376, 211}));
    EXPECT_EQ(second.Bounds(), (Rect{0, 225, 400, 75}));
}

TEST_F(UiLayout, AbsoluteChildrenAreMeasuredInsideTheBorderWhateverThePadding) {
    Element& frame = Box(0, 0, 220, 120).Border(10, Colour::Black).Padding(30);
    // Percentages refer to the 200 by 100 inside the border, which starts at (10, 10). So x is 10
    // + 50% of 200 = 110 and y is 10 + 10% of 100 = 20. The padding of 30 plays no part.
    Element& placed = Make().Place(50, 10, 25, 50).AddTo(frame);
    Element& halo = Make().Fill(-4).AddTo(frame);
    screen.Layout();
    EXPECT_EQ(placed.Bounds(), (Rect{110, 20, 50, 50}));
    EXPECT_EQ(halo.Bounds(), (Rect{6, 6, 208, 108}));
}

TEST_F(UiLayout, WrapsReversesAndHonoursLimitsAndNegativeMargins) {
    // The negative margin widens the grid to 500. Two children of 40%, or 200, fit on a line,
    // filled from the right: the first at 300, the second at 100, and the third wraps to 300 on
    // the next line.
    Element& grid = Make().FlexDirection(Direction::RowReverse).FlexWrap().MarginRight(-100).AddTo(root);
    for (int i = 0; i < 3; ++i) grid.Add(Make().Size(Percent(40), 10).MinHeight(20));
    // Growing 1 to 3 would give 100 and 300, but the limit holds the first at 50 and the other
    // takes the remaining 350.
    Element& bar = Make().Row().Height(10).Add(Make().Grow().Basis(0).MaxWidth(50), Make().Grow(3)).AddTo(root);
    screen.Layout();
    EXPECT_EQ(grid.Child(1).Bounds(), (Rect{100, 0, 200, 20}));
    EXPECT_EQ(grid.Child(2).Bounds(), (Rect{300, 20, 200, 20}));
    EXPECT_EQ(bar.Child(1).Bounds(), (Rect{50, 0, 350, 10}));
}

TEST_F(UiLayout, AnInvisibleElementKeepsItsRoomAndAnUndisplayedOneDoesNot) {
    root.Add(Make().Height(10).Visible(false), Make().Height(20).Display(false), Make().Height(5));
    screen.Layout();
    EXPECT_EQ(root.Child(2).Bounds().y, 10);
    EXPECT_EQ(screen.Pick({5, 5}), &root);

    // Text added under an undisplayed parent has not been measured yet, so displaying the parent
    // must measure it.
    Label& late = Make<Label>("changed while hidden").AddTo(root.Child(1));
    screen.Layout();
    root.Child(1).Display(true).AlignItems(Align::Start);
    screen.Layout();
    EXPECT_EQ(root.Child(2).Bounds().y, 30);
    EXPECT_GT(late.Bounds().width, 100);
}

TEST_F(UiLayout, ScaleFollowsTheAreaOfTheWindowAndTheReference) {
    // The scale is the square root of the ratio of the areas: 1600 * 300 / (400 * 300) = 4, which
    // gives 2.
    screen.Resize(1600, 300);
    screen.Layout();
    EXPECT_EQ(screen.Scale(), 2);
    EXPECT_EQ(root.Bounds(), (Rect{0, 0, 800, 150}));

    Box(100, 100, 10, 10).OnClick(Note("click"));
    // This reference makes the scale 4, which puts the box at pixel 400, below the window, so the
    // first click misses. Back at scale 2 the box starts at pixel 200 and the second click hits.
    screen.SetReference({100, 300});
    driver.ClickAt({410, 290});
    screen.SetReference({400, 300});
    driver.ClickAt({210, 210});
    EXPECT_THAT(Heard(), ElementsAre("click"));
}

TEST_F(UiLayout, TextStylePassesDownAndFollowsAMove) {
    Element& large = Make().FontSize(40).TextColour(Colour::White).AlignItems(Align::Start).AddTo(root);
    Label& label = Make<Label>("Hello");
    Element& holder = Make().Add(label).AddTo(large);
    screen.Layout();
    // A line is one and a half times as high as its font size, here 40 * 1.5.
    EXPECT_EQ(label.Bounds().height, 60);

    large.FontSize(20);
    screen.Layout();
    EXPECT_EQ(label.Bounds().height, 30);
    EXPECT_EQ(label.GetTextStyle().colour, Colour::White);

    // Moving the holder changes where its label inherits from, so the size is now 10 and the
    // height 15.
    Make().FontSize(10).AddTo(root).Add(holder);
    screen.Layout();
    EXPECT_EQ(label.Bounds().height, 15);
}

TEST_F(UiLayout, ALabelWrapsOrElidesOnlyWhenAskedAndAnEmptyOneTakesNoRoom) {
    Label& label = Make<Label>("one two three four").FontSize(20);
    Box(0, 0, 100, 300).AlignItems(Align::Centre).Add(label);
    screen.Layout();
    EXPECT_GT(label.Bounds().width, 100);

    // An unasked label may run past its parent's 100. Ellipsis holds it to that width on one line,
    // and Wrap then breaks it into two lines of 30.
    label.Ellipsis();
    screen.Layout();
    EXPECT_EQ(label.Bounds(), (Rect{0, 0, 100, 30}));
    EXPECT_TRUE(label.Lines().IsElided());

    label.Wrap();
    screen.Layout();
    EXPECT_EQ(label.Bounds().height, 60);
    EXPECT_EQ(label.Lines().LineCount(), 2);

    label.Text("");
    screen.Layout();
    EXPECT_EQ(label.Bounds().height, 0);
}

TEST_F(UiLayout, AButtonIsSizedByItsChildrenOrElseByItsText) {
    Button& button = Make<Button>().Text("Go").FontSize(20).AddTo(root).Add(Make().Height(70));
    screen.Layout();
    EXPECT_EQ(button.Bounds().height, 70);
    button.Clear();
    screen.Layout();
    EXPECT_EQ(button.Bounds().height, 30);
}

TEST_F(UiLayout, GeometryIsReportedOnChangeAndItsHandlersSettleInTheSameFrame) {
    Element& square = Make().AddTo(root);
    // The square is resized from within the pass that reports the root's geometry, so one Layout
    // call must lay out again to reach 300 / 2 = 150.
    root.OnGeometry([&] { square.Size(root.Bounds().height / 2); });
    square.OnGeometry(Note("square"));
    screen.Layout();
    EXPECT_EQ(square.Bounds(), (Rect{0, 0, 150, 150}));
    Heard();

    // A translation moves only the picture, and the new sibling comes after the square, so its
    // bounds stay the same and nothing is reported.
    square.Translate(5, 5);
    root.Add(Make().Height(1));
    screen.Layout();
    EXPECT_THAT(Heard(), IsEmpty());

    // At width 10 the handler asks for 20 and at 20 for 10, so the repeated passes need a bound.
    square.OnGeometry([&] { square.Width(square.Bounds().width == 10 ? 20 : 10); }).Width(10);
    screen.Layout(); // Returns although this handler never agrees with itself.
}

TEST_F(UiLayout, ChangingOneLabelShapesAndMeasuresNoOther) {
    struct Counting : Label {
        using Label::Label;
        // Counts the call and then measures as a plain Label does, so the layout is unaffected.
        Vec2 DoMeasure(float width, MeasureMode widthMode, float height, MeasureMode heightMode) override {
            ++measured;
            return Label::DoMeasure(width, widthMode, height, heightMode);
        }
        int measured = 0;
    };
    Counting& changing = Make<Counting>("before");
    Counting& still = Make<Counting>("still");
    root.Add(Make().Add(changing), Make().Add(still));
    screen.Layout();
    still.measured = 0;
    const auto shaped = gfx::ShapedTextCount();

    changing.Text("a text that no other test shapes");
    // The colour reaches both labels by inheritance, but it changes no shape or size, so the one
    // new text is all that is shaped.
    root.TextColour(Colour::White);
    screen.Layout();
    EXPECT_EQ(gfx::ShapedTextCount(), shaped + 1);
    EXPECT_EQ(still.measured, 0);
}

} // namespace
} // namespace quendari::ui
