// Counts the instructions that an action costs, the bot's decision and the log entries included. The program runs
// itself under callgrind once for each measurement, so the figures do not depend on the machine's load.
//
// A late round is compared with an early one like with like, since the mix of actions changes over a game: early
// turns are full of cheap purchases, bids and builds. Each bot step runs in a measured function of its own kind (the
// phase it starts in and the kinds of action it takes, known in advance from an unmeasured play of the same seeded
// game, which the measured play must follow step by step), and callgrind gives each function's inclusive cost. The
// late rounds are then priced at the early rounds' mix of kinds, leaving out the kinds that the late rounds never see.
//
// That comparison has no target, as even like with like a late round differs from an early one in what it holds: a
// roll lands on owned cities and pays rent far more often. Whether an action grows dearer as the game grows longer is
// measured by the late rounds played again from the same state with the log and the statistics dropped, and that
// figure has the target.

#include <array>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <unistd.h>
#include <utility>
#include <vector>

#include "base/maths.hpp"
#include "base/text.hpp"
#include "core/bots/bot_game.hpp"
#include "core/data/game_data_provider.hpp"
#include "core/rules/enum_names.hpp"
#include "report.hpp"

namespace quendari {

/// The functions whose instructions callgrind collects, one for each kind of step. True while the game goes on.
template <int Kind>
[[gnu::noinline]] bool MeasuredStep(BotGame& game) {
    asm volatile("" ::"i"(Kind)); // Keeps the compiler from folding the copies into one.
    return game.Step();
}

namespace {

constexpr int MaxKinds = 24;

template <std::size_t... Kinds>
constexpr auto MeasuredStepsOf(std::index_sequence<Kinds...>) {
    return std::array<bool (*)(BotGame&), sizeof...(Kinds)>{&MeasuredStep<Kinds>...};
}
constexpr auto MeasuredSteps = MeasuredStepsOf(std::make_index_sequence<MaxKinds>());

/// Some rounds of a few games between four bots.
struct Workload {
    RuleSet rules;
    BotLevel level;
    int firstRound;
    int lastRound;
    int startingCashPercent;
    bool byKind = false;         ///< Sorts the steps into kinds; otherwise they are all of one.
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
    {RuleSet::Myanmar, BotLevel::Normal, 8, 12, DeepPockets, true},
    {RuleSet::Myanmar, BotLevel::Normal, 598, 602, DeepPockets, true},
    {RuleSet::Standard, BotLevel::Normal, 8, 12, DeepPockets, true},
    {RuleSet::Standard, BotLevel::Normal, 598, 602, DeepPockets, true},
    {RuleSet::Standard, BotLevel::Normal, 598, 602, DeepPockets, false, true},
};

void ForgetHistory(GameEngine& engine) {
    // Parked rather than freed, or the measured rounds would find the heap full of ready-made holes.
    static std::deque<std::pair<std::deque<LogEntry>, GameStats>> parked;
    parked.emplace_back(std::exchange(engine.log, {}), std::exchange(engine.stats, {}));
}

/// The kinds of step met so far, numbered in the order they were first met.
class Kinds {
public:
    int Of(const std::string& label) {
        for (int kind = 0; kind < static_cast<int>(_labels.size()); ++kind)
            if (_labels[kind] == label) return kind;
        if (_labels.size() == MaxKinds) throw std::runtime_error("too many kinds of step: " + label);
        _labels.push_back(label);
        _actions.push_back(0);
        return static_cast<int>(_labels.size()) - 1;
    }
    void Count(int kind, int actions) { _actions[kind] += actions; }

    void Print() const {
        for (std::size_t kind = 0; kind < _labels.size(); ++kind)
            std::printf("kind %zu %d %s\n", kind, _actions[kind], _labels[kind].c_str());
    }

private:
    std::vector<std::string> _labels;
    std::vector<int> _actions;
};

struct Step {
    int kind;
    int actions;
};

struct Rehearsal {
    std::vector<Step> steps;
    std::uint32_t hash;
};

std::unique_ptr<BotGame> StartGame(const Workload& workload, int seed) {
    HouseRules rules = HouseRules::Create(workload.rules);
    rules.roundLimit = 0;
    rules.startingCashPercent = workload.startingCashPercent;
    auto game = std::make_unique<BotGame>(GameDataProvider::Board(), GameDataProvider::Cards(), rules,
                                          std::vector(Seats, workload.level), seed);
    while (game->Engine().state.round < workload.firstRound && game->Step()) {
    }
    return game;
}

/// Plays the measured rounds once, unmeasured, to learn the kind of each step: its phase and its kinds of action.
Rehearsal Rehearse(const Workload& workload, int seed, Kinds& kinds) {
    const auto game = StartGame(workload, seed);
    GameEngine& engine = game->Engine();
    std::string label;
    const Subscription subscription = engine.OnAction.Connect([&](const GameAction& action) {
        const std::string name = " " + NameOf(action.kind);
        if (!Contains(label + " ", name + " ")) label += name;
    });
    Rehearsal rehearsal;
    while (engine.state.round <= workload.lastRound) {
        label = NameOf(engine.state.phase) + ":";
        const int before = engine.ActionCount();
        if (!game->Step()) break;
        rehearsal.steps.push_back({kinds.Of(label), engine.ActionCount() - before});
    }
    rehearsal.hash = engine.StateHash();
    return rehearsal;
}

/// Returns the number of actions that were measured, and prints the kinds of step with their counts of actions.
int Play(const Workload& workload) {
    Kinds kinds;
    int actions = 0;
    for (int seed = 1; seed <= Games; ++seed) {
        const std::optional<Rehearsal> rehearsal =
            workload.byKind ? std::optional(Rehearse(workload, seed, kinds)) : std::nullopt;
        const auto game = StartGame(workload, seed);
        GameEngine& engine = game->Engine();
        if (workload.forgetsHistory) ForgetHistory(engine);
        const int before = engine.ActionCount();
        if (rehearsal) {
            for (const Step& step : rehearsal->steps) {
                const int start = engine.ActionCount();
                MeasuredSteps[step.kind](*game);
                if (engine.ActionCount() - start != step.actions) throw std::runtime_error("the replay went astray");
                kinds.Count(step.kind, step.actions);
            }
            if (engine.StateHash() != rehearsal->hash) throw std::runtime_error("the replay ended elsewhere");
        } else {
            const int kind = kinds.Of("every step");
            while (engine.state.round <= workload.lastRound && MeasuredSteps[kind](*game)) {
            }
            kinds.Count(kind, engine.ActionCount() - before);
        }
        actions += engine.ActionCount() - before;
    }
    kinds.Print();
    return actions;
}

struct KindCost {
    double instructions = 0;
    double actions = 0;

    double PerAction() const { return instructions / actions; }
};

struct Measurement {
    double instructions = 0;
    double actions = 0;
    std::map<std::string, KindCost> kinds;

    double PerAction() const { return instructions / actions; }
};

FILE* Run(const std::string& command) {
    FILE* output = popen(command.c_str(), "r");
    if (!output) throw std::runtime_error("failed: " + command);
    return output;
}

void Finish(FILE* output, const std::string& command) {
    if (pclose(output) != 0) throw std::runtime_error("failed: " + command);
}

/// The inclusive cost of each kind's measured function, by kind.
std::map<int, double> CostsByKind(const std::string& profile) {
    const std::string command = Cat("callgrind_annotate --inclusive=yes --threshold=100 '", profile, "'");
    FILE* output = Run(command);
    std::map<int, double> costs;
    for (char line[4096]; std::fgets(line, sizeof line, output);) {
        const std::string_view text = line;
        const auto at = text.find("MeasuredStep<");
        if (at == std::string_view::npos) continue;
        std::string digits;
        for (const char c : text.substr(0, text.find('('))) // The cost, with its thousands separators.
            if (c >= '0' && c <= '9') digits += c;
        costs[ParseInt(text.substr(at + 13, text.find('>', at) - at - 13)).value()] += std::stod(digits);
    }
    Finish(output, command);
    return costs;
}

Measurement Measure(const char* self, WorkloadName name) {
    const std::string profile = Cat(P_tmpdir, "/rules_bench.", getpid(), ".", static_cast<int>(name), ".callgrind");
    const std::string command =
        Cat("valgrind --tool=callgrind '--callgrind-out-file=", profile, "' '--toggle-collect=*MeasuredStep*' '", self,
            "' ", static_cast<int>(name), " 2>&1");
    FILE* output = Run(command);
    Measurement measurement;
    std::map<int, std::pair<std::string, double>> kinds;
    for (char line[512]; std::fgets(line, sizeof line, output);) {
        int kind = 0;
        double actions = 0;
        char label[256];
        std::sscanf(line, "==%*d== Collected : %lf", &measurement.instructions);
        std::sscanf(line, "actions %lf", &measurement.actions);
        if (std::sscanf(line, "kind %d %lf %255[^\n]", &kind, &actions, label) == 3) kinds[kind] = {label, actions};
    }
    Finish(output, command);
    const std::map<int, double> costs = CostsByKind(profile);
    std::remove(profile.c_str());

    double counted = 0;
    for (const auto& [kind, labelled] : kinds) {
        const double cost = costs.contains(kind) ? costs.at(kind) : 0;
        measurement.kinds[labelled.first] = {cost, labelled.second};
        counted += cost;
    }
    if (measurement.instructions == 0 || measurement.actions == 0 || counted != measurement.instructions)
        throw std::runtime_error("failed: " + command);
    return measurement;
}

/// The late rounds' cost against the early rounds', at the early rounds' mix of the kinds that both have.
double LikeForLike(const Measurement& early, const Measurement& late) {
    double earlyCost = 0;
    double lateCost = 0;
    for (const auto& [label, cost] : early.kinds) {
        const auto same = late.kinds.find(label);
        if (same == late.kinds.end() || same->second.actions == 0 || cost.actions == 0) continue;
        earlyCost += cost.instructions;
        lateCost += cost.actions * same->second.PerAction();
    }
    if (earlyCost == 0) throw std::runtime_error("the rounds have no kind of step in common");
    return lateCost / earlyCost;
}

/// Each kind's cost in both, so that a reader sees where it grows.
void PrintKinds(const Measurement& early, const Measurement& late) {
    std::map<std::string, std::pair<KindCost, KindCost>> both;
    for (const auto& [label, cost] : early.kinds) both[label].first = cost;
    for (const auto& [label, cost] : late.kinds) both[label].second = cost;
    const auto column = [](const KindCost& cost) {
        return cost.actions > 0 ? Cat(Fixed(cost.PerAction(), 0), " (", static_cast<int>(cost.actions), ")") : "-";
    };
    std::printf("    %-44s %16s %16s %8s\n", "by kind: instructions an action (actions)", "round 10", "round 600",
                "times");
    double shared = 0;
    for (const auto& [label, costs] : both) {
        const auto& [first, second] = costs;
        const bool comparable = first.actions > 0 && second.actions > 0;
        if (comparable) shared += first.actions;
        std::printf("    %-44s %16s %16s %8s\n", label.c_str(), column(first).c_str(), column(second).c_str(),
                    comparable ? Fixed(second.PerAction() / first.PerAction(), 3).c_str() : "-");
    }
    std::printf("    %-44s %15.1f%%\n", "round 10's actions of kinds that both have", 100 * shared / early.actions);
}

void ReportAll(const char* self) {
    std::map<WorkloadName, Measurement> done;
    const auto measure = [&](WorkloadName name) -> const Measurement& {
        if (!done.contains(name)) done[name] = Measure(self, name);
        return done[name];
    };
    bench::Report("An action, Myanmar rules", measure(Myanmar).PerAction(), 20'000, "instructions");
    bench::Report("An action, international rules", measure(Standard).PerAction(), 20'000, "instructions");
    for (const auto& [early, late, rules] :
         {std::tuple(MyanmarEarly, MyanmarLate, "Myanmar"), std::tuple(StandardEarly, StandardLate, "international")}) {
        const Measurement& first = measure(early);
        const Measurement& second = measure(late);
        bench::Inform(Cat("Round 600 against round 10, like for like, ", rules, " rules").c_str(),
                      LikeForLike(first, second), "times", "(a late roll pays more rent)");
        PrintKinds(first, second);
        bench::Inform(Cat("Round 600 against round 10, plain average, ", rules, " rules").c_str(),
                      second.PerAction() / first.PerAction(), "times", "(the mix of actions differs)");
    }
    bench::Report("Round 600 against the same moves without their history",
                  measure(StandardLate).PerAction() / measure(StandardLateAfresh).PerAction(), 1.2, "times");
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
