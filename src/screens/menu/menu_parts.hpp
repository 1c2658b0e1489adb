#pragma once

#include "art/kit/ui.hpp"
#include "core/rules/player_state.hpp"

/// Small pieces that several of the menu's pages and sheets show.
namespace quendari {

struct MenuContext;

/// Goes between the parts of a one-line summary.
inline constexpr std::string_view Bullet = "  •  ";

/// "3/15".
std::string OutOf(int count, int total);
/// "Level 4".
std::string LevelName(int level);
std::string BotLevelName(BotLevel level);

/// Switches the language, saves it and redraws the menu.
ui::Element& LanguagePicker(const MenuContext& menu, float fontSize);
/// The game that would start, or why none can.
SafeLabel& SetupSummary(const MenuContext& menu, float size);

/// A gold disc with a number on it.
ui::Element& LevelBadge(int level, float size);
ui::Element& ColourDot(Colour colour, float size);
/// A slip of paper with a coloured left edge.
ui::Element& PaperNote(Colour paper, Colour accent);
/// A strip of the game-over summary, in gold when there is something to celebrate.
ui::Element& RewardPanel(bool celebrate);

} // namespace quendari
