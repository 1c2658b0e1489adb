/*
 * Gives UI tests a screen of their own, with a driver to act on it and a keyboard that records
 * what the UI asks of it. Handlers made by the fixture append to one list, which a test then reads
 * and empties.
 */
#pragma once

#include "support/engine/ui_driver.hpp"

#include <gmock/gmock.h>

#include <ostream>

namespace quendari {

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.x << ", " << rect.y << ", " << rect.width << " x " << rect.height;
}

} // namespace quendari

namespace quendari::ui {

using testing::ElementsAre;
using testing::IsEmpty;

inline constexpr auto Finger = UiDriver::Using::Finger;

struct FakeKeyboard final : platform::Keyboard {
    void StartTextInput(const platform::TextInputState& now) override {
        state = now;
        ++starts;
    }
    void StopTextInput() override { state.reset(); }
    std::string Clipboard() override { return clipboard; }
    void SetClipboard(const std::string& text) override { clipboard = text; }

    std::optional<platform::TextInputState> state;
    // Counts every start, repeated ones too, and is not reset by a stop.
    int starts = 0;
    std::string clipboard;
};

/// A screen of 400 x 300 on which a unit is a pixel.
struct UiTest : testing::Test {
    UiTest() { screen.SetReference({400, 300}); }

    Element& Box(float left, float top, float width, float height) {
        return Make().At(left, top).Size(width, height).AddTo(root);
    }
    /// A handler that writes `entry` into `heard`.
    auto Note(std::string entry) {
        return [this, entry] { heard.push_back(entry); };
    }
    // Empties the list, so a second call gives just what came since the first.
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
    FakeKeyboard keyboard;
    // Keeps the keyboard's address, so the keyboard is declared before it; root and driver in turn
    // need the screen.
    ScreenPanel screen{400, 300, &keyboard};
    Element& root = screen.Root();
    UiDriver driver{screen};
};

} // namespace quendari::ui
