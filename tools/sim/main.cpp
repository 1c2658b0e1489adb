/*
 * Turns the command line into a Scenario and hands it to one of three jobs: checking a trace from
 * standard input, printing the trace of one game, or playing a series of games for a report. The
 * options write into local variables of main, so the defaults set there hold for whatever is left
 * out. A replay that disagrees and an exception that reaches main both end with exit code 1.
 */
#include <iostream>
#include <limits>
#include <map>

#include <CLI/CLI.hpp>

#include "base/log.hpp"
#include "core/data/game_data_provider.hpp"
#include "report.hpp"
#include "trace.hpp"

namespace quendari::sim {
namespace {

constexpr int Unbounded = std::numeric_limits<int>::max();

/// An option that takes one of the table's names, and stores the value that goes with it.
template <class T>
void AddChoice(CLI::App& app, const std::string& name, T& value, std::map<std::string, T> choices,
               const std::string& help) {
    // The lambda copies the table because the next line moves it into the check. It holds only a
    // reference to the target, which must outlive parsing. The check runs first, so at() finds the
    // name.
    const auto store = [&value, choices](const std::string& choice) { value = choices.at(choice); };
    app.add_option_function<std::string>(name, store, help)->check(CLI::IsMember(std::move(choices)));
}

void AddOptions(CLI::App& app, Scenario& scenario) {
    std::map<std::string, std::string> boards;
    for (const BoardInfo& board : GameDataProvider::Boards) boards.emplace(board.id, board.id);
    // Holds pointers into Challenges::All, which must outlive the scenario.
    std::map<std::string, const Challenge*> challenges;
    for (const Challenge& challenge : Challenges::All) challenges.emplace(challenge.id, &challenge);

    app.add_option("--games", scenario.games, "How many games (100)")->check(CLI::Range(1, Unbounded));
    app.add_option("--seed", scenario.seed, "The first game's seed (1)");
    AddChoice(app, "--board", scenario.board, boards, "The board (myanmar)");
    AddChoice(app, "--rules", scenario.rules, {{"myanmar", RuleSet::Myanmar}, {"standard", RuleSet::Standard}},
              "The rule family (myanmar)");
    app.add_option("--players", scenario.players, "Seats at the table (4)")->check(CLI::Range(MinPlayers, MaxPlayers));
    AddChoice(app, "--level", scenario.level,
              {{"easy", BotLevel::Easy}, {"normal", BotLevel::Normal}, {"hard", BotLevel::Hard}},
              "The bots' strength; in a challenge, that of the player's seat (normal)");
    app.add_option("--rounds", scenario.rounds, "The round limit, 0 for none (60)")->check(CLI::Range(0, Unbounded));
    AddChoice(app, "--challenge", scenario.challenge, challenges, "Play a challenge, which sets the table itself");
}

} // namespace
} // namespace quendari::sim

int main(int argc, char** argv) try {
    using namespace quendari::sim;
    CLI::App app("Plays Quendari between bots, without a screen.", "quendari-sim");
    Scenario scenario;
    bool trace = false;
    bool replay = false;
    AddOptions(app, scenario);
    app.add_flag("--trace", trace, "Play one game, and print its state after every action as lines of JSON");
    app.add_flag("--replay", replay,
                 "Read a trace from the standard input, and check that its actions lead to its states")
        ->excludes("--trace");
    // On --help or bad options this returns from main with the parser's own exit code.
    CLI11_PARSE(app, argc, argv);

    // A replay takes its board from the trace, so the scenario is not used.
    if (replay) return ReplayTrace(std::cin) ? 0 : 1;
    if (trace)
        PrintTrace(scenario);
    else
        PrintReport(scenario);
    return 0;
} catch (const std::exception& error) {
    quendari::Log::Error(error.what());
    return 1;
}
