/*
 * Moves the typing focus between text fields and passes keyboard input to the focused one. Changes
 * of focus go through Give, which ends in Refresh. Refresh compares the field with _told, what the
 * system keyboard last heard, and starts or stops text input only where they disagree. Handle
 * refreshes after each event it takes, since the field may have changed or become unable to type.
 */
#include "engine/ui/keyboard_focus.hpp"

#include "engine/ui/panel.hpp"
#include "engine/ui/text_field.hpp"

#include <algorithm>

namespace quendari::ui {

namespace {

bool CanType(const TextField& field) {
    return field.IsShown() && field.IsEnabled();
}

} // namespace

TextField* KeyboardFocus::Focused() const {
    return _focused.Get();
}

void KeyboardFocus::Give(TextField* field) {
    TextField* before = Focused();
    if (field == before) return;
    _focused = field;
    if (before) {
        before->SetFocused(false);
        before->Notify(EventType::FocusOut);
    }
    // A FocusOut handler may have moved the focus again. The nested call has then done its work,
    // and this field must not be marked as focused.
    if (field && field == Focused()) {
        field->SetFocused(true);
        field->Notify(EventType::FocusIn);
    }
    Refresh();
}

bool KeyboardFocus::Handle(const platform::Event& event) {
    TextField* field = Focused();
    if (!field || !CanType(*field)) return false;

    if (const auto* key = std::get_if<platform::KeyEvent>(&event)) {
        if (key->key == platform::Key::Tab)
            MoveToNextField(key->shift);
        else
            field->OnKey(*key);
    } else if (const auto* typed = std::get_if<platform::TextEvent>(&event)) {
        field->Type(typed->text);
    } else if (const auto* composing = std::get_if<platform::CompositionEvent>(&event)) {
        field->Compose(composing->text);
    } else if (const auto* edited = std::get_if<platform::TextEditedEvent>(&event)) {
        field->Rewrite(*edited);
        // The system must hear of a refused edit too, though the field is as it was.
        if (_told) _told = platform::TextInputState{};
    } else {
        return false;
    }
    Refresh();
    return true;
}

void KeyboardFocus::OnPress(Element* target) {
    if (!target || !target->Closest<TextField>()) Clear();
}

void KeyboardFocus::Refresh() {
    const TextField* field = Focused();
    // Clear comes back here with no field, so the recursion ends, and that second pass stops the
    // text input.
    if (field && !CanType(*field)) return Clear();
    if (!_keyboard) return;
    if (!field) {
        if (std::exchange(_told, std::nullopt)) _keyboard->StopTextInput();
    } else if (!_told || !field->IsDescribedBy(*_told)) {
        _told = field->Describe();
        _keyboard->StartTextInput(*_told);
    }
}

void KeyboardFocus::SetClipboard(const std::string& text) const {
    if (_keyboard) _keyboard->SetClipboard(text);
}

void KeyboardFocus::MoveToNextField(bool backwards) const {
    Panel& panel = *Focused()->GetPanel();
    std::vector<TextField*> fields = panel.Root().FindAll<TextField>();
    // Picking leaves out the fields under a modal.
    std::erase_if(fields, [&](TextField* field) {
        // The focused field stays in the list even when something covers it, so that the search
        // below finds it.
        return field != Focused() && !(CanType(*field) && panel.Pick(field->WorldBounds().Centre()) == field);
    });
    const auto current = static_cast<int>(std::find(fields.begin(), fields.end(), Focused()) - fields.begin());
    // With three fields, Tab on the last gives 3, which wraps to 0; backwards from the first, -1
    // wraps to 2.
    fields[static_cast<std::size_t>(Wrap(current + (backwards ? -1 : 1), Count(fields)))]->SelectAll().Focus();
}

} // namespace quendari::ui
