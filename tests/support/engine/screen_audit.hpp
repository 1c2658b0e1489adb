#pragma once

#include <string>
#include <vector>

namespace quendari::ui {
class ScreenPanel;
}

namespace quendari {

/// One line for each fault in the texts that show on a screen and its off-screen panels: a missing glyph, a dotted
/// circle, or a text that runs out of its button or off its panel. What a scroll view can bring into sight is no fault,
/// nor is the part that a clip hides, nor a text that an ellipsis cuts short to fit. An element named "picture" is
/// drawn to be seen whole: there a text is also faulty where it runs out of its own box, or where any clip, the
/// picture's own edge among them, cuts it.
[[nodiscard]] std::vector<std::string> AuditScreen(ui::ScreenPanel& screen);

/// The shown texts that end in an ellipsis, for a screen where every text has room to show whole.
[[nodiscard]] std::vector<std::string> ElidedTexts(ui::ScreenPanel& screen);

} // namespace quendari
