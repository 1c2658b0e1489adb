#pragma once

#include "base/environment.hpp"
#include "base/preferences.hpp"
#include "base/storage.hpp"
#include "core/match/match.hpp"
#include "core/player/display_options.hpp"
#include "core/player/game_settings.hpp"
#include "screens/table/pace.hpp"
#include "screens/table/table_view.hpp"
#include "support/art/shell_screen.hpp"

namespace quendari {

/// The 2D table of a new game of one human and three bots under Myanmar rules, with no game loop behind it.
class TableScreen : public ShellScreen {
public:
    explicit TableScreen(int width = 1920, int height = 1080, Lang language = Lang::En,
                         std::string boardId = "myanmar");

    /// Lets brains decide for everybody, and shows where that leads.
    void Play(int decisions);

    MemoryStorage storage;
    Preferences preferences{storage};
    Environment environment;
    GameSettings settings;
    DisplayOptions display{settings, preferences, environment};
    Pace pace{display};
    Match match;
    TableView table{shell, match, pace, scheduler};
};

} // namespace quendari
