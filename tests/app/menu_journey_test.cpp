/*
 * Walks through the menus as a player would, and checks that choices, games and earnings survive
 * leaving the app. MenuJourney owns the app and its storage; its Click, ClickIn and Back pause
 * between presses, so that each screen is there before the next one is used. Tests restart the app
 * with Relaunch or KillAndRelaunch and then compare settings, the stored profile or the engine's
 * state hash with what they noted before. StartLastTurn supplies a game that the next press will
 * finish.
 */
#include "base/text.hpp"
#include "core/data/game_data_provider.hpp"
#include "core/player/cosmetics.hpp"
#include "core/rules/challenges.hpp"
#include "support/app/test_app.hpp"

#include <gmock/gmock.h>

namespace quendari {
namespace {

using testing::ElementsAre;

constexpr std::string_view TableSettings = "Board, speed, sound";
const std::string ProfileFile(ProfileStore::ProfileFile);

struct MenuJourney : testing::Test {
    // Lets a derived fixture choose its own options, such as a first run or another window size.
    explicit MenuJourney(TestApp::Options options = {}) : app(std::move(options)) {}

    /// Clicks each in turn, waiting for what it opens or closes.
    void Click(std::initializer_list<std::string_view> texts) {
        for (const std::string_view text : texts) {
            app.Ui().Wait(0.5);
            // An exact text wins over one that merely contains it, so "Play" does not pick
            // "Players". Partial matches allow short names for long buttons, as with "Teak". When
            // neither is found, the text goes to Get.
            ui::Element* exact = app.Ui().Find(text);
            ui::Element* element = exact ? exact : app.Ui().FindContaining(text);
            app.Ui().Click(element ? *element : app.Ui().Get(text));
        }
        app.Ui().Wait(0.5);
    }
    void ClickIn(std::string_view containerName, std::string_view text) {
        app.Ui().Wait(0.5);
        // Needed where a text occurs many times, such as "Off" at each seat. The container must
        // exist, and the label must match in full. FAIL leaves this function but not the test that
        // called it.
        for (ui::Label* label : app.Game().shell.DocumentRoot().FindNamed(containerName)->FindAll<ui::Label>())
            if (label->GetText() == text) return app.Ui().Click(*label);
        FAIL() << text << " is not in " << containerName;
    }
    void Back() {
        app.Ui().Back();
        app.Ui().Wait(0.5);
    }
    bool Sees(std::string_view part) { return app.Ui().Sees(part); }
    // Reads the storage and not the running app, so it shows what has really been written. A
    // missing file is read as JSON null.
    Profile StoredProfile() { return Profile::FromJson(app.storage->Read(ProfileFile).value_or("null")); }

    /// A game that the human wins by ending this turn.
    void StartLastTurn() {
        app.StartGame({.rounds = 1}, [](GameEngine& engine) {
            // With one round and seat 1 first, the end of seat 0's turn is the end of the game.
            // Doubled cash puts the human ahead.
            engine.state.firstPlayer = 1;
            engine.state.phase = Phase::AwaitEndTurn;
            engine.state.players[0].cash *= 2;
        });
        // Saves again with the edits made above, so that a test which kills the app comes back to
        // this state.
        app.Game().saves.WriteSave(app.Running().match.CaptureSave());
    }

    TestApp app;
};

struct FirstRun : MenuJourney {
    FirstRun() : MenuJourney({.firstRun = true}) {}
};

TEST_F(FirstRun, ANewcomerIsLedToTheFirstRollAndCanContinueLater) {
    // A first run opens in Burmese, until English is picked below.
    EXPECT_TRUE(Sees("ကစားမည်"));
    Click({"English", "Play", "Next", "Ancient capitals", "30 rounds", "Next"});
    // Leaves one human and two bots, as the line above "Continue" says after the relaunch.
    ClickIn("seat-3", "Off");
    Click({"Hard", "Start game"});

    EXPECT_TRUE(Sees("After 30 rounds"));
    const int turn = app.Engine().state.turnNumber;
    app.Ui().Wait(5);
    EXPECT_EQ(app.Engine().state.turnNumber, turn) << "the game waits for the reader";
    while (app.Ui().Find("Next")) Click({"Next"});
    Click({"Got it — let's play"});

    app.AwaitHuman();
    EXPECT_TRUE(Sees("Press the gold"));
    Click({"Got it"});
    EXPECT_FALSE(Sees("Press the gold"));
    app.Choose("Roll dice");
    // Taken after the first roll; the same hash after the relaunch shows that the dice and their
    // results came back with the save.
    const std::uint32_t game = app.Engine().StateHash();

    app.Relaunch();
    EXPECT_TRUE(Sees("Ancient capitals  •  Myanmar rules  •  30 rounds  •  1 player • 2 bots"));
    Click({"Continue"});
    EXPECT_EQ(app.Engine().StateHash(), game);
    EXPECT_EQ(app.Engine().state.players[1].botLevel, BotLevel::Hard);
    // The guide that met the newcomer does not open again for a game being continued.
    EXPECT_FALSE(app.Game().menus.guide.IsOpen());
}

TEST_F(MenuJourney, HouseRulesAreKeptForEachFamilyUntilTheyAreReset) {
    // Turns auctions on and festivals off for the Myanmar rules, then changes family, which must
    // show no trace of it. Pressing Trading twice returns to the default, so Reset goes away too.
    // Back under the Myanmar rules, both changes still hold.
    Click({"Play", "Auctions", "Festivals", "International rules"});
    EXPECT_FALSE(Sees("(custom)"));
    Click({"Trading", "Trading"});
    EXPECT_FALSE(Sees("Reset"));
    Click({"Myanmar rules", "Start game"});
    EXPECT_TRUE(app.Engine().Rules().auction);
    EXPECT_FALSE(app.Engine().Rules().festivals);

    app.Relaunch();
    EXPECT_TRUE(Sees("Myanmar rules (custom)"));
    Click({"New game", "Reset", "Start game"});
    EXPECT_FALSE(app.Engine().Rules().auction);
    EXPECT_TRUE(app.Engine().Rules().festivals);
}

TEST_F(MenuJourney, TheLastTwoSeatsCannotBeSwitchedOff) {
    Click({"Play", "Players"});
    for (const char* seat : {"seat-3", "seat-2", "seat-1"}) ClickIn(seat, "Off");
    ClickIn("seat-1", "Human");
    Click({"Easy"});
    // Two seats remain in play whatever was pressed, and the last press made the second of them
    // human.
    EXPECT_THAT(app.Game().menu.seats, ElementsAre(SeatKind::Human, SeatKind::Human, SeatKind::Off, SeatKind::Off));
    EXPECT_EQ(app.Game().menu.MenuBotLevel(), BotLevel::Normal) << "no bot is left to have a level";
}

TEST_F(MenuJourney, TheRuleCardsSpeakOfTheMenusBoardAfterAGameOnAnother) {
    const std::string bank = GameDataProvider::Board("myanmar").BankEn();
    // If both boards named the same bank, the check at the end would prove nothing.
    ASSERT_NE(GameDataProvider::Board("heritage").BankEn(), bank);
    app.StartGame({.board = "heritage"});
    Back();
    Click({"Main menu", "Play"});
    EXPECT_TRUE(Sees("Taxes and fines go to the " + bank));
}

TEST_F(MenuJourney, TheBackKeyClosesTheMenusLayersInOrder) {
    Menus& menus = app.Game().menus;
    // Opens everything before closing anything: two steps into the setup, then six layers on top.
    Click({"Play", "Players"});
    menus.guide.ShowGuide();
    menus.records.ShowRecords();
    menus.ShowChallenges();
    app.Game().netScreens.ShowNetMenu();
    menus.avatarEditor.OpenAvatarEditor(1);
    menus.pages.ShowSettings(true);

    // This order is what the test is about. It is not the reverse of the opening order: the guide
    // was opened first and must close first. The last three entries are the setup steps, walked
    // backwards.
    const std::function<bool()> layers[]{
        [&] { return menus.guide.IsOpen(); },        [&] { return menus.records.IsOpen(); },
        [&] { return menus.challenges.IsOpen(); },   [&] { return app.Game().netScreens.IsOpen(); },
        [&] { return menus.avatarEditor.IsOpen(); }, [&] { return menus.pages.SettingsOpen(); },
        [&] { return Sees("Who is playing?"); },     [&] { return Sees("Choose the board"); },
        [&] { return Sees("Choose the rules"); },
    };
    for (const auto& isOpen : layers) {
        // The difference of the addresses is the layer's index, 0 to 8, which tells a failure
        // message which one it was.
        EXPECT_TRUE(isOpen()) << &isOpen - layers;
        Back();
        EXPECT_FALSE(isOpen()) << &isOpen - layers;
    }
    Back();
    EXPECT_TRUE(Sees("Tap a character"));
}

struct ShortScreen : MenuJourney {
    // Wide but low, so that the page of rules is taller than its view and has to scroll.
    ShortScreen() : MenuJourney({.width = 2400, .height = 540}) {}
};

TEST_F(ShortScreen, ARedrawKeepsTheReadersPlaceAndAnotherStepStartsAtTheTop) {
    app.Game().comfort.SetZoomLevel(3);
    Click({"Play"});
    // Looked up anew at each use, because a redraw may replace the scroll view and a kept pointer
    // would then be stale.
    const auto page = [this] { return app.Game().shell.DocumentRoot().FindAll<ui::ScrollView>().front(); };
    ASSERT_GT(page()->MaxOffset(), 100) << "the rules need scrolling at this size";
    app.Ui().Wheel(app.Ui().PixelOf(*page()), 2);
    app.Ui().Wait(0.5);
    const float place = page()->Offset();
    // The page must have moved, or keeping its place would look the same as starting at the top.
    ASSERT_GT(place, 0);

    // Changing a rule redraws the page, as the new Reset button shows, yet the offset must stay.
    // Next brings another step, which starts at 0.
    Click({"Trading"});
    EXPECT_TRUE(Sees("Reset"));
    EXPECT_EQ(page()->Offset(), place);
    Click({"Next"});
    EXPECT_EQ(page()->Offset(), 0);
}

TEST_F(MenuJourney, AtTheTableTheBackKeyClosesWhatIsOpenBeforeItAsksToLeave) {
    app.StartGame({});
    Click({TableSettings, "How to play"});
    // Opening the guide from the sheet closes the sheet, so a single Back returns to the table and
    // lets the game run on.
    EXPECT_FALSE(app.Running().settingsSheet.SettingsOpen());
    Back();
    EXPECT_FALSE(app.Game().pace.Held());
    Click({TableSettings});
    Back();
    EXPECT_FALSE(Sees("Back to the main menu?"));

    Back();
    EXPECT_TRUE(Sees("The current game (Round 1/60) is saved"));
    // Back answers the question with no: the popup goes, and the pace it held is released.
    Back();
    EXPECT_FALSE(app.Game().shell.PopupOpen());
    EXPECT_FALSE(app.Game().pace.Held());

    Back();
    EXPECT_TRUE(app.Game().pace.Held());
    // Puts another popup over the question without answering it. The hold belongs to the question
    // and must go with it, or the game would stand still behind the new popup.
    app.Game().shell.BeginModal(400, Design::Gold, true);
    EXPECT_FALSE(app.Game().pace.Held()) << "another popup has taken the question's place";
    Back();
    EXPECT_FALSE(app.Game().shell.PopupOpen());
}

TEST_F(MenuJourney, SettingsApplyAtOnceAndOutliveTheApp) {
    Click({"Settings", "150%", "Slow", "Sound"});
    // At 150% the canvas is the window divided by 1.5: 1920 by 1080 gives 1280 by 720.
    EXPECT_EQ(app.Game().shell.CanvasSize(), (Vec2{1280, 720}));
    // A click inside the panel on plain text must not close it; the click near the left edge,
    // outside it, must.
    Click({"Changes are saved right away"});
    EXPECT_TRUE(app.Game().menus.pages.SettingsOpen());
    app.Ui().ClickAt({5, 500});
    EXPECT_FALSE(app.Game().menus.pages.SettingsOpen());

    // Killed, not closed: the settings must already have been stored at the moment they were
    // changed.
    app.KillAndRelaunch();
    EXPECT_EQ(app.Game().comfort.UiZoom(), 1.5f);
    EXPECT_EQ(app.Game().display.Speed(), GameSpeed::Slow);
    EXPECT_FALSE(app.Game().app.feedbackSettings.Sound());
}

TEST_F(MenuJourney, EachBoardSettingOfTheMenuKeepsTheSetupChosenBeforeIt) {
    // These checks reach through the app at each call, because a relaunch in between replaces the
    // game they read from.
    const auto speed = [this] { return app.Game().display.Speed() == GameSpeed::Slow; };
    const auto scenes = [this] { return app.Game().display.Cinematics(); };
    const auto view = [this] { return app.Game().menu.menu3D; };
    const auto basic = [this] { return !app.Game().display.Effects(); };
    // Each row has a length and a setting of its own, so a value left from the pass before cannot
    // satisfy the check.
    const struct {
        std::string_view length;
        std::string_view setting;
        std::function<bool()> applied;
    } changes[] = {
        {"20 rounds", "Slow", speed},
        {"30 rounds", "Animation", scenes},
        {"40 rounds", "3D", view},
        {"No limit", "Basic", basic},
    };
    for (const auto& [length, setting, applied] : changes) {
        Click({"Play", "International rules", "Next", length});
        // The length is chosen on the second step of the setup, so two Backs lead home. No game is
        // started; the choice must be kept all the same.
        Back();
        Back();
        ASSERT_TRUE(Sees("Tap a character")) << setting;
        Click({"Settings", setting});
        ASSERT_TRUE(applied()) << setting;

        app.Relaunch();
        EXPECT_TRUE(Sees(Cat("International rules  •  ", length))) << setting;
        EXPECT_TRUE(applied()) << setting;
    }
}

TEST_F(MenuJourney, AGameLeftDuringABotsTurnGoesOnFromThere) {
    app.StartGame({}, [](GameEngine& engine) { engine.state.phase = Phase::AwaitEndTurn; });
    // A plain click, so that the test can stop in the middle of the bot's turn; a roll proves that
    // the turn has begun.
    app.Ui().Click("End turn");
    ASSERT_TRUE(app.Ui().WaitUntil([this] { return app.Engine().state.rollCount > 0; }));
    Back();
    const int rolls = app.Engine().state.rollCount;
    // The question about leaving is open, so time passes without another roll.
    app.Ui().Wait(10);
    EXPECT_EQ(app.Engine().state.rollCount, rolls);
    const std::uint32_t game = app.Engine().StateHash();
    Click({"Main menu"});

    app.KillAndRelaunch();
    app.Ui().Wait(0.5);
    app.Ui().Click("Continue");
    // Compared before AwaitHuman lets the bot finish its turn, after which the state moves on.
    EXPECT_EQ(app.Engine().StateHash(), game);
    app.AwaitHuman();
    EXPECT_EQ(app.Engine().Actor(), 0);
}

TEST_F(MenuJourney, AWinIsCountedOnceHoweverTheGameIsLeft) {
    // Stops in the gap between the end of the match and its closing screen. The test leaves that
    // gap in three ways: by Back, by a kill, and by a pause and resume.
    const auto endTheGame = [this] {
        StartLastTurn();
        app.Ui().Click("End turn");
        ASSERT_TRUE(app.Ui().WaitUntil([this] { return app.Running().match.IsOver(); }));
        ASSERT_FALSE(Sees("Play again")) << "the last events are still playing";
    };
    endTheGame();
    Back();
    // "1 win" is also part of "1 wins", so the plural has to be ruled out separately.
    EXPECT_TRUE(Sees("1 win") && !Sees("1 wins"));

    endTheGame();
    app.KillAndRelaunch();
    EXPECT_TRUE(Sees("2 wins"));
    EXPECT_FALSE(Sees("Continue"));

    endTheGame();
    app.Ui().Send(platform::PauseEvent{});
    app.Ui().Send(platform::ResumeEvent{});
    app.AwaitHuman();
    // Finishing earns 40 and winning 60; a rise in level may be shown instead, so either text will
    // do.
    EXPECT_TRUE(Sees("Finished 40  •  Win 60") || Sees("Level up!"));
    Back();
    Click({"Main menu"});
    app.Relaunch();
    // Three games and no more, although the last one also went through its closing screen, the
    // menu and a relaunch.
    EXPECT_EQ(StoredProfile().games, 3);
    EXPECT_EQ(StoredProfile().wins, 3);
}

TEST_F(MenuJourney, AGameOfBotsEarnsNothing) {
    app.StartGame({.humans = 0, .rounds = 1});
    // With no human to wait for, the bots play the single round by themselves.
    ASSERT_TRUE(app.Ui().WaitUntil([this] { return Sees("Play again"); }, 120));
    EXPECT_FALSE(Sees("Experience"));
    EXPECT_EQ(StoredProfile().games, 0);
}

TEST_F(MenuJourney, APassedChallengeOpensTheNextAndCanBePlayedAgain) {
    Click({"Challenges"});
    ClickIn("first_steps", "Play");
    app.Ui().Wait(1);
    EXPECT_TRUE(Sees("Challenge — First steps"));
    app.AwaitHuman();
    // Twice the mark for the last star, to leave room for losses on the way. All three stars are
    // won, as "★ 3/30" shows below.
    app.Engine().state.players[0].cash = 2 * Challenges::All[0].stars.back();
    while (!app.Running().match.IsOver()) {
        // Asked for again on each pass, since the choices change with the phase. Taking the first
        // one is enough to carry the game to its end.
        const std::vector<std::string> choices = app.Choices();
        app.Choose(choices.front());
    }
    EXPECT_TRUE(Sees("Next challenge unlocked — City collector"));

    Click({"Play again"});
    EXPECT_EQ(app.Engine().Rules().challengeId, "first_steps");
    app.Relaunch();
    EXPECT_TRUE(Sees("Challenge — First steps"));
    Click({"★ 3/30"});
    ClickIn("collector", "Play");
    EXPECT_EQ(app.Engine().Rules().challengeId, "collector");

    app.AwaitHuman();
    Back();
    // An ordinary new game must drop the challenge, or its id would stay in the rules.
    Click({"Main menu", "New game", "Start game"});
    EXPECT_EQ(app.Engine().Rules().challengeId, "");
}

TEST_F(MenuJourney, TheGuideStatesAChallengesOwnStartingCashAndItsBoardsWords) {
    // The texts are functions and not strings, because the board's figures are known only once the
    // challenge's game has begun. For austerity, a board that starts with 1,500 must say 750.
    const std::pair<std::string_view, std::string (*)(const SettingsDef&)> says[] = {
        {"austerity",
         [](const SettingsDef& board) { return "Everyone starts with " + Loc::Money(board.startingMoney / 2); }},
        {"heritage",
         [](const SettingsDef& board) { return "Start — collect a stipend of " + Loc::Money(board.goSalary); }},
    };
    for (const auto& [challenge, text] : says) {
        app.Relaunch();
        // BeginGame takes up the waiting challenge, so this has to be set first.
        app.Game().app.pendingChallenge = challenge;
        app.Game().BeginGame();
        Click({TableSettings, "How to play"});
        const std::string expected = text(GameDataProvider::Board().settings);
        // The points of all pages go into one list, as it does not matter which page states the
        // fact.
        std::vector<std::string> points;
        for (const GuidePage& page : app.Game().menus.guide.Pages())
            points.insert(points.end(), page.points.begin(), page.points.end());
        EXPECT_THAT(points, testing::Contains(testing::StartsWith(expected))) << challenge;
    }
}

TEST_F(MenuJourney, DiceUnlockedByAWinCanBePickedAndStayInUse) {
    Click({"Records", "Teak"});
    // The Teak dice are still locked, so pressing them leaves the ivory ones in use.
    EXPECT_EQ(Cosmetics::Dice.id, "ivory");
    Back();

    StartLastTurn();
    app.Choose("End turn");
    EXPECT_TRUE(Sees("Unlocked — Teak dice"));
    Click({"Main menu", "See your level and collection", "Teak"});
    EXPECT_EQ(Cosmetics::Dice.id, "teak");

    // The dice in use are a static that outlives the app inside this process. Putting the first
    // skin back means that teak can only return by being loaded from storage.
    Cosmetics::Dice = Cosmetics::DiceSkins[0];
    app.KillAndRelaunch();
    EXPECT_EQ(Cosmetics::Dice.id, "teak");
}

TEST_F(MenuJourney, ADamagedProfileSurvivesTheNextGame) {
    // Cut off in the middle of a key, so it cannot be parsed as JSON.
    const std::string damaged = R"({"games":120,"wins":64,"bestWo)";
    app.storage->files[ProfileFile] = damaged;
    app.Relaunch();
    StartLastTurn();
    app.Choose("End turn");
    // Counting starts again from nothing, so this is game 1 and not 121. The damaged text is kept
    // unchanged beside the profile, under its name with ".bad" added.
    EXPECT_EQ(StoredProfile().games, 1);
    EXPECT_EQ(app.storage->files[ProfileFile + ".bad"], damaged);
}

TEST_F(MenuJourney, AMenuLeftAloneSleepsUntilThePointerStirs) {
    app.Ui().Wait(15);
    // An idle menu asks to be woken only after more than a second; moving the pointer brings it
    // back to quick frames.
    EXPECT_GT(app.Program().SecondsUntilWake(), 1);
    app.Ui().MoveTo({300, 300});
    EXPECT_LT(app.Program().SecondsUntilWake(), 0.1);
}

} // namespace
} // namespace quendari
