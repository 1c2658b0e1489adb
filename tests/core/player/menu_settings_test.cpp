/*
 * Checks how the menu's choices are stored, read back, repaired and turned into the setup of the
 * next game. Load builds the settings anew over the same preferences, so a second Load acts like a
 * restart of the program. Values set on the menu have to pass through SaveMenuSettings to survive
 * it.
 */
#include "base/preferences.hpp"
#include "base/storage.hpp"
#include "core/data/game_data_provider.hpp"
#include "core/match/match.hpp"
#include "core/player/menu_settings.hpp"

#include <gmock/gmock.h>

namespace quendari {
namespace {

using enum SeatKind;

// The menu is made from the display options and the settings, so it is declared last and destroyed
// first.
struct Menu : testing::Test {
    Menu() { Loc::SetLanguage(Lang::En); }
    ~Menu() override {
        Loc::SetLanguage(Lang::Mm);
        GameDataProvider::Select(GameDataProvider::DefaultBoard);
    }

    /// As a new controller would find them.
    MenuSettings& Load() {
        // Settings are reset before the display options and the menu are built on them. Storage is
        // left alone. The reference returned is good only until the next Load.
        settings = {};
        display.emplace(settings, preferences, environment);
        return menu.emplace(settings, *display, preferences, environment);
    }

    MemoryStorage storage;
    Preferences preferences{storage};
    Environment environment;
    GameSettings settings;
    std::optional<DisplayOptions> display;
    std::optional<MenuSettings> menu;
};

TEST_F(Menu, EverySettingComesBackAfterSaving) {
    Load().seats = {Human, Off, Bot, Human};
    menu->menuRules = RuleSet::Standard;
    menu->menuBoard = "heritage";
    menu->SetRounds(RuleSet::Standard, 30);
    menu->SetRuleFlags(RuleSet::Standard, 0b1000001);
    menu->SetBotLevel(BotLevel::Hard);
    menu->SaveMenuSettings();

    // The mask differs from the standard rules, which adds "(custom)" to the summary.
    EXPECT_EQ(Load().MenuSummary(),
              "Ancient capitals  •  International rules (custom)  •  30 rounds  •  2 players • 1 bots");
    const Match match(menu->NextGame());
    EXPECT_EQ(MaskOf(match.State().rules), 0b1000001);
    // The seat that is off is skipped, so the bot of the third seat is player 1. The human of the
    // fourth seat is called "Player 2" because the name counts humans, not seats.
    const PlayerState& bot = match.State().players.at(1);
    EXPECT_EQ(std::tie(bot.name, bot.colorHex, bot.botStyle, bot.botLevel),
              std::tuple("Ma Ma", "#E8B22B", BotStyle::Saver, BotLevel::Hard));
    EXPECT_EQ(match.State().players.at(2).name, "Player 2");
}

TEST_F(Menu, StoredNonsenseFallsBackOrIsClamped) {
    // One text is too short and the other holds an unknown letter. Either way the whole layout
    // falls back, not just the bad seat.
    for (const char* letters : {"HHH", "HX--"}) {
        preferences.SetString("quendari.seats", letters);
        EXPECT_EQ(Load().seats, (SeatLayout{Human, Bot, Bot, Bot})) << letters;
    }
    preferences.SetInt("quendari.rules", 7);
    preferences.SetInt("quendari.botlevel", 0);
    preferences.SetInt("quendari.rounds.Myanmar", 500);
    preferences.SetInt("quendari.speed", 7);
    preferences.SetString("quendari.board", "atlantis");
    // 500 rounds are clamped to 200, while the unknown rules and board fall back to their
    // defaults. The seats are still the bad "HX--" from the loop.
    EXPECT_EQ(Load().MenuSummary(), "Myanmar rules  •  200 rounds  •  1 player • 3 bots");
    EXPECT_EQ(menu->MenuBotLevel(), BotLevel::Easy);
    EXPECT_EQ(display->Speed(), GameSpeed::Fast);
}

TEST_F(Menu, OldPreferencesAreUpgradedOnce) {
    preferences.SetInt("quendari.rounds.Myanmar", 30);
    preferences.SetInt("quendari.ruleflags.Myanmar", 3);
    preferences.SetInt("quendari.ruleflags.Standard", 3);
    // Old values are converted on loading: 30 rounds become 60, and the Myanmar flags 3 gain the
    // bit 64 and become 67. The old flags of the standard rules are dropped for the default.
    EXPECT_EQ(Load().Rounds(RuleSet::Myanmar), 60);
    EXPECT_EQ(menu->RuleFlags(RuleSet::Myanmar), 67);
    EXPECT_EQ(menu->RuleFlags(RuleSet::Standard), DefaultRuleFlags);

    // The same numbers are stored again, this time by the new menu, and must come back as they
    // are. Converting them twice would change a player's choice.
    menu->SetRounds(RuleSet::Myanmar, 30);
    menu->SetRuleFlags(RuleSet::Myanmar, 3);
    menu->SaveMenuSettings();
    EXPECT_EQ(Load().Rounds(RuleSet::Myanmar), 30);
    EXPECT_EQ(menu->RuleFlags(RuleSet::Myanmar), 3);
}

TEST_F(Menu, AChallengeBringsItsOwnTableAndLeavesTheMenusAlone) {
    Load().quickGame = true;
    // Four humans and a quick game are the opposite of what the challenge needs, so any leak from
    // the menu would show in its setup.
    menu->seats = {Human, Human, Human, Human};
    const GameSetup challenge = menu->NextGame("first_steps");
    EXPECT_EQ(challenge.rules.challengeId, "first_steps");
    EXPECT_EQ(challenge.players.at(0).name, "You");
    EXPECT_TRUE(challenge.players.at(1).isBot);

    // The quick game keeps the menu's four seats but brings its own level, 15 rounds and three
    // dealt properties.
    const GameSetup quick = menu->NextGame();
    EXPECT_EQ(std::tuple(quick.players.size(), quick.botLevel, quick.rules.roundLimit, quick.rules.dealProperties),
              std::tuple(4u, BotLevel::Normal, 15, 3));
}

TEST_F(Menu, TheSelfCheckNeitherReadsNorWritesThePlayersSettings) {
    preferences.SetString("quendari.seats", "HH--");
    preferences.SetString("quendari.name.0", "Hla");
    const auto before = storage.files;
    // The check ignores the stored seats and name, yet still takes its rules from the variable.
    environment.Set("QUENDARI_SMOKE", "1").Set("QUENDARI_RULES", "standard");
    EXPECT_EQ(Load().ActiveSeats(), 4);
    EXPECT_EQ(menu->SeatName(0), "You");
    EXPECT_EQ(menu->menuRules, RuleSet::Standard);
    menu->menu3D = !display->WantsBoard3D();
    menu->SaveMenuSettings();
    // Read before RememberBoard3D turns the choice round, so that both the menu's way and the
    // direct way of setting it are checked.
    const bool chosenInMenu = display->WantsBoard3D();
    menu->identities.SaveNames();
    display->SetSpeed(GameSpeed::Slow);
    display->SetEffects(false, true);
    display->SetCinematics(false, true);
    display->RememberBoard3D(!chosenInMenu);
    EXPECT_EQ(storage.files, before);
    EXPECT_EQ(
        std::tuple(display->Speed(), display->Effects(), display->Cinematics(), chosenInMenu, display->WantsBoard3D()),
        std::tuple(GameSpeed::Slow, false, false, menu->menu3D, !menu->menu3D))
        << "they apply to the running app";
}

TEST(SeatNames, AreCleanedAndCutInUtf16Units) {
    // Control characters are removed wherever they stand, and spaces, the unbreakable one
    // included, are trimmed from the ends.
    EXPECT_EQ(CleanName("\u00A0 Hla\n\u0085Hla\t"), "HlaHla");
    // The letters take 15 units and the emoji needs two more. It does not fit and is dropped
    // whole, since half of a pair would be no valid character.
    EXPECT_EQ(CleanName("fifteen letters😀"), "fifteen letters");
    EXPECT_EQ(CleanName("ကကကကကကကကကကကကကကက ခ"), "ကကကကကကကကကကကကကကက");
}

} // namespace
} // namespace quendari
