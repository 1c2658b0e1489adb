/*
 * Types, selects and pastes into a text field and checks its text, its selection and what the
 * keyboard was told. Text arrives in three ways: as typed text, as an unfinished composition, and
 * as a complete replacement sent by an on-screen keyboard. Keyboard state exists only while a
 * field has the focus, so most tests click or fill the field first. Only edits by the user reach
 * the change handler, which notes each new text.
 */
#include "engine/ui/text_field.hpp"
#include "ui_fixture.hpp"

namespace quendari::ui {
namespace {

using platform::Key;

struct UiTextField : UiTest {
    UiTextField() {
        field.OnChange([this](const std::string& text) { heard.push_back(text); });
    }

    TextField& field = Make<TextField>().Size(200, 40).FontSize(20).AddTo(root);
};

TEST_F(UiTextField, ReportsEditsButNotWhatTheProgramSets) {
    field.Text("a");
    driver.Send(platform::TextEvent{"unfocused"});
    driver.Click(field);
    driver.Type("bc");
    driver.PressKey(Key::Home);
    // Nothing stands before the caret here, so this neither changes the text nor reports anything.
    driver.PressKey(Key::Backspace);
    driver.PressKey(Key::Delete);
    EXPECT_THAT(Heard(), ElementsAre("ab", "abc", "bc"));

    // Setting the text inside the change handler must not call the handler again, and the keyboard
    // has to learn the corrected text.
    field.OnChange([&](const std::string&) { field.Text("0"); });
    driver.Type("x");
    EXPECT_EQ(field.GetText(), "0");
    EXPECT_EQ(keyboard.state->text, "0");
}

TEST_F(UiTextField, TheCaretStepsOverAStackAndBackspaceTakesOneSign) {
    driver.Fill(field, "ကကို");
    // One step to the left passes over the letter with both its vowel signs, whereas the later
    // Backspace removes only the last sign.
    driver.PressKey(Key::Left, true);
    EXPECT_EQ(field.Selection(), "ကို");
    driver.PressKey(Key::Right);
    driver.PressKey(Key::Backspace);
    EXPECT_EQ(field.GetText(), "ကကိ");
}

TEST_F(UiTextField, TheMouseSelectsAndTheClipboardCarriesOneValidLine) {
    field.Text("hello world");
    driver.Step();
    // Position 6 lies just before "world". The drag ends far outside the field and still selects
    // to the end.
    driver.Drag({field.Line().CaretX(6), 20}, {390, 200});
    driver.PressKey(Key::Cut);
    EXPECT_EQ(keyboard.clipboard, "world");

    // Pasting drops the line break and replaces the byte that is not valid UTF-8 with U+FFFD.
    keyboard.clipboard = "a\r\nb\xFF";
    driver.PressKey(Key::Paste);
    EXPECT_EQ(field.GetText(), "hello ab\uFFFD");
}

TEST_F(UiTextField, TheLimitCountsUtf16UnitsAndCutsWhatWasAdded) {
    driver.Fill(field.MaxLength(4), "ကခ");
    driver.PressKey(Key::Left);
    // The emoji takes two units, which would make 2 + 1 + 2 = 5. It is left out whole instead of
    // being split.
    driver.Send(platform::TextEvent{"a😀"});
    EXPECT_EQ(field.GetText(), "ကaခ");

    // Only one unit is free, so X stays and YZ goes. The cut falls in the inserted part and spares
    // the letter after it.
    driver.Send(platform::TextEditedEvent{"ကaXYZခ", 7, 7});
    EXPECT_EQ(field.GetText(), "ကaXခ");
    const int starts = keyboard.starts;
    driver.Send(platform::TextEditedEvent{"ကaXYခ", 6, 6});
    // Several frames show that the correction is sent once and not again each frame.
    driver.Step(5);
    EXPECT_EQ(keyboard.starts, starts + 1) << "a refused edit is taken back, once";
    EXPECT_EQ(keyboard.state->text, "ကaXခ");

    // Offsets count bytes: 999 is limited to the end, and 1 falls inside the first letter and
    // moves back to its start.
    driver.Send(platform::TextEditedEvent{"ကခ", 999, 1});
    EXPECT_EQ(field.Selection(), "ကခ");
}

TEST_F(UiTextField, ComposedTextShowsButCountsOnlyOnceCommitted) {
    driver.Click(field);
    driver.Send(platform::CompositionEvent{"ka"});
    // Enter belongs to the composition while one is open and must leave it in place.
    driver.PressKey(Key::Enter);
    EXPECT_EQ(field.Line().Glyphs().size(), 2u);
    driver.Send(platform::TextEvent{"က"});
    EXPECT_EQ(field.Line().Glyphs().size(), 1u);
    EXPECT_THAT(Heard(), ElementsAre("က"));
}

TEST_F(UiTextField, APasswordShowsDotsAndIsNotCopied) {
    driver.Fill(field.Password(), "aကb");
    driver.PressKey(Key::Left);
    driver.PressKey(Key::Left, true);
    driver.PressKey(Key::Copy);
    EXPECT_EQ(field.Selection(), "က");
    EXPECT_EQ(keyboard.clipboard, "");
    EXPECT_EQ(keyboard.state->kind, platform::KeyboardKind::Password);
    ASSERT_EQ(field.Line().Glyphs().size(), 3u);
    // Different letters share one glyph, while the selection still holds the real text.
    EXPECT_EQ(field.Line().Glyphs()[0].index, field.Line().Glyphs()[2].index);
}

TEST_F(UiTextField, TheFocusMovesAndTakesTheKeyboardWithIt) {
    field.OnFocusIn(Note("in")).OnFocusOut(Note("out")).OnSubmit(Note("submit"));
    // Disabled, so Tab has to pass over it on the way to the next field.
    Make<TextField>().Enabled(false).AddTo(root);
    TextField& amount = Make<TextField>().NumberPad().AddTo(root);

    driver.Click(field, Finger);
    driver.PressKey(Key::Tab);
    EXPECT_TRUE(amount.IsFocused());
    EXPECT_EQ(keyboard.state->kind, platform::KeyboardKind::Number);
    driver.PressKey(Key::Tab);
    // Enter gives up the focus before it submits, hence "out" ahead of "submit".
    driver.PressKey(Key::Enter);
    EXPECT_THAT(Heard(), ElementsAre("in", "out", "in", "out", "submit"));
    EXPECT_FALSE(keyboard.state);

    amount.Focus();
    driver.ClickAt({300, 290});
    EXPECT_FALSE(amount.IsFocused());
    amount.Focus();
    amount.Remove();
    driver.Step();
    EXPECT_FALSE(keyboard.state);
    EXPECT_TRUE(std::isinf(screen.SecondsUntilWake()));
}

} // namespace
} // namespace quendari::ui
