#pragma once

#include "art/kit/shell.hpp"
#include "screens/table/setting_rows.hpp"

namespace quendari {

class Pace;

/// The settings of a running game. Every change applies at once, and the presentation waits while the sheet is open.
class SettingsSheet {
public:
    /// The settings that belong to other screens.
    struct Hooks {
        std::function<bool()> is3D = [] { return false; };
        std::function<void(bool threeD)> setBoardMode = [](bool) {};
        std::function<bool()> tipsOn = [] { return false; };
        std::function<void(bool on)> setTips = [](bool) {};
    };

    SettingsSheet(Shell& shell, Pace& pace, SettingRows::Settings settings);

    Hooks hooks;
    Signal<> exitRequested;
    Signal<> guideRequested;

    /// Opens the sheet, or rebuilds it in place.
    void ShowSettings();
    void CloseSettings() { _sheet.Close(); }
    bool SettingsOpen() const { return _sheet.IsOpen(); }

private:
    ui::Element& Body() const;
    void AddFooter(ui::Element& card);

    Shell& _shell;
    Pace& _pace;
    SettingRows _rows;
    Sheet _sheet;
};

} // namespace quendari
