/*
 * Prepares the next game: the constructor fills seats, rules, round limits and options from the
 * preferences, the menu edits them in memory, and `SaveMenuSettings` writes them back. In the
 * self-check the saved values are passed over in favour of the environment and `GameSettings`.
 * `NextGame` turns the result, or a challenge, into a `GameSetup`. The board is shared state in
 * `GameDataProvider`, so it has to be selected before its settings or its id are read.
 */
#include "core/player/menu_settings.hpp"

#include "base/preferences.hpp"
#include "base/text.hpp"
#include "core/data/board_words.hpp"
#include "core/data/game_data_provider.hpp"
#include "core/data/loc.hpp"
#include "core/rules/challenges.hpp"

#include <algorithm>

namespace quendari {
namespace {

constexpr std::string_view LangPref = "quendari.lang";
constexpr std::string_view SeatsPref = "quendari.seats";
constexpr std::string_view BotLevelPref = "quendari.botlevel";
constexpr std::string_view RulesPref = "quendari.rules";
constexpr std::string_view RoundsPrefPrefix = "quendari.rounds.";
constexpr std::string_view RuleFlagsPrefPrefix = "quendari.ruleflags.";
constexpr std::string_view RuleFlagsVersionPref = "quendari.ruleflags.version";
constexpr std::string_view QuickPref = "quendari.quick";
constexpr std::string_view BoardPref = "quendari.board";

// `LoadOptions` passes masks stored under a lower version through `UpgradeRuleFlags`. Raise this
// number whenever stored masks need another upgrade.
constexpr int RuleFlagsVersion = 2;
constexpr int MaxRounds = 200;
// `SaveMenuSettings` stores the number of the enum value and `ChosenRules` reads it back as an
// index into this array, so the order here must match the enum's numbers.
constexpr RuleSet Families[] = {RuleSet::Myanmar, RuleSet::Standard};
/// Indexed by SeatKind.
constexpr std::string_view SeatLetters = "HB-";

// These names are part of the preference keys; changing one would cut players off from the limits
// and flags they have stored.
std::string_view FamilyName(RuleSet set) {
    return set == RuleSet::Standard ? "Standard" : "Myanmar";
}

} // namespace

// This sets only the field in `settings`, and does not call `Loc::SetLanguage`. A stored number
// outside 0 to 1 is clamped.
void LoadSavedLanguage(GameSettings& settings, const Preferences& preferences, const Environment& environment) {
    if (Smoke(environment)) return;
    settings.language =
        static_cast<Lang>(Clamp(preferences.GetInt(LangPref, static_cast<int>(settings.language)), 0, 1));
}

MenuSettings::MenuSettings(GameSettings& settings, DisplayOptions& display, Preferences& preferences,
                           const Environment& environment)
    : menu3D(display.WantsBoard3D()), identities(Smoke(environment) ? nullptr : &preferences), _settings(settings),
      _display(display), _preferences(preferences), _environment(environment) {
    LoadSeats();
    // It reads the preferences, which are bound only after it.
    menuRules = ChosenRules(); // NOLINT(cppcoreguidelines-prefer-member-initializer)
    SetRounds(RuleSet::Myanmar, SavedRoundsDefault60(RuleSet::Myanmar, settings.roundLimit));
    SetRounds(RuleSet::Standard, SavedRoundsDefault60(RuleSet::Standard, HouseRules::DefaultStandardRounds));
    LoadOptions();
}

// The saved seats are one letter for each seat, where H is a human, B a bot and anything else an
// empty seat. The self-check leaves `letters` empty, so it ends up with the layout from
// `_settings`.
void MenuSettings::LoadSeats() {
    std::string letters;
    if (!Smoke(_environment)) {
        letters = _preferences.GetString(SeatsPref);
        const int level = _preferences.GetInt(BotLevelPref, static_cast<int>(_settings.botLevel));
        _settings.botLevel = static_cast<BotLevel>(Clamp(level, 1, 3));
    }
    if (Count(letters) == Seats) {
        for (int seat = 0; seat < Seats; ++seat)
            seats[seat] = letters[seat] == 'H' ? SeatKind::Human : letters[seat] == 'B' ? SeatKind::Bot : SeatKind::Off;
        // `ActiveSeats` counts `seats` itself, so they are filled in first. Too few players makes
        // the saved list useless, and the layout below overwrites it.
        if (ActiveSeats() >= MinPlayers) return;
    }
    seats = LayOutSeats(_settings.humanPlayers, Clamp(_settings.totalPlayers, MinPlayers, Seats));
}

RuleSet MenuSettings::ChosenRules() const {
    const std::string forced = _environment.Get("QUENDARI_RULES");
    if (forced == "standard") return RuleSet::Standard;
    if (forced == "myanmar") return RuleSet::Myanmar;
    // -1 stands for no saved choice. It fails `HasIndex`, as a stored 7 would, and the rules from
    // `_settings` apply.
    const int saved = Smoke(_environment) ? -1 : _preferences.GetInt(RulesPref, -1);
    return HasIndex(Families, saved) ? Families[saved] : _settings.rules;
}

/// A limit stored before 60 rounds became the default is replaced, once.
int MenuSettings::SavedRoundsDefault60(RuleSet set, int fallback) {
    if (Smoke(_environment)) return fallback;
    const std::string key = Cat(RoundsPrefPrefix, FamilyName(set));
    // For the Myanmar family the key is "quendari.rounds.Myanmar" and the marker
    // "quendari.rounds.myanmarDefault60".
    const std::string marker = Cat(ToLowerAscii(key), "Default60");
    if (_preferences.GetInt(marker) == 0) {
        // The batch spans both writes. A marker stored without the new limit would keep the old
        // limit for good.
        const Preferences::Batch batch(_preferences);
        _preferences.SetInt(marker, 1);
        _preferences.SetInt(key, fallback);
    }
    // A stored 500 comes back as 200, and 0 is allowed through.
    return Clamp(_preferences.GetInt(key, fallback), 0, MaxRounds);
}

void MenuSettings::LoadOptions() {
    if (Smoke(_environment)) {
        menuBoard = GameDataProvider::Find(_environment.Get("QUENDARI_BOARD")).id;
        quickGame = _environment.IsOn("QUENDARI_QUICK");
        return;
    }
    // With no stored version the masks count as version 1 and are upgraded. The upgraded masks
    // stay in memory until `SaveOptions`, so a start without a save upgrades the same stored mask
    // again, not an upgraded one.
    const bool outdated = _preferences.GetInt(RuleFlagsVersionPref, 1) < RuleFlagsVersion;
    for (const RuleSet set : Families) {
        const int mask = _preferences.GetInt(Cat(RuleFlagsPrefPrefix, FamilyName(set)), DefaultRuleFlags);
        SetRuleFlags(set, outdated ? UpgradeRuleFlags(set, mask) : mask);
    }
    quickGame = _preferences.GetSwitch(QuickPref, false);
    menuBoard = GameDataProvider::Find(_preferences.GetString(BoardPref)).id;
}

void MenuSettings::SaveMenuSettings() {
    // The self-check mode keeps the chosen view for this run only.
    if (Smoke(_environment)) return _display.RememberBoard3D(menu3D);
    std::string letters;
    // `LoadSeats` reads these letters back. Two humans, a bot and an empty seat give "HHB-".
    for (const SeatKind kind : seats) letters += SeatLetters[static_cast<int>(kind)];

    // The batch lives to the end of the method, so it also spans the writes made by `_display` and
    // `SaveOptions`.
    const Preferences::Batch batch(_preferences);
    _preferences.SetInt(RulesPref, static_cast<int>(menuRules));
    for (const RuleSet set : Families) _preferences.SetInt(Cat(RoundsPrefPrefix, FamilyName(set)), Rounds(set));
    _preferences.SetString(SeatsPref, letters);
    _preferences.SetInt(BotLevelPref, static_cast<int>(_settings.botLevel));
    _preferences.SetInt(LangPref, static_cast<int>(_settings.language));
    _display.RememberBoard3D(menu3D);
    // Setting the current values again stores them, including effects or cinematics that were
    // changed earlier with `remember` off. As the value stays the same, `effectsChanged` is not
    // emitted.
    _display.SetSpeed(_display.Speed());
    _display.SetEffects(_display.Effects(), true);
    _display.SetCinematics(_display.Cinematics(), true);
    SaveOptions();
}

void MenuSettings::SaveOptions() {
    for (const RuleSet set : Families) _preferences.SetInt(Cat(RuleFlagsPrefPrefix, FamilyName(set)), RuleFlags(set));
    // The masks in memory are already upgraded, so the version has to be stored with them;
    // otherwise the next start would upgrade them a second time.
    _preferences.SetInt(RuleFlagsVersionPref, RuleFlagsVersion);
    _preferences.SetSwitch(QuickPref, quickGame);
    _preferences.SetString(BoardPref, menuBoard);
}

void MenuSettings::SetLanguage(Lang language) {
    _settings.language = language;
    Loc::SetLanguage(language);
}

// A negative mask counts as not customised, and so does one that spells out the family's default
// flags.
bool MenuSettings::RulesCustomised(RuleSet set) const {
    return RuleFlags(set) >= 0 && RuleFlags(set) != DefaultMask(set);
}

int MenuSettings::HumanSeats() const {
    return static_cast<int>(std::count(seats.begin(), seats.end(), SeatKind::Human));
}

int MenuSettings::ActiveSeats() const {
    return Seats - static_cast<int>(std::count(seats.begin(), seats.end(), SeatKind::Off));
}

// The layout is a parameter because a challenge is seated by its own layout, not by `seats`.
std::string MenuSettings::SeatName(const SeatLayout& layout, int seat) const {
    const std::string& custom = identities.CustomName(seat);
    return custom.empty() ? DefaultSeatName(layout, seat) : custom;
}

// One human and three bots give "1 player • 3 bots"; four bots alone give "4 bots (watch)".
std::string MenuSettings::SeatSummary() const {
    const int humans = HumanSeats();
    const int bots = ActiveSeats() - humans;
    if (humans == 0) return Loc::T(Cat("bot ", Loc::Number(bots), " ကောင် (ကြည့်ရှုမှု)"), Cat(bots, " bots (watch)"));
    const std::string people = Loc::T("လူ " + Loc::Number(humans), Cat(humans, humans == 1 ? " player" : " players"));
    return bots == 0 ? people : people + Loc::T(" • bot " + Loc::Number(bots), Cat(" • ", bots, " bots"));
}

std::string MenuSettings::MenuSummary() const {
    const std::string custom = RulesCustomised(menuRules) ? Loc::T(" (စိတ်ကြိုက်)", " (custom)") : "";
    const std::string length = quickGame ? Loc::T("ပွဲတို", "Quick game") : RoundsText(Rounds(menuRules));
    return Cat(BoardCaption(menuBoard), RulesTitle(menuRules), custom, "  •  ", length, "  •  ", SeatSummary());
}

// Although const, this changes the shared board selection, which must happen before `Board` is
// read. The round limit and the deal are set last, so they override whatever `Create` and the
// flags put there.
HouseRules MenuSettings::MenuRules() const {
    GameDataProvider::Select(menuBoard);
    HouseRules rules = HouseRules::Create(menuRules, GameDataProvider::Board().settings);
    ApplyRuleFlags(rules, RuleFlags(menuRules));
    rules.roundLimit = RoundsFor(menuRules);
    rules.dealProperties = quickGame ? HouseRules::QuickDeal : 0;
    return rules;
}

GameSetup MenuSettings::NextGame(std::string_view challengeId) const {
    const Challenge* challenge = Challenges::Find(challengeId);
    // `MenuRules` runs before the body of `Seat`, so the board id that `Seat` reads is the menu's.
    if (!challenge) return Seat(seats, MenuRules(), _settings.botLevel);

    GameDataProvider::Select(challenge->board);
    HouseRules rules = challenge->BuildRules(GameDataProvider::Board().settings);
    rules.roundLimit = SmokeRounds(_environment).value_or(rules.roundLimit);
    // A challenge with 3 bots asks for 4 seats, one of them human. In the self-check no seat is
    // human, so the game can play itself.
    return Seat(LayOutSeats(Smoke(_environment) ? 0 : 1, challenge->bots + 1), std::move(rules), challenge->level);
}

// The board must be selected by now. Empty seats are skipped but the seat numbers stay: human,
// off, bot, off gives two players, with seats 0 and 2.
GameSetup MenuSettings::Seat(const SeatLayout& layout, HouseRules rules, BotLevel level) const {
    GameSetup setup{.boardId = GameDataProvider::BoardId(), .rules = std::move(rules), .botLevel = level};
    // A seed of 0 leaves `setup.seed` empty.
    if (_settings.seed != 0) setup.seed = _settings.seed;
    for (int seat = 0; seat < Seats; ++seat) {
        if (layout[seat] == SeatKind::Off) continue;
        setup.players.push_back(
            {seat, SeatName(layout, seat), identities.SeatLook(seat), layout[seat] == SeatKind::Bot});
    }
    return setup;
}

} // namespace quendari
