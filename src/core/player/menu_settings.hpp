#pragma once

#include "core/player/display_options.hpp"
#include "core/player/game_setup.hpp"
#include "core/player/rule_flags.hpp"
#include "core/player/seat_identities.hpp"

namespace quendari {

/// Puts the saved language into `settings`, except in the self-check mode.
void LoadSavedLanguage(GameSettings& settings, const Preferences& preferences, const Environment& environment);

/// The game that the menu is preparing. Changes stay in memory until `SaveMenuSettings`.
class MenuSettings {
public:
    /// Reads every setting. The bot level and the language live in `settings`.
    MenuSettings(GameSettings& settings, DisplayOptions& display, Preferences& preferences,
                 const Environment& environment);

    SeatLayout seats{};
    RuleSet menuRules = RuleSet::Myanmar;
    std::string menuBoard;
    bool quickGame = false;
    bool menu3D = false;
    SeatIdentities identities;

    void SaveMenuSettings();

    BotLevel MenuBotLevel() const { return _settings.botLevel; }
    void SetBotLevel(BotLevel level) { _settings.botLevel = level; }
    /// Shows the language at once, and keeps it for the next controller.
    void SetLanguage(Lang language);

    /// A family's own round limit, which a quick game leaves as it is.
    int Rounds(RuleSet set) const { return Family(set).rounds; }
    void SetRounds(RuleSet set, int rounds) { Family(set).rounds = rounds; }
    int RoundsFor(RuleSet set) const { return quickGame ? HouseRules::QuickRounds : Rounds(set); }

    int RuleFlags(RuleSet set) const { return Family(set).flags; }
    void SetRuleFlags(RuleSet set, int mask) { Family(set).flags = mask; }
    bool RulesCustomised(RuleSet set) const;

    int HumanSeats() const;
    int ActiveSeats() const;
    std::string SeatName(int seat) const { return SeatName(seats, seat); }
    std::string MenuSummary() const;

    /// Selects the menu's board and gives the rules that the menu describes.
    HouseRules MenuRules() const;
    /// The challenge of that id or, when there is none, the game that the menu describes. Selects its board.
    GameSetup NextGame(std::string_view challengeId = {}) const;

private:
    struct FamilySettings {
        int rounds = 0;
        int flags = DefaultRuleFlags;
    };

    FamilySettings& Family(RuleSet set) { return _families[static_cast<int>(set)]; }
    const FamilySettings& Family(RuleSet set) const { return _families[static_cast<int>(set)]; }

    void LoadSeats();
    RuleSet ChosenRules() const;
    int SavedRoundsDefault60(RuleSet set, int fallback);
    void LoadOptions();
    void SaveOptions();
    std::string SeatName(const SeatLayout& layout, int seat) const;
    std::string SeatSummary() const;
    GameSetup Seat(const SeatLayout& layout, HouseRules rules, BotLevel level) const;

    GameSettings& _settings;
    DisplayOptions& _display;
    Preferences& _preferences;
    const Environment& _environment;
    std::array<FamilySettings, 2> _families;
};

} // namespace quendari
