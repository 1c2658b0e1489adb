/*
 * Builds the elements of one square of the 2D board and picks the colours for its band and deed.
 * `BuildTile` settles the geometry, look, band and zones first, then adds the parts to the tile's
 * root in drawing order, later ones above earlier. Zones inside a tile are in hundredths of its
 * width and height. Parts that change during play, such as pips and the owner's chip, are made
 * hidden, with handles kept in the `Tile` for others to update.
 */
#include "screens/table/tile.hpp"

#include "art/kit/ui.hpp"
#include "art/models/landmarks.hpp"
#include "base/text.hpp"
#include "core/data/board.hpp"
#include "core/data/loc.hpp"
#include "screens/table/table_texts.hpp"

namespace quendari {
namespace {

constexpr float GroupBandPct = 14;
constexpr float SpecialBandPct = 7;
constexpr int JailBarCount = 5;

// A depth of 0 means no band, and `BuildTile` then adds none.
struct Band {
    Colour colour = Colour::Clear;
    float depth = 0;
};

/// A line of text within the text zone, in shares of that zone's height.
struct TextLine {
    float top;
    float height;
};

// The line defaults serve the corners for which `LookOf` gives no lines of its own, such as the
// jail.
struct TileLook {
    Colour background;
    Colour nameInk;
    Colour detailInk;
    float cornerText{}; ///< The height of a corner's text zone.
    TextLine name = {0.06f, 0.6f};
    TextLine detail = {0.7f, 0.26f};
};

// Squares along the sides share one look whatever their type, with 0 for the corner text height.
// Only corners are told apart by type.
TileLook LookOf(SquareType type, bool corner) {
    using namespace Design;
    constexpr Colour White = Colour::White;
    if (!corner) return {Design::Tile, Ink, InkSoft, 0, {0.04f, 0.6f}, {0.66f, 0.26f}};
    switch (type) {
    case SquareType::Go: return {Jade, White, White, 40, {0.04f, 0.45f}, {0.5f, 0.28f}};
    case SquareType::FreeParking: return {Gold, Ink, Ink, 44, {0.03f, 0.56f}, {0.64f, 0.2f}};
    case SquareType::GoToJail: return {Lacquer, White, White, 44};
    default: return {TileCorner, Ink, Ink, 58};
    }
}

// Corners have no band, even if their type has a colour. Elsewhere the group's colour comes first,
// and a group whose colour does not parse falls through to the colour of the type.
Band BandOf(const BoardFile& board, int index) {
    if (BoardLayout::IsCorner(index)) return {};
    if (const GroupDef* group = board.GroupOf(index))
        if (const auto colour = Colour::Parse(group->color)) return {*colour, GroupBandPct};
    if (const auto colour = SpecialBand(board.squares[index].Type())) return {*colour, SpecialBandPct};
    return {};
}

ui::Element& AddPatch(Tile& tile, Rect zone, Colour colour) {
    return PlaceIn(ui::Make(), zone).Background(colour).AddTo(*tile.root);
}

// The second patch is a thin dark line along the band's inner edge. It has to come after the band
// to be seen on top.
void AddBand(Tile& tile, Band band) {
    AddPatch(tile, PlaceEdge(tile.side, band.depth), band.colour);
    AddPatch(tile, PlaceEdgeInner(tile.side, band.depth, 1.5f), Colour::Black.WithAlpha(0.18f));
}

// Turns the look's shares into zones. In a text zone that starts at 20 and is 50 high, a name line
// of {0.04, 0.6} starts at 22 and is 30 high. The caption's extent and its box are stored for
// fitting the text later, so the box must follow if the name is moved.
void AddTexts(Tile& tile, const SquareDef& def, const TileLook& look) {
    const Rect& zone = tile.text;
    const auto add = [&](SafeLabel& label, TextLine line) -> SafeLabel& {
        PlaceIn(label, {zone.x + 3, zone.y + line.top * zone.height, zone.width - 6, line.height * zone.height});
        return label.Centre().Wrap(false).AddTo(*tile.root);
    };
    const std::string caption = Loc::T(def.Tile());
    tile.name = add(MakeLabel(caption, 11, look.nameInk), look.name);
    tile.detail = add(MakeLabel("", 9, look.detailInk), look.detail).Opacity(tile.corner ? 0.85f : 1);
    tile.caption = MeasureTileText(caption);
    tile.captionBox = tile.OnBoard({0, 0, zone.width, look.name.height * zone.height}).Size();
}

/// The cell faces the centre from the bottom left corner, where both boards have their jail.
void AddJailCell(Tile& tile) {
    // This runs after `AddTexts`, whose labels it moves and recolours. They were added before the
    // cell's patches, so they must be brought to the front, or the cell would cover the name. The
    // caption's box is replaced too, as the name now has a smaller zone.
    constexpr Rect NameZone{31, 2.16f, 66, 18};
    AddPatch(tile, {28, 0, 72, 72}, Design::Slate).Border(1.5f, Design::BoardFrameEdge);
    // The bars split the cell into six equal parts: it spans 28 to 100, and the bars are centred
    // on 40, 52, 64, 76 and 88.
    for (int bar = 1; bar <= JailBarCount; ++bar)
        tile.jailBars.emplace_back(
            AddPatch(tile, {27.4f + 12 * bar, 21.6f, 1.2f, 47.52f}, Colour::White.WithAlpha(0.2f)));

    PlaceIn(*tile.name, NameZone).TextColour(Colour::White).BringToFront();
    tile.captionBox = tile.OnBoard(NameZone).Size();
    tile.detail->Text(Loc::T("လာလည်ရုံ", "Just visiting")).Opacity(0.75f);
    PlaceIn(*tile.detail, {-18.4f, 28, 64.8f, 16}).Rotate(-90).BringToFront();
    // The cell and the strip for visitors are separate zones. The cell's width is also how the 3D
    // stage recognises the jail and where it gets the size of the cage.
    tile.cell = {28, 21.6f, 72, 50.4f};
    tile.visit = {0, 72, 100, 28};
}

// Places four houses along the band at 14, 33, 52 and 71, each 15 long, so the row runs from 14 to
// 86 and is centred. The hotel, from 28 to 72, lies over the same stretch. All start hidden.
void AddBuildingPips(Tile& tile, float band) {
    const auto add = [&](float along, float length, float cross, Colour colour) -> ui::Element& {
        return AddPatch(tile, PlaceOnBand(tile.side, band, along, length, cross), colour)
            .Border(1, Colour::White)
            .Display(false);
    };
    for (int i = 0; i < Count(tile.housePips); ++i)
        tile.housePips[i] = add(14 + 19 * i, 15, 0.58f, Design::Jade).Radius(1.5f);
    tile.hotelPip = add(28, 44, 0.72f, Design::Lacquer).Radius(2);
}

// The translation by half its own size centres the chip on its point, whatever size it is given.
void AddOwnerChip(Tile& tile) {
    tile.ownerChip = ui::Make()
                         .Absolute()
                         .Top(ui::Percent(tile.text.y + 0.79f * tile.text.height))
                         .Translate(ui::Percent(-50), ui::Percent(-50))
                         .Border(1.5f, Colour::White)
                         .Display(false)
                         .AddTo(*tile.root);
}

} // namespace

// `index` must be a valid square, since it is used on the board unchecked. The caller gets a tile
// whose root has no parent yet.
Tile BuildTile(const BoardFile& board, int index) {
    const SquareDef& def = board.squares[index];
    const bool landmark = Landmarks::Has(def.LandmarkKey());
    Tile tile{{BoardLayout::TileRect(index), BoardLayout::SideOf(index), BoardLayout::IsCorner(index), landmark}};
    const TileLook look = LookOf(def.Type(), tile.corner);
    const Band band = BandOf(board, index);
    // The zones depend on the band's depth and on whether a landmark stands on a buildable square,
    // so look and band must be known first. The corner text height is 0 for squares along the
    // sides.
    const TileZones zones = Zones(tile.side, band.depth, tile.corner, landmark && def.CanBuild(), look.cornerText);
    tile.text = zones.text;
    tile.art = zones.art;
    tile.ownable = def.IsOwnable();
    tile.baseColour = look.background;
    tile.slotTint = band.colour;

    // Two digits keep the names equally long: square 5 is "Sq05" and square 39 is "Sq39".
    tile.root = ui::Make()
                    .Name(Cat("Sq", index / 10, index % 10))
                    .Background(look.background)
                    .Border(1, Design::TileLine)
                    .Clip();
    // The tile's rectangle is in fractions of the board and placement is in hundredths, so an x of
    // 0.25 becomes 25.
    tile.root->Place(100 * tile.rect.x, 100 * tile.rect.y, 100 * tile.rect.width, 100 * tile.rect.height);
    if (band.depth > 0) AddBand(tile, band);
    if (def.CanBuild()) tile.slot = AddPatch(tile, tile.art.Inflated(-6), band.colour.WithAlpha(0.08f)).Radius(3);
    AddTexts(tile, def, look);
    if (def.Type() == SquareType::Jail) AddJailCell(tile);
    if (def.Type() == SquareType::Go)
        tile.detail->Text(
            Loc::Format("{1} {0}", "Collect {0}", Loc::MoneyShort(board.settings.goSalary), board.Salary()));
    if (def.Type() == SquareType::Tax) tile.detail->Text(TaxDetail(def));
    if (def.CanBuild()) AddBuildingPips(tile, band.depth);
    if (tile.ownable) AddOwnerChip(tile);
    // Must stay after the last part is added: it covers only the children present now, and a part
    // left out could catch taps meant for the tile.
    for (ui::Element* part : tile.root->Children()) part->IgnorePointer();
    return tile;
}

// Unlike `BandOf`, this makes no exception for corners and has a colour for any square, because a
// deed card needs one. A missing group and a group colour that does not parse are treated alike.
Colour DeedBand(const BoardFile& board, int square) {
    const GroupDef* group = board.GroupOf(square);
    if (const auto colour = group ? Colour::Parse(group->color) : std::nullopt) return *colour;
    return SpecialBand(board.squares[square].Type()).value_or(Design::Slate);
}

// No value means that the type has no colour of its own. The callers differ in what they make of
// that: `BandOf` leaves the band out, and `DeedBand` uses slate.
std::optional<Colour> SpecialBand(SquareType type) {
    switch (type) {
    case SquareType::Transport: return Colour{0.22f, 0.29f, 0.28f};
    case SquareType::Utility: return Colour{0.43f, 0.54f, 0.52f};
    case SquareType::Chance: return Design::Gold;
    case SquareType::Chest: return Design::FundTeal;
    case SquareType::Tax: return Colour{0.55f, 0.57f, 0.55f};
    default: return std::nullopt;
    }
}

ui::Element& PlaceIn(ui::Element& element, Rect zone) {
    return element.Place(zone.x, zone.y, zone.width, zone.height);
}

} // namespace quendari
