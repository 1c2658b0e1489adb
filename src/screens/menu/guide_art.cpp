/*
 * Draws the pictures for the guide out of ordinary interface elements, with no image files. Each
 * Art function appends chips, tiles, dice or arrows to the well it is given, and the order of the
 * calls is the order from left to right. They share the small builders above them, and chip texts
 * go through GuideChip, which keeps a chip from becoming narrower than its longest word. The words
 * are looked up while drawing, so a picture has the language in use at that moment.
 */
#include "screens/menu/guide_art.hpp"

#include "art/kit/script_runs.hpp"
#include "base/text.hpp"
#include "core/data/board_words.hpp"
#include "core/data/game_data_provider.hpp"
#include "core/data/loc.hpp"
#include "core/player/seats.hpp"
#include "core/rules/game_state.hpp"
#include "engine/gfx/text_layout.hpp"
#include "screens/menu/menu_parts.hpp"
#include "screens/table/festival_words.hpp"

#include <algorithm>

namespace quendari {
namespace {

constexpr float ChipText = 15;
constexpr float ChipPaddingX = 14;

/// The widest stretch of the text between spaces: a chip that wraps keeps each on one line.
float WidestWord(const std::string& text, float size) {
    // Measured after ScriptRuns::Fix, since that can change the text and with it the widths.
    const std::string shown = ScriptRuns::Fix(text);
    gfx::TextLayout layout;
    float widest = 0;
    for (const std::string_view word : Split(shown, ' ')) {
        layout.SetText(word, {size});
        widest = std::max(widest, layout.Measure().x);
    }
    return widest;
}

SafeLabel& GoldChip(std::string text) {
    return GuideChip(Design::Gold, Design::Ink, std::move(text));
}

SafeLabel& DarkChip(Colour colour, std::string text) {
    return GuideChip(colour, Design::TextOnDark, std::move(text));
}

ui::Element& ColourBand(Colour colour, int houses) {
    ui::Element& band = Ui::Row().Height(22).JustifyContent(ui::Justify::Centre).Background(colour);
    // From HotelLevel upwards a single wide marker replaces the row of houses. Below that there is
    // one square per house, and 0 leaves the band bare.
    if (houses >= HotelLevel)
        return band.Add(ui::Make().Size(34, 14).Radius(2).Background(Design::Lacquer).Border(1, Colour::White));
    for (int i = 0; i < houses; ++i)
        band.Add(ui::Make().Size(12).Radius(1.5f).MarginX(2).Background(Design::Jade).Border(1, Colour::White));
    return band;
}

ui::Element& GuideTile(Colour band, std::string name, std::string detail, int houses, bool mortgaged = false) {
    return Ui::Col()
        .MinWidth(92)
        .Height(104)
        .NoShrink()
        .MarginX(6)
        .Background(mortgaged ? Design::TileMortgaged : Design::Tile)
        .Radius(Design::RadiusSm)
        .Border(1, Design::TileLine)
        .Clip()
        .Add(ColourBand(band, houses))
        .Add(MakeLabel(std::move(name), 15, Design::Ink).Centre().Margin(10, 6, 0, 6))
        .Add(MakeLabel(std::move(detail), 12, Design::InkSoft).Centre().MarginTop(4));
}

/// The pips are cells of a three by three grid, counted row by row.
ui::Element& GuideDie(std::initializer_list<int> pips) {
    // Cell % 3 is the column and cell / 3 the row, with steps of 14 from a start of 10. Cell 5 is
    // column 2, row 1, so its dot goes to (38, 24). Cells run from 0 to 8.
    ui::Element& face =
        ui::Make().Size(60).NoShrink().MarginX(6).Background(Design::Tile).Radius(10).Border(1.5f, Design::TileLine);
    for (const int cell : pips) face.Add(ColourDot(Design::Ink, 10).At(10 + 14 * (cell % 3), 10 + 14 * (cell / 3)));
    return face;
}

// A square with just its top and right borders drawn; turned by 45 degrees, that corner points
// right and reads as an arrowhead.
ui::Element& GuideArrow() {
    return ui::Make()
        .Size(16)
        .NoShrink()
        .Border(ui::Side::Top, 3, Design::Gold)
        .Border(ui::Side::Right, 3, Design::Gold)
        .Rotate(45)
        .Margin(0, 22, 0, 14);
}

/// Chips that a narrow well cannot hold in one row go on to a second.
void ChipRows(ui::Element& well) {
    well.FlexWrap().AlignContent(ui::Align::Centre);
}

// A board without this square gives an empty name, so the tile is still drawn.
std::string CityName(int square) {
    const BoardFile& board = GameDataProvider::Board();
    return board.HasSquare(square) ? Loc::T(board.squares[square].Name()) : "";
}

} // namespace

SafeLabel& GuideChip(Colour colour, Colour ink, std::string text) {
    // Must be worked out before the text is moved into the label below. The padding counts on both
    // sides: a widest word of 60 gives 60 + 2 * 14 = 88.
    const float narrowest = WidestWord(text, ChipText) + 2 * ChipPaddingX;
    return MakeLabel(std::move(text), ChipText, ink)
        .Background(colour)
        .Radius(Design::RadiusMd)
        .Padding(8, ChipPaddingX)
        .MarginX(6)
        .Wrap()
        .MinWidth(narrowest)
        .Centre();
}

void ArtGoal(ui::Element& well) {
    // One height per seat, in seat order. With more seats than values here, the remaining bars
    // would have height 0.
    constexpr std::array<float, Seats> Heights{54, 96, 70, 40};
    well.AlignItems(ui::Align::End);
    // Seat 1 has the tallest bar, 96, and gets the gold border that marks the winner; change the
    // heights and the bordered seat together.
    for (int seat = 0; seat < Seats; ++seat)
        well.Add(ui::Make()
                     .Size(46, Heights[seat])
                     .NoShrink()
                     .Background(SeatColour(seat))
                     .Radius(5)
                     .Margin(0, 9, 14, 9)
                     .Border(seat == 1 ? 3 : 0, Design::Gold));
    well.Add(GoldChip(Loc::T("တန်ဖိုး အများဆုံးသူ နိုင်", "Highest worth wins")).AlignSelf(ui::Align::Centre).MarginLeft(26));
}

void ArtTurn(ui::Element& well) {
    // The dice show three and four, which add up to the seven squares on the next chip. The three
    // must be changed together.
    well.Add(GuideDie({0, 4, 8}), GuideDie({0, 2, 6, 8}), GuideArrow());
    // No-break spaces keep a number with its word and a slash with the word before it, should a chip wrap.
    well.Add(DarkChip(Design::Slate, Loc::T("၇\u00A0ကွက် ရွေ့", "Move\u00A07")), GuideArrow());
    well.Add(DarkChip(Design::Jade, Loc::T("ဝယ်\u00A0/ လခ\u00A0ပေး\u00A0/ ကတ်", "Buy\u00A0/ pay\u00A0rent\u00A0/ card")));
}

void ArtProperty(ui::Element& well) {
    // The same red on three tiles makes them one colour group, shown with no house, two houses and
    // a hotel. The names come from the board's squares, but the colour is fixed here.
    constexpr Colour Red{0.86f, 0.24f, 0.22f};
    well.Add(GuideTile(Red, CityName(21), Loc::T("အိမ် မရှိ", "no house"), 0));
    well.Add(GuideTile(Red, CityName(23), Loc::T("အိမ် ၂ လုံး", "2 houses"), 2));
    well.Add(GuideTile(Red, CityName(24), HotelWord(), HotelLevel));
    well.Add(GuideArrow(), GoldChip(Loc::T("လခ ပိုများ", "Higher rent")));
}

void ArtSpecial(ui::Element& well) {
    // With the chips wrapping, the vertical margin of 4 on each one keeps two rows from touching.
    ChipRows(well);
    well.Add(DarkChip(Design::Jade, Loc::T("စတင်", "Start")).MarginY(4));
    well.Add(GoldChip(BoardSquareName(SquareType::Chance, 0)).MarginY(4));
    well.Add(DarkChip(Design::FundTeal, BoardSquareName(SquareType::Chest, 0)).MarginY(4));
    well.Add(DarkChip(Design::Slate, Loc::T("အခွန်တော်", "Tax")).MarginY(4));
    well.Add(DarkChip(Design::Lacquer, Loc::T(JailMm() + " သို့", "Go to jail")).MarginY(4));
}

void ArtJail(ui::Element& well) {
    // AddTo puts the cell into the well at once, ahead of the chips. The bars added afterwards
    // still land inside it, because cell refers to that same element.
    ui::Element& cell = Ui::Row(ui::Align::Stretch)
                            .Size(96)
                            .NoShrink()
                            .MarginRight(20)
                            .JustifyContent(ui::Justify::SpaceAround)
                            .Background({0.13f, 0.16f, 0.15f})
                            .Radius(6)
                            .Border(2, Design::Slate)
                            .Clip()
                            .AddTo(well);
    // The bars set no height: the cell's row stretches them from top to bottom and spreads them
    // evenly.
    for (int bar = 0; bar < 5; ++bar) cell.Add(ui::Make().Width(5).Background({0.55f, 0.6f, 0.58f}));
    for (const LocText way : {LocText{"နှစ်လုံးတူ", "Doubles"}, LocText{"ဒဏ်ငွေ", "Pay fine"}, LocText{"ကတ်", "Card"}})
        well.Add(DarkChip(Design::Slate, Loc::T(way)));
}

void ArtDebt(ui::Element& well) {
    constexpr Colour Blue{0.2f, 0.45f, 0.8f};
    const std::string city = Loc::T("မန္တလေး", "Mandalay");
    // One city drawn twice, before and after. Its house is gone in the second tile, which also
    // takes the mortgaged background.
    well.Add(GuideTile(Blue, city, Loc::T("လခ ရ", "earns rent"), 1), GuideArrow());
    well.Add(GuideTile(Blue, city, Loc::T("ပေါင်ထား", "mortgaged"), 0, true), GuideArrow());
    well.Add(DarkChip(Design::Jade, Loc::Format("{0}မှ ငွေ ရ", "Cash from {0}", BankWord())));
}

void ArtFestivals(ui::Element& well) {
    ChipRows(well);
    for (const Festival festival :
         {Festival::Flood, Festival::Thadingyut, Festival::Harvest, Festival::Tabaung, Festival::Thingyan}) {
        // Thadingyut alone is written in dark ink; the other four festivals use the light text.
        const Colour ink = festival == Festival::Thadingyut ? Design::Ink : Design::TextOnDark;
        well.Add(GuideChip(FestivalColour(festival), ink, Loc::T(Calendar::Name(festival))).MarginY(4));
    }
}

} // namespace quendari
