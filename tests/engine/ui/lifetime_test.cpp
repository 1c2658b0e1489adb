/*
 * Destroys elements, panels and tasks at awkward moments and checks what is left through handles,
 * which turn empty once their element is gone. Removal only detaches an element; a later step
 * frees it unless a Ref or the tree still holds it. The first tests each take one such moment: a
 * handler, a timer, a press in progress. A seeded random test then mixes them over thousands of
 * frames, and the last pairs a coroutine with the element it writes to.
 */
#include "base/task.hpp"
#include "engine/ui/offscreen_panel.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text_field.hpp"
#include "ui_fixture.hpp"

#include <algorithm>
#include <random>

namespace quendari::ui {
namespace {

using UiLifetime = UiTest;

TEST_F(UiLifetime, AHandlerMayDestroyItsOwnElement) {
    for (const EventType type : {EventType::PointerEnter, EventType::PointerMove, EventType::PointerDown,
                                 EventType::PointerUp, EventType::CaptureLost, EventType::Click, EventType::Geometry}) {
        Element& page = Box(0, 0, 100, 100);
        Button& button = Make<Button>().Size(50).AddTo(page);
        const Handle<Button> handle = button;
        // Without the capture no CaptureLost would be sent, and that round of the loop would test
        // nothing.
        button.OnPointerDown([&](Event& event) { button.CapturePointer(event.pointerId); });
        // The handler goes on using its button and its captured string after clearing the tree, so
        // both must last until it returns. A string of 100 characters lives on the heap, where a
        // memory checker notices an early release.
        button.On(type, [&, farewell = std::string(100, 'x')] {
            root.Clear();
            heard.push_back(button.Text(farewell).GetText());
        });
        // The event must not travel on to the page once the clearing has detached it.
        page.On(type, [&] { EXPECT_TRUE(page.IsAttached()); });

        driver.ClickAt({10, 10});
        EXPECT_EQ(Heard().size(), 1u) << static_cast<int>(type);
        EXPECT_FALSE(handle) << static_cast<int>(type);
    }
}

TEST_F(UiLifetime, ARemovedElementLastsTheFrameAndARefKeepsItLonger) {
    Handle<> page = Box(0, 0, 10, 10);
    // An element that never joins a tree is freed by the next step like a removed one.
    const Handle<> neverAdded = Make();
    Ref<Label> kept = Make<Label>("kept").AddTo(*page);
    const Handle<> watched = *kept;

    page->Remove();
    EXPECT_TRUE(page);
    driver.Step();
    EXPECT_FALSE(page);
    EXPECT_FALSE(neverAdded);
    EXPECT_EQ(kept->Parent(), nullptr);

    // The tree takes over from the Ref, so it has to hold the label before the Ref lets go.
    root.Add(*kept);
    kept.Reset();
    driver.Step();
    EXPECT_TRUE(driver.Sees("kept"));
    root.Clear();
    driver.Step();
    EXPECT_FALSE(watched);
}

TEST_F(UiLifetime, ATimerMayDestroyItsElementAndNoOtherOfItsTimersRuns) {
    Element& toast = Box(0, 0, 10, 10);
    const Handle<> handle = toast;
    toast.After(0, [&] { toast.Remove(); });
    // Both timers are due together, so the removal by the first must also stop the second within
    // the same frame. Resuming it afterwards has nothing to act on.
    Timer other = toast.Every(0, Note("tick"));
    driver.Step(2);
    other.Resume();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(other.IsRunning());
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(UiLifetime, APanelMayDieUnderThePointerWithTheFocusAndTimersOnIt) {
    auto face = std::make_unique<OffscreenPanel>(screen, OffscreenOptions{.width = 400, .height = 300});
    face->SetPointerMapping([](Vec2 pixel) { return pixel; });
    // The root would otherwise take the press before the panel could get it.
    root.IgnorePointer();
    const Handle<TextField> field = Make<TextField>().OnFocusOut(Note("out")).AddTo(face->Root());
    driver.Press({5, 5});
    ASSERT_TRUE(field->IsFocused());

    // Pressed pointer, focus and keyboard all still refer to the field here. The text and the
    // release that follow must find no target, and the field's own handler is not told.
    face.reset();
    driver.Send(platform::TextEvent{"x"});
    driver.Release({5, 5});
    EXPECT_FALSE(field);
    EXPECT_FALSE(keyboard.state);
    EXPECT_THAT(Heard(), IsEmpty());
}

/// Rebuilds the tree at random from inside every kind of handler and timer.
struct UiVandal : UiTest {
    // Gives 0 to sides - 1, so sides must be at least 1.
    int Roll(int sides) { return static_cast<int>(random() % static_cast<unsigned>(sides)); }
    // A slot that is empty or whose element has died falls back to the root, so callers get a live
    // element.
    Element& Any() {
        const Handle<>& one = made[static_cast<std::size_t>(Roll(Count(made)))];
        return one ? *one : root;
    }

    Element& New() {
        // All four kinds are made and one is used; the other three never join the tree and are
        // freed like any unused element.
        Element* kinds[] = {&Make<Button>().Text("text"), &Make<ScrollView>(), &Make<TextField>(), &Make()};
        Element& element = *kinds[Roll(4)];
        element.At(Roll(60), Roll(60)).Size(100 + Roll(300)).Transition(0.1f, Animated::BorderWidth);
        element.On(static_cast<EventType>(Roll(static_cast<int>(EventType::FocusOut) + 1)), [this] { Meddle(); });
        element.After(Roll(3) * 0.05, [this] { Meddle(); });
        // Overwrites a random slot, so older elements stay in the tree without being picked again,
        // while the full list still remembers them for the final check.
        made[static_cast<std::size_t>(Roll(Count(made)))] = element;
        all.emplace_back(element);
        return element;
    }

    void Meddle() {
        // A change can set off handlers that meddle again. The budget of 6 is shared by all of
        // them in a frame and ends that recursion.
        if (budget-- <= 0) return;
        Element& one = Any();
        Element& other = Any();
        // Three of the eight rolls reach the default and add an element, against one that removes
        // and one that clears, so the tree keeps refilling.
        switch (Roll(8)) {
        case 0: return one.Remove();
        case 1: return one.Clear();
        case 2: return one.CapturePointer(Roll(3));
        // The root stays displayed; others are hidden one time in four.
        case 3: one.BorderWidth(static_cast<float>(Roll(9))).Display(&one == &root || Roll(4) > 0); return;
        case 4:
            // Moving an element below something it contains would close the tree into a loop.
            if (&one != &root && !one.Contains(&other)) other.Add(one);
            return;
        default: one.Add(New());
        }
    }

    std::mt19937 random{7};
    std::array<Handle<>, 12> made;
    std::vector<Handle<>> all;
    int budget = 0;
};

TEST_F(UiVandal, NothingDanglesAndNothingIsLeftBehind) {
    for (int frame = 0; frame < 5000; ++frame) {
        budget = 6;
        Meddle();
        const auto x = static_cast<float>(Roll(400));
        const auto y = static_cast<float>(Roll(300));
        driver.Send(platform::PointerEvent{static_cast<platform::PointerPhase>(Roll(5)), Roll(3), x, y});
        screen.Handle(platform::KeyEvent{Roll(2) == 0 ? platform::Key::Tab : platform::Key::Backspace});
    }
    // With no budget left, handlers set off by the clearing cannot add new elements.
    budget = 0;
    root.Clear();
    driver.Step();
    EXPECT_TRUE(std::none_of(all.begin(), all.end(), [](const Handle<>& one) { return static_cast<bool>(one); }));
    // An infinite wait means that no timer or transition was left running.
    EXPECT_TRUE(std::isinf(screen.SecondsUntilWake()));
}

// The handle is taken by value so that the suspended coroutine owns its copy. The loop tests it
// after each resumption, before touching the label.
Task CountFrames(Handle<Label> label, int* frames) {
    while (label) {
        label->Text(std::to_string(++*frames));
        co_await NextFrame();
    }
}

TEST_F(UiLifetime, ATaskOutlivesItsElementOrDiesBeforeIt) {
    Scheduler scheduler;
    TaskScope tasks(scheduler);
    auto shortLived = std::make_unique<TaskScope>(scheduler);
    int frames = 0;
    Label& label = Make<Label>().AddTo(root);
    // Start runs the task up to its first wait, so the two tasks have already counted to 2 here.
    tasks.Start(CountFrames(label, &frames));
    shortLived->Start(CountFrames(label, &frames));

    shortLived.reset();
    label.Remove();
    // The step frees the label before the tick resumes the surviving task, which then finds an
    // empty handle and ends without counting.
    driver.Step();
    scheduler.Tick(UiDriver::FrameSeconds);
    EXPECT_EQ(frames, 2);
    EXPECT_FALSE(tasks.Busy());
}

} // namespace
} // namespace quendari::ui
