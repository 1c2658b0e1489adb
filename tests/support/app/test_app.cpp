/*
 * Runs the app in process for a test, with a UiDriver that sends it events and steps its frames.
 * Launch builds the app first and then the driver on the app's screen; a relaunch replaces both
 * and keeps the storage. StartGame puts a prepared match on the table, and Choose clicks a button
 * and then calls AwaitHuman, which steps frames up to the next decision or the end of the match.
 * Errors collected in the log fail the test in the destructor.
 */
#include "support/app/test_app.hpp"

#include "base/text.hpp"
#include "engine/gfx/render_target.hpp"
#include "engine/platform/mixer.hpp"
#include "support/engine/test_gl.hpp"

#include <gmock/gmock.h>

namespace quendari {
namespace {

void SkipFirstRun(Storage& storage) {
    Preferences preferences(storage);
    preferences.SetInt("quendari.lang", static_cast<int>(Lang::En));
    preferences.SetInt("quendari.speed", static_cast<int>(GameSpeed::Fast));
    preferences.SetSwitch("quendari.guide.seen", true);
    for (const char* key : {"quendari.board3d", "quendari.cinematics", "quendari.tips"})
        preferences.SetSwitch(key, false);
}

std::string PlainText(const ui::Label& label) {
    // No-break spaces become ordinary ones and word joiners vanish, so a test can write "Roll
    // dice" with a plain space.
    return ReplaceAll(ReplaceAll(label.GetText(), "\u00A0", " "), "\u2060", "");
}

} // namespace

TestApp::TestApp(Options options) : _options(std::move(options)) {
    TestCanvas();
    // The preferences must be in the storage before Launch builds the app on it.
    if (!_options.firstRun) SkipFirstRun(*storage);
    Launch();
}

TestApp::~TestApp() {
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

void TestApp::Launch() {
    _app = std::make_unique<App>(AppHost{.metrics = {.width = _options.width, .height = _options.height},
                                         .storage = storage,
                                         .speakers = std::make_shared<platform::Mixer>(),
                                         .environment = _options.environment,
                                         .lan = _options.lan,
                                         .sockets = _options.sockets},
                                 GameSettings{.seed = _options.seed});
    const auto capture = [this] {
        gfx::RenderTarget target(_options.width, _options.height, {.depthStencil = true});
        Game().Draw(target);
        return target.ReadBack();
    };
    // The lambdas read _app and elsewhere at each call, so a test may replace elsewhere while the
    // app runs.
    _driver = std::make_unique<UiDriver>(_app->Context().screen,
                                         UiDriver::Host{.send = [this](const auto& event) { _app->Handle(event); },
                                                        .step =
                                                            [this] {
                                                                elsewhere();
                                                                _app->Update(UiDriver::FrameSeconds);
                                                            },
                                                        .capture = capture});
    _driver->Step();
}

void TestApp::Relaunch() {
    _app->Handle(platform::QuitEvent{});
    KillAndRelaunch();
}

void TestApp::KillAndRelaunch() {
    // The driver goes first because it works on the app's screen. The old app goes before Launch
    // builds the next one on the same storage.
    _driver.reset();
    _app.reset();
    Launch();
}

RunningGame& TestApp::Running() {
    if (!Game().Running()) throw std::logic_error("no game is running");
    return *Game().Running();
}

void TestApp::StartGame(const Table& table, const std::function<void(GameEngine&)>& stage) {
    MenuSettings& menu = Game().menu;
    menu.seats = LayOutSeats(table.humans, table.players);
    menu.menuRules = table.rules;
    menu.menuBoard = table.board;
    menu.SetRounds(table.rules, table.rounds);

    // The match is arranged on the side and handed over as a save, so the table never sees it half
    // prepared. Seat 0 is set before the stage runs, which may therefore choose another seat.
    Match match(menu.NextGame());
    match.Engine().state.current = 0;
    match.Engine().state.firstPlayer = 0;
    if (stage) stage(match.Engine());
    // The stage may have changed the buildings, so the supply is counted again before the save is
    // taken.
    match.Engine().state.RecountSupply();
    Game().ResumeGame(match.CaptureSave());
    if (table.humans > 0) AwaitHuman();
}

void TestApp::AwaitHuman() {
    constexpr double Patience = 600;
    const auto waiting = [this] {
        RunningGame& table = Running();
        return table.view.Panel().ButtonBar().IsEnabled() || Game().shell.PopupBlocks() ||
               (table.match.IsOver() && table.loop.Parked());
    };
    // One frame runs before the first check: just after a click the bar could still be enabled,
    // and the wait would end on the old decision.
    Ui().Step();
    if (!Ui().WaitUntil(waiting, Patience)) throw std::runtime_error("the game never came to a human");
}

void TestApp::Choose(std::string_view label) {
    const bool inPopup = Game().shell.PopupOpen();
    if (inPopup) Ui().Settle();
    ui::Element& scope = inPopup ? Game().shell.DocumentRoot() : Running().view.Panel().ButtonBar();
    const std::vector<ui::Label*> labels = scope.FindAll<ui::Label>();
    // The search runs from the back, so the last shown button that fits wins. The label is a
    // prefix: "Roll" also finds "Roll dice".
    const auto match = std::find_if(labels.rbegin(), labels.rend(), [&](ui::Label* candidate) {
        return candidate->IsShown() && candidate->Closest<ui::Button>() && PlainText(*candidate).starts_with(label);
    });
    if (match == labels.rend()) throw std::runtime_error(Cat("no \"", label, "\" among: ", Join(Ui().Texts(), " | ")));
    Ui().Click(*(*match)->Closest<ui::Button>());
    AwaitHuman();
}

std::vector<std::string> TestApp::Choices() {
    std::vector<std::string> texts;
    for (const ui::Button* button : Running().view.Panel().ButtonBar().FindAll<ui::Button>())
        texts.push_back(PlainText(*button));
    return texts;
}

} // namespace quendari
