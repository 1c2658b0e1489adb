/*
 * Follows the seasonal festivals across the plaque, the tiles, the calendar, the guide, the 3D
 * board and the event scenes. Most tests call StartBefore, which leaves the game one press of "End
 * turn" short of a chosen round, so that the press sets off that round's event. Others start a
 * game directly and play a scene from a made-up log entry, or let bots run until one comes up.
 */
#include "art/stage/board_stage.hpp"
#include "screens/scenes/festival_scene.hpp"
#include "support/app/test_app.hpp"
#include "support/core/fixture_board.hpp"

#include <gmock/gmock.h>

namespace quendari {
namespace {

using testing::IsEmpty;

struct Festivals : testing::Test {
    /// The human ends the last turn before `round`, owning the first colour group.
    void StartBefore(int round, RuleSet rules = RuleSet::Myanmar) {
        app.StartGame({.humans = 2, .rules = rules}, [round](GameEngine& engine) {
            fixture::Give(engine, 0, {1, 3});
            engine.state.round = round - 1;
            // A round begins when the turn reaches the first player. With seat 1 first, seat 0
            // ending its turn moves the round on at once: StartBefore(3) shows round 2 until the
            // press.
            engine.state.firstPlayer = 1;
            engine.state.phase = Phase::AwaitEndTurn;
        });
    }
    std::vector<int> FloodedTiles() {
        std::vector<int> squares;
        for (int square = 0; square < app.Engine().state.BoardSize(); ++square) {
            // A tile may have no mark at all or a hidden one; neither counts as flooded. Squares
            // are gathered in board order, which ElementsAre relies on.
            const ui::Element* mark = app.Running().view.Board().Tiles()[square].root->FindNamed("flood-mark");
            if (mark && mark->IsShown()) squares.push_back(square);
        }
        return squares;
    }

    TestApp app;
};

TEST_F(Festivals, AFloodMarksItsGroupAndThePlaqueForOneRound) {
    StartBefore(3);
    EXPECT_TRUE(app.Ui().Sees("Nayon  •  Round 2/60"));
    EXPECT_THAT(FloodedTiles(), IsEmpty());

    app.Choose("End turn");
    EXPECT_TRUE(app.Ui().Sees("Flood  •  Round 3/60"));
    EXPECT_THAT(FloodedTiles(), testing::ElementsAre(1, 3));

    // Two players make a round, so two turns must end before round 4. Setting the phase by hand
    // skips the dice, and the refresh brings the buttons in line with it before the press.
    for (int turn = 0; turn < 2; ++turn) {
        app.Engine().state.phase = Phase::AwaitEndTurn;
        app.Running().presenter.RefreshAll();
        app.Choose("End turn");
    }
    EXPECT_TRUE(app.Ui().Sees("Wagaung  •  Round 4/60"));
    EXPECT_THAT(FloodedTiles(), IsEmpty());
}

TEST_F(Festivals, TheCalendarShowsAYearOrWhatIsLeftOfTheGame) {
    StartBefore(2);
    app.Ui().Click("Open the calendar");
    app.Ui().Settle();
    // From round 1 the calendar covers twelve rounds, 1 to 12. From round 55 it stops at 60, the
    // last of the game, instead of running on to 66.
    EXPECT_TRUE(app.Ui().Find("Round 12"));
    EXPECT_FALSE(app.Ui().Find("Round 13"));
    EXPECT_TRUE(app.Ui().Sees("Transport rents are doubled that round"));
    EXPECT_THAT(app.Ui().Audit(), IsEmpty());
    app.Ui().Back();
    app.Ui().Settle();

    app.Engine().state.round = 55;
    app.Ui().Click("Open the calendar");
    EXPECT_TRUE(app.Ui().Find("Round 60"));
    EXPECT_FALSE(app.Ui().Find("Round 61"));
    EXPECT_FALSE(app.Ui().Find("Round 54"));
}

TEST_F(Festivals, AGameWithoutThemHasNoMonthsNoCalendarAndNoGuidePage) {
    StartBefore(2, RuleSet::Standard);
    // Without festivals the plaque reads just the round, and pressing it must open nothing.
    app.Ui().Click("Round 1/60");
    EXPECT_FALSE(app.Game().shell.PopupOpen());
    const std::size_t pages = app.Game().menus.guide.Pages().size();

    // The guide's pages follow the rules of the running game at each call, so the flag alone adds
    // one page, at the end.
    app.Engine().state.rules.festivals = true;
    EXPECT_EQ(app.Game().menus.guide.Pages().size(), pages + 1);
    EXPECT_EQ(app.Game().menus.guide.Pages().back().title, "Seasonal festivals");
}

TEST_F(Festivals, TheRichestPlayersGiftFliesFromTrayToTrayOnThe3DBoard) {
    StartBefore(6);
    app.Running().boardMode.SetBoardMode(true, false);
    ASSERT_TRUE(app.Running().boardMode.Stage3D());
    std::vector<Vec3> landed;
    app.Running().boardMode.Stage3D()->NoteLanded.Listen([&](Vec3 at) { landed.push_back(at); });
    app.Choose("End turn");
    // Checked first, because the loop below would pass on an empty list.
    ASSERT_THAT(landed, testing::Not(IsEmpty()));
    // Seat 1 is the only other player, so each note must land within one cell of its tray.
    for (const Vec3 at : landed) EXPECT_LT(glm::distance(at, BoardStage::CashPoint(1)), Stage::Cell);
    EXPECT_TRUE(app.Ui().Sees("Thadingyut  •  Round 6/60"));
}

TEST_F(Festivals, TheSceneNamesThePayerOrTheGroupWhenTheEventDoes) {
    app.StartGame({.rules = RuleSet::Myanmar});
    app.Game().display.SetCinematics(true, false);
    const GroupDef& group = app.Engine().state.board.groups[2];
    // The text depends on what the entry carries. A payer with an amount is named, as "You" for
    // seat 0; without an amount the sentence stays general. A flood names its group, unless the id
    // matches none on the board.
    const std::pair<LogEntry, std::string> cases[] = {
        {{.amount = 7, .other = 0, .festival = Festival::Thadingyut}, "You, the richest, give everyone else 7 Ks"},
        {{.other = 2, .festival = Festival::Thadingyut}, "The richest player gives everyone else"},
        {{.festival = Festival::Flood, .floodGroup = group.id}, group.nameEn + " is flooded"},
        {{.festival = Festival::Flood, .floodGroup = "nowhere"}, "One colour set floods — no rent there this round"},
    };
    for (const auto& [event, text] : cases) {
        // Made inside the loop, so that each scene has a scope of its own.
        TaskScope scene(app.Program().Context().scheduler);
        scene.Start(PlayFestivalScene(app.Running().cinematics, event));
        app.Ui().Wait(0.6);
        EXPECT_TRUE(app.Ui().Sees(text)) << text;
    }
}

TEST_F(Festivals, ATableOfBotsGetsTheShortScene) {
    app.StartGame({.humans = 0, .rules = RuleSet::Myanmar});
    app.Game().display.SetCinematics(true, false);
    ASSERT_TRUE(app.Ui().WaitUntil([&] { return app.Ui().Sees("Month of"); }, 600));
    // The wait is stretched by the speed factor, as the scene's length depends on the pace: a
    // factor of 2 waits 2.2.
    app.Ui().Wait(1.1 * app.Game().pace.SpeedFactor());
    EXPECT_FALSE(app.Running().cinematics.Playing());
}

} // namespace
} // namespace quendari
