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
        std::function<bool()> is3D;
        std::function<void(bool threeD)> setBoardMode;
        std::function<bool()> tipsOn;
        std::function<void(bool on)> setTips;
    };

    SettingsSheet(Shell& shell, Pace& pace, DisplayOptions& display, Comfort& comfort, FeedbackSettings& feedback,
                  Hooks hooks);

    Signal<> exitRequested;
    Signal<> guideRequested;

    /// Opens the sheet, or rebuilds it in place.
    void ShowSettings();
    void CloseSettings() { _sheet.Close(); }
    bool SettingsOpen() const { return _sheet.IsOpen(); }

private:
    ui::Element& BoardColumn();
    ui::Element& SoundAndTextColumn();
    void AddFooter(ui::Element& card);

    Shell& _shell;
    Pace& _pace;
    SettingRows _rows;
    Hooks _hooks;
    Sheet _sheet;
};

} // namespace quendari
