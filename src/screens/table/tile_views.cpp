/*
 * Builds one tile per square and restyles it from the match's view state: background, detail text,
 * owner chip, houses, hotel and landmark picture. Tiles are indexed by square, and so is the glow
 * that a flash animates. Every background change goes through RefreshBackground, which lays the
 * glow over the colour that TileBackground chooses, so hover, ownership and flashes don't
 * overwrite each other. After RefreshTilePictures adds or drops a picture, RefreshTiles has to run
 * for the landmark slot's style to follow.
 */
#include "screens/table/tile_views.hpp"

#include "art/kit/ornament.hpp"
#include "art/kit/palette.hpp"
#include "art/models/avatar_studio.hpp"
#include "base/log.hpp"
#include "base/text.hpp"
#include "core/data/loc.hpp"
#include "core/match/match.hpp"
#include "screens/table/pace.hpp"

#include <algorithm>

namespace quendari {
namespace {

constexpr Colour FlashColour{1, 0.86f, 0.42f};
constexpr float OwnerTint = 0.13f;
constexpr int PictureWidth = 320;

/// Where the owner's chip stands in the text zone while the word "mortgaged" needs the room, and what that leaves it.
constexpr float ChipAside = 0.9f;
constexpr float BesideChip = 0.78f;

// A failed drawing costs only the picture: the null result leaves the tile without one, and
// StyleLandmarkSlot falls back to the pattern.
gfx::TexturePtr LandmarkPicture(const SquareDef& def) {
    try {
        return AvatarStudio::Instance().LandmarkTile(def.LandmarkKey(), Design::Tile, PictureWidth);
    } catch (const std::exception& error) {
        Log::Warning(Cat("ကွက် အထိမ်းအမှတ် ပုံ ဆွဲ၍ မရပါ: ", error.what()));
        return nullptr;
    }
}

} // namespace

TileViews::TileViews(ui::Element& board, const Match& match, const BoardScale& scale, const Pace& pace,
                     Scheduler& scheduler)
    : _match(match), _scale(scale), _pace(pace), _glow(match.Board().squares.size()), _tasks(scheduler) {
    // Squares are built in ascending order, so a tile's place in `_tiles` is its square number,
    // which the rest of the class relies on.
    for (int square = 0; square < match.State().BoardSize(); ++square) {
        _tiles.push_back(BuildTile(match.Board(), square));
        board.Add(*_tiles.back().root);
        if (_tiles.back().ownable) Listen(square);
    }
}

void TileViews::Listen(int square) {
    // The handlers keep the square's number and not a reference to its tile, because `_tiles`
    // still grows while the constructor calls this and may move its contents.
    const auto hover = [this, square](bool on) {
        // A leave clears the hover only if this square still holds it. If the pointer enters 6
        // before the leave of 5 arrives, `_hovered` stays 6.
        if (on || _hovered == square) _hovered = on ? square : -1;
        RefreshBackground(square);
    };
    _tiles[square]
        .root
        ->OnClick([this, square] {
            if (!tapSuppressed()) OnTapped.Emit(square);
        })
        .OnPointerEnter([hover] { hover(true); })
        .OnPointerLeave([hover] { hover(false); });
}

void TileViews::RefreshTiles() {
    for (int square = 0; square < Count(_tiles); ++square)
        if (_tiles[square].ownable) RefreshOwnable(square);
    RefreshPot();
    _flood.RefreshFestivalMarks(_match, _tiles);
}

void TileViews::RefreshOwnable(int square) {
    const ViewState& view = _match.View();
    const Tile& tile = _tiles[square];
    const bool owned = view.Owned(square);
    const bool mortgaged = view.mortgaged[square];

    RefreshBackground(square);
    tile.detail->Text(mortgaged ? Loc::T("ပေါင်ထား", "mortgaged")
                      : owned   ? ""
                                : Loc::MoneyCompact(_match.State().Def(square).price));
    if (tile.picture) tile.picture->Opacity(mortgaged ? 0.4f : 1);

    // The clear colour stands for no owner, and its zero alpha hides the chip below.
    const Colour owner = owned ? _match.PlayerColour(view.owner[square]) : Colour::Clear;
    const float chip = 0.19f * _scale.Unit();
    tile.ownerChip->Display(owner.a > 0).Background(owner).Size(chip).Radius(chip / 2);
    tile.ownerChip->Left(ui::Percent(tile.text.x + (mortgaged ? ChipAside : 0.5f) * tile.text.width));
    FitDetail(tile, mortgaged);

    // Tiles without a landmark slot are finished here; the house and hotel marks belong to those
    // with one.
    if (!tile.slot) return;
    StyleLandmarkSlot(tile);
    tile.hotelPip->Display(!_scale.on3D && view.HasHotel(square));
    // A hotel replaces the houses. With three houses and no hotel, pips 0, 1 and 2 show.
    for (int house = 0; house < Count(tile.housePips); ++house)
        tile.housePips[house]->Display(!_scale.on3D && !view.HasHotel(square) && house < view.houses[square]);
}

void TileViews::FitDetail(const Tile& tile, bool besideChip) const {
    float size = Clamp(0.15f * _scale.Unit(), 5.5f, 13);
    // OnBoard gives a fraction of the board's side; times the board's size it becomes a width in
    // the same units as the font.
    const float zoneWidth = tile.OnBoard(tile.text).width * _scale.size;
    // Applied after the clamp, so a long word may shrink below 5.5 to stay clear of the chip.
    if (besideChip) size = std::min(size, SizeToFill(MeasureTileText(tile.detail->GetText()), BesideChip * zoneWidth));
    tile.detail->FontSize(size).PaddingRight(besideChip ? (1 - BesideChip) * zoneWidth : 0);
}

Colour TileViews::TileBackground(int square) const {
    const ViewState& view = _match.View();
    const Tile& tile = _tiles[square];
    // The order sets the precedence: a mortgaged tile shows no hover, and a hovered one hides its
    // owner's tint.
    if (view.mortgaged[square]) return Design::TileMortgaged;
    if (square == _hovered) return Design::TileHover;
    if (!view.Owned(square) || tile.corner) return tile.baseColour;
    return Lerp(tile.baseColour, _match.PlayerColour(view.owner[square]), OwnerTint);
}

void TileViews::RefreshBackground(int square) {
    _tiles[square].root->Background(Lerp(TileBackground(square), FlashColour, _glow[square]));
}

void TileViews::RefreshPot() {
    const SquareDef* parking = _match.Board().FirstOfType(SquareType::FreeParking);
    // Without a parking square or the pot rule, the detail text is left as it was built.
    if (!parking || !_match.State().rules.freeParkingPot) return;
    const Money pot = _match.View().freeParkingPot;
    _tiles[parking->i].detail->Text(pot > 0 ? Loc::T("ရန်ပုံငွေ ", "Pot ") + Loc::MoneyShort(pot) : "");
}

void TileViews::StyleLandmarkSlot(const Tile& tile) const {
    const Colour tint = tile.slotTint;
    // The pattern is only for a 2D tile that has no picture. With a picture the slot turns fully
    // transparent, and in 3D it keeps a faint tint.
    if (_scale.on3D || tile.picture) {
        tile.slot->Image(nullptr).Background(tint.WithAlpha(_scale.on3D ? 0.08f : 0)).BorderWidth(0);
        return;
    }
    // Made on first need and then shared by all the tiles.
    static const gfx::TexturePtr pattern = Ornament::PatternTile(64);
    const float repeat = std::max(8.0f, 0.34f * _scale.Unit());
    tile.slot->TiledImage(pattern, repeat, repeat).Tint(tint.WithAlpha(0.42f));
    tile.slot->Background(tint.WithAlpha(0.07f)).Border(1, tint.WithAlpha(0.22f));
}

void TileViews::RefreshTilePictures() {
    for (int square = 0; square < Count(_tiles); ++square) {
        Tile& tile = _tiles[square];
        // `pictureTried` keeps a failed picture from being drawn again at each call. A call in 3D
        // resets it, so the next one in 2D tries afresh.
        if (_scale.on3D)
            DropTilePicture(tile);
        else if (tile.landmark && !tile.pictureTried)
            BuildTilePicture(square);
    }
}

void TileViews::DropTilePicture(Tile& tile) {
    tile.picture.Remove();
    tile.pictureTried = false;
    // Empty again, so that TokenZone no longer confines tokens to the room beside a picture that
    // is gone.
    tile.tokens2D = {};
}

void TileViews::BuildTilePicture(int square) {
    Tile& tile = _tiles[square];
    // Set before the attempt, so a failure counts as tried too.
    tile.pictureTried = true;
    const gfx::TexturePtr texture = LandmarkPicture(_match.State().Def(square));
    if (!texture) return;

    // The cast keeps the fraction: 320 by 200 gives 1.6, where integer division would give 1.
    const PicturePlacement placement = PlacePicture(tile, static_cast<float>(texture->Width()) / texture->Height());
    tile.picture = PlaceIn(ui::Make(), placement.picture).Image(texture, ui::Fit::Contain).IgnorePointer();
    // Takes the name's place in the child order, so the picture comes just before it.
    tile.root->Insert(tile.root->IndexOf(*tile.name), *tile.picture);
    tile.tokens2D = placement.tokens;
}

// Font sizes derive from the board's scale, so this must run again whenever the scale changes.
// Names fit their caption box up to a common cap; the detail text is fitted by the same rule as in
// RefreshOwnable.
void TileViews::ScaleText() {

    const float nameCap = Clamp(0.2f * _scale.Unit(), 6.5f, 18);
    for (int square = 0; square < Count(_tiles); ++square) {
        const Tile& tile = _tiles[square];
        tile.name->FontSize(CaptionSize(tile.caption, tile.captionBox * _scale.size, nameCap));
        FitDetail(tile, _match.View().mortgaged[square]);
    }
}

void TileViews::HighlightTile(int square) {
    // The old outline is reset first, so highlighting the same square again still ends in gold.
    // The index check covers -1 on both sides.
    if (HasIndex(_tiles, _highlighted)) _tiles[_highlighted].root->Border(1, Design::TileLine);
    _highlighted = square;
    if (HasIndex(_tiles, square)) _tiles[square].root->Border(3, Design::Gold);
}

void TileViews::FlashTile(int square) {
    if (HasIndex(_tiles, square)) _tasks.Start(Flash(square));
}

Task TileViews::Flash(int square) {
    const float duration = _pace.Scaled(0.7f, 0.6f);
    for (float t = 0; t < duration; t += co_await NextFrame()) {
        // Half a sine wave: the glow starts at 0, peaks at 0.7 midway and falls back towards 0.
        _glow[square] = 0.7f * std::sin(Pi * t / duration);
        RefreshBackground(square);
    }
    // The last frame seldom falls exactly on the end, so the remaining glow is cleared here. A
    // duration of zero skips the loop and comes straight to this.
    _glow[square] = 0;
    RefreshBackground(square);
}

} // namespace quendari
