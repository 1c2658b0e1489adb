#pragma once

#include "art/kit/shell.hpp"
#include "base/task.hpp"
#include "core/data/loc.hpp"
#include "support/engine/ui_driver.hpp"

namespace quendari {

/// An empty screen in one language, with a shell to build on, a scheduler for tasks and a driver that runs both.
class ShellScreen {
public:
    explicit ShellScreen(int width = 1920, int height = 1080, Lang language = Lang::En);
    ~ShellScreen();

    /// For looking at by eye: writes "<name>-<language>-<width>x<height>.png" into the folder that
    /// `QUENDARI_TEST_PICTURES` names, and does nothing when that is not set.
    void Picture(std::string_view name);

    Scheduler scheduler;
    ui::ScreenPanel screen;
    Shell shell{screen};
    UiDriver driver;

private:
    Lang _languageBefore = Loc::Current();
};

} // namespace quendari
