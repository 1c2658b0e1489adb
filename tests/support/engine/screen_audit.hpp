#pragma once

#include <string>
#include <vector>

namespace quendari::ui {
class ScreenPanel;
}

namespace quendari {

/// One line for each fault in the texts that show on a screen and its off-screen panels: a missing glyph, a dotted
/// circle, a text cut short with an ellipsis, or a text that runs out of its button or off its panel. What a scroll view can bring into sight is no fault,
/// nor is the part that a clip hides.
[[nodiscard]] std::vector<std::string> AuditScreen(ui::ScreenPanel& screen);

} // namespace quendari
