/*
 * Turns platform events and frames into calls on the controller, which it owns beside the context
 * that outlives it. In a frame the scheduler's tasks and the network run first, then a pending
 * restart is carried out, then the interface and the controller's late work follow. A restart is
 * only a request left in the context, so the controller that asked lives until the tick has
 * returned.
 */
#include "app/app.hpp"

#include "app/quendari_game.hpp"
#include "app/selfcheck/probe.hpp"
#include "app/selfcheck/snapshot_size.hpp"
#include "art/stage/stage_picture.hpp"
#include "engine/gfx/render_target.hpp"
#include "engine/platform/system.hpp"

namespace quendari {
namespace {

/// While snapshots are on, the interface is laid out for them and not for the window.
platform::WindowMetrics ScreenMetrics(const AppHost& host) {
    if (const auto snapshot = SnapshotSize(host.environment)) return *snapshot;
    return host.window ? host.window->Metrics() : host.metrics;
}

template <class Kind>
bool Is(const platform::Event& event) {
    return std::holds_alternative<Kind>(event);
}

} // namespace

// The metrics are read from _host, because the parameter has been moved from by then.
App::App(AppHost host, const GameSettings& settings)
    : _host(std::move(host)), _context(_host, ScreenMetrics(_host)),
      _game(std::make_unique<QuendariGame>(_context, settings)) {}

App::~App() {
    _game.reset();
    // While the context lives.
    StagePicture::DropSparePicture();
}

void App::Handle(const platform::Event& event) {
    using namespace platform;
    if (Is<ResizeEvent>(event))
        Resize();
    else if (Is<PauseEvent>(event) || Is<ResumeEvent>(event))
        SetPaused(Is<PauseEvent>(event));
    else if (Is<QuitEvent>(event))
        _game->SaveProgress();
    else if (Is<DescribeEvent>(event))
        LogStateReport(*_game);
    else if (Is<BackEvent>(event))
        _game->HandleBack();
    else
        _game->HandleInput(event);
}

void App::Resize() {
    _context.window = ScreenMetrics(_host);
    _context.screen.Resize(_context.window.width, _context.window.height);
}

void App::SetPaused(bool paused) {
    _hidden = paused;
    PauseIfHidden();
    _context.audio.SetHidden(paused);
    if (paused) _game->SaveProgress();
}

/// Other people are waiting on a network game, so that goes on out of sight.
void App::PauseIfHidden() {
    _context.scheduler.SetPaused(_hidden && !_context.net.NetGame());
}

void App::Update(double elapsed) {
    _game->FrameUpdate();
    _context.scheduler.Tick(elapsed);
    _game->netHooks.NetUpdate();
    // A network game can start or end out of sight with no pause event to tell of it, so the
    // question is asked again here.
    PauseIfHidden();
    if (_context.pendingRestart) ReplaceController();
    _context.screen.Update(elapsed);
    _game->LateUpdate();
}

void App::ReplaceController() {
    // The request is cleared before the new controller is built; left in place, it would replace
    // the controller again in the next frame.
    const GameSettings settings = *std::exchange(_context.pendingRestart, std::nullopt);
    _game->SaveProgress();
    // The old controller ends before the next is made, since both work on the same context.
    _game.reset();
    if (!settings.skipMenu) StagePicture::DropSparePicture();
    platform::ReturnFreeMemory();
    _game = std::make_unique<QuendariGame>(_context, settings);
}

bool App::NeedsDraw() const {
    return _game->NeedsDraw();
}

void App::Draw() {
    gfx::WindowSurface surface(_context.window.width, _context.window.height);
    _game->Draw(surface);
}

double App::SecondsUntilWake() const {
    // Without this the loop could sleep on the request: with a task due in 5 s and the picture in
    // 2 s, it would wait 2 s.
    if (_context.pendingRestart) return 0;
    return std::min(_context.scheduler.SecondsToNextWake(), _game->SecondsUntilWake());
}

std::string App::AnswerPage(std::string_view operation, std::string_view argument) {
    if (operation == "ListControls") return ListControls(*_game);
    if (operation == "WebProbe") WebProbe(*_game, argument);
    return operation == "DescribeForSmokeTest" ? DescribeForSmokeTest(*_game) : std::string();
}

} // namespace quendari
