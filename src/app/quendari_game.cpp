/*
 * Takes the program from start-up to the menu or a table, and passes input, frames and drawing on
 * to the interface and the running game. A new game and a saved one differ only in how their Match
 * is built; both then go through OpenTable, which seats the network, builds the RunningGame and
 * starts its loop. The match is built before any screen changes, so a failure can still fall back
 * on what is shown. Leaving a game only files a request in the context, which App carries out by
 * replacing this object.
 */
#include "app/quendari_game.hpp"

#include "app/running_game.hpp"
#include "app/selfcheck/net_check.hpp"
#include "app/selfcheck/self_check.hpp"
#include "app/selfcheck/snapshot_size.hpp"
#include "art/kit/motion.hpp"
#include "base/log.hpp"
#include "base/text.hpp"
#include "engine/gfx/fonts.hpp"
#include "engine/gfx/render_target.hpp"

#include <algorithm>

namespace quendari {
namespace {

// The saved language is loaded first, so that the self-check can override it. The self-check then
// plays with bots alone, and keeps the given round limit unless the environment names another.
GameSettings StartingSettings(GameSettings settings, const AppContext& app) {
    LoadSavedLanguage(settings, app.preferences, app.environment);
    if (!Smoke(app.environment)) return settings;
    if (app.environment.Get("QUENDARI_LANG") == "en") settings.language = Lang::En;
    settings.humanPlayers = 0;
    settings.botThinkTime = 0.01f;
    settings.roundLimit = SmokeRounds(app.environment).value_or(settings.roundLimit);
    return settings;
}

/// Labels still show without the Burmese face, but Burmese comes out as boxes, which a Burmese player should hear of.
void WarnIfBurmeseFontMissing(Lang language) {
    constexpr gfx::Face Burmese = gfx::Face::Myanmar;
    if (language == Lang::Mm && !gfx::Fonts::Shared().Has(Burmese))
        Log::Warning(Cat("ဖောင့် ", gfx::Fonts::Path(Burmese), " မရှိပါ — မြန်မာစာ မှန်မှန်ကန်ကန် မပေါ်နိုင်ပါ။"));
}

/// A phone with this little memory starts with the 3D effects on their basic level.
bool IsWeak(const platform::Device& device) {
    // A phone with 2048 MB is weak and one with 3000 MB is not; a desktop with 2048 MB is not
    // either.
    return device.isPhone && device.memoryMegabytes < 3000;
}

} // namespace

// Members are built in the order of their declaration, which lets display and menu take the
// finished settings. _running and _selfCheck are declared last and so destroyed first, while the
// parts they refer to still live.
QuendariGame::QuendariGame(AppContext& context, const GameSettings& initial)
    : app(context), settings(StartingSettings(initial, app)),
      display(settings, app.preferences, app.environment, IsWeak(app.device)),
      menu(settings, display, app.preferences, app.environment), saves(app.storage, Smoke(app.environment)),
      pace(display, Smoke(app.environment) ? Pace::SmokeTimeCompression : 1), comfort(app.screen, app.preferences),
      shell(app.screen), netScreens(shell, menu, app.net), netHooks(app.net, netScreens, shell, app.scheduler),
      _buttonFeedback(WireButtonFeedback(shell.DocumentRoot(), app.audio, app.haptics)) {
    ApplySettings();
    app.profiles.LoadProfile();
    BeginSnapshots();
    WireNetwork();
    // Has to exist before the first menu or table opens, since both report to it.
    if (Smoke(app.environment)) _selfCheck = std::make_unique<SelfCheck>(*this);

    // Taken out of the context, so that a later controller does not resume the same game again.
    // The return is right even after a failure, because ResumeGame then shows the menu itself.
    if (const std::optional<GameSave> resynced = std::exchange(app.net.netSave, {})) {
        ResumeGame(*resynced);
        return;
    }
    if (settings.skipMenu) BeginGame();
    // Also when that game could not be built: at start-up there is no other screen to leave in place.
    if (!_running) ShowMenu();
}

// Defined here because the header only declares RunningGame and SelfCheck, and their unique_ptrs
// need the full types to delete them.
QuendariGame::~QuendariGame() = default;

void QuendariGame::ApplySettings() {
    const bool smoke = Smoke(app.environment);
    // The language, digits, text trace and time scale are static and outlast a controller, so they
    // are set afresh for both modes and nothing is left over from the last one.
    Loc::SetLanguage(settings.language);
    Loc::UseMyanmarDigits = settings.myanmarDigits;
    WarnIfBurmeseFontMissing(settings.language);
    SafeMeasure::TraceEnabled = smoke && app.environment.IsOn("QUENDARI_TRACE_TEXT");
    Motion::TimeScale = smoke ? 0 : 1;
    if (smoke) {
        comfort.InitTextSize(app.environment);
        shell.OverrideSafeArea(app.environment);
    } else {
        comfort.InitTextSize(Comfort::DefaultZoomLevel(app.device.isPhone, app.window));
    }
    shell.WatchSafeArea(app.window.safeArea);
}

void QuendariGame::BeginSnapshots() {
    std::string folder = SnapshotFolder(app.environment);
    if (folder.empty()) return;
    // A snapshot is drawn anew into a target of its own, at the window size of that moment, and
    // read back from there; it does not depend on what the window last showed.
    snapshots.BeginSnapshots(std::move(folder), [this] {
        gfx::RenderTarget target(app.window.width, app.window.height, {.depthStencil = true});
        Draw(target);
        return target.ReadBack();
    });
}

void QuendariGame::WireNetwork() {
    netScreens.Entering.Listen([this] { app.pendingChallenge.clear(); });
    // A host builds its match from a setup, while a game that starts through the hooks arrives as
    // a save and takes the same path as a resumed one.
    netScreens.HostStarts.Listen([this](const GameSetup& setup) { BeginGame(setup); });
    netHooks.GameStarts.Listen([this](const GameSave& save) { ResumeGame(save); });
    netHooks.RestartRequested.Listen([this](bool toMenu) { RestartGame(toMenu); });
}

// The calls go through _running, which is still null when OpenTable hands this table to SitDown,
// so they may be used only once the RunningGame stands. The match reference stays good when its
// unique_ptr is moved, as the Match itself does not move.
NetTable QuendariGame::TableForNetwork(Match& match) {
    return {.match = match,
            .refreshAll = [this] { _running->presenter.RefreshAll(); },
            .stop = [this] { _running->loop.Stop(); },
            .turnLabel = [this]() -> ui::Label& { return _running->view.Board().TurnLabel(); }};
}

void QuendariGame::ShowMenu() {
    netScreens.NetLeave();
    app.pendingChallenge.clear();
    // The self-check begins without an old save, except when its next step is to resume one. This
    // must come before ReadSave, or the menu would still offer the deleted game.
    if (_selfCheck && !app.selfCheck.smokeResumePending) saves.DeleteSave();
    menus.pages.ShowMenu(saves.ReadSave());
    if (_selfCheck) _selfCheck->MenuShown();
}

void QuendariGame::BeginGame(const std::optional<GameSetup>& setup) {
    std::unique_ptr<Match> match;
    try {
        // A given setup wins; the pending challenge and the menu count only without one.
        match = std::make_unique<Match>(setup ? *setup : menu.NextGame(app.pendingChallenge), netHooks.NetBotRng());
    } catch (const std::exception& error) {
        // Whatever screen was shown stays, with any network session behind it: a host keeps its lobby.
        Log::Error(Cat("ဂိမ်း စတင်၍ မရပါ: ", error.what()));
        return;
    }
    OpenTable(std::move(match), true);
}

void QuendariGame::ResumeGame(const GameSave& save) {
    std::unique_ptr<Match> match;
    try {
        match = std::make_unique<Match>(save, netHooks.NetBotRng());
    } catch (const std::exception& error) {
        Log::Warning(Cat("သိမ်းထားသော ပွဲကို ပြန်ဖွင့်၍ မရပါ — ဖျက်လိုက်သည်: ", error.what()));
        // Deleted before the menu reads the store, so that it does not offer the broken save
        // again.
        saves.DeleteSave();
        return ShowMenu();
    }
    menu.menuRules = match->State().rules.set;
    OpenTable(std::move(match), false);
}

void QuendariGame::OpenTable(std::unique_ptr<Match> match, bool isNewGame) {
    // The settings follow the match: with four players of whom one is human they become 4 and 1,
    // and RestartGame copies them for the next controller.
    settings.totalPlayers = match->State().PlayerCount();
    settings.humanPlayers = match->State().HumanCount();
    // Kept in the context so that a restart straight into the next game plays the same challenge;
    // for a game without one it is cleared of any earlier id.
    app.pendingChallenge = match->State().rules.challengeId;

    netScreens.MakeWayForGame();
    // Comes before the RunningGame, whose constructor needs to know whether there is a remote, and
    // before the match is moved away.
    RemotePlay* remote = netHooks.SitDown(TableForNetwork(*match));
    _running = std::make_unique<RunningGame>(*this, std::move(match), remote, isNewGame);
    if (_selfCheck && remote) NetPrepareSmoke(*_selfCheck);
    _running->menus.MaybeShowFirstGuide();
    // Started after the guide and the self-check's network preparation, so that both are in place
    // when play begins.
    _running->loop.Start();
    if (_selfCheck) _selfCheck->GameBegan(isNewGame);
}

void QuendariGame::RestartGame(bool toMenu) {
    // Only a resync carries a network game over to the next controller.
    if (toMenu || !app.net.netSave) netScreens.NetLeave();
    app.pendingRestart = settings;
    app.pendingRestart->skipMenu = !toMenu;
}

void QuendariGame::SaveProgress() {
    // There is nothing to flush on the menu or in a network game, which has no autosave.
    if (_running && _running->autoSave) _running->autoSave->Flush();
}

void QuendariGame::HandleInput(const platform::Event& event) {
    // The interface has the first go. The board hears of the event even when it was taken, and is
    // told so.
    const bool taken = app.screen.Handle(event);
    if (_running) _running->boardMode.HandleInput(event, taken);
}

void QuendariGame::FrameUpdate() {
    // A resize replaces the window's metrics in the context; the shell picks up the new safe area
    // here.
    shell.WatchSafeArea(app.window.safeArea);
}

void QuendariGame::LateUpdate() {
    if (_running) _running->boardMode.LateUpdate();
}

bool QuendariGame::NeedsDraw() const {
    return app.screen.NeedsDraw() || (_running && _running->boardMode.NeedsDraw());
}

void QuendariGame::Draw(gfx::Surface& surface) {
    menus.avatarEditor.DrawPreview();
    surface.Clear(Colour::Clear);
    // The board goes under the interface, so it is drawn first.
    if (_running) _running->boardMode.Draw(app.canvas, surface);
    app.screen.Draw(app.canvas, surface);
}

double QuendariGame::SecondsUntilWake() const {
    // With no board, Never leaves the decision to the interface: if that wakes in 0.5 s, the
    // answer is 0.5.
    const double board = _running ? _running->boardMode.SecondsUntilWake() : Never;
    return std::min(board, app.screen.SecondsUntilWake());
}

} // namespace quendari
