#pragma once

#include "engine/platform/input.hpp"
#include "engine/platform/keyboard.hpp"
#include "engine/ui/handle.hpp"

#include <optional>

namespace quendari::ui {

class TextField;

/// Knows which text field of a screen is being typed in, and keeps the system's keyboard in step with it.
class KeyboardFocus {
public:
    explicit KeyboardFocus(platform::Keyboard* keyboard) : _keyboard(keyboard) {}

    [[nodiscard]] TextField* Focused() const;
    void Give(TextField* field);
    void Clear() { Give(nullptr); }

    /// True when a field took the event.
    bool Handle(const platform::Event& event);
    /// A press anywhere but in a field ends the typing.
    void OnPress(Element* target);
    /// Lets go of a field that was removed, hidden or disabled, and follows one that moved.
    void Refresh();

    [[nodiscard]] std::string Clipboard() const { return _keyboard ? _keyboard->Clipboard() : std::string(); }
    void SetClipboard(const std::string& text) const;

private:
    void MoveToNextField(bool backwards) const;

    platform::Keyboard* _keyboard;
    ui::Handle<TextField> _focused;
    std::optional<platform::TextInputState> _told;
};

} // namespace quendari::ui
