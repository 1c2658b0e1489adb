/*
 * Checks the short-lived badges that game events put over the board: their text and place, that
 * they go without a trace, and that they hinder neither taps nor the card. Some tests hand events
 * straight to `BoardEffects`, others play a turn with loaded dice. The badges live under the
 * element "board-effects", which exists while a game runs and is looked up by name each time. The
 * last suite steps frame by frame through a roll of doubles onto a card, on several screens and in
 * two languages.
 */
#include "art/stage/board_stage.hpp"
#include "base/text.hpp"
#include "support/app/test_app.hpp"
#include "support/core/fixture_board.hpp"

#include <gmock/gmock.h>

namespace quendari {
namespace {

using Kind = GameEventKind;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The first test gives this square and the next to player 0 at `HotelLevel`, so building on
// `Mindat` reads "HOTEL!", while on square 8 it reads "+ HOUSE".
constexpr int Hakha = 1;
constexpr int Mindat = 3;
constexpr int LeftSide = 16;

// Starts no game by itself: a test has to call `StartGame` before `Effects()` or `Layer()`, since
// the layer is dereferenced unchecked.
struct BoardEffectsTest : testing::Test {
    BoardEffects& Effects() { return app.Running().effects; }
    ui::Element& Layer() { return *app.Game().shell.DocumentRoot().FindNamed("board-effects"); }
    // Copies the texts, so the list stays good after the badges and their labels are gone.
    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const ui::Label* label : Layer().FindAll<ui::Label>()) texts.push_back(label->GetText());
        return texts;
    }
    // Polls instead of waiting for a fixed time, because the moment at which a badge comes depends
    // on the animations before it. Other badges may be showing too.
    bool AwaitText(const std::string& text) {
        return app.Ui().WaitUntil([&] { return testing::Value(Texts(), Contains(text)); });
    }
    /// Every element of the screen with its transform.
    std::vector<Affine> Poses() {
        // In the order of the tree, so an element that was added, removed or left out of place
        // makes two lists differ.
        std::vector<Affine> poses;
        app.Game().shell.DocumentRoot().ForEach([&](ui::Element& part) { poses.push_back(part.WorldTransform()); });
        return poses;
    }

    TestApp app;
};

TEST_F(BoardEffectsTest, EachEventStampsItsSquareAndLeavesTheTableAsItWas) {
    app.StartGame({}, [](GameEngine& engine) { fixture::Give(engine, 0, {Hakha, Mindat}, HotelLevel); });
    // Lets the motion at the start of the game end, as these poses are the measure for all cases
    // below.
    app.Ui().Wait(4);
    const std::vector<Affine> before = Poses();
    const struct {
        Kind kind;
        int square;
        const char* text;
    } cases[] = {
        {Kind::Buy, 6, "SOLD"},           {Kind::AuctionWon, 6, "SOLD!"},          {Kind::Rent, 26, "RENT −12,000"},
        {Kind::Tax, 4, "TAX −12,000"},    {Kind::Build, Mindat, "HOTEL!"},         {Kind::Build, 8, "+ HOUSE"},
        {Kind::Mortgage, 5, "MORTGAGED"}, {Kind::SellBuilding, 8, "SOLD +12,000"}, {Kind::Unmortgage, 35, "REDEEMED"}};
    for (const auto& [kind, square, text] : cases) {
        SCOPED_TRACE(text);
        Effects().BoardFx({.player = 0, .kind = kind, .square = square, .amount = 12'000, .other = 1});
        // After 0.35 seconds the badge is up; one second after that it must be gone, with all
        // elements back in place.
        app.Ui().Wait(0.35);
        ASSERT_THAT(Texts(), Contains(text));
        const Rect tile = app.Running().view.Board().Tiles()[square].root->WorldBounds();
        EXPECT_TRUE(tile.Contains(Layer().Find<ui::Label>()->WorldBounds().Centre()));
        app.Ui().Wait(1);
        EXPECT_TRUE(Poses() == before);
    }
}

TEST_F(BoardEffectsTest, WhatHasNoPlaceIsLeftOut) {
    app.StartGame({});
    // -1 and 40 lie just outside the board's squares, 0 to 39.
    Effects().BoardFx({.player = 0, .kind = Kind::Buy, .square = -1});
    Effects().BoardFx({.player = 0, .kind = Kind::Mortgage, .square = 40});
    Effects().BoardFx({.player = 2, .kind = Kind::Rent, .square = Hakha});
    EXPECT_EQ(Layer().ChildCount(), 0);
}

TEST(BoardEffectsUpright, ABadgeOnTheBoardsEdgeStaysOnTheScreen) {
    TestApp app({.width = 1080, .height = 1920});
    app.StartGame({});
    BoardEffects& effects = app.Running().effects;
    effects.BoardFx({.player = 0, .kind = Kind::Rent, .square = LeftSide, .amount = 1'200'000'000});
    app.Ui().Wait(0.35);
    const Rect text = app.Ui().Get("RENT −1,200,000,000").WorldBounds();
    // Makes sure that the case is a real one: centred on its tile, the text would start left of
    // the screen. With the tile at 60 and a text 300 wide, that would be at -90, so the badge has
    // to be moved in.
    ASSERT_GT(text.width / 2, effects.TileScreen(LeftSide)->x);
    EXPECT_GE(text.x, 0);
}

TEST_F(BoardEffectsTest, PlayShowsThemAndTheyLetTapsThrough) {
    // 3 and 3 are doubles and lead to square 6, whose name the badge must show once it is bought.
    app.StartGame({}, [](GameEngine& engine) { fixture::LoadDice(engine, 3, 3); });
    app.Ui().Click("Roll dice");
    EXPECT_TRUE(AwaitText("DOUBLES!"));
    app.AwaitHuman();
    app.Ui().Click(*app.Running().view.Panel().ButtonBar().Find(SidePanel::PrimaryActionClass));
    EXPECT_TRUE(AwaitText(app.Engine().state.Def(6).nameEn));

    // Tapped while the badge is still over the tile; the deed opens, so the badge does not catch
    // the tap.
    app.Ui().Click(*app.Running().view.Board().Tiles()[6].root);
    EXPECT_TRUE(app.Game().shell.PopupOpen());
    app.AwaitHuman();
    // Lets the earlier badges leave, since the check below accepts no text beside "MORTGAGED".
    app.Ui().Wait(1);
    // Done on the engine directly, so its events have to be drained by hand before the badge can
    // be seen.
    app.Engine().Mortgage(6);
    app.Running().presenter.DrainEventsImmediately();
    EXPECT_THAT(Texts(), ElementsAre("MORTGAGED"));
}

TEST_F(BoardEffectsTest, TheyOutliveASwitchOfBoardsAndEndWithTheGame) {
    app.StartGame({});
    // Starts five effects together on one square and stops 0.1 seconds in, so that what follows
    // hits them while they run.
    const auto showAll = [&] {
        for (const Kind kind : {Kind::AuctionWon, Kind::Rent, Kind::Mortgage, Kind::Build})
            Effects().BoardFx({.player = 0, .kind = kind, .square = LeftSide, .other = 1});
        Effects().DoublesFx();
        app.Ui().Wait(0.1);
    };
    showAll();
    app.Running().boardMode.SetBoardMode(true, false);
    app.Ui().Wait(1.5);
    EXPECT_THAT(Texts(), IsEmpty());

    showAll();
    EXPECT_THAT(Texts(), Contains("DOUBLES!"));
    app.Game().RestartGame(true);
    // Goes on stepping after the game has ended, so that an animation left behind would still run
    // and show itself.
    app.Ui().Wait(1);
    EXPECT_EQ(app.Game().shell.DocumentRoot().FindNamed("board-effects"), nullptr);
}

} // namespace
} // namespace quendari

namespace quendari {
namespace {

struct Sight {
    int width;
    int height;
    Lang language;
};

/// The upright box around the card as it is drawn on the screen, also where it lies on the 3D board.
Rect CardOnScreen(RunningGame& table, Vec2 canvas) {
    // On the 2D board these bounds are already those on the screen. On the 3D board they are a
    // place on the board's surface, which has to go through the camera.
    const Rect card = table.view.Board().Card().Card().WorldBounds();
    const BoardStage* stage = table.boardMode.Stage3D();
    if (!stage) return card;
    // Starts inside out, so that the first corner on the canvas sets both ends.
    Vec2 low = canvas;
    Vec2 high{};
    for (const Vec2 corner : {card.Position(), Vec2{card.Right(), card.y}, Vec2{card.x, card.Bottom()},
                              Vec2{card.Right(), card.Bottom()}}) {
        const Vec2 ndc = stage->WorldToNdc(Stage::BoardPoint(corner));
        // From -1 to 1 with y up to canvas units with y down: on 1920 by 1080, (0, 0.5) becomes
        // (960, 270).
        const Vec2 at{(ndc.x + 1) / 2 * canvas.x, (1 - ndc.y) / 2 * canvas.y};
        low = {std::min(low.x, at.x), std::min(low.y, at.y)};
        high = {std::max(high.x, at.x), std::max(high.y, at.y)};
    }
    // Seen at an angle the card is no upright rectangle, so this box covers somewhat more than the
    // card, which makes the check stricter.
    return Rect::FromCorners(low, high);
}

/// A roll of doubles that ends two squares on, on a card, at the usual speed: the card comes while the badge of the
/// doubles is still leaving, by either entrance and on either board.
struct DoublesOntoACard : testing::TestWithParam<Sight> {
    // The settings come before `StartGame`, so that the new table begins with them. The button is
    // found by its class, because its text changes with the language.
    void Roll(bool on3D, bool flip) {
        app.Game().settings.boardTextureSize = 512;
        app.Game().display.RememberBoard3D(on3D);
        app.Game().display.SetCinematics(flip, false);
        app.StartGame({}, [](GameEngine& engine) { fixture::LoadDice(engine, 1, 1); });
        app.Ui().Click(*app.Running().view.Panel().ButtonBar().Find(SidePanel::PrimaryActionClass));
    }

    // Null while no such badge is up. The caller asks again after each step, as the label may be
    // gone by then.
    const ui::Label* BadgeText(const std::string& text) {
        for (const ui::Label* label : app.Game().shell.DocumentRoot().FindNamed("board-effects")->FindAll<ui::Label>())
            if (label->GetText() == text) return label;
        return nullptr;
    }

    void Picture(std::string_view name) {
        if (const std::string folder = Environment::FromProcess().Get("QUENDARI_TEST_PICTURES"); !folder.empty())
            app.Ui().Snapshot(Cat(folder, "/", name, Loc::T("-mm-", "-en-"), sight.width, "x", sight.height, ".png"));
    }

    // Has to stay above `app`: members are initialised in the order of their declaration, and the
    // app takes its size from here.
    const Sight sight = GetParam();
    TestApp app{{.width = sight.width, .height = sight.height}};
};

TEST_P(DoublesOntoACard, TheBadgeStandsClearOfTheCardOnTheScreen) {
    app.Game().menu.SetLanguage(sight.language);
    app.Game().display.SetSpeed(GameSpeed::Normal);
    // Read after the language is set, since `Loc::T` picks by the current one.
    const std::string doubles = Loc::T("နှစ်လုံးတူ!", "DOUBLES!");
    for (const bool on3D : {false, true}) {
        for (const bool flip : {false, true}) {
            SCOPED_TRACE(Cat(on3D ? "3D" : "2D", flip ? ", flipped in" : ", scaled in"));
            Roll(on3D, flip);
            RunningGame& table = app.Running();
            const ui::Element& card = table.view.Board().Card().Card();
            const Vec2 canvas = app.Game().shell.CanvasSize();
            int together = 0;
            bool pictured = false;
            // Ends when the card has gone after being seen together with the badge, or after 300
            // frames if that never happens.
            for (int frame = 0; frame < 300 && !(together > 0 && !card.IsShown()); ++frame) {
                app.Ui().Step();
                const ui::Label* text = BadgeText(doubles);
                // The opacity of the badge is on the label's grandparent; its parent is the plate
                // measured below. A badge or card at opacity 0 does not count as seen.
                const bool both = text && text->Parent()->Parent()->GetStyle().opacity > 0 && card.IsShown() &&
                                  card.GetStyle().opacity > 0;
                if (!both) continue;
                ++together;
                const Rect plate = text->Parent()->WorldBounds();
                EXPECT_FALSE(plate.Overlaps(CardOnScreen(table, canvas))) << "frame " << frame;
                EXPECT_TRUE(plate.y >= 0 && plate.Bottom() <= canvas.y) << "frame " << frame;
                // The opacity is tested first, so `pictured` flips on the first frame with the
                // card at least half there, which gives one picture per roll.
                if (card.GetStyle().opacity >= 0.5f && !std::exchange(pictured, true))
                    Picture(Cat("doubles-card", on3D ? "-3d" : "-2d", flip ? "-flip" : ""));
            }
            // Without a frame that had both, the checks in the loop would never have run and the
            // test would pass for nothing.
            EXPECT_GT(together, 0);
        }
    }
}

// A large and a small screen in both languages; with two boards and two entrances each, that makes
// 16 rolls.
INSTANTIATE_TEST_SUITE_P(Screens, DoublesOntoACard,
                         testing::Values(Sight{1920, 1080, Lang::Mm}, Sight{1920, 1080, Lang::En},
                                         Sight{844, 390, Lang::Mm}, Sight{844, 390, Lang::En}));

} // namespace
} // namespace quendari
