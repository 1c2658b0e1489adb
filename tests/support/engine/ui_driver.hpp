#pragma once

#include "engine/gfx/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/screen_panel.hpp"

namespace quendari {

/// Plays the player: it reads the screen and its off-screen panels, and acts only through the events a window would
/// send, so whatever covers, disables or ignores the pointer has its real effect.
///
/// Every action runs a frame or more, which frees loose elements. What cannot be done throws, with the texts that are
/// on the screen. Texts match whatever their word joiners and no-break spaces. Only Capture and Snapshot need GL.
class UiDriver {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    /// How to reach a program that owns the panel. What is left empty goes straight to the panel.
    struct Host {
        std::function<void(const platform::Event&)> send;
        std::function<void()> step; ///< One frame of FrameSeconds.
        std::function<gfx::Image()> capture;
    };

    enum class Using { Mouse, Finger };

    explicit UiDriver(ui::ScreenPanel& screen) : UiDriver(screen, {}) {}
    UiDriver(ui::ScreenPanel& screen, Host host);

    void Step(int frames = 1);
    void Wait(double seconds);
    /// False when the time ran out.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& done, double seconds = 10);
    /// Waits for animations to end, but no longer than `seconds`: some never do.
    void Settle(double seconds = 2);

    /// A shown element whose text or tooltip is `text`, or none. Of several, a button comes before a plain label, and
    /// the front before the back; those under a modal come last.
    [[nodiscard]] ui::Element* Find(std::string_view text);
    [[nodiscard]] ui::Element* FindContaining(std::string_view part);
    [[nodiscard]] ui::Element& Get(std::string_view text);
    /// Some shown text contains `part`.
    [[nodiscard]] bool Sees(std::string_view part) { return FindContaining(part) != nullptr; }
    /// Every shown text, back to front.
    [[nodiscard]] std::vector<std::string> Texts();

    /// The screen pixel of a point of the element, given in shares of its size.
    [[nodiscard]] Vec2 PixelOf(const ui::Element& element, Vec2 share = {0.5f, 0.5f});
    /// Scrolls the element into view, and throws when something else would take the click.
    void Click(ui::Element& element, Using pointer = Using::Mouse);
    void Click(std::string_view text, Using pointer = Using::Mouse) { Click(Get(text), pointer); }
    void ClickAt(Vec2 pixel, Using pointer = Using::Mouse);
    void Hover(const ui::Element& element) { MoveTo(PixelOf(element)); }
    /// Presses, moves in a straight line for so many frames, and lets go.
    void Drag(Vec2 fromPixel, Vec2 toPixel, Using pointer = Using::Mouse, int frames = 8);
    /// Positive scrolls towards the bottom.
    void Wheel(Vec2 pixel, float notches);

    void Press(Vec2 pixel, Using pointer = Using::Mouse);
    void MoveTo(Vec2 pixel, Using pointer = Using::Mouse);
    void Release(Vec2 pixel, Using pointer = Using::Mouse);

    /// Into the focused field, a character at a time.
    void Type(std::string_view text);
    /// Clicks a text field and types over what it holds.
    void Fill(ui::Element& field, std::string_view text);
    void PressKey(platform::Key key, bool shift = false) { Send(platform::KeyEvent{key, shift}); }
    void Back() { Send(platform::BackEvent{}); }
    /// Sends any event and runs a frame.
    void Send(const platform::Event& event);

    /// See AuditScreen: `EXPECT_THAT(driver.Audit(), IsEmpty())`.
    [[nodiscard]] std::vector<std::string> Audit();
    /// See ElidedTexts.
    [[nodiscard]] std::vector<std::string> Elided();
    [[nodiscard]] gfx::Image Capture();
    /// Writes a PNG file.
    void Snapshot(const std::string& path);

private:
    [[nodiscard]] std::vector<ui::Element*> Shown();
    [[nodiscard]] ui::Element* BestMatch(std::string_view text, bool whole);
    [[nodiscard]] bool Reaches(ui::Element& element);
    [[noreturn]] void Fail(const std::string& what);

    ui::ScreenPanel& _screen;
    Host _host;
};

} // namespace quendari
