/*
 * Sets up a game table in chosen states, sizes and languages and checks what a player would see:
 * texts, cards and panels by their bounds, tiles, tokens, dice, banner and log by their texts and
 * styles. Tests mostly write to the match's view state, call RefreshShown to bring the widgets up
 * to date, let the driver step, settle or wait, and then measure. The layout tests share one
 * crowded state from StageBusyTable and one tolerance from Encloses. The parameterised tests build
 * a TableScreen of their own, while the fixture Table is a TableScreen itself.
 */
#include "art/kit/comfort.hpp"
#include "base/text.hpp"
#include "core/data/game_data_provider.hpp"
#include "engine/ui/offscreen_panel.hpp"
#include "screens/menu/tip_card.hpp"
#include "screens/table/table_texts.hpp"
#include "support/engine/test_gl.hpp"
#include "support/screens/table_screen.hpp"

#include <gmock/gmock.h>

namespace quendari {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Compares diagonals: the part of `inner` within `outer` has the full diagonal just when nothing
// is cut off. Inflating by 1 forgives rounding: a 100 x 20 box sticking out by 3 loses 2, and its
// 100.02 falls short of 101.98. An `inner` of no size passes wherever it lies.
bool Encloses(Rect outer, Rect inner) {
    return outer.Inflated(1).Intersection(inner).Size().Length() >= inner.Size().Length() - 0.01f;
}

// Measures the laid-out lines and not the label's own box, so text that spills over its label is
// noticed. The world transform brings the scale and rotation of the parents into the result.
Rect TextBounds(ui::Label& label) {
    const Rect lines = label.Lines().Bounds();
    const Vec2 origin = label.LinesOrigin();
    return label.WorldTransform().Bounds({origin.x + lines.x, origin.y + lines.y, lines.width, lines.height});
}

// Returns the offending texts rather than a bool, so that a failed IsEmpty prints which ones they
// are.
std::vector<std::string> TextsOutOfTheirTiles(TableView& table) {
    std::vector<std::string> texts;
    for (const Tile& tile : table.Board().Tiles().All()) {
        // Zones are percentages of the tile. A tile without a cell keeps its words to its text
        // zone, while one with a cell may use the whole square.
        const Rect zone = tile.cell.IsEmpty() ? tile.text : Rect{0, 0, 100, 100};
        // One percent of the tile in its local units: on a tile 80 wide, a zone at x 10 with width
        // 50 becomes 8 and 40.
        const Vec2 percent = tile.root->Bounds().Size() / 100;
        const Rect room = tile.root->WorldTransform().Bounds(
            {zone.x * percent.x, zone.y * percent.y, zone.width * percent.x, zone.height * percent.y});
        for (SafeLabel* label : {tile.name.Get(), tile.detail.Get()})
            if (!label->GetText().empty() && !Encloses(room, TextBounds(*label))) texts.push_back(label->GetText());
    }
    return texts;
}

/// The fullest that the dock gets.
void FillActionBar(SidePanel& panel) {
    // Returns the button by reference, so the last call below can still add a class to it.
    const auto add = [&](std::string label, Tone tone) -> SafeButton& {
        return Ui::Button(std::move(label), {}, tone).Grow().Margin(4, 4, 0, 0).AddTo(panel.ButtonBar());
    };
    add(Loc::T("ဒဏ်ငွေ ပေး", "Pay fine"), Tone::Secondary);
    add(Loc::T("ကတ် သုံး", "Use card"), Tone::Secondary);
    add(Loc::T("အန်စာ ပစ်", "Roll dice"), Tone::Primary).AddClass(SidePanel::PrimaryActionClass);
    panel.ScaleButtons();
}

// Play comes first because it fills the log that the banner is picked from. The rest overwrites
// the view directly, and the engine's state stays as it was played.
void StageBusyTable(TableScreen& test) {
    test.Play(330);
    ViewState& view = test.match.View();
    view.mortgaged[5] = view.mortgaged[39] = true;
    view.owner[5] = view.owner[39] = view.owner[13] = 2;
    view.houses[13] = HotelLevel;
    // Two players share the jail square, but just player 1 is marked as a prisoner, so both the
    // cell and the visitors' place are taken.
    view.position[0] = view.position[1] = test.match.JailIndex();
    view.inJail[1] = true;
    view.freeParkingPot = test.match.Board().Scaled(1'250'000);
    test.table.RefreshShown();

    BoardView& board = test.table.Board();
    board.Dice().SetValues(1, 6);
    const auto& log = test.match.Engine().log;
    const auto length = [&](const LogEntry& event) { return BannerText(event, test.match.State()).size(); };
    const auto shorter = [&](const LogEntry& a, const LogEntry& b) { return length(a) < length(b); };
    // Dereferencing max_element needs a log that is not empty. Length is in bytes, which serves
    // here since the lines compared are in one language.
    board.EventBanner().ShowBanner(*std::max_element(log.begin(), log.end(), shorter));
    board.Tiles().HighlightTile(24);
    board.MapLanded(24, 3);
    FillActionBar(test.table.Panel());
}

// The parameters are the board's id and the language; the suite below runs each test on the four
// pairs.
class EveryTable : public testing::TestWithParam<std::tuple<std::string, Lang>> {};

TEST_P(EveryTable, FitsEveryScreenAndZoom) {
    struct Screen {
        int width, height, zoom;
    };
    // One table is resized through this list in order, so each layout is reached by a change from
    // the one before and not from a fresh start.
    constexpr Screen Screens[] = {{1920, 1080, 0}, {1280, 720, 0}, {844, 390, 0}, {844, 390, 2}, {844, 390, 3},
                                  {1920, 1080, 3}, {720, 1280, 0}, {390, 844, 2}, {390, 844, 3}};
    TestCanvas();
    const auto& [boardId, language] = GetParam();
    TableScreen test(1920, 1080, language, boardId);
    StageBusyTable(test);
    for (const Screen& screen : Screens) {
        SCOPED_TRACE(Cat(screen.width, 'x', screen.height, " at zoom ", screen.zoom));
        test.screen.Resize(screen.width, screen.height);
        Comfort(test.screen, test.preferences).SetZoomLevel(screen.zoom);
        // Bounds are read after the layout has settled; before that they could still be those of
        // the previous screen.
        test.driver.Settle();
        EXPECT_THAT(test.driver.Audit(), IsEmpty());
        EXPECT_THAT(TextsOutOfTheirTiles(test.table), IsEmpty());
        const Rect panel = test.table.Panel().Root().WorldBounds();
        // Containment is checked in two steps, panel in screen and dock in panel, which together
        // keep the action buttons on the screen.
        EXPECT_TRUE(Encloses(test.screen.Root().Bounds(), panel));
        EXPECT_TRUE(Encloses(panel, test.table.Panel().Dock().WorldBounds()));
        test.Picture(Cat("table-", boardId, "-zoom", screen.zoom));
    }
}

TEST_P(EveryTable, HasRoomForEveryCard) {
    const auto& [boardId, language] = GetParam();
    TableScreen test(844, 390, language, boardId);
    Comfort(test.screen, test.preferences).SetZoomLevel(3);
    CardOverlay& overlay = test.table.Board().Card();
    const CardsFile& cards = GameDataProvider::Cards();
    // The decks are listed by address, so the loop walks the loaded cards without copying them.
    for (const auto* deck : {&cards.chance, &cards.chest}) {
        for (const CardDef& card : *deck) {
            // Declared inside the loop, so the scope of one card ends before the next card is
            // shown.
            TaskScope tasks(test.scheduler);
            tasks.Start(overlay.ShowCard({.square = 2, .cardMm = card.textMm, .cardEn = card.textEn}));
            test.driver.Wait(0.3);
            EXPECT_TRUE(Encloses(overlay.Veil().WorldBounds(), overlay.Card().WorldBounds())) << card.textEn;
            EXPECT_THAT(test.driver.Audit(), IsEmpty());
        }
    }
    test.Picture("card-" + boardId);
}

/// The tip card takes room from the cards; the log gives way first, and no card is ever shown in part. On the
/// narrowest panel, beside the 3D board and a scroller, a card's cash and worth still keep apart.
TEST_P(EveryTable, ShowsWholeCardsAndTheActorsBesideATip) {
    const auto& [boardId, language] = GetParam();
    for (const bool on3D : {false, true}) {
        SCOPED_TRACE(on3D ? "3D" : "2D");
        TableScreen test(844, 390, language, boardId);
        ui::OffscreenPanel face(test.screen, {.width = 1024, .height = 1024});
        if (on3D) test.table.ShowBoard3D(face.Root(), 1024);
        Comfort(test.screen, test.preferences).SetZoomLevel(3);
        StageBusyTable(test);
        // Wide amounts make cash and worth compete for the row, and the 0 covers the narrowest
        // case. They are set after the staging and appear with the RefreshShown in the loop.
        test.match.View().cash = {12'345'000, 9'875'000, 1'500'000, 0};
        TipCard tip(test.table.Panel().TipSlot(), test.match, nullptr);
        tip.ShowTip(Tip::Buy);
        // The order jumps up and down the list, so the panel has to bring cards in from either
        // side, and player 3 is reached from two different positions.
        for (const int current : {3, 0, 2, 1, 3}) {
            SCOPED_TRACE(Cat("player ", current, " acts"));
            test.match.View().current = current;
            test.table.RefreshShown();
            test.driver.Settle();
            std::vector<PlayerCard>& cards = test.table.Panel().Cards();
            const Rect window = cards[0].Root().Closest<ui::ScrollView>()->WorldBounds();
            for (const PlayerCard& card : cards) {
                const Rect bounds = card.Root().WorldBounds();
                // A card scrolled wholly out of the window passes, and so does one wholly inside;
                // a card cut by the edge fails.
                EXPECT_TRUE(window.Intersection(bounds).IsEmpty() || Encloses(window, bounds));
                const Rect cash = TextBounds(card.Cash());
                const Rect worth = TextBounds(card.Worth());
                const Rect both = cash.Intersection(worth);
                // An overlap counts when it is more than 1 in both directions: 40 x 1 passes as
                // touching, 40 x 6 fails.
                EXPECT_TRUE(std::min(both.width, both.height) <= 1 && Encloses(bounds, worth)) << card.Cash().GetText();
            }
            // The check above also accepts hidden cards, so the card of the acting player is
            // required to be visible here.
            EXPECT_TRUE(Encloses(window, cards[current].Root().WorldBounds()));
        }
        EXPECT_THAT(test.driver.Audit(), IsEmpty());
        test.Picture(Cat("tip-", boardId, on3D ? "-3d" : "-2d"));
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, EveryTable,
                         testing::Combine(testing::Values("myanmar", "heritage"), testing::Values(Lang::Mm, Lang::En)));

// The bases are built before the members, so `match`, `table` and `scheduler` exist when these are
// bound. `tasks` goes first on destruction, while the scheduler it uses is still there.
struct Table : testing::Test, TableScreen {
    ViewState& view = match.View();
    TileViews& tiles = table.Board().Tiles();
    TaskScope tasks{scheduler};
};

TEST_F(Table, OnlySquaresThatCanBeOwnedAnswerATap) {
    std::vector<int> tapped;
    tiles.OnTapped.Listen([&](int square) { tapped.push_back(square); });
    for (const int square : {0, 1, 2, 4, 5, 10}) driver.ClickAt(driver.PixelOf(*tiles[square].root));
    EXPECT_THAT(tapped, ElementsAre(1, 5));
}

// Ownership, houses and mortgage are changed in the view alone; the engine still has the square as
// it was, so a tile reading the engine would fail.
TEST_F(Table, ATileFollowsTheShownStateAndNotTheEngine) {
    const Tile& tile = tiles[1];
    EXPECT_EQ(tile.detail->GetText(), Loc::MoneyShort(match.State().Def(1).price));

    view.owner[1] = 2;
    view.houses[1] = 2;
    table.RefreshShown();
    EXPECT_EQ(tile.detail->GetText(), "");
    EXPECT_EQ(tile.ownerChip->GetStyle().background, match.PlayerColour(2));
    // Two houses show the pips at index 0 and 1; index 2 must stay hidden.
    EXPECT_TRUE(tile.housePips[1]->IsShown() && !tile.housePips[2]->IsShown());

    view.houses[1] = HotelLevel;
    table.RefreshShown();
    EXPECT_TRUE(tile.hotelPip->IsShown() && !tile.housePips[0]->IsShown());

    view.mortgaged[1] = true;
    table.RefreshShown();
    // The pointer rests on the tile, so a hover colour that replaced the mortgaged one would show
    // up here.
    driver.Hover(*tile.root);
    EXPECT_EQ(tile.detail->GetText(), "mortgaged");
    EXPECT_EQ(tile.root->GetStyle().background, Design::TileMortgaged);
}

TEST_F(Table, AFlashLeavesNoTintEvenOnATileThatCannotBeOwned) {
    tiles.FlashTile(0);
    driver.Wait(0.3);
    EXPECT_NE(tiles[0].root->GetStyle().background, Design::Jade);
    driver.Wait(0.5);
    // 0.8 s after the flash began the background has to be exactly the resting colour again.
    EXPECT_EQ(tiles[0].root->GetStyle().background, Design::Jade);
}

TEST_F(Table, PrisonersAndVisitorsStandApartAndTheBankruptLeave) {
    view.position = {10, 10, 10, 3};
    view.inJail[1] = view.bankrupt[2] = true;
    table.RefreshShown();
    driver.Step();
    Tokens& tokens = table.Board().PlayerTokens();
    const Rect jail = tiles[10].root->WorldBounds();
    const auto inJail = [&](int player) {
        // Turns a token's centre into percent of the tile, the unit of `visit` and `cell`: on a
        // tile 50 wide, 30 from its corner is 60. The width serves both axes, which needs a square
        // tile.
        return (tokens[player].WorldBounds().Centre() - jail.Position()) * (100 / jail.width);
    };
    EXPECT_LT(Distance(inJail(0), tiles[10].visit.Centre()), 1);
    EXPECT_LT(Distance(inJail(1), tiles[10].cell.Centre()), 1);
    EXPECT_FALSE(tokens[2].IsShown());
    EXPECT_TRUE(driver.Sees("bankrupt"));
    EXPECT_TRUE(driver.Find("jail"));
}

TEST_F(Table, CashCountsInRoundStepsUnderOneFloatAndSettles) {
    SafeLabel& cash = table.Panel().Cards()[1].Cash();
    view.cash[1] = 250'500;
    table.Floats().SpawnMoneyFloat(1, 5'000);
    table.Floats().SpawnMoneyFloat(1, -749'500);
    // The view already holds the final 250,500, and the count runs there from 1,000,000.
    table.Floats().TweenCash(1, 1'000'000, 250'500);
    driver.Wait(0.2);
    view.current = 1;
    // A refresh in the middle of the count must not jump the label to the final amount.
    table.RefreshShown();
    driver.Step();
    EXPECT_LE(driver.Get("−749,500").WorldBounds().Right(), driver.Get("turn").WorldBounds().x);
    // Matches whole thousands from 300,000 up, so neither the start nor the end value would pass.
    EXPECT_THAT(cash.GetText(), testing::MatchesRegex("[3-9]..,000"));
    EXPECT_TRUE(driver.Sees("−749,500"));
    // The second float took the place of the first, which was spawned for the same player.
    EXPECT_FALSE(driver.Sees("+5,000"));
    Picture("float");

    driver.Wait(1.6);
    EXPECT_EQ(cash.GetText(), "250,500");
    EXPECT_FALSE(driver.Sees("−749,500"));
}

TEST_F(Table, ARollEndsUprightOnTheRolledFaces) {
    DiceView& dice = table.Board().Dice();
    tasks.Start(dice.Roll(2, 5));
    // Asserted, since faces and angles read during a roll would say nothing about its end.
    ASSERT_TRUE(driver.WaitUntil([&] { return !tasks.Busy(); }, 1));
    std::vector<int> pips;
    for (ui::Element* die : dice.Children()) {
        // A die holds its pips as children and hides those not needed, so the number shown is the
        // face.
        pips.push_back(
            std::count_if(die->Children().begin(), die->Children().end(), std::mem_fn(&ui::Element::IsShown)));
        EXPECT_EQ(die->GetStyle().rotate, 0);
        EXPECT_EQ(die->GetStyle().scale, (Vec2{1, 1}));
    }
    EXPECT_THAT(pips, ElementsAre(2, 5));
}

TEST_F(Table, TheLogSheetListsEveryLineButNeverCoversAQuestion) {
    for (int i = 1; i <= 9; ++i) match.Activity().AddToLogText({"", Cat("line ", i)});
    EXPECT_FALSE(driver.Sees("line 2"));
    driver.Click("Open the full activity log");
    driver.Settle();
    Picture("log");
    // The newer line stands above the older one.
    EXPECT_LT(driver.Get("line 2").WorldBounds().y, driver.Get("line 1").WorldBounds().y);

    shell.ConfirmAction("Sure?", "", "Yes", {}, [] {});
    // The sheet is asked for while a question is open, and the question has to stay visible.
    table.Panel().Activity().ShowLogSheet();
    EXPECT_TRUE(driver.Sees("Sure?"));
}

TEST_F(Table, TheBoardGoesToThe3DFaceAndComesBack) {
    ui::OffscreenPanel face(screen, {.width = 1024, .height = 1024});
    int placed = 0;
    table.Board().PlayerTokens().OnPlace3D.Listen([&](int, float) { ++placed; });
    table.ShowBoard3D(face.Root(), 1024);
    driver.Step();
    EXPECT_GT(placed, 0);
    EXPECT_EQ(table.Board().Root().Bounds().width, 1024);
    // Nothing on the window may catch a pointer where the flat board was.
    EXPECT_EQ(screen.Pick({600, 500}), nullptr);

    table.ShowBoard2D();
    driver.Step();
    EXPECT_EQ(table.Board().Root().Bounds().width, 1032);
    EXPECT_TRUE(table.Board().PlayerTokens()[0].IsShown());
}

// The window's GL context is there before the table, as in the app: a picture that the studio could not render without
// one is tried again, and a refresh that brings it is a real change.
TEST(TableAtRest, ARefreshThatChangesNothingDrawsNothing) {
    TestCanvas();
    TableScreen test;
    test.Play(200);
    test.driver.Settle();
    // The picture itself is dropped; the call is there so that a frame has been taken before the
    // refresh under test.
    std::ignore = test.driver.Capture();
    test.table.RefreshAll();
    test.driver.Step();
    EXPECT_FALSE(test.screen.NeedsDraw());
    EXPECT_EQ(test.screen.SecondsUntilWake(), Never);
    // With everything settled, the worth worked out from the view must agree with the engine's.
    for (int player = 0; player < 4; ++player)
        EXPECT_EQ(ViewNetWorth(test.match, player), test.match.State().NetWorth(player));
}

TEST_F(Table, TheBannerLeavesTheActorsNameToItsOwnLine) {
    const auto text = [&](LogEntry event) { return BannerText(event, match.State()); };
    EXPECT_EQ(text({.kind = GameEventKind::Roll, .die1 = 3, .die2 = 3}), "rolled 3 + 3 = 6  •  doubles");
    EXPECT_EQ(text({.en = "Thura moves on", .kind = GameEventKind::Move}), "moves on");
    // Player -1 names no actor, so nothing is cut from the text.
    EXPECT_EQ(text({.player = -1, .en = "Thura begins", .kind = GameEventKind::TurnStart}), "Thura begins");
    // The Burmese particle after the name goes together with the name.
    EXPECT_EQ(StripActor("မမ က ဝယ်သည်", "မမ"), "ဝယ်သည်");
    // "Ma Mary" begins with the letters of "Ma Ma", so a plain prefix cut would leave "ry wins";
    // the name has to end at a word.
    EXPECT_EQ(StripActor("Ma Mary wins", "Ma Ma"), "Ma Mary wins");
}

} // namespace
} // namespace quendari
