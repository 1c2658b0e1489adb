// Counts the instructions that an action costs, the bot's decision and the log entries included. The program runs
// itself under callgrind once for each measurement, so the figures do not depend on the machine's load.

#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>

#include "base/maths.hpp"
#include "base/text.hpp"
#include "core/bots/bot_game.hpp"
#include "core/data/game_data_provider.hpp"
#include "report.hpp"

namespace quendari {

/// The only function whose instructions callgrind collects.
[[gnu::noinline]] void MeasuredPlay(BotGame& game, int lastRound) {
    while (game.Engine().state.round <= lastRound && game.Step()) {
    }
}

namespace {

/// Some rounds of a few games between four bots.
struct Workload {
    RuleSet rules;
    BotLevel level;
    int firstRound;
    int lastRound;
    int startingCashPercent;
    bool forgetsHistory = false; ///< Drops the log and the statistics before the measured rounds.
};

constexpr int Games = 24;
constexpr int Seats = 4;
/// Enough for every seat to last 600 rounds.
constexpr int DeepPockets = 50'000;

enum WorkloadName { Myanmar, Standard, MyanmarEarly, MyanmarLate, StandardEarly, StandardLate, StandardLateAfresh };
constexpr Workload Workloads[] = {
    {RuleSet::Myanmar, BotLevel::Hard, 1, 60, 0},
    {RuleSet::Standard, BotLevel::Hard, 1, 60, 0},
    {RuleSet::Myanmar, BotLevel::Normal, 8, 12, DeepPockets},
    {RuleSet::Myanmar, BotLevel::Normal, 598, 602, DeepPockets},
    {RuleSet::Standard, BotLevel::Normal, 8, 12, DeepPockets},
    {RuleSet::Standard, BotLevel::Normal, 598, 602, DeepPockets},
    {RuleSet::Standard, BotLevel::Normal, 598, 602, DeepPockets, true},
};

void ForgetHistory(GameEngine& engine) {
    // Parked rather than freed, or the measured rounds would find the heap full of ready-made holes.
    static std::deque<std::pair<std::deque<LogEntry>, GameStats>> parked;
    parked.emplace_back(std::exchange(engine.log, {}), std::exchange(engine.stats, {}));
}

/// Returns the number of actions that were measured.
int Play(const Workload& workload) {
    HouseRules rules = HouseRules::Create(workload.rules);
    rules.roundLimit = 0;
    rules.startingCashPercent = workload.startingCashPercent;
    int actions = 0;
    for (int seed = 1; seed <= Games; ++seed) {
        BotGame game(GameDataProvider::Board(), GameDataProvider::Cards(), rules, std::vector(Seats, workload.level),
                     seed);
        while (game.Engine().state.round < workload.firstRound && game.Step()) {
        }
        if (workload.forgetsHistory) ForgetHistory(game.Engine());
        const int before = game.Engine().ActionCount();
        MeasuredPlay(game, workload.lastRound);
        actions += game.Engine().ActionCount() - before;
    }
    return actions;
}

double InstructionsPerAction(const char* self, WorkloadName name) {
    const std::string command = Cat("valgrind --tool=callgrind --callgrind-out-file=/dev/null "
                                    "'--toggle-collect=*MeasuredPlay*' '",
                                    self, "' ", static_cast<int>(name), " 2>&1");
    FILE* output = popen(command.c_str(), "r");
    double instructions = 0;
    double actions = 0;
    for (char line[256]; output && std::fgets(line, sizeof line, output);) {
        std::sscanf(line, "==%*d== Collected : %lf", &instructions);
        std::sscanf(line, "actions %lf", &actions);
    }
    if (!output || pclose(output) != 0 || instructions == 0 || actions == 0)
        throw std::runtime_error("failed: " + command);
    return instructions / actions;
}

void ReportAll(const char* self) {
    const auto cost = [&](WorkloadName name) { return InstructionsPerAction(self, name); };
    bench::Report("An action, Myanmar rules", cost(Myanmar), 20'000, "instructions");
    bench::Report("An action, international rules", cost(Standard), 20'000, "instructions");
    bench::Report("Round 600 against round 10, Myanmar rules", cost(MyanmarLate) / cost(MyanmarEarly), 1.2, "times");
    bench::Report("Round 600 against round 10, international rules", cost(StandardLate) / cost(StandardEarly), 1.2,
                  "times");
    // An early turn also has purchases and bids, cheap actions that lower its average. This compares like with like.
    bench::Report("Round 600 against the same moves without their history",
                  cost(StandardLate) / cost(StandardLateAfresh), 1.2, "times");
}

} // namespace
} // namespace quendari

int main(int argc, char** argv) {
    using namespace quendari;
    const int workload = argc > 1 ? ParseInt(argv[1]).value_or(-1) : -1;
    if (HasIndex(Workloads, workload))
        std::printf("actions %d\n", Play(Workloads[workload]));
    else
        ReportAll(argv[0]);
}
