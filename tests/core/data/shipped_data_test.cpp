/*
 * Checks the boards and cards that come with the game against what the rest of the program relies
 * on. The fixture runs each test once per board: it fetches that board and its cards by id,
 * selects the board, and selects the default again at the end. The tests then walk the ring, the
 * groups and both decks. Two plain tests at the end cover the provider's fallback and the outline
 * of the map.
 */
#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

#include "base/colour.hpp"
#include "base/text.hpp"
#include "core/data/game_data_provider.hpp"
#include "core/data/myanmar_outline.hpp"
#include "support/core/rules_test.hpp"

namespace quendari::fixture {
namespace {

using testing::Ge;
using testing::Le;

// The parameter of the suite: an id that the provider knows and the landmark keys of its squares,
// joined by '|'. A change to a board's landmarks has to be made here as well.
struct Shipped {
    std::string_view id;
    std::string_view landmarks; ///< In ring order.
};

constexpr Shipped Boards[] = {
    {"myanmar",
     "GO|Hakha|Community Fund|Mindat|Income Tax|Ayeyarwady Ferry Line|Loikaw|Lottery|Bhamo|Myitkyina|"
     "Jail|Kyaukphyu|Electric Board|Sittwe|Ngapali|Yangon-Mandalay Expressway|Kawthaung|Community Fund|Dawei|Myeik|"
     "Free Parking|Myawaddy|Lottery|Hpa-An|Mawlamyine|Mandalay Airport|Sagaing|Monywa|City Water Works|Magway|"
     "Go To Jail|Pyin Oo Lwin|Inle Lake|Community Fund|Bagan|Mingaladon Airport|Lottery|Mandalay|Luxury Tax|Yangon"},
    {"heritage",
     "Heritage GO|Tagaung|Royal Treasury|Thaton|Royal Tax|Ox-cart Road|Beikthano|Royal Decree|Halin|Sri Ksetra|"
     "Royal Jail|Dhanyawadi|Royal Granary|Vesali|Mrauk U|Horse Road|Myinsaing|Royal Treasury|Pinya|Sagaing Hills|"
     "Wayside Rest House|Mohnyin|Royal Decree|Pyay|Taungoo|Ayeyarwady Boat Route|Dagon Village|Mottama|"
     "Irrigation Canal|Hanthawaddy|"
     "Royal Guard|Shwebo|Amarapura|Royal Treasury|Inwa|Elephant Road|Royal Decree|Bagan Gate|Household Tax|Mandalay"},
};

/// A digit is a city of that group; the letters are in the order of `SquareType`.
constexpr std::string_view Ring = "G0e0$T1?11J2U22T3e33P4?44T55U5!66e6T?7$7";
// The '-' belongs to the type whose squares can be built on. They take the digit instead, so a '-'
// in the result means that such a square has lost its group or its houses.
constexpr std::string_view TypeLetters = "G-TU?e$JP!";

// The two references are bound before the constructor's body selects the board, so they are
// fetched by id and do not depend on the selection. The selection is shared by the whole process,
// which is why the destructor puts the default back.
class ShippedData : public RulesTest, public testing::WithParamInterface<Shipped> {
protected:
    ShippedData() { GameDataProvider::Select(GetParam().id); }
    ~ShippedData() override { GameDataProvider::Select(GameDataProvider::DefaultBoard); }

    const BoardFile& board = GameDataProvider::Board(GetParam().id);
    const CardsFile& cards = GameDataProvider::Cards(GetParam().id);
};

TEST_P(ShippedData, TheRingIsTheOneThatViewsAndModelsExpect) {
    std::string ring;
    std::vector<std::string> landmarks;
    for (const SquareDef& square : board.squares) {
        // GroupOf points into board.groups, so the distance from the first group is the group's
        // index: a city of the fifth group gives 4 and the letter '4'.
        ring += square.CanBuild() ? static_cast<char>('0' + (board.GroupOf(square.i) - board.groups.data()))
                                  : TypeLetters[static_cast<int>(square.Type())];
        landmarks.push_back(square.LandmarkKey());
    }
    EXPECT_EQ(ring, Ring);
    EXPECT_EQ(Join(landmarks, "|"), GetParam().landmarks);
    EXPECT_EQ(board.meta.id, GetParam().id);
    EXPECT_EQ(board.groups[4].color, "#DB3D38");
    EXPECT_EQ(board.groups[7].color, "#3373CC");
    // Using at() makes a tax square without brackets fail here by an exception instead of reading
    // past the end.
    EXPECT_EQ(board.squares[4].brackets.at(0).percent, 0);
    EXPECT_GT(board.squares[38].perHouse, 0);
    EXPECT_GT(board.squares[38].perHotel, 0);
    // The amounts are written for a scale of 1. On the heritage board, whose scale is 0.001,
    // 1'500'000 becomes 1'500 and the salary 200.
    EXPECT_EQ(board.settings.startingMoney, board.Scaled(1'500'000));
    EXPECT_EQ(board.settings.goSalary, board.Scaled(200'000));
    EXPECT_EQ(board.settings.jailFine, board.Scaled(50'000));
    EXPECT_EQ(board.RoyalEra() && board.CoinMoney(), GetParam().id == "heritage");
    // The currency comes from the selected board, so this also shows that the fixture's selection
    // took effect.
    EXPECT_EQ(Loc::Currency(), board.CoinMoney() ? "coins" : "Ks");
}

TEST_P(ShippedData, OnlyTheRoyalBoardHasWordsAndMoneyOfItsOwn) {
    const bool royal = GetParam().id == "heritage";
    // A board that was never loaded gives the usual words to compare with.
    const BoardFile plain;
    EXPECT_EQ(board.MoneyScale(), royal ? 0.001 : 1.0);
    EXPECT_EQ(board.currency.symbolMm, royal ? "အသပြာ" : "ကျပ်");
    EXPECT_EQ(board.currency.symbolEn, royal ? "coins" : "Ks");
    const std::pair<std::string, std::string> words[] = {
        {board.HotelMm(), plain.HotelMm()},
        {board.HotelEn(), plain.HotelEn()},
        {board.BankMm(), plain.BankMm()},
        {board.BankEn(), plain.BankEn()},
        {board.JailMm(), plain.JailMm()},
        {board.TransportsMm(), plain.TransportsMm()},
        {board.UtilityFeeMm(), plain.UtilityFeeMm()},
        {board.UtilityFeeEn(), plain.UtilityFeeEn()},
        {std::string(board.Salary().mm), std::string(plain.Salary().mm)},
        {std::string(board.Salary().en), std::string(plain.Salary().en)},
    };
    // Equal to `royal` means both directions are checked: each word differs on the heritage board
    // and stays the usual one on the other.
    for (const auto& [own, usual] : words) EXPECT_EQ(own != usual, royal) << usual;
    // One game stops just past the start and the other on the start itself, and both must report
    // the salary in the board's own words.
    for (const auto& [rules, square] : {std::pair(HouseRules::Standard(), 1), std::pair(HouseRules::Myanmar(), 0)}) {
        game = NewGame(2, rules, cards, board);
        LandOn(*game, square);
        EXPECT_THAT(Last(Event::PassGo).mm, HasSubstr(board.Salary().mm)) << "passing the start says so";
    }
    // The limits on houses, hotels, doubles and jail turns are compared with the defaults, so
    // neither board may change them.
    const SettingsDef usual;
    EXPECT_EQ(
        std::tuple(board.settings.maxHouses, board.settings.maxHotels, board.settings.doublesToJail,
                   board.settings.maxJailTurns, board.settings.doublesDamping),
        std::tuple(usual.maxHouses, usual.maxHotels, usual.doublesToJail, usual.maxJailTurns, usual.doublesDamping));
}

/// The contrast of white text on a colour, as the web's accessibility guidelines measure it.
double WhiteTextContrast(std::string_view hex) {
    const Colour colour = Colour::Parse(hex).value();
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const double luminance = 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b);
    return 1.05 / (luminance + 0.05);
}

TEST_P(ShippedData, TilesAreLegible) {
    for (const GroupDef& group : board.groups) EXPECT_GE(WhiteTextContrast(group.color), 4.0) << group.id;
    constexpr std::size_t LongestLine = 9;
    for (const SquareDef& square : board.squares) {
        // Each line of a tile is measured by itself, in bytes, so a long name has to be broken
        // with '\n' to pass.
        for (const std::string_view line : Split(square.TileEn(), '\n')) EXPECT_LE(line.size(), LongestLine) << line;
    }
}

TEST_P(ShippedData, CitiesLieOnTheMapAndGrowDearer) {
    using namespace MyanmarOutline;
    Money lastPrice = 0;
    for (const SquareDef& city : board.squares) {
        if (!city.CanBuild()) continue;
        SCOPED_TRACE(city.nameEn);
        EXPECT_TRUE(city.lon > MinLon && city.lon < MaxLon && city.lat > MinLat && city.lat < MaxLat);
        EXPECT_FALSE(city.nameMm.empty() || city.region.empty() || city.regionEn.empty());
        // The exchange stores this price and returns the one before it, so prices must rise
        // strictly along the ring. The first city is compared with 0. Rents, by contrast, may
        // repeat from one step to the next.
        EXPECT_GT(city.price, std::exchange(lastPrice, city.price));
        EXPECT_TRUE(std::is_sorted(city.rent.begin(), city.rent.end()));
    }
}

TEST_P(ShippedData, CardsUseEveryActionAndStateTheirAmounts) {
    std::set<CardAction> actions;
    // The set spans both decks, so an id used in one deck may not return in the other.
    std::set<std::string> ids;
    for (const auto* deck : {&cards.chance, &cards.chest}) {
        for (const CardDef& card : *deck) {
            SCOPED_TRACE(card.id);
            actions.insert(card.Action());
            EXPECT_TRUE(ids.insert(card.id).second);
            // Each of these reads as "if the card has this action, then". A card with another
            // action passes at once.
            EXPECT_TRUE(card.Action() != CardAction::MoveTo || board.HasSquare(card.square));
            EXPECT_TRUE(card.Action() != CardAction::MoneyPerHouse || (card.perHouse < 0 && card.perHotel < 0));
            EXPECT_TRUE((card.Action() != CardAction::PayEach && card.Action() != CardAction::CollectFromEach) ||
                        card.amount > 0);
            // The multiplier counts as an amount of money only when the card has a pay mode.
            const Money perPip = card.payMode.empty() ? 0 : card.multiplier;
            for (const Money amount : {card.amount, card.perHouse, card.perHotel, card.perProperty, perPip}) {
                if (amount == 0) continue;
                // The space in front keeps 5,000 from being found inside 15,000. The sign is
                // dropped because the text says in words who pays.
                EXPECT_THAT(card.textEn, HasSubstr(" " + Loc::Money(std::abs(amount))));
                // English is shown in this test, so the number comes with Latin digits and is
                // converted. The Burmese text has no fixed unit after it, so a space closes the
                // number.
                EXPECT_THAT(card.textMm, HasSubstr(" " + Loc::ToMyanmarDigits(Loc::Number(std::abs(amount))) + " "));
            }
            // A card that sends the player on says where as the board does, in both languages.
            if (card.Action() != CardAction::MoveToNearest) continue;
            EXPECT_THAT(card.textMm, HasSubstr("အနီးဆုံး"));
            EXPECT_THAT(card.textEn, HasSubstr(" nearest "));
            // A card that sends the player to a utility must name every utility of this board, so
            // renaming one means changing the card too.
            if (card.target != "utility") continue;
            for (const SquareDef& square : board.squares) {
                if (square.Type() != SquareType::Utility) continue;
                EXPECT_THAT(card.textMm, HasSubstr(square.nameMm));
                EXPECT_THAT(card.textEn, HasSubstr(square.nameEn));
            }
        }
    }
    // The union of both decks must hold 11 different actions; neither deck needs them all.
    EXPECT_EQ(actions.size(), 11u);

    for (const auto* deck : {&cards.chance, &cards.chest}) EXPECT_THAT(deck->size(), testing::AllOf(Ge(14u), Le(18u)));
    const auto moves = std::count_if(cards.chance.begin(), cards.chance.end(), [](const CardDef& card) {
        const CardAction action = card.Action();
        return action == CardAction::MoveTo || action == CardAction::MoveBy || action == CardAction::MoveToNearest ||
               action == CardAction::GoToJail;
    });
    // Between half and seven tenths of the chance cards must move the player. In a deck of 16 that
    // is 8 to 11 cards.
    EXPECT_THAT(static_cast<double>(moves) / static_cast<double>(cards.chance.size()),
                testing::AllOf(Ge(0.5), Le(0.7)));
}

// The board's id becomes part of the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Both, ShippedData, testing::ValuesIn(Boards),
                         [](const auto& test) { return std::string(test.param.id); });

TEST(GameDataProvider, AnUnknownIdMeansTheDefaultBoardWhichLoadsOnce) {
    // Ids are matched with their case, so "Heritage" is unknown. Equal addresses show that both
    // calls return the same loaded object.
    EXPECT_EQ(&GameDataProvider::Board("Heritage"), &GameDataProvider::Board("myanmar"));
}

TEST(MyanmarOutline, TheBoundsAreThoseOfThePoints) {
    using namespace MyanmarOutline;
    std::set<float> axes[2];
    for (const std::span<const float> ring : Polygons) {
        // A ring is a flat list that alternates longitude and latitude, so even positions go to
        // axis 0 and odd ones to axis 1. The sets are sorted, and their ends are the bounds.
        for (std::size_t i = 0; i < ring.size(); ++i) axes[i % 2].insert(ring[i]);
    }
    // The floats are compared exactly, so each bound has to be the coordinate of a real point and
    // not a rounded value.
    EXPECT_THAT((std::array{*axes[0].begin(), *axes[0].rbegin(), *axes[1].begin(), *axes[1].rbegin()}),
                ElementsAre(MinLon, MaxLon, MinLat, MaxLat));

    std::size_t islands = 0;
    for (const std::span<const float> ring : std::span(Polygons).subspan(1)) {
        // Three points, or six numbers, are the least that enclose an area.
        EXPECT_TRUE(ring.size() >= 6 && ring.size() % 2 == 0);
        islands += ring.size();
    }
    EXPECT_GT(Polygons[0].size(), islands) << "the mainland comes first";
}

} // namespace
} // namespace quendari::fixture
