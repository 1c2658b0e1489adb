#include "support/app/test_app.hpp"
#include "support/core/fixture_board.hpp"

#include <gmock/gmock.h>

namespace quendari {
namespace {

using Kind = GameEventKind;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int Hakha = 1;
constexpr int Mindat = 3;
constexpr int LeftSide = 16;

struct BoardEffectsTest : testing::Test {
    BoardEffects& Effects() { return app.Running().effects; }
    ui::Element& Layer() { return *app.Game().shell.DocumentRoot().FindNamed("board-effects"); }
    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const ui::Label* label : Layer().FindAll<ui::Label>()) texts.push_back(label->GetText());
        return texts;
    }
    bool AwaitText(const std::string& text) {
        return app.Ui().WaitUntil([&] { return testing::Value(Texts(), Contains(text)); });
    }
    /// Every element of the screen with its transform.
    std::vector<Affine> Poses() {
        std::vector<Affine> poses;
        app.Game().shell.DocumentRoot().ForEach([&](ui::Element& part) { poses.push_back(part.WorldTransform()); });
        return poses;
    }

    TestApp app;
};

TEST_F(BoardEffectsTest, EachEventStampsItsSquareAndLeavesTheTableAsItWas) {
    app.StartGame({}, [](GameEngine& engine) { fixture::Give(engine, 0, {Hakha, Mindat}, HotelLevel); });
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
    ASSERT_GT(text.width / 2, effects.TileScreen(LeftSide)->x);
    EXPECT_GE(text.x, 0);
}

TEST_F(BoardEffectsTest, PlayShowsThemAndTheyLetTapsThrough) {
    app.StartGame({}, [](GameEngine& engine) { fixture::LoadDice(engine, 3, 3); });
    app.Ui().Click("Roll dice");
    EXPECT_TRUE(AwaitText("DOUBLES!"));
    app.AwaitHuman();
    app.Ui().Click(*app.Running().view.Panel().ButtonBar().Find(SidePanel::PrimaryActionClass));
    EXPECT_TRUE(AwaitText(app.Engine().state.Def(6).nameEn));

    app.Ui().Click(*app.Running().view.Board().Tiles()[6].root);
    EXPECT_TRUE(app.Game().shell.PopupOpen());
    app.AwaitHuman();
    app.Ui().Wait(1);
    app.Engine().Mortgage(6);
    app.Running().presenter.DrainEventsImmediately();
    EXPECT_THAT(Texts(), ElementsAre("MORTGAGED"));
}

TEST_F(BoardEffectsTest, TheyOutliveASwitchOfBoardsAndEndWithTheGame) {
    app.StartGame({});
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
    app.Ui().Wait(1);
    EXPECT_EQ(app.Game().shell.DocumentRoot().FindNamed("board-effects"), nullptr);
}

} // namespace
} // namespace quendari
