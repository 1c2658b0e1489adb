/*
 * Translates SDL events one at a time into the game's own, returning none for those with no
 * meaning there. Some state is carried between calls: the last mouse position serves wheel and
 * leave events, the Ctrl state from key events decides whether typed text counts, and the paused
 * flag removes repeated pauses and resumes. Events must therefore come in the order SDL delivers
 * them. Pointer positions are scaled by the window's current metrics.
 */
#include "engine/platform/desktop/sdl_input.hpp"

#include "engine/platform/desktop/sdl_window.hpp"

#include <SDL.h>

#include <span>
#include <utility>

namespace quendari::platform {
namespace {

struct KeyBinding {
    SDL_Keycode code;
    Key key;
};

constexpr KeyBinding EditingKeys[] = {
    {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter}, {SDLK_TAB, Key::Tab},     {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete}, {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right}, {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},     {SDLK_HOME, Key::Home},      {SDLK_END, Key::End},
};

// Looked up only while Ctrl is held, so plain letters arrive as text events instead.
constexpr KeyBinding ControlKeys[] = {
    {SDLK_a, Key::SelectAll}, {SDLK_c, Key::Copy}, {SDLK_x, Key::Cut}, {SDLK_v, Key::Paste}};

std::optional<Key> Find(std::span<const KeyBinding> bindings, SDL_Keycode code) {
    for (const KeyBinding& binding : bindings) {
        if (binding.code == code) {
            return binding.key;
        }
    }
    return std::nullopt;
}

/// A Burmese layout has no Latin letters, so its shortcuts go by the key's place on the keyboard.
SDL_Keycode LatinLetter(const SDL_Keysym& key) {
    const bool latin = key.sym < 0x80;
    const bool letterKey = key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z;
    // The key in the place of C has scancode A + 2, so a Burmese character there becomes `c` and
    // finds Copy. A layout with Latin letters keeps its own, wherever they are.
    return !latin && letterKey ? SDLK_a + (key.scancode - SDL_SCANCODE_A) : key.sym;
}

std::optional<Event> KeyDown(const SDL_KeyboardEvent& event) {
    if (event.keysym.sym == SDLK_ESCAPE || event.keysym.sym == SDLK_AC_BACK) {
        // Holding the key down goes back only once.
        return event.repeat == 0 ? std::optional<Event>(BackEvent{}) : std::nullopt;
    }
    const bool control = (event.keysym.mod & KMOD_CTRL) != 0;
    // Editing keys are matched with or without Ctrl, and the event carries the modifiers so that
    // its receiver can tell them apart.
    std::optional<Key> key = Find(EditingKeys, event.keysym.sym);
    if (!key && control) {
        key = Find(ControlKeys, LatinLetter(event.keysym));
    }
    if (!key) {
        return std::nullopt;
    }
    return KeyEvent{.key = *key, .shift = (event.keysym.mod & KMOD_SHIFT) != 0, .control = control};
}

Event LongComposition(const SDL_TextEditingExtEvent& event) {
    // SDL leaves this buffer to the receiver, so it is released here once the event has been
    // built. A null pointer counts as empty text.
    const std::unique_ptr<char, void (*)(void*)> text(event.text, SDL_free);
    return CompositionEvent{text ? text.get() : ""};
}

} // namespace

std::optional<Event> SdlInput::Translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEMOTION: return Mouse(PointerPhase::Move, event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN: return MouseButton(event, PointerPhase::Down);
    case SDL_MOUSEBUTTONUP: return MouseButton(event, PointerPhase::Up);
    // The wheel is reported at the last known mouse position. SDL counts scrolling away from the
    // user as positive; the sign is turned so that this is negative.
    case SDL_MOUSEWHEEL: return WheelEvent{_mouse.x, _mouse.y, event.wheel.preciseX, -event.wheel.preciseY};
    case SDL_FINGERDOWN: return Finger(event, PointerPhase::Down);
    case SDL_FINGERMOTION: return Finger(event, PointerPhase::Move);
    case SDL_FINGERUP: return Finger(event, PointerPhase::Up);
    case SDL_KEYDOWN:
    // Releases come through here as well, because letting go of Ctrl has to be noticed.
    case SDL_KEYUP: return KeyChange(event);
    case SDL_TEXTINPUT: return Typed(event);
    case SDL_TEXTEDITING: return CompositionEvent{event.edit.text};
    case SDL_TEXTEDITING_EXT: return LongComposition(event.editExt);
    case SDL_WINDOWEVENT: return WindowChange(event);
    case SDL_QUIT: return QuitEvent{};
    default: return std::nullopt;
    }
}

PointerEvent SdlInput::Mouse(PointerPhase phase, int x, int y) {
    // SDL gives mouse positions in window units. At a ratio of 2, the point (100, 50) becomes
    // (200, 100).
    const float ratio = _window.Metrics().pixelRatio;
    _mouse = {.phase = phase,
              .x = static_cast<float>(x) * ratio,
              .y = static_cast<float>(y) * ratio,
              .shift = (SDL_GetModState() & KMOD_SHIFT) != 0};
    return _mouse;
}

std::optional<Event> SdlInput::MouseButton(const SDL_Event& event, PointerPhase phase) {
    // `pointer` is a copy, so the button set below does not stay in `_mouse`. A button without a
    // match yields no event, though its position has already been stored.
    PointerEvent pointer = Mouse(phase, event.button.x, event.button.y);
    switch (event.button.button) {
    case SDL_BUTTON_LEFT: pointer.button = PointerButton::Primary; break;
    case SDL_BUTTON_RIGHT: pointer.button = PointerButton::Secondary; break;
    case SDL_BUTTON_MIDDLE: pointer.button = PointerButton::Middle; break;
    default: return std::nullopt;
    }
    return pointer;
}

std::optional<Event> SdlInput::Finger(const SDL_Event& event, PointerPhase phase) {
    // A touchpad reports fingers too, but it already moves the mouse.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) {
        return std::nullopt;
    }
    // The phase goes along with SDL's finger id, and a finger that gets no id of ours is ignored.
    const std::optional<int> id = _fingers.Map(event.tfinger.fingerId, phase);
    if (!id) {
        return std::nullopt;
    }
    const WindowMetrics metrics = _window.Metrics();
    // SDL gives finger positions as fractions of the window, so 0.5 across a width of 1080 is 540.
    // The pixel ratio used for the mouse plays no part here.
    return PointerEvent{.phase = phase,
                        .id = *id,
                        .x = event.tfinger.x * static_cast<float>(metrics.width),
                        .y = event.tfinger.y * static_cast<float>(metrics.height)};
}

std::optional<Event> SdlInput::KeyChange(const SDL_Event& event) {
    // Recorded before anything else, even for keys that yield no event, because Typed relies on it
    // for the text that follows a key press.
    _controlHeld = (event.key.keysym.mod & KMOD_CTRL) != 0;
    return event.type == SDL_KEYDOWN ? KeyDown(event.key) : std::nullopt;
}

/// With a Burmese layout, X11 reports a shortcut's letter as typed text too.
std::optional<Event> SdlInput::Typed(const SDL_Event& event) const {
    if (_controlHeld) return std::nullopt;
    return TextEvent{event.text.text};
}

std::optional<Event> SdlInput::WindowChange(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    // The metrics are refreshed first, so whoever handles the ResizeEvent reads the new size.
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: _window.RefreshMetrics(); return ResizeEvent{};
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: return SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return SetPaused(false);
    // Leaving has no position of its own, so the last one is used.
    case SDL_WINDOWEVENT_LEAVE: return PointerEvent{.phase = PointerPhase::Leave, .x = _mouse.x, .y = _mouse.y};
    default: return std::nullopt;
    }
}

std::optional<Event> SdlInput::SetPaused(bool paused) {
    // The exchange stores the new state and compares the old one with it. A window that is
    // minimised and then hidden sends one PauseEvent, and a SHOWN event while running sends
    // nothing.
    if (std::exchange(_paused, paused) == paused) {
        return std::nullopt;
    }
    return paused ? Event(PauseEvent{}) : Event(ResumeEvent{});
}

} // namespace quendari::platform
