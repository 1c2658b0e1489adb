/*
 * Sends mouse and finger events through the driver and checks which elements hear them and in what
 * order. Handlers leave their names in a list that Heard returns and empties, so each expectation
 * covers only what came since the last one. An event first needs a target, found by picking or
 * given by a capture, and then passes through the handlers from the root down and back up. Hover,
 * clicks, captures and offscreen panels are tested as variations of that path.
 */
#include "engine/ui/offscreen_panel.hpp"
#include "ui_fixture.hpp"

namespace quendari::ui {
namespace {

using platform::PointerEvent;
using platform::PointerPhase;
using UiPointer = UiTest;

TEST_F(UiPointer, EventsGoDownThenUpUntilStopped) {
    Element& outer = Box(0, 0, 100, 100);
    Element& inner = Make().Size(50).AddTo(outer);
    for (const auto& [element, name] : {std::pair{&outer, "outer"}, std::pair{&inner, "inner"}})
        element->OnPointerDown(Note(name))
            .On(EventType::PointerDown, Note(std::string(name) + " first"), Phase::Capture);
    driver.ClickAt({10, 10});
    EXPECT_THAT(Heard(), ElementsAre("outer first", "inner first", "inner", "outer"));

    // Added after the outer element's own capture handler, so that one is still heard and
    // everything later on the path is not. Resetting the subscription takes the listener away
    // again.
    Subscription stopper = outer.Listen(
        EventType::PointerDown, [](Event& event) { event.Stop(); }, Phase::Capture);
    driver.ClickAt({10, 10});
    EXPECT_THAT(Heard(), ElementsAre("outer first"));

    stopper.reset();
    driver.ClickAt({10, 10});
    EXPECT_EQ(Heard().size(), 4u);
}

TEST_F(UiPointer, PickingFollowsOrderTransformsAndClips) {
    Element& back = Box(100, 100, 100, 20);
    Element& front = Box(100, 100, 100, 20);
    // Of two elements in the same place, the one added later lies on top.
    EXPECT_EQ(screen.Pick({110, 110}), &front);
    back.BringToFront();
    EXPECT_EQ(screen.Pick({110, 110}), &back);

    // From the corner (100, 100) the box is moved by half its width to (150, 100), doubled in
    // length and turned to point down. The point (140, 290) is 190 along it, and 190 / 2 gives the
    // local x of 95.
    back.Origin(0, 0).Rotate(90).Scale(2, 1).Translate(Percent(50), 0);
    EXPECT_EQ(screen.Pick({140, 290}), &back);
    EXPECT_NEAR(back.ToLocal({140, 290}).x, 95, 1e-3);
    EXPECT_NEAR(back.WorldBounds().height, 200, 1e-3);
    // Shrinks the box to nothing so that it cannot take the picks below.
    back.Scale(0);

    // Reaches from x 80 to 280, past both ends of its parent, and can be hit there as long as the
    // parent does not clip.
    Element& overflowing = Make().At(-20, 0).Size(200, 20).AddTo(front);
    EXPECT_EQ(screen.Pick({90, 110}), &overflowing);
    front.Clip().Radius(10).IgnorePointer();
    EXPECT_EQ(screen.Pick({90, 110}), &root);
    // The distance to the corner's centre (110, 110) is about 12.7, more than the radius of 10, so
    // the point is clipped away. At (150, 101) only the child answers, because its parent ignores
    // the pointer.
    EXPECT_EQ(screen.Pick({101, 101}), &root);
    EXPECT_EQ(screen.Pick({150, 101}), &overflowing);
}

TEST_F(UiPointer, AClickGoesToTheInnermostButtonAndNeedsTheReleaseOnIt) {
    Button& card = Make<Button>(Note("card")).Size(200).AddTo(root);
    Button& buy = Make<Button>(Note("buy")).Size(100, 40).Add(Make<Label>("Buy")).AddTo(card);
    Element* target = nullptr;
    root.On(
        EventType::Click, [&](Event& event) { target = &event.target; }, Phase::Capture);

    driver.Click("Buy");
    EXPECT_EQ(target, &buy);
    // Press and release may be far apart as long as both fall on the same button.
    driver.Drag({5, 5}, {90, 35});
    EXPECT_THAT(Heard(), ElementsAre("buy", "buy"));

    // The release lands on the card but the press was on the inner button, so neither is clicked.
    driver.Drag({5, 5}, {150, 150});
    driver.Press({5, 5}, Finger);
    driver.Send(PointerEvent{PointerPhase::Cancel, 1});
    driver.Release({5, 5}, Finger);
    driver.Send(PointerEvent{PointerPhase::Down, 0, 5, 5, platform::PointerButton::Secondary});
    driver.Send(PointerEvent{PointerPhase::Up, 0, 5, 5, platform::PointerButton::Secondary});
    EXPECT_THAT(Heard(), IsEmpty());

    driver.Press({5, 5});
    buy.Clear();
    driver.Release({5, 5});
    EXPECT_THAT(Heard(), ElementsAre("buy")) << "its label was rebuilt under the finger";
}

TEST_F(UiPointer, DisabledElementsBlockThePointerButOnlyHearItComeAndGo) {
    Box(0, 0, 100, 100).OnClick(Note("behind"));
    // Covers the first box completely; although disabled, it still keeps the click from reaching
    // what lies behind.
    Element& group = Box(0, 0, 100, 100).Enabled(false);
    Button& button = Make<Button>(Note("action")).Size(50).AddTo(group);
    button.OnPointerDown(Note("down")).OnPointerEnter(Note("enter"));
    root.OnPointerDown(Note("root"));
    driver.Click(button);
    button.Activate();
    EXPECT_THAT(Heard(), ElementsAre("enter", "root"));

    group.Enabled(true);
    button.Activate();
    EXPECT_THAT(Heard(), ElementsAre("action"));
}

TEST_F(UiPointer, HoverFollowsThePointerAndWhatMovesUnderIt) {
    Element& outer = Box(0, 0, 100, 100).OnPointerEnter(Note("+outer")).OnPointerLeave(Note("-outer"));
    Make().Size(50).OnPointerEnter(Note("+inner")).OnPointerLeave(Note("-inner")).AddTo(outer);
    driver.MoveTo({10, 10});
    driver.MoveTo({90, 90});
    EXPECT_THAT(Heard(), ElementsAre("+outer", "+inner", "-inner"));

    // The mouse rests at (90, 90) while the element moves to 80, which brings its inner child
    // under the pointer. The next step notices this without any pointer event.
    outer.Translate(80, 80);
    driver.Step();
    driver.Send(PointerEvent{PointerPhase::Leave});
    EXPECT_THAT(Heard(), ElementsAre("+inner", "-inner", "-outer"));

    // A finger does not hover: it enters with the press and leaves with the release.
    driver.ClickAt({170, 170}, Finger);
    EXPECT_THAT(Heard(), ElementsAre("+outer", "-outer"));
}

TEST_F(UiPointer, ACaptureHoldsOnePointerUntilThePressEnds) {
    Element& slider = Box(0, 0, 100, 20).On(EventType::CaptureLost, Note("lost"));
    slider.OnPointerDown([&](Event& event) { slider.CapturePointer(event.pointerId); });
    slider.On(EventType::PointerMove, Note("move"));
    Box(200, 200, 50, 50).OnClick(Note("other"));

    driver.Press({10, 10}, Finger);
    driver.MoveTo({210, 210}, Finger);
    // A second pointer clicks elsewhere while the first is captured, so the capture binds its own
    // pointer and not the screen.
    driver.Send(PointerEvent{PointerPhase::Down, 2, 210, 210});
    driver.Send(PointerEvent{PointerPhase::Up, 2, 210, 210});
    driver.Release({210, 210}, Finger);
    EXPECT_THAT(Heard(), ElementsAre("move", "other", "lost"));

    driver.Press({10, 10});
    // Hiding the element ends its capture even though the button is still held.
    slider.Display(false);
    driver.Step();
    EXPECT_THAT(Heard(), ElementsAre("lost"));
    // The root lies under this point, so the refusal is due to the pointer's id.
    EXPECT_FALSE(screen.Handle(PointerEvent{PointerPhase::Down, 500, 1, 1}));
}

TEST_F(UiPointer, WhatHitsNothingOnTheScreenReachesAnOffscreenPanelThroughItsMapping) {
    OffscreenPanel face(screen, {.width = 200, .height = 200, .scale = 2});
    Make<Button>(Note("tile")).Tooltip("Tile").At(80, 10).Size(10).AddTo(face.Root());
    root.IgnorePointer();
    // Without a mapping there is no place on the screen from which the button could be reached.
    EXPECT_THROW(driver.Click("Tile"), std::runtime_error);

    // Pixel (360, 226) maps to (226, 40) * 0.75 = (169.5, 30). At scale 2 that is (84.75, 15) in
    // the panel, inside the button at (80, 10).
    face.SetPointerMapping([](Vec2 pixel) { return Vec2{pixel.y, 400 - pixel.x} * 0.75f; });
    driver.Click("Tile");
    // Handle answers false although the panel gets the press, because nothing on the screen itself
    // was hit.
    EXPECT_FALSE(screen.Handle(PointerEvent{PointerPhase::Down, 0, 360, 226}));
    driver.Release({360, 226});
    EXPECT_THAT(Heard(), ElementsAre("tile", "tile"));

    root.IgnorePointer(false);
    EXPECT_TRUE(screen.Handle(PointerEvent{PointerPhase::Down, 0, 360, 226}));
    driver.Release({360, 226});
    EXPECT_THAT(Heard(), IsEmpty());
}

} // namespace
} // namespace quendari::ui
