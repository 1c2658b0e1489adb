/*
 * Checks the table's pure layout arithmetic against numbers worked out by hand, from the ring of
 * tiles down to the zones, pictures, tokens and captions on them, and then the screen split, the
 * badges and the map. Tile rectangles are fractions of the board, while places on a tile are
 * percentages of that tile, so equal percentages across and down are not equal lengths on a tile
 * that isn't square.
 */
#include "screens/table/caption_fit.hpp"
#include "screens/table/effect_props.hpp"
#include "screens/table/map_frame.hpp"
#include "screens/table/table_layout.hpp"
#include "screens/table/tile_geometry.hpp"

#include <gmock/gmock.h>

namespace quendari {
namespace {

using BoardLayout::Side;
using testing::FieldsAre;
using testing::FloatNear;

auto Near(float x, float y) {
    return FieldsAre(FloatNear(x, 0.01f), FloatNear(y, 0.01f));
}

auto Near(float x, float y, float width, float height) {
    return FieldsAre(FloatNear(x, 0.01f), FloatNear(y, 0.01f), FloatNear(width, 0.01f), FloatNear(height, 0.01f));
}

// Takes the side and corner flag from the layout, so a test names just the square and gets the
// matching art zone.
TileGeometry CityTile(int square) {
    TileGeometry tile{BoardLayout::TileRect(square), BoardLayout::SideOf(square), BoardLayout::IsCorner(square)};
    tile.art = Zones(tile.side, 14, tile.corner, true, 40).art;
    return tile;
}

TEST(BoardLayout, TilesFormOneClockwiseRingWithoutOverlap) {
    float area = 0;
    for (int square = 0; square < 40; ++square) {
        const Rect tile = BoardLayout::TileRect(square);
        area += tile.width * tile.height;
        // Neighbours share an edge: grown by 0.001 they overlap, shrunk by 0.001 they don't.
        // Squares 40 and -1 wrap round to 0 and 39, which closes the ring.
        EXPECT_TRUE(tile.Inflated(0.001f).Overlaps(BoardLayout::TileRect(square + 1))) << square;
        EXPECT_FALSE(tile.Inflated(-0.001f).Overlaps(BoardLayout::TileRect(square - 1))) << square;
    }
    // The board is 13 units wide, with corners of 2 and nine tiles of 1 between them, so the ring
    // covers 169 less the inner 9 × 9.
    EXPECT_NEAR(area, (169 - 81) / 169.0, 1e-5);
    EXPECT_THAT(BoardLayout::TileRect(1), Near(10 / 13.f, 11 / 13.f, 1 / 13.f, 2 / 13.f));
    EXPECT_EQ(BoardLayout::SideOf(10), Side::Left);
    EXPECT_EQ(BoardLayout::SideOf(-1), Side::Right);
}

TEST(TileGeometry, BandAndTextFaceTheBoardCentre) {
    EXPECT_THAT(Zones(Side::Bottom, 14, false, true, 0), FieldsAre(Near(0, 14, 100, 40), Near(0, 54, 100, 46)));
    EXPECT_THAT(Zones(Side::Top, 7, false, false, 0), FieldsAre(Near(0, 53, 100, 40), Near(0, 0, 100, 53)));
    // On the left side the centre lies to the right: the band takes 86 to 100, the text 36 to 86,
    // and the art what is left, 0 to 36.
    EXPECT_THAT(Zones(Side::Left, 14, false, false, 0), FieldsAre(Near(36, 0, 50, 100), Near(0, 0, 36, 100)));
    EXPECT_THAT(Zones(Side::Right, 14, false, true, 0), FieldsAre(Near(14, 0, 40, 100), Near(54, 0, 46, 100)));
    EXPECT_THAT(PlaceEdgeInner(Side::Left, 14, 1.5f), Near(86, 0, 1.5f, 100));
    // Half of a band of 14 is 7, centred on the band's middle at 93, so it starts at 89.5.
    EXPECT_THAT(PlaceOnBand(Side::Top, 14, 33, 15, 0.5f), Near(33, 89.5f, 15, 7));
}

TEST(TileGeometry, PictureLeavesTheRestOfTheArtZoneToTokens) {
    // The art zone is 46 high and the tile twice as tall as wide, so a 2:1 picture 94 wide is 23.5
    // high and leaves 19.74 for tokens. A square picture of that width would need 47, so the
    // height limits it to 43.24 and no room remains.
    EXPECT_THAT(PlacePicture(CityTile(1), 2), FieldsAre(Near(3, 75.12f, 94, 23.5f), Near(0, 54, 100, 19.74f)));
    EXPECT_THAT(PlacePicture(CityTile(1), 1), FieldsAre(Near(6.76f, 55.38f, 86.48f, 43.24f), Rect{}));
    EXPECT_THAT(PlacePicture(CityTile(0), 2), FieldsAre(Near(15.2f, 41.8f, 69.6f, 34.8f), Near(0, 78.4f, 100, 21.6f)));
}

TEST(TileGeometry, TokensShareARowOrCrowdIntoTwoColumns) {
    // Four tokens 26.4 apart start 1.5 steps left of the centre, 39.6. In a tall area they line up
    // downwards instead. Five that don't fit form two columns with rows 18 apart, and the odd last
    // one is centred.
    EXPECT_THAT(SlotCentre({0, 0, 160, 96}, 0, 4, 26.4f), Near(80 - 39.6f, 48));
    EXPECT_THAT(SlotCentre({0, 0, 40, 160}, 1, 2, 26.4f), Near(20, 80 + 13.2f));
    EXPECT_THAT(SlotCentre({0, 0, 40, 30}, 1, 5, 25), Near(30, 15 - 18));
    EXPECT_THAT(SlotCentre({0, 0, 40, 30}, 4, 5, 25), Near(20, 15 + 18));
}

TEST(CaptionFit, MarksAndStackedLettersTakeNoRoom) {
    const std::pair<const char*, float> lines[] = {{"", 0.5f}, {"Yangon", 3.24f}, {"က္က", 0.82f}, {"မြန်မာ", 3.53f}};
    for (const auto& [line, em] : lines) EXPECT_NEAR(EstimateEm(line), em, 1e-4) << line;

    EXPECT_THAT(MeasureTileText("ab\nlittle"), FieldsAre(FloatNear(3.12f, 1e-4f), 2));
    EXPECT_GT(MeasureTileText("mmm").widestEm, EstimateEm("mmm"));

    const CaptionExtent caption{3.24f, 2};
    // The width allows 32.4 / 3.24 = 10, of which 88 percent is used. In the next case the height
    // decides: 30 over two lines of 1.5 gives 10. The size never falls below 6.
    EXPECT_NEAR(CaptionSize(caption, {32.4f, 100}, 16), 8.8f, 1e-4);
    EXPECT_EQ(CaptionSize(caption, {100, 30}, 16), 10);
    EXPECT_EQ(CaptionSize(caption, {1, 1}, 16), 6);
}

TEST(TableLayout, SplitsTheScreenBetweenBoardAndPanel) {
    // The board is the height less two margins, 1080 - 48 = 1032. In portrait, board, panel and
    // three margins fill the height: 670.4 + 537.6 + 72 = 1280.
    EXPECT_THAT(TableLayout::For({1920, 1080}, false, false), FieldsAre(true, 24, Near(1032, 1032), Near(500, 1032)));
    EXPECT_THAT(TableLayout::For({1280, 720}, true, false), FieldsAre(true, 12, Near(696, 696), Near(500, 696)));
    EXPECT_THAT(TableLayout::For({1920, 1080}, false, true), FieldsAre(true, 24, Near(1412, 1080), Near(460, 1032)));
    EXPECT_THAT(TableLayout::For({720, 1280}, false, false),
                FieldsAre(false, 24, Near(670.4f, 670.4f), Near(672, 537.6f)));
    EXPECT_THAT(TableLayout::For({600, 1300}, false, false), FieldsAre(false, 24, Near(552, 552), Near(552, 676)));
}

TEST(EffectProps, ABadgeRisesOffACardOrElseGoesBelowIt) {
    constexpr Rect Room{0, 0, 400, 400};
    const struct {
        Rect card;
        Vec2 badge;
        float y;
    } cases[] = {
        {{100, 100, 200, 100}, {10, 10}, 10},   // clear of it
        {{100, 100, 200, 100}, {150, 180}, 75}, // over it, with room above
        {{100, 100, 200, 100}, {302, 90}, 75},  // beside it, but nearer than the gap
        {{100, 10, 200, 100}, {150, 50}, 115},  // no room above
        {{100, 10, 200, 385}, {150, 50}, 0},    // no room on either side
    };
    // With a gap of 5 and a badge 20 high, above the card means 100 - 5 - 20 = 75 and below it 10
    // + 100 + 5 = 115.
    for (const auto& [card, badge, y] : cases)
        EXPECT_THAT(ClearOfCard({badge.x, badge.y, 60, 20}, card, Room, 5), Near(badge.x, y, 60, 20)) << badge.y;
}

TEST(MapFrame, CentresTheCountryAndSeparatesCloseCities) {
    const auto frame = MapFrame::Fit({0, 0, 300, 300});
    ASSERT_TRUE(frame);
    // The middle of the country's width lands on the middle of the frame, and its lower edge on
    // the bottom. A frame 8 wide is too narrow to give a map.
    EXPECT_THAT(frame->Project(MapFrame::Spot(92.18f + 8.967f / 2, 9.875f)), Near(150, 300));
    EXPECT_FALSE(MapFrame::Fit({0, 0, 8, 300}));

    std::vector<Vec2> spots{{5, 5}, {5, 5}, {9, 9}};
    // Two equal points have no direction between them, so they part sideways, 0.15 each; the
    // distant third stays where it is.
    Separate(spots, 0.3f);
    EXPECT_THAT(spots, testing::ElementsAre(Near(4.85f, 5), Near(5.15f, 5), Near(9, 9)));
}

} // namespace
} // namespace quendari
