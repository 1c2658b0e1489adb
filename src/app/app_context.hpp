#pragma once

#include "base/environment.hpp"
#include "base/preferences.hpp"
#include "base/task.hpp"
#include "core/player/game_settings.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/platform/system.hpp"
#include "engine/platform/window.hpp"
#include "engine/ui/screen_panel.hpp"

namespace quendari {

/// What the self-check does only once in a process, however often the controller is replaced.
struct SelfCheckMemory {
    bool smokeExited = false;
    bool smokeResumePending = false;
    bool smokeResumeDone = false;
};

/// All that outlives a controller. Only the wiring in app/ sees it whole; a screen is given the few parts it uses.
struct AppContext {
    AppContext(Environment variables, Storage& files, platform::Device machine, const platform::WindowMetrics& metrics,
               platform::Keyboard* keyboard);

    const Environment environment;
    const platform::Device device;
    platform::WindowMetrics window;
    Storage& storage;
    Preferences preferences;
    Scheduler scheduler;
    gfx::Canvas canvas;
    ui::ScreenPanel screen;

    /// The challenge that the next game plays; empty for the menu's own game.
    std::string pendingChallenge;
    /// Asks for a new controller with these settings, which takes over between frames.
    std::optional<GameSettings> pendingRestart;
    SelfCheckMemory selfCheck;
};

} // namespace quendari
