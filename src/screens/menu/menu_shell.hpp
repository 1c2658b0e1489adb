#pragma once

#include "core/rules/game_save.hpp"
#include "screens/menu/menu_context.hpp"
#include "screens/menu/menu_settings_sheet.hpp"

namespace quendari {

class ProfileStore;

/// The screen before and between games: the home page or a step of the setup, with the settings sheet over it. Every
/// change builds the whole page again from the settings.
class MenuShell {
public:
    MenuShell(Shell& shell, MenuSettings& settings, ProfileStore& profiles, SettingRows::Settings switches);

    MenuHooks hooks;

    /// Takes the whole screen, until somebody else clears it. `savedGame` is offered for continuing.
    void ShowMenu(std::optional<GameSave> savedGame);
    bool IsUp() const { return _menuRoot && _menuRoot->IsAttached(); }
    const std::optional<GameSave>& SavedGame() const { return _savedGame; }

    /// Keeps the reader's place unless the page has changed. Does nothing while the menu is not up.
    void RenderMenu();
    void GoMenu(MenuPage page, int step = 0);
    void ShowSettings(bool open);
    /// One step back; false when there is nowhere to go.
    bool MenuBack();

    MenuPage Page() const { return _place.page; }
    bool SettingsOpen() const { return _settingsOpen; }

private:
    struct Place {
        MenuPage page = MenuPage::Home;
        int step = 0;

        bool operator==(const Place&) const = default;
    };

    void WatchMenuCanvas();
    void BuildPage(bool newPage, bool newStep);

    MenuContext _context;
    ProfileStore& _profiles;
    FeedbackSettings& _feedback;
    MenuSettingsSheet _settingsSheet;
    std::optional<GameSave> _savedGame;
    ui::Handle<> _menuRoot;
    ui::Handle<ui::ScrollView> _menuScroll;
    Place _place;
    std::optional<Place> _shown;
    bool _settingsOpen = false;
    Vec2 _menuCanvas;
    Subscription _safeAreaChanged;
};

} // namespace quendari
