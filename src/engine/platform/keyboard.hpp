#pragma once

#include <cstddef>
#include <string>

namespace quendari::platform {

enum class KeyboardKind { Text, Password, Number };

/// The focused text field, as the system's keyboard needs to know it.
struct TextInputState {
    KeyboardKind kind = KeyboardKind::Text;
    std::string text;
    std::size_t anchor = 0; ///< The selection, in bytes.
    std::size_t caret = 0;
    float x = 0; ///< The field's place in device pixels, for the input method's candidate list.
    float y = 0;
    float width = 0;
    float height = 0;

    bool operator==(const TextInputState&) const = default;
};

/// What a text field needs of the system.
class Keyboard {
public:
    virtual ~Keyboard() = default;

    /// Lets text events flow and opens a phone's keyboard. Call it again whenever the text or the selection changes,
    /// also after a TextEditedEvent, so that a refused edit is taken back.
    virtual void StartTextInput(const TextInputState& state) = 0;
    virtual void StopTextInput() = 0;

    /// Empty in the browser, which pastes into the field by itself.
    [[nodiscard]] virtual std::string Clipboard() = 0;
    virtual void SetClipboard(const std::string& text) = 0;
};

} // namespace quendari::platform
