/*
 * Builds the paper title deed from three stacked bands: a coloured title, the landmark's picture
 * and the price terms. BuildDeedPaper picks one set of measurements and one band colour and hands
 * them down, so the bands agree in scale and tint. The bands sit in a paper that clips them, and a
 * wrapper around it carries the width, the tilt and the shadow. The result depends on the board's
 * data alone, not on who owns the square.
 */
#include "screens/deeds/deed_paper.hpp"

#include "art/kit/design.hpp"
#include "art/kit/icon.hpp"
#include "art/kit/ui.hpp"
#include "art/models/avatar_studio.hpp"
#include "base/log.hpp"
#include "base/text.hpp"
#include "core/data/loc.hpp"
#include "core/match/deed_facts.hpp"
#include "screens/table/tile.hpp"

namespace quendari {
namespace {

struct PaperSizes {
    float width;
    float padding;
    float name;
    float picture;
    float icon;
    float seal;
    float sealTop;
};

// The values follow the order of the fields, so the compact paper is 270 wide, with a padding of 8
// and a seal of 40 that starts 4 from the top. A new field has to be added at the same place in
// both sets.
constexpr PaperSizes CompactPaper{270, 8, 22, 118, 54, 40, 4};
constexpr PaperSizes RegularPaper{320, 12, 28, 150, 68, 48, 8};

ui::Element& TitleBand(const SquareDef& def, const GroupDef* group, Colour colour, const PaperSizes& sizes) {
    ui::Element& band =
        Ui::Col().Background(colour).With(Design::Sheen).AlignItems(ui::Align::Centre).NoShrink().Centre();
    band.Padding(sizes.padding, 12).Border(ui::Side::Bottom, 2, Colour::Black.WithAlpha(0.25f));
    const auto addSmallLine = [&band](std::string text) {
        if (!text.empty()) band.Add(Ui::Text(std::move(text), 12, Colour::White.WithAlpha(0.85f)).Centre());
    };
    // A square outside a group has no group name, so the kind of square stands in for it.
    const std::string family = group ? Loc::T(group->Name()) : KindName(def.Type());
    addSmallLine(family);
    band.Add(
        Ui::Text(Loc::T(def.Name()), sizes.name, Colour::White, true, true).Centre().AlignSelf(ui::Align::Stretch));
    // The region is left out when it reads the same as the line above the name, which would
    // otherwise appear twice.
    if (RegionName(def) != family) addSmallLine(RegionName(def));
    return band;
}

// A picture that cannot be drawn is logged and becomes null, which Picture answers with an icon.
// The deed therefore still opens when the drawing throws a standard exception.
gfx::TexturePtr LandmarkPicture(const SquareDef& def, Colour backdrop) {
    try {
        return AvatarStudio::Instance().LandmarkPicture(def.LandmarkKey(), backdrop, 448, 210);
    } catch (const std::exception& error) {
        Log::Warning(Cat("အထိမ်းအမှတ် ပုံ ဆွဲ၍ မရပါ: ", error.what()));
        return nullptr;
    }
}

ui::Element& Picture(const SquareDef& def, Colour band, const PaperSizes& sizes) {
    // The backdrop lies 16% of the way from the paper to the band colour. The area and the
    // landmark picture both get it, so the picture shows no edge against its surroundings.
    const Colour backdrop = Lerp(Design::Paper, band, 0.16f);
    ui::Element& area = ui::Make().Height(sizes.picture).MinHeight(70).CentreChildren().Background(backdrop);
    area.Border(ui::Side::Bottom, 1, Design::PaperEdge);
    if (gfx::TexturePtr picture = LandmarkPicture(def, backdrop)) return area.Image(std::move(picture), ui::Fit::Cover);

    const IconKind icon = def.Type() == SquareType::Utility     ? IconKind::Bolt
                          : def.Type() == SquareType::Transport ? IconKind::Flag
                                                                : IconKind::MapPin;
    return area.Add(MakeIcon(icon, sizes.icon, Lerp(band, Design::Ink, 0.25f)));
}

// Absolute placement takes the seal out of the column, so the price and the mortgage row keep
// their places whatever its size.
ui::Element& Seal(const PaperSizes& sizes) {
    return Design::Stud(sizes.seal, Design::Lightened(Design::Lacquer, 0.12f))
        .Absolute()
        .Right(12)
        .Top(sizes.sealTop)
        .Rotate(12)
        .CentreChildren()
        .Add(MakeIcon(IconKind::Bank, sizes.seal / 2, {1, 0.9f, 0.82f, 0.9f}));
}

ui::Element& Terms(const SquareDef& def, const PaperSizes& sizes) {
    ui::Element& mortgage = Ui::Row().Add(MakeIcon(IconKind::Bank, 18, Design::InkSoft).MarginRight(6),
                                          Ui::Text(Loc::T("ပေါင်ဈေး", "Mortgage"), 14, Design::InkSoft).Grow(),
                                          Ui::Text(Loc::Money(def.mortgage), 14, Design::Ink, true));
    return Ui::Col()
        .With(Design::Fibre)
        .NoShrink()
        .Padding(sizes.padding, 16)
        .Add(Ui::Text(Loc::T("ဈေးနှုန်း", "Price"), 12, Design::InkSoft),
             Ui::Text(Loc::Money(def.price), sizes.name, Design::Ink, true), Seal(sizes),
             ui::Make().Height(1).Margin(4, 0, 8, 0).Background(Design::PaperEdge), mortgage);
}

} // namespace

ui::Element& BuildDeedPaper(const BoardFile& board, int square, bool compact) {
    const PaperSizes& sizes = compact ? CompactPaper : RegularPaper;
    const SquareDef& def = board.squares.at(square);
    const Colour band = DeedBand(board, square);
    // Clipping keeps the square corners of the bands inside the paper's rounded ones.
    ui::Element& paper = Ui::Col().Background(Design::Paper).Radius(6).Border(1, Design::PaperEdge).Clip();
    paper.Add(TitleBand(def, board.GroupOf(square), band, sizes), Picture(def, band, sizes), Terms(def, sizes));
    // The negative right margin pulls the neighbour 22 under the paper. DeedPopup pads the left of
    // its card by the same constant, which keeps the card's text clear of the paper.
    return ui::Make()
        .Width(sizes.width)
        .NoShrink()
        .AlignSelf(ui::Align::Centre)
        .Margin(8, -DeedPaperOverlap, 8, 0)
        .Rotate(-2.2f)
        .With(Design::Shadow, 22, 0.75f, 9)
        .Add(paper);
}

} // namespace quendari
