/*
 * Keeps the menu on screen by building it whole from a few fields: the place, the open flag of the
 * settings sheet and the saved game. GoMenu and ShowSettings change a field and call RenderMenu,
 * which clears the root, builds the page and then lays the sheet over it. The pages' handlers come
 * back the same way, through the callbacks in the context. ShowMenu has to run first, since
 * RenderMenu does nothing without an attached root.
 */
#include "screens/menu/menu_shell.hpp"

#include "core/data/game_data_provider.hpp"
#include "core/player/profile_store.hpp"
#include "screens/menu/home_page.hpp"
#include "screens/menu/setup_wizard.hpp"

namespace quendari {

// The context must be complete before the settings sheet is constructed, because the sheet reads
// redraw from it; the order of the members in the class sees to that. The callbacks hold this, so
// the object must stay at its address.
MenuShell::MenuShell(Shell& shell, MenuSettings& settings, ProfileStore& profiles, SettingRows::Settings switches)
    : _context{.shell = shell,
               .settings = settings,
               .hooks = hooks,
               .redraw = [this] { RenderMenu(); },
               .go = [this](MenuPage page, int step) { GoMenu(page, step); },
               .openSettings = [this] { ShowSettings(true); }},
      _profiles(profiles), _feedback(switches.feedback),
      _settingsSheet(_context, switches, [this] { ShowSettings(false); }),
      _safeAreaChanged(shell.OnSafeAreaChanged.Connect([this] { RenderMenu(); })) {}

void MenuShell::ShowMenu(std::optional<GameSave> savedGame) {
    _savedGame = std::move(savedGame);
    _context.shell.ClearScreen();
    _menuRoot = ui::Make().Name("menu").Grow().Background(Design::Backdrop).AddTo(_context.shell.DocumentRoot());
    WatchMenuCanvas();
    RenderMenu();
}

void MenuShell::WatchMenuCanvas() {
    const auto redrawIfResized = [this] {
        constexpr float Tolerance = 2;
        const Vec2 change = _context.shell.CanvasSize() - _menuCanvas;
        if (std::max(std::abs(change.x), std::abs(change.y)) >= Tolerance && !hooks.editorOpen()) RenderMenu();
    };
    // The redraw clears this element's children, so it is put off until after the geometry event
    // instead of running inside it.
    _menuRoot->OnGeometry([&root = *_menuRoot, redrawIfResized] { root.After(0, redrawIfResized); });
}

void MenuShell::RenderMenu() {
    if (!IsUp()) return;
    const float offset = _menuScroll ? _menuScroll->Offset() : 0;
    // Both flags are worked out before _shown is overwritten. Going from step 0 to 1 makes moved
    // true and newPage false, a plain redraw makes both false, and the very first draw makes both
    // true.
    const bool moved = _shown != _place;
    const bool newPage = !_shown || _shown->page != _place.page;
    _shown = _place;
    _menuCanvas = _context.shell.CanvasSize();
    // The pages use the selected board's words and default rules, and the last game may have been on another board.
    GameDataProvider::Select(_context.settings.menuBoard);

    _menuScroll.Reset();
    _menuRoot->Clear();
    Ui::Backdrop(*_menuRoot, 0.6f);
    BuildPage(newPage, moved);
    if (!moved && _menuScroll) _menuScroll->ScrollTo(offset);

    if (_settingsOpen)
        _settingsSheet.BuildMenuSettingsSheet(*_menuRoot);
    else
        _settingsSheet.Remove();
}

void MenuShell::BuildPage(bool newPage, bool newStep) {
    if (_place.page == MenuPage::Setup)
        _menuScroll = SetupWizard(_context, _place.step).BuildSetup(*_menuRoot, newPage, newStep);
    else
        HomePage(_context, _profiles.LoadProfile(), _savedGame, _feedback).BuildHome(*_menuRoot, newPage);
}

void MenuShell::GoMenu(MenuPage page, int step) {
    // Steps run from 0 to 2, so a request for 5 lands on 2, and the home page has step 0 whatever
    // was asked for.
    _place = {page, page == MenuPage::Setup ? Clamp(step, 0, SetupSteps - 1) : 0};
    RenderMenu();
}

void MenuShell::ShowSettings(bool open) {
    _settingsOpen = open;
    RenderMenu();
}

// An open sheet is closed before the page moves. Step 2 goes back to step 1, and step 0 to the
// home page, where GoMenu turns the step of -1 into 0.
bool MenuShell::MenuBack() {
    if (!IsUp()) return false;
    if (_settingsOpen)
        ShowSettings(false);
    else if (_place.page == MenuPage::Home)
        return false;
    else
        GoMenu(_place.step == 0 ? MenuPage::Home : MenuPage::Setup, _place.step - 1);
    return true;
}

} // namespace quendari
