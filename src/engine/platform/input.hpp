#pragma once

#include <cstddef>
#include <string>
#include <variant>

/// What the player and the system tell the program. Positions are device pixels from the window's top left corner.
namespace quendari::platform {

/// The mouse's pointer id. Fingers are numbered from 1, and a number is reused once its finger has lifted.
inline constexpr int MousePointerId = 0;

enum class PointerPhase {
    Down,
    Move,
    Up,
    Cancel, ///< The system took the pointer away: the press ends without a click.
    Leave,  ///< The mouse left the window.
};

enum class PointerButton { Primary, Secondary, Middle };

struct PointerEvent {
    PointerPhase phase = PointerPhase::Move;
    int id = MousePointerId;
    float x = 0;
    float y = 0;
    PointerButton button = PointerButton::Primary; ///< For Down and Up. A finger is always Primary.
    bool shift = false;

    [[nodiscard]] bool IsTouch() const { return id != MousePointerId; }
};

/// In notches of a mouse wheel, fractional on a touchpad. Positive scrolls towards the right and the bottom.
struct WheelEvent {
    float x = 0;
    float y = 0;
    float deltaX = 0;
    float deltaY = 0;
};

/// The keys that edit text. Escape arrives as BackEvent, and letters as TextEvent.
enum class Key { Enter, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, SelectAll, Copy, Cut, Paste };

/// A key went down or repeated.
struct KeyEvent {
    Key key = Key::Enter;
    bool shift = false;
    bool control = false;
};

/// Finished text, typed or committed by an input method, that replaces the selection.
struct TextEvent {
    std::string text;
};

/// Text that an input method is still composing at the caret. Empty when the composition has ended.
struct CompositionEvent {
    std::string text;
};

/// The browser edits the field itself, because phone keyboards rewrite whole words. This is the field's entire new
/// content; the offsets are in bytes.
struct TextEditedEvent {
    std::string text;
    std::size_t anchor = 0;
    std::size_t caret = 0;
};

/// Escape, or the browser's back button.
struct BackEvent {};

/// The window's size, density or safe area changed; Window::Metrics has the new values.
struct ResizeEvent {};

/// The window was minimised or the page hidden. The program may never run again, so save now.
struct PauseEvent {};
struct ResumeEvent {};

/// The window was closed, or SIGTERM or SIGINT arrived. It is the last event.
struct QuitEvent {};

/// Every GL object is gone. Nothing is drawn until ContextRestoredEvent.
struct ContextLostEvent {};
struct ContextRestoredEvent {};

/// SIGUSR1: someone outside asks for the state report in the log.
struct DescribeEvent {};

using Event = std::variant<PointerEvent, WheelEvent, KeyEvent, TextEvent, CompositionEvent, TextEditedEvent, BackEvent,
                           ResizeEvent, PauseEvent, ResumeEvent, QuitEvent, ContextLostEvent, ContextRestoredEvent,
                           DescribeEvent>;

} // namespace quendari::platform
