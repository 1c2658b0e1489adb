#pragma once

#include "art/sound/feedback_settings.hpp"
#include "art/sound/game_audio.hpp"
#include "art/sound/haptics.hpp"
#include "base/environment.hpp"
#include "base/preferences.hpp"
#include "base/storage.hpp"
#include "base/task.hpp"
#include "core/player/game_settings.hpp"
#include "core/player/profile_store.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/platform/system.hpp"
#include "engine/platform/window.hpp"
#include "engine/ui/screen_panel.hpp"
#include "net/online/online_services.hpp"
#include "screens/lobby/net_state.hpp"

namespace quendari {

/// The world around an App. A test fills in its own.
struct AppHost {
    /// Null where the caller keeps a GL context current and reads frames back.
    std::shared_ptr<platform::Window> window;
    /// The screen's size when there is no window.
    platform::WindowMetrics metrics;
    std::shared_ptr<Storage> storage;
    std::shared_ptr<platform::AudioOut> speakers;
    Environment environment;
    platform::Device device;
    /// Null where there is no local network to play on.
    std::shared_ptr<Lan> lan;
    std::shared_ptr<WebSockets> sockets;
};

/// What the self-check does only once in a process, however often the controller is replaced.
struct SelfCheckMemory {
    bool smokeExited = false;
    bool smokeResumePending = false;
    bool smokeResumeDone = false;
    bool chatSmokeDone = false;
    bool netTestDone = false;
    bool onlineTestDone = false;
};

/// All that outlives a controller. Only the wiring in app/ sees it whole; a screen is given the few parts it uses.
struct AppContext {
    AppContext(const AppHost& host, const platform::WindowMetrics& metrics);

    const Environment environment;
    const platform::Device device;
    platform::WindowMetrics window;
    Storage& storage;
    Preferences preferences;
    ProfileStore profiles{storage, environment};
    Scheduler scheduler;
    GameAudio audio;
    Haptics haptics;
    FeedbackSettings feedbackSettings;
    gfx::Canvas canvas;
    ui::ScreenPanel screen;
    NetState net;
    OnlineServices online;

    /// The challenge that the next game plays; empty for the menu's own game.
    std::string pendingChallenge;
    /// Asks for a new controller with these settings, which takes over between frames.
    std::optional<GameSettings> pendingRestart;
    SelfCheckMemory selfCheck;
};

} // namespace quendari
