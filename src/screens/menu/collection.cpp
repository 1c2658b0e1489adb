/*
 * Builds two shelves of tiles, dice above mats, where the player's level decides which tiles can
 * be tapped. BuildCollection turns the profile's xp into a level and hands each shelf the profile
 * string that a tap should overwrite. Tiles take their state when they are built, so a new choice
 * shows as in use after the collection is built again.
 */
#include "screens/menu/collection.hpp"

#include "art/kit/motion.hpp"
#include "core/data/loc.hpp"
#include "core/player/cosmetics.hpp"
#include "core/player/progression.hpp"
#include "screens/menu/menu_parts.hpp"

namespace quendari {
namespace {

ui::Element& Preview(const DiceSkin& dice) {
    constexpr float Side = 52;
    constexpr float Edge = 2.5f;
    ui::Element& face =
        ui::Make().Size(Side).Radius(0.2f * Side).Background(dice.body).With(Design::Gloss).Border(Edge, dice.edge);
    // x and y place the pip's centre as fractions of the whole face. At takes the top left corner,
    // inside the border, hence the two subtractions: a corner pip at 0.27 with size 7.8 gets 14.04
    // - 3.9 - 2.5 = 7.64.
    const auto addPip = [&face](float x, float y, float size, Colour colour) {
        face.Add(ColourDot(colour, size).At(x * Side - size / 2 - Edge, y * Side - size / 2 - Edge));
    };
    for (const float x : {0.27f, 0.73f})
        for (const float y : {0.27f, 0.73f}) addPip(x, y, 0.15f * Side, dice.pip);
    // The four corners and this larger centre pip make a five, which lets one face show both of
    // the skin's pip colours.
    addPip(0.5f, 0.5f, 0.2f * Side, dice.one);
    return face;
}

// An overload for mats, so that Shelf can call Preview on either kind of item.
ui::Element& Preview(const MatTheme& mat) {
    ui::Element& board = ui::Make().Size(44, 22).Radius(1.5f).Background(Design::BoardFace);
    ui::Element& line = ui::Make().Size(66, 40).Radius(2).Border(1.5f, mat.line).CentreChildren().Add(board);
    return ui::Make().Size(84, 56).Radius(4).Background(mat.ground).Border(3, mat.rim).CentreChildren().Add(line);
}

ui::Element& CollectionHeading(IconKind icon, LocText title, LocText hint) {
    return Ui::Row()
        .MarginBottom(8)
        .Add(MakeIcon(icon, 22, Design::Gold).MarginRight(8))
        .Add(Ui::Text(Loc::T(title), 18, Design::Gold).Bold())
        .Add(Ui::Text(Loc::T(hint), 14, Design::TextFaint).MarginLeft(12));
}

SafeButton& CollectionTile(ui::Element& preview, LocText name, int needLevel, int level, bool selected,
                           Ui::Action pick) {
    const bool open = level >= needLevel;
    // Being in use is tested first, so a selected item says so even when the level is below what
    // it needs. With level 4 and needLevel 5, an unselected tile shows LevelName(5) and is
    // disabled.
    const std::string status = selected ? Loc::T("သုံးနေသည်", "In use")
                               : open   ? Loc::T("ရွေးရန် နှိပ်ပါ", "Tap to use")
                                        : LevelName(needLevel);
    const Colour background = selected ? Design::GoldTint(0.12f) : Design::PanelRaised;
    // The tile in use gets no action, so tapping it does not store the same choice again.
    return Ui::BareButton(selected ? nullptr : std::move(pick))
        .Enabled(open)
        .Width(132)
        .Margin(0, 8, 8, 0)
        .Padding(8)
        .JustifyContent(ui::Justify::Start)
        .Radius(Design::RadiusMd)
        .Border(selected ? 2 : 1, selected ? Design::Gold : Design::Divider)
        .With(Ui::Hover, background, selected ? background : Design::GoldTint(0.08f))
        .Add(ui::Make().Height(64).CentreChildren().Opacity(open ? 1 : 0.35f).Add(preview).With(Motion::Inert))
        .Add(Ui::Text(Loc::T(name), 14, open ? Design::TextOnDark : Design::TextFaint, selected)
                 .Wrap()
                 .Centre()
                 .MarginTop(4))
        .Add(Ui::Text(status, 12, selected ? Design::Gold : Design::TextFaint).Centre());
}

template <class Table>
ui::Element& Shelf(const Table& items, std::string_view inUse, int level, std::string& choice,
                   const Ui::Action& picked) {
    // The negative margin takes up the 8 that each tile leaves on its right, so a full row can
    // reach the shelf's edge.
    ui::Element& shelf = Ui::Row(ui::Align::Stretch).FlexWrap().MarginRight(-8);
    // The handlers hold references to the choice and the item, so the profile and the table must
    // outlive the tiles; picked is copied.
    for (const auto& item : items)
        shelf.Add(
            CollectionTile(Preview(item), item.name, item.level, level, item.id == inUse, [&choice, &item, picked] {
                // Stored before the callback runs, so that picked already finds the new id in the
                // profile.
                choice = item.id;
                picked();
            }));
    return shelf;
}

} // namespace

ui::Element& BuildCollection(Profile& profile, const Ui::Action& picked) {
    const int level = Progression::LevelOf(profile.xp);
    return Ui::Col()
        .Add(CollectionHeading(IconKind::Dice, {"အန်စာ အရောင်", "Dice"},
                               {"အဆင့် တက်လျှင် အသစ် ပွင့်သည်", "New ones unlock as you level up"}))
        .Add(Shelf(Cosmetics::DiceSkins, Cosmetics::Dice.id, level, profile.dice, picked)
                 .Name("dice-shelf")
                 .MarginBottom(12))
        .Add(CollectionHeading(IconKind::Layers, {"ဘုတ်ခင်းဖျာ", "Board mat"},
                               {"3D ဘုတ်ပြင်တွင် မြင်ရသည်", "Shown under the 3D board"}))
        .Add(Shelf(Cosmetics::MatThemes, Cosmetics::Mat.id, level, profile.mat, picked)
                 .Name("mat-shelf")
                 .MarginBottom(16));
}

} // namespace quendari
