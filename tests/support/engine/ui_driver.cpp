/*
 * Turns a test's wishes, given as texts, elements and pixels, into the events of a window, and
 * lets frames pass between them. A lookup walks the elements that show and ranks the matches by
 * whether a click could land on them; the pointer actions map an element to a pixel and send
 * events there. Events, frames and pictures go through the host's three functions, which fall back
 * to the panel itself.
 */
#include "support/engine/ui_driver.hpp"

#include "base/files.hpp"
#include "base/text.hpp"
#include "base/utf8.hpp"
#include "engine/gfx/render_target.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text_field.hpp"
#include "support/engine/screen_audit.hpp"
#include "support/engine/test_gl.hpp"

namespace quendari {

namespace {

using platform::PointerPhase;

// Applied to the wanted text and to labels and tooltips alike, so that a joiner or a no-break
// space does not spoil a match.
std::string Plain(std::string_view text) {
    return ReplaceAll(ReplaceAll(text, "\u2060", ""), "\u00A0", " ");
}

std::string TextOf(const ui::Element& element) {
    if (const auto* label = dynamic_cast<const ui::Label*>(&element)) return Plain(label->GetText());
    if (const auto* field = dynamic_cast<const ui::TextField*>(&element)) return field->GetText();
    return {};
}

std::string Describe(const ui::Element& element) {
    return Cat(element.TypeName(), "#", element.GetName(), " '", TextOf(element), element.GetTooltip(), "'");
}

platform::PointerEvent PointerAt(PointerPhase phase, Vec2 pixel, UiDriver::Using pointer) {
    return {phase, pointer == UiDriver::Using::Mouse ? platform::MousePointerId : 1, pixel.x, pixel.y};
}

/// A panel only tells how pixels map onto it, perhaps through a camera; Newton's method finds the way back.
Vec2 ToScreen(const ui::Panel& panel, Vec2 wanted) {
    constexpr int Steps = 20;
    constexpr float Probe = 4;
    if (&panel == &panel.Screen()) return wanted * panel.Scale();
    // A move is held to an eighth of the screen each way, so that one poor estimate cannot fling
    // the next far off. Twenty such moves still span two and a half screens.
    const Vec2 longest = panel.Screen().PixelSize() / 8;
    Vec2 pixel = panel.Screen().PixelSize() / 2;
    for (int step = 0; step < Steps; ++step) {
        const Vec2 here = panel.FromScreen(pixel);
        // The slopes of the mapping, measured over four pixels. If a pixel to the right is worth
        // half a unit and the target lies 10 units to the right, the inverse gives a move of 20
        // pixels.
        const Vec2 right = (panel.FromScreen(pixel + Vec2{Probe, 0}) - here) / Probe;
        const Vec2 down = (panel.FromScreen(pixel + Vec2{0, Probe}) - here) / Probe;
        const Vec2 move = Affine{right.x, right.y, down.x, down.y}.Inverse().ApplyToVector(wanted - here);
        pixel += {Clamp(move.x, -longest.x, longest.x), Clamp(move.y, -longest.y, longest.y)};
    }
    return pixel;
}

// Starts at the parent, so that for a scroll view it gives the next one out, which lets Click
// climb.
ui::ScrollView* ScrollViewAround(const ui::Element& element) {
    return element.Parent() ? element.Parent()->Closest<ui::ScrollView>() : nullptr;
}

gfx::Image Draw(ui::ScreenPanel& screen) {
    gfx::Canvas& canvas = TestCanvas();
    gfx::RenderTarget target(RoundToInt(screen.PixelSize().x), RoundToInt(screen.PixelSize().y));
    screen.Draw(canvas, target, Colour::Black);
    return target.ReadBack();
}

} // namespace

// The fallbacks hold a reference to the screen, which must outlive the driver.
UiDriver::UiDriver(ui::ScreenPanel& screen, Host host) : _screen(screen), _host(std::move(host)) {
    if (!_host.send) _host.send = [&screen](const platform::Event& event) { screen.Handle(event); };
    if (!_host.step) _host.step = [&screen] { screen.Update(FrameSeconds); };
    if (!_host.capture) _host.capture = [&screen] { return Draw(screen); };
}

void UiDriver::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) _host.step();
}

void UiDriver::Wait(double seconds) {
    Step(RoundToInt(seconds / FrameSeconds));
}

bool UiDriver::WaitUntil(const std::function<bool()>& done, double seconds) {
    // Counts frames rather than real time: 10 seconds are 600 frames. The condition is asked
    // before the first frame and once more after the last.
    for (int frames = RoundToInt(seconds / FrameSeconds); !done(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

void UiDriver::Settle(double seconds) {
    // One frame first, so that what the last action set off gets to start. Running out of time is
    // no failure here.
    Step();
    std::ignore = WaitUntil([this] { return _screen.SecondsUntilWake() > FrameSeconds; }, seconds);
}

std::vector<ui::Element*> UiDriver::Shown() {
    std::vector<ui::Element*> shown;
    // Last panel first: BestMatch lets the later of two equals win, so this order puts the first
    // panel in front.
    const auto panels = _screen.Panels();
    for (auto panel = panels.rbegin(); panel != panels.rend(); ++panel) {
        (*panel)->Layout();
        (*panel)->Root().ForEach([&](ui::Element& element) {
            if (element.IsShown()) shown.push_back(&element);
        });
    }
    return shown;
}

ui::Element* UiDriver::BestMatch(std::string_view text, bool whole) {
    const std::string wanted = Plain(text);
    const auto matches = [&](const std::string& own) { return whole ? own == wanted : Contains(own, wanted); };
    ui::Element* best = nullptr;
    int bestRank = 0;
    for (ui::Element* element : Shown()) {
        if (!matches(TextOf(*element)) && !matches(Plain(element->GetTooltip()))) continue;
        ui::ScrollView* view = ScrollViewAround(*element);
        // An element scrolled out of sight counts as uncovered if its scroll view can be hit,
        // since Click can reveal it.
        const bool uncovered = Reaches(*element) || (view && Reaches(*view));
        // Being uncovered outweighs being in a button: an open label has 2, a covered button 1, an
        // open button 3.
        const int rank = (uncovered ? 2 : 0) + (element->Closest<ui::Button>() ? 1 : 0);
        if (rank < bestRank) continue;
        best = element;
        bestRank = rank;
    }
    return best;
}

ui::Element* UiDriver::Find(std::string_view text) {
    return BestMatch(text, true);
}

ui::Element* UiDriver::FindContaining(std::string_view part) {
    return BestMatch(part, false);
}

ui::Element& UiDriver::Get(std::string_view text) {
    ui::Element* found = Find(text);
    if (!found) Fail(Cat("nothing shows '", text, "'"));
    return *found;
}

std::vector<std::string> UiDriver::Texts() {
    std::vector<std::string> texts;
    for (const ui::Element* element : Shown())
        if (std::string text = TextOf(*element); !text.empty()) texts.push_back(std::move(text));
    return texts;
}

Vec2 UiDriver::PixelOf(const ui::Element& element, Vec2 share) {
    if (!element.IsAttached()) Fail(Describe(element) + " is on no panel");
    element.GetPanel()->Layout();
    const Vec2 local{element.Bounds().width * share.x, element.Bounds().height * share.y};
    return ToScreen(*element.GetPanel(), element.ToPanel(local));
}

bool UiDriver::Reaches(ui::Element& element) {
    const ui::Element* hit = _screen.Pointers().PickAt(PixelOf(element));
    const ui::Element* button = element.Closest<ui::Button>();
    if (!hit || !element.IsShown()) return false;
    // Inside a button, a hit on any part of that button will do. Elsewhere the hit must fall
    // within the element or, if that ignores the pointer, on something that contains it.
    if (button) return button->Contains(hit);
    return element.Contains(hit) || (!element.IsPickable() && hit->Contains(&element));
}

void UiDriver::Click(ui::Element& element, Using pointer) {
    if (!Reaches(element))
        for (ui::ScrollView* view = ScrollViewAround(element); view; view = ScrollViewAround(*view))
            view->Reveal(element);
    if (!Reaches(element)) {
        const ui::Element* hit = _screen.Pointers().PickAt(PixelOf(element));
        Fail(Cat("a click on ", Describe(element), " would hit ", hit ? Describe(*hit) : "nothing"));
    }
    ClickAt(PixelOf(element), pointer);
}

void UiDriver::ClickAt(Vec2 pixel, Using pointer) {
    // A mouse arrives before it presses; a finger has no place until it touches. This move gets no
    // frame of its own, so a click takes two frames.
    if (pointer == Using::Mouse) _host.send(PointerAt(PointerPhase::Move, pixel, pointer));
    Press(pixel, pointer);
    Release(pixel, pointer);
}

void UiDriver::Drag(Vec2 fromPixel, Vec2 toPixel, Using pointer, int frames) {
    Press(fromPixel, pointer);
    // Counts from 1, so that the last move lands on the target itself; with 8 frames the first
    // covers an eighth of the way.
    for (int frame = 1; frame <= frames; ++frame)
        MoveTo(Lerp(fromPixel, toPixel, static_cast<float>(frame) / static_cast<float>(frames)), pointer);
    Release(toPixel, pointer);
}

void UiDriver::Wheel(Vec2 pixel, float notches) {
    Send(platform::WheelEvent{pixel.x, pixel.y, 0, notches});
}

void UiDriver::Press(Vec2 pixel, Using pointer) {
    Send(PointerAt(PointerPhase::Down, pixel, pointer));
}

void UiDriver::MoveTo(Vec2 pixel, Using pointer) {
    Send(PointerAt(PointerPhase::Move, pixel, pointer));
}

void UiDriver::Release(Vec2 pixel, Using pointer) {
    Send(PointerAt(PointerPhase::Up, pixel, pointer));
}

void UiDriver::Type(std::string_view text) {
    if (!_screen.Focus().Focused()) Fail("no text field has the focus");
    for (const char32_t character : Utf8::Decode(text)) Send(platform::TextEvent{Utf8::Encode({&character, 1})});
}

void UiDriver::Fill(ui::Element& field, std::string_view text) {
    Click(field);
    PressKey(platform::Key::SelectAll);
    // With nothing to type, no character would replace the selection, so a key must delete it.
    if (text.empty()) PressKey(platform::Key::Backspace);
    Type(text);
}

void UiDriver::Send(const platform::Event& event) {
    _host.send(event);
    Step();
}

std::vector<std::string> UiDriver::Audit() {
    return AuditScreen(_screen);
}

std::vector<std::string> UiDriver::Elided() {
    return ElidedTexts(_screen);
}

gfx::Image UiDriver::Capture() {
    return _host.capture();
}

void UiDriver::Snapshot(const std::string& path) {
    Files::Write(path, Capture().EncodePng());
}

void UiDriver::Fail(const std::string& what) {
    throw std::runtime_error(Cat(what, "; the screen shows: ", Join(Texts(), " | ")));
}

} // namespace quendari
