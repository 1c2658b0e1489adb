#pragma once

#include "art/kit/shell.hpp"
#include "core/player/menu_settings.hpp"

namespace quendari {

enum class MenuPage { Home, Setup };

inline constexpr int SetupSteps = 3;

/// Where the menu's buttons lead, outside its own pages.
struct MenuHooks {
    Ui::Action startGame;
    Ui::Action continueGame;
    Ui::Action showChallenges;
    Ui::Action showGuide;
    Ui::Action showRecords;
    std::function<void(int seat)> editSeat = [](int) {};
    /// The menu is not laid out again under the avatar editor, which redraws it when it closes.
    std::function<bool()> editorOpen = [] { return false; };
    /// Adds the play-together button to the home page.
    std::function<void(ui::Element& parent, bool compact, float gap)> buildHomeNet = [](ui::Element&, bool, float) {};
};

/// What every page of the menu is built from. It outlives the pages, so their handlers may refer to it.
struct MenuContext {
    Shell& shell;
    MenuSettings& settings;
    const MenuHooks& hooks;
    Ui::Action redraw;
    std::function<void(MenuPage page, int step)> go;
    Ui::Action openSettings;

    /// A phone held upright, which only a browser allows.
    bool Narrow() const { return shell.CanvasSize().x < 800; }
    /// The first size on a small canvas, else the second.
    float Fit(float compact, float normal) const { return shell.Compact() || Narrow() ? compact : normal; }

    /// A handler that changes a setting and then draws the page again.
    template <class Change>
    auto Changing(Change change) const {
        return [this, change](auto... picked) {
            change(settings, picked...);
            redraw();
        };
    }
};

} // namespace quendari
