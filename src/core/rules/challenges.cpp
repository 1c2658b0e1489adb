/*
 * Holds the fixed challenges, words their goals and scores a seat against them. BuildRules turns a
 * challenge into house rules before the game. Afterwards Measure reads one number from the
 * engine's state or statistics, and StarsFor counts the thresholds that number reaches. Goal and
 * Brief share one phrase builder that picks a template by metric and fills in the threshold. The
 * template table is indexed by the enum's value, so a new metric needs a row at the same position
 * as well as a case in Measure.
 */
#include "core/rules/challenges.hpp"

#include <algorithm>

#include "base/maths.hpp"
#include "core/data/loc.hpp"
#include "core/rules/game_engine.hpp"

namespace quendari {
namespace {

using Metric = ChallengeMetric;

/// How a goal is put. Slot 0 is the threshold as a number, slot 1 as a sum of money, slot 2 an English plural's "s".
struct Wording {
    // Goal and brief are chosen through a pointer to member, so both must keep the same type.
    LocText goal;
    LocText brief;
};

// Used for a must-win net worth goal whose threshold is 0, where a sum would say nothing. In
// "hard_bots" star 1 reads "Win the game", while star 2 asks for a net worth of 3,900,000.
constexpr Wording JustWin{{"ပွဲကို အနိုင်ရပါ", "Win the game"}, {"အနိုင်ရပါ", "Win"}};
constexpr Wording WinRich{{"အနိုင်ရပြီး ပိုင်ဆိုင်မှု တန်ဖိုး {1} ရှိပါစေ", "Win with a net worth of {1}"},
                          {"တန်ဖိုး {0} + အနိုင်", "Net worth {0} + win"}};

/// In the order of `ChallengeMetric`.
constexpr Wording Wordings[] = {
    {{"ပွဲအဆုံးတွင် ပိုင်ဆိုင်မှု တန်ဖိုး {1} ရှိပါစေ", "Finish with a net worth of {1}"}, {"တန်ဖိုး {0}", "Net worth {0}"}},
    {{"ပွဲအဆုံးတွင် ကွက် {0} ကွက် ပိုင်ပါ", "Own {0} properties at the end"}, {"ကွက် {0} ကွက်", "{0} properties"}},
    {{"အိမ် {0} လုံး ဆောက်ပါ", "Build {0} houses"}, {"အိမ် {0} လုံး", "{0} houses"}},
    {{"လခ စုစုပေါင်း {1} ကောက်ပါ", "Collect {1} in rent"}, {"လခ {0}", "Rent {0}"}},
    {{"သယ်ယူပို့ဆောင်ရေး ကွက် {0} ကွက် ပိုင်ပါ", "Own {0} transport squares"}, {"ပို့ဆောင်ရေး {0} ကွက်", "{0} transports"}},
    {{"အရောင် အုပ်စု {0} စု အပြည့် ပိုင်ပါ", "Own {0} full colour group{2}"}, {"အုပ်စု {0} စု", "{0} full groups"}},
    {{"ဟိုတယ် {0} လုံး ပိုင်ပါ", "Own {0} hotel{2}"}, {"ဟိုတယ် {0} လုံး", "{0} hotels"}},
};

// Returns an empty string for a metric without a row in the table.
std::string Phrase(const Challenge& challenge, int star, LocText Wording::*length) {
    const int metric = static_cast<int>(challenge.metric);
    if (!HasIndex(Wordings, metric)) return {};
    // A star outside 1 to 3 is pulled to the nearest end, so 0 reads the first threshold and 9 the
    // third.
    const std::int64_t threshold = challenge.stars[Clamp(star, 1, Count(challenge.stars)) - 1];
    const bool aboutWinning = challenge.mustWin && challenge.metric == Metric::NetWorth;
    const LocText text = (!aboutWinning ? Wordings[metric] : threshold > 0 ? WinRich : JustWin).*length;

    const std::string number = Loc::Number(threshold);
    // A challenge with its own currency is worded with it, so its text does not depend on the
    // board selected at the moment: "heritage" speaks of coins.
    const std::string money = challenge.currencyMm.empty()
                                  ? Loc::Money(threshold)
                                  : number + " " + Loc::T(challenge.currencyMm, challenge.currencyEn);
    // The plural slot is empty only for exactly 1: "Own 1 full colour group", but "Own 2 full
    // colour groups".
    return Loc::Format(text.mm, text.en, number, money, threshold == 1 ? "" : "s");
}

std::int64_t FullGroups(const GameState& state, int player) {
    return std::count_if(state.board.groups.begin(), state.board.groups.end(),
                         [&](const GroupDef& group) { return state.OwnsWholeGroup(player, group.id); });
}

} // namespace

// clang-format off
constinit const std::array<Challenge, 10> Challenges::All{{
    // id, titles
    //   board       rules              rounds deal bots level       cash %  metric and its thresholds
    {"first_steps", "ပထမ ခြေလှမ်း", "First steps",
        "myanmar",  RuleSet::Myanmar,  15, 3, 2, BotLevel::Easy,   0,  Metric::NetWorth, {2'200'000, 2'500'000, 2'850'000}},
    {"collector", "မြို့ စုဆောင်းသူ", "City collector",
        "myanmar",  RuleSet::Myanmar,  20, 0, 2, BotLevel::Normal, 0,  Metric::Properties, {6, 8, 10}},
    {"builder", "အိမ်ဆောက်သူ", "Home builder",
        "myanmar",  RuleSet::Myanmar,  25, 0, 2, BotLevel::Normal, 0,  Metric::HousesBuilt, {2, 4, 6}},
    {"landlord", "လခစား", "Landlord",
        "myanmar",  RuleSet::Myanmar,  25, 0, 3, BotLevel::Normal, 0,  Metric::RentCollected, {120'000, 240'000, 400'000}},
    {"transport", "ခရီးသွား ဘုရင်", "Transport king",
        "myanmar",  RuleSet::Standard, 30, 0, 2, BotLevel::Normal, 0,  Metric::Transports, {2, 3, 4}},
    {"full_set", "အုပ်စု ပြည့်", "Full set",
        "myanmar",  RuleSet::Standard, 30, 0, 2, BotLevel::Normal, 0,  Metric::FullGroups, {1, 2, 4}},
    {"heritage", "ရှေးမြို့တော် ခရီးစဉ်", "Heritage trail",
        "heritage", RuleSet::Myanmar,  30, 0, 3, BotLevel::Normal, 0,  Metric::NetWorth, {2'800, 3'150, 3'500},
        /*mustWin=*/false, "အသပြာ", "coins"},
    {"austerity", "ချွေတာရေး ခေတ်", "Lean times",
        "myanmar",  RuleSet::Myanmar,  30, 0, 2, BotLevel::Normal, 50, Metric::NetWorth, {1'900'000, 2'300'000, 2'600'000}},
    {"hotelier", "ဟိုတယ် သူဌေး", "Hotelier",
        "myanmar",  RuleSet::Standard, 40, 0, 2, BotLevel::Normal, 0,  Metric::Hotels, {1, 3, 5}},
    {"hard_bots", "ခက်ခဲသော ပြိုင်ဘက်", "Tough crowd",
        "myanmar",  RuleSet::Myanmar,  40, 0, 3, BotLevel::Hard,   0,  Metric::NetWorth, {0, 3'900'000, 4'500'000},
        /*mustWin=*/true},
}};
// clang-format on

std::string Challenge::Title() const {
    return Loc::T(titleMm, titleEn);
}

// Starts from the rule set's own values and then overwrites them, so the order matters. Deal and
// cash percentage are written even when they are 0. The board, the number of bots and their level
// are not part of the result; whoever starts the game has to read them from the challenge.
HouseRules Challenge::BuildRules(const SettingsDef& settings) const {
    HouseRules houseRules = HouseRules::Create(rules, settings);
    houseRules.roundLimit = rounds;
    houseRules.dealProperties = deal;
    houseRules.startingCashPercent = startCashPercent;
    houseRules.challengeId = id;
    return houseRules;
}

// Houses built and rent received come from the running statistics; the other metrics are read from
// the state as it stands, so they can fall again during play.
std::int64_t Challenge::Measure(const GameEngine& engine, int player) const {
    const GameState& state = engine.state;
    const GameStats& stats = engine.stats;
    if (!state.HasPlayer(player)) return 0;
    switch (metric) {
    // A bankrupt seat is worth 0 whatever NetWorth would give.
    case Metric::NetWorth: return state.players[player].bankrupt ? 0 : state.NetWorth(player);
    case Metric::Properties: return Count(state.OwnedBy(player));
    // The index check gives 0 when the statistics hold no entry for this seat.
    case Metric::HousesBuilt: return HasIndex(stats.built, player) ? stats.built[player] : 0;
    case Metric::RentCollected: return HasIndex(stats.rentReceived, player) ? stats.rentReceived[player] : 0;
    case Metric::Transports: return state.CountOwnedOfType(player, SquareType::Transport);
    case Metric::FullGroups: return FullGroups(state, player);
    case Metric::Hotels: return rules::CountBuildings(state, player).hotels;
    }
    // Reached only by a metric value outside the enum's named ones.
    return 0;
}

int Challenge::StarsFor(const GameEngine& engine, int player) const {
    const GameState& state = engine.state;
    // Bankruptcy has to be ruled out here and not left to Measure: its 0 would meet a threshold of
    // 0, such as the first star of "hard_bots". A must-win challenge gives a loser nothing,
    // however rich.
    if (!state.HasPlayer(player) || state.players[player].bankrupt || (mustWin && state.winner != player)) return 0;
    const std::int64_t value = Measure(engine, player);
    // Since thresholds ascend, the number reached is the number of stars. With 2, 4 and 6 houses
    // needed, 5 houses earn 2 stars.
    return static_cast<int>(
        std::count_if(stars.begin(), stars.end(), [&](std::int64_t needed) { return value >= needed; }));
}

std::string Challenge::Goal(int star) const {
    return Phrase(*this, star, &Wording::goal);
}

std::string Challenge::Brief(int star) const {
    return Phrase(*this, star, &Wording::brief);
}

// Only the two metrics that are sums of money get a currency; the others are plain counts.
std::string Challenge::Format(std::int64_t value) const {
    return metric == Metric::NetWorth || metric == Metric::RentCollected ? Loc::MoneyShort(value) : Loc::Number(value);
}

// The pointer leads into the constant table, so it stays valid for the whole run and must not be
// freed.
const Challenge* Challenges::Find(std::string_view id) {
    const int index = IndexOf(id);
    return index < 0 ? nullptr : &All[index];
}

int Challenges::IndexOf(std::string_view id) {
    for (int i = 0; i < Count(All); ++i) {
        if (All[i].id == id) return i;
    }
    return -1;
}

} // namespace quendari
