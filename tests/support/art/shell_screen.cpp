/*
 * Sets up a screen in a chosen language for one test and puts the earlier language back
 * afterwards, since the language is global.
 */
#include "support/art/shell_screen.hpp"

#include "base/environment.hpp"
#include "base/text.hpp"

namespace quendari {

ShellScreen::ShellScreen(int width, int height, Lang language)
    : screen(width, height), driver(screen, {.step = [this] {
                                        // Tasks run before the screen updates, so what they change
                                        // is taken in within the same frame.
                                        scheduler.Tick(UiDriver::FrameSeconds);
                                        screen.Update(UiDriver::FrameSeconds);
                                    }}) {
    Loc::SetLanguage(language);
}

ShellScreen::~ShellScreen() {
    Loc::SetLanguage(_languageBefore);
}

void ShellScreen::Picture(std::string_view name) {
    const std::string folder = Environment::FromProcess().Get("QUENDARI_TEST_PICTURES");
    if (folder.empty()) return;
    const Vec2 size = screen.PixelSize();
    // For example, "dice" in English at the default size becomes "dice-en-1920x1080.png".
    driver.Snapshot(
        Cat(folder, '/', name, Loc::T("-mm-", "-en-"), RoundToInt(size.x), 'x', RoundToInt(size.y), ".png"));
}

} // namespace quendari
