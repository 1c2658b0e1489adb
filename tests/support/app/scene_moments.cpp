/*
 * Sets up the moments of a game that bring on a cinematic, and waits for each to appear. A moment
 * pairs a caption with a function that puts the engine in the right position; `BringOn` plays it
 * through the running game and then looks for the caption among the labels. The functions count on
 * the two-player game that `SitDownForScenes` starts.
 */
#include "support/app/scene_moments.hpp"

#include "base/text.hpp"
#include "support/core/fixture_board.hpp"

namespace quendari {
namespace {

void LandOnFirst(GameEngine& engine, SquareType type) {
    fixture::LandOn(engine, engine.state.board.FirstOfType(type)->i);
}

void GoToJail(GameEngine& engine) {
    LandOnFirst(engine, SquareType::GoToJail);
}

void BuyFreedom(GameEngine& engine) {
    GoToJail(engine);
    // The first call passes the turn to the other player and the second brings it back to the one
    // in jail, who can then pay.
    engine.EndTurn();
    engine.EndTurn();
    engine.PayJailFine();
}

void WinThePot(GameEngine& engine) {
    // The pot must be filled before the landing that collects it.
    engine.state.freeParkingPot = 1'234'567;
    LandOnFirst(engine, SquareType::FreeParking);
}

void GoBroke(GameEngine& engine) {
    fixture::Give(engine, 0, {1, 3, 5, 6, 8, 9, 11, 12, 13, 14, 15});
    fixture::Give(engine, 1, {37, 39}, 5);
    engine.state.RecountSupply();
    // Cash is cut before the landing, so the debt to player 1 meets an almost empty purse.
    engine.state.players[0].cash = 4'321;
    fixture::LandOn(engine, 39);
    engine.DeclareBankruptcy();
}

void SeeTheNewYearIn(GameEngine& engine) {
    engine.state.round = 11;
    engine.EndTurn();
    engine.EndTurn();
}

} // namespace

const std::vector<SceneMoment>& SceneMoments() {
    static const std::vector<SceneMoment> moments = {
        {"jail", "Landed on Go To Jail", 2.5f, GoToJail}, {"release", "fine — released", 2.4f, BuyFreedom},
        {"jackpot", "Collects every tax", 3, WinThePot},  {"bankruptcy", "Everything goes to", 2.6f, GoBroke},
        {"win", "Last one standing", 3.4f, GoBroke},      {"festival", "Month of Tagu", 2.8f, SeeTheNewYearIn},
    };
    return moments;
}

void SitDownForScenes(TestApp& app, std::string board) {
    app.Game().display.SetCinematics(true, false);
    app.Game().display.SetSpeed(GameSpeed::Normal);
    app.StartGame({.humans = 2, .rules = RuleSet::Myanmar, .board = std::move(board)});
}

void BringOn(TestApp& app, const SceneMoment& moment) {
    constexpr double Patience = 120;
    Cinematics& cinematics = app.Running().cinematics;
    app.Running().bar.Act(moment.play);
    const auto begun = [&] {
        const std::vector<ui::Label*> labels = cinematics.Layer().FindAll<ui::Label>();
        return std::any_of(labels.begin(), labels.end(), [&](const ui::Label* label) {
            // Captions are written with plain spaces, so no-break spaces in a label are replaced
            // before the search.
            return ReplaceAll(label->GetText(), "\u00A0", " ").find(moment.caption) != std::string::npos;
        });
    };
    if (!app.Ui().WaitUntil(begun, Patience)) throw std::runtime_error(Cat("no scene for: ", moment.name));
}

} // namespace quendari
