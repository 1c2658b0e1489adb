/*
 * Drives the 3D board through a whole `TestApp`: picking and camera gestures, dice, pieces, flying
 * money, switches between 2D and 3D, and how often it draws. The fixture sets the texture size and
 * the choice of 3D before a game starts, and then reaches the stage through `BoardMode`.
 * `LoadDice` fixes the rolls, so the squares reached are known. Much is checked by walking the
 * scene's shown nodes or by comparing captures.
 */
#include "art/models/stage_props.hpp"
#include "art/stage/board_stage.hpp"
#include "screens/table/board_places.hpp"
#include "screens/table/stage_money.hpp"
#include "support/app/test_app.hpp"
#include "support/core/fixture_board.hpp"
#include "support/engine/image_checks.hpp"

#include <gmock/gmock.h>

namespace quendari {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Using = UiDriver::Using;

/// Two humans on the 3D board, so that nobody moves unless the test clicks.
struct Board3D : testing::Test {
    // `PixelOfTile` relies on this window size. The texture size has to be set before `Start`,
    // which builds the stage.
    explicit Board3D(Environment environment = {}) : app({.width = 960, .height = 540, .environment = environment}) {
        app.Game().settings.boardTextureSize = 512;
        app.Game().display.RememberBoard3D(true);
    }

    // `arrange` gets the engine, to hand out squares or change rules for the new game. All players
    // are human, whatever their number.
    void Start(const std::function<void(GameEngine&)>& arrange = {}, int humans = 2) {
        app.StartGame({.humans = humans, .players = humans}, arrange);
    }
    BoardMode& Mode() { return app.Running().boardMode; }
    // Throws instead of returning null, so that a stage that was not built ends the test with a
    // clear message. Ask again after a switch of boards instead of keeping the reference.
    BoardStage& Shown() {
        BoardStage* stage = Mode().Stage3D();
        if (!stage) throw std::logic_error("the 3D board is not shown");
        return *stage;
    }
    Preferences& Saved() { return app.Game().app.preferences; }

    // Turns coordinates from -1 to 1, with y up, into pixels of the 960 by 540 window, with y
    // down: (0.5, 0.5) becomes (720, 135).
    Vec2 PixelOfTile(int square) {
        const Vec2 ndc = Shown().WorldToNdc(TileWorld(square));
        return {480 * (1 + ndc.x), 270 * (1 - ndc.y)};
    }

    // Dividing by the board's size gives an offset from its centre, and adding 0.5 gives a place
    // between 0 and 1. World z runs against the layout's y: an offset of x 0.25 and z -0.25 is
    // (0.75, 0.75).
    bool PieceStandsOn(int player, int square) {
        const Vec3 at = Shown().PiecePosition(player) / Stage::BoardWorld;
        return BoardLayout::TileRect(square).Contains({0.5f + at.x, 0.5f - at.z});
    }

    // Hidden nodes are passed over, and the name has to match in full.
    int CountShown(std::string_view name) {
        int count = 0;
        Shown().Scene().ForEachShown(Mat4{1}, [&](const gfx::Node& node, const Mat4&) { count += node.name == name; });
        return count;
    }

    TestApp app;
};

TEST_F(Board3D, TapsOpenTheDeedUnderThemAtEveryOrbit) {
    Start();
    std::vector<int> tapped;
    const Subscription taps =
        app.Running().view.Board().Tiles().OnTapped.Connect([&](int at) { tapped.push_back(at); });
    for (const OrbitView view : {OrbitView{0, 54, 1}, {150, 40, 1.4f}, {-90, 88, 1.2f}}) {
        Shown().Camera().SetOrbit(view.yaw, view.pitch, view.zoom);
        // Lets the camera reach the orbit, because the pixels of the tiles below are worked out
        // from where it stands.
        app.Ui().Wait(1);
        EXPECT_EQ(Mode().CheckBoardPicking(), "view=3d pick=ok");
        for (const int square : {1, 15, 21, 39}) {
            app.Ui().ClickAt(PixelOfTile(square), square < 20 ? Using::Mouse : Using::Finger);
            // `exchange` empties the list for the next tap, so each tap must report its own square
            // exactly once. The popup is then closed, to leave the board free for the next one.
            EXPECT_THAT(std::exchange(tapped, {}), ElementsAre(square));
            ASSERT_TRUE(app.Game().shell.PopupOpen());
            app.Ui().Back();
        }
    }
}

TEST_F(Board3D, GesturesMoveTheCameraWithoutClickingAndTheButtonBringsItBack) {
    Start();
    EXPECT_TRUE(app.Ui().Sees("Drag the board to look around"));
    const Vec2 tile = PixelOfTile(5);
    // A reference, so the checks below read the camera's present wish, not a copy from before the
    // gestures.
    const OrbitView& wanted = Shown().Camera().Wanted();

    // These end on the tile that they began on.
    for (const Using pointer : {Using::Mouse, Using::Finger}) {
        const float pitch = wanted.pitch;
        app.Ui().Drag(tile, tile + Vec2{0, 10}, pointer, 1);
        EXPECT_GT(wanted.pitch, pitch);
    }
    using platform::PointerPhase;
    // A pinch: the first finger stays put while the second moves from 100 to 110 pixels away,
    // which takes the zoom from 1 to 100 / 110. The first finger also lifts where it went down,
    // which must not count as a tap.
    app.Ui().Send(platform::PointerEvent{PointerPhase::Down, 1, tile.x, tile.y});
    app.Ui().Send(platform::PointerEvent{PointerPhase::Down, 2, tile.x + 100, tile.y});
    app.Ui().Send(platform::PointerEvent{PointerPhase::Move, 2, tile.x + 110, tile.y});
    app.Ui().Send(platform::PointerEvent{PointerPhase::Up, 1, tile.x, tile.y});
    app.Ui().Send(platform::PointerEvent{PointerPhase::Up, 2, tile.x + 110, tile.y});
    EXPECT_FLOAT_EQ(wanted.zoom, 1 / 1.1f);
    app.Ui().Wheel(tile, -1);
    EXPECT_FLOAT_EQ(wanted.zoom, 0.8f);
    EXPECT_FALSE(app.Game().shell.PopupOpen());
    EXPECT_TRUE(Saved().GetSwitch("quendari.orbitHint", false));

    app.Ui().Click("Reset view");
    EXPECT_FALSE(Shown().Camera().ViewChanged());
    EXPECT_FALSE(app.Ui().Sees("Reset view") || app.Ui().Sees("Drag the board"));

    // With a sheet open, neither the wheel nor a drag may reach the camera behind it.
    app.Running().settingsSheet.ShowSettings();
    app.Ui().Wheel({40, 200}, 3);
    app.Ui().Drag({40, 200}, {200, 300});
    EXPECT_FALSE(Shown().Camera().ViewChanged());
}

// The variable goes in through the base's constructor, as the app takes its environment when it is
// built.
struct Board3DInSelfCheck : Board3D {
    Board3DInSelfCheck() : Board3D(Environment().Set("QUENDARI_SMOKE", "1")) {}
};

TEST_F(Board3DInSelfCheck, RemembersTheOrbitHintOnceItHasTurnedTheBoard) {
    app.StartGame({.humans = 0});
    app.Ui().Step(2);
    EXPECT_FALSE(Saved().GetSwitch("quendari.orbitHint", false));
    // The switch was still off after the game had started, so it is this turn of the camera, made
    // without any gesture, that sets it.
    Shown().Camera().SetOrbit(150, 40, 1);
    app.Ui().Step(2);
    EXPECT_TRUE(app.Ui().Sees(Loc::T("မြင်ကွင်း ပြန်ညှိ", "Reset view")));
    EXPECT_TRUE(Saved().GetSwitch("quendari.orbitHint", false));
}

TEST_F(Board3D, ATurnThrowsTheDiceWalksThePieceAndFliesTheDeed) {
    Start();
    int impacts = 0;
    int deeds = 0;
    Shown().DiceImpact.Listen([&](int, int) { ++impacts; });
    Shown().DeedLanded.Listen([&](Vec3) { ++deeds; });
    // 2 and 4 take the piece from the start to square 6, which is then bought, so one deed must
    // fly.
    fixture::LoadDice(app.Engine(), 2, 4);
    app.Choose("Roll dice");
    app.Choose("Buy");
    app.Ui().Wait(2);
    EXPECT_EQ(impacts, 8);
    EXPECT_TRUE(PieceStandsOn(0, 6));
    EXPECT_EQ(deeds, 1);
    EXPECT_EQ(CountShown("Deed0"), 1);
    // -1 means that the camera follows no piece any more once the walk is over.
    EXPECT_EQ(Shown().Camera().FocusedPiece(), -1);
}

TEST_F(Board3D, ARollMadeIn2DLiesOnThe3DBoardAfterwards) {
    Start();
    // The roll is made while the 3D board is away, so the dice must be laid from the state of the
    // game, not by a throw.
    Mode().SetBoardMode(false, false);
    fixture::LoadDice(app.Engine(), 6, 4);
    app.Choose("Roll dice");
    Mode().SetBoardMode(true, false);
    std::vector<int> faces;
    Shown().Scene().ForEachShown(Mat4{1}, [&](const gfx::Node& node, const Mat4&) {
        // The upper face is the one whose normal, turned with the die, points up to within about 8
        // degrees, so a die on its edge adds nothing. The node's own rotation alone is used, which
        // holds while its parents are not turned.
        for (int value = 1; value <= 6 && node.mesh->Source().Name() == "Die"; ++value)
            if ((node.rotation * StageKit::DieNormal(value)).y > 0.99f) faces.push_back(value);
    });
    EXPECT_THAT(faces, ElementsAre(6, 4));
}

TEST_F(Board3D, AResumedGameShowsItsBuildingsAndNoBankruptPiece) {
    Start(
        [](GameEngine& engine) {
            fixture::Give(engine, 0, {1, 3}, 5);
            fixture::Give(engine, 1, {6, 8, 9}, 2);
            engine.state.players[2].bankrupt = true;
            engine.state.players[2].cash = 0;
        },
        3);
    // Level 5 on two squares makes two hotels, and level 2 on three squares makes six houses. Of
    // the three players one is bankrupt, which leaves two bodies.
    EXPECT_EQ(CountShown("Hotel"), 2);
    EXPECT_EQ(CountShown("House"), 6);
    EXPECT_EQ(CountShown("Body"), 2);
}

TEST_F(Board3D, MoneyFliesToWhoeverGetsIt) {
    using Kind = GameEventKind;
    // The pot has to be in play for the rows below that expect money at `PotPoint()`.
    Start([](GameEngine& engine) { engine.state.rules.freeParkingPot = true; });
    const Vec3 me = BoardStage::CashPoint(0);
    // One event of player 0 and where its money must land; no receiver means that nothing flies.
    // The changes of cash and pot decide, not the amount: the rows without any change still carry
    // an amount of 500.
    struct Case {
        Kind kind;
        int other;
        Money cashChange;
        Money potChange;
        std::optional<Vec3> receiver;
    };
    const Case cases[] = {
        {Kind::PassGo, -1, 500, 0, me},
        {Kind::Mortgage, -1, 500, 0, me},
        {Kind::FreeParking, -1, 500, 0, me},
        {Kind::Build, -1, -500, 0, Shown().BankPoint().value()},
        {Kind::Payment, 1, -500, 0, BoardStage::CashPoint(1)},
        {Kind::Payment, -1, -500, 500, Shown().PotPoint().value()},
        {Kind::Payment, -1, -500, 0, Shown().BankPoint()},
        {Kind::Payment, 0, 500, 0, me},
        {Kind::Payment, -1, 0, 0, std::nullopt},
        {Kind::LeaveJail, -1, -500, 500, Shown().PotPoint()},
        {Kind::LeaveJail, -1, 0, 0, std::nullopt},
        {Kind::Rent, 1, 0, 0, std::nullopt},
    };
    std::vector<Vec3> landings;
    Shown().NoteLanded.Listen([&](Vec3 at) { landings.push_back(at); });
    for (const Case& row : cases) {
        SCOPED_TRACE(&row - cases);
        LogEntry event;
        // Fills in the present balances, to which the row's changes are added. The engine's own
        // state stays as it is, so all rows start from the same figures.
        event.Capture(app.Engine().state);
        event.kind = row.kind;
        event.player = 0;
        event.other = row.other;
        event.amount = 500;
        event.cash[0] += row.cashChange;
        event.freeParkingPot += row.potChange;
        landings.clear();
        Mode().Effects3D(event);
        app.Ui().Wait(0.6);
        // A flight is three notes. They land spread out a little, hence the tolerance of 0.4
        // below.
        ASSERT_EQ(landings.size(), row.receiver ? 3 : 0);
        for (const Vec3 at : landings) EXPECT_LT(glm::distance(at, *row.receiver), 0.4f);
    }
}

// The numbers grow far more slowly than the amounts, and even the largest amount gives 12 coins
// and 24 bundles. The second argument scales: 200 at 0.001 counts as 200,000 at 1. Bundles are
// rounded, 149 / 100 to 1 and 150 / 100 to 2, but an amount of 1 still shows one. A scale of 0
// gives 5 for 5, as a scale of 1 would.
TEST(StageMoney, CountsCoinsAndBundles) {
    for (const auto& [amount, coins] :
         {std::pair<Money, int>{-5, 3}, {1000, 3}, {10'000, 4}, {100'000, 8}, {1'000'000, 10}, {INT64_MAX, 12}})
        EXPECT_EQ(CoinCount(amount, 1), coins) << amount;
    EXPECT_EQ(CoinCount(200, 0.001), CoinCount(200'000, 1));
    for (const auto& [amount, bundles] : {std::pair<Money, int>{0, 0}, {1, 1}, {149, 1}, {150, 2}, {INT64_MAX, 24}})
        EXPECT_EQ(BundleCount(amount, 100), bundles) << amount;
    EXPECT_EQ(BundleCount(5, 0), 5);
}

// Counts the node itself and all below it, hidden ones too: a node with two leaves gives 3.
int CountNodes(const gfx::Node& node) {
    int count = 1;
    for (const auto& child : node.Children()) count += CountNodes(*child);
    return count;
}

TEST_F(Board3D, AHundredSwitchesInMidRollLeakNothingAndLoseNothing) {
    Start([](GameEngine& engine) { fixture::Give(engine, 0, {11, 13, 14}, 2); });
    const auto inventory = [this] {
        std::vector<std::size_t> counts{static_cast<std::size_t>(CountNodes(Shown().Scene()))};
        for (ui::Element* root : {&Shown().BoardRoot(), &Shown().NoteRoot()})
            counts.push_back(root->FindAll<ui::Element>().size());
        return std::pair(counts, app.Game().app.screen.Panels().size());
    };
    // One switch there and back first, so that the count is taken from a stage that was rebuilt,
    // as the one at the end is.
    Mode().SetBoardMode(false, false);
    Mode().SetBoardMode(true, false);
    const auto before = inventory();

    fixture::LoadDice(app.Engine(), 5, 6);
    app.Ui().Click("Roll dice");
    for (int turn = 0; turn < 100; ++turn) {
        // Odd turns show 3D, so the last one, 99, ends there. Between switches pass 1, 2 or 3
        // steps in rotation, so that they fall at different moments of the roll.
        Mode().SetBoardMode(turn % 2 == 1, true);
        app.Ui().Step(1 + turn % 3);
    }
    app.AwaitHuman();
    app.Ui().Wait(3);

    EXPECT_EQ(inventory(), before);
    EXPECT_EQ(Counted<BoardStage>::Alive(), 1);
    // 5 and 6 lead to square 11, which player 0 already owns, so the landing adds no deed that
    // would upset the comparison.
    EXPECT_TRUE(PieceStandsOn(0, 11));
    EXPECT_EQ(CountShown("House"), 6);
    EXPECT_EQ(Mode().CheckBoardPicking(), "view=3d pick=ok");
    app.Game().RestartGame(true);
    app.Ui().Step();
    EXPECT_EQ(Counted<BoardStage>::Alive(), 0);
}

TEST_F(Board3D, AStageThatCannotBeBuiltLeavesAPlayable2DGame) {
    // 1,048,576 pixels a side is more than a texture can have, so building the stage fails. This
    // must be set before `Start`.
    app.Game().settings.boardTextureSize = 1 << 20;
    Start();
    EXPECT_THAT(app.log.warnings, ElementsAre(HasSubstr("2D ဖြင့် ဆက်ပြမည်")));
    // Asking again fails again, and the wish for 3D is dropped with it; the turn below must still
    // work in 2D.
    Mode().SetBoardMode(true, true);
    EXPECT_FALSE(app.Game().display.WantsBoard3D());
    EXPECT_EQ(Mode().CheckBoardPicking(), "view=2d");

    fixture::LoadDice(app.Engine(), 2, 4);
    app.Choose("Roll dice");
    app.Choose("Buy");
    EXPECT_EQ(app.Engine().state.squares[6].owner, 0);
}

TEST_F(Board3D, TheTilesLetTheirLandmarkPicturesGoIn3DAndTakeThemBackIn2D) {
    Start([](GameEngine& engine) { fixture::Give(engine, 0, {1}, 0); });
    const auto pictureOf = [this](int square) { return app.Running().view.Board().Tiles()[square].picture; };
    EXPECT_FALSE(pictureOf(1));
    Mode().SetBoardMode(false, false);
    app.Ui().Wait(1);
    const gfx::Image before = app.Ui().Capture();
    ASSERT_TRUE(pictureOf(1));
    // A weak pointer, so that the test does not itself keep the texture alive. That it expires
    // shows that nothing else holds it either.
    const std::weak_ptr<gfx::Texture> shown = pictureOf(1)->GetStyle().image.texture;

    Mode().SetBoardMode(true, false);
    app.Ui().Wait(1);
    EXPECT_FALSE(pictureOf(1));
    EXPECT_TRUE(shown.expired());

    Mode().SetBoardMode(false, false);
    app.Ui().Wait(1);
    ASSERT_TRUE(pictureOf(1));
    EXPECT_TRUE(SamePixels(app.Ui().Capture(), before));
}

TEST_F(Board3D, ThePictureComesBackAfterALostContextAndAfterTheEffectsWereOff) {
    Start();
    // Motion has to be over before the capture, or two pictures of the same table would differ.
    app.Ui().Wait(3);
    const gfx::Image before = app.Ui().Capture();
    // The program must ask for a new drawing by itself, and the result must match to the pixel.
    gfx::ForgetContext();
    EXPECT_TRUE(app.Program().NeedsDraw());
    EXPECT_TRUE(SamePixels(app.Ui().Capture(), before));

    app.Game().display.SetEffects(false, false);
    EXPECT_EQ(Shown().Picture().Glow(), 1);
    EXPECT_FALSE(SamePixels(app.Ui().Capture(), before));
    app.Game().display.SetEffects(true, false);
    EXPECT_TRUE(SamePixels(app.Ui().Capture(), before));
}

TEST_F(Board3D, AWaitingTableDrawsFewFramesAndAHiddenOneSleeps) {
    Start();
    app.Game().display.SetEffects(false, false);
    app.Ui().Wait(3);
    gfx::RenderTarget window(96, 54);
    // Draws what is still pending, so that the loop counts only what the waiting table asks for.
    // The small target keeps that cheap.
    app.Game().Draw(window);

    int drawn = 0;
    for (int frame = 0; frame < 60; ++frame) {
        app.Ui().Step();
        EXPECT_FALSE(Shown().BoardPanel().NeedsDraw());
        if (!app.Program().NeedsDraw()) continue;
        app.Game().Draw(window);
        ++drawn;
    }
    // One frame in four: the rest of the screen still moves a little, while the panel of the board
    // never asks.
    EXPECT_EQ(drawn, 15);

    Shown().CheerPiece(0);
    app.Ui().Step();
    // 0 asks for the next frame at once, because the piece is moving. The pause must win over that
    // cheer, though it has barely begun.
    EXPECT_EQ(Mode().SecondsUntilWake(), 0);
    app.Ui().Send(platform::PauseEvent{});
    EXPECT_EQ(Mode().SecondsUntilWake(), Never);
}

} // namespace
} // namespace quendari
