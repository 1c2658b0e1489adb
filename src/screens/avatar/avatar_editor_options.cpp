// The editor's right side: the tabs of choices.

#include "screens/avatar/avatar_editor.hpp"

#include "core/data/loc.hpp"

namespace quendari {
namespace {

using Part = AvatarLook::Part;

// Indexed by AvatarTab: OptionsPanel casts the enum to a segment index and back, so the order here
// must match the enum's, from Face at 0 to Extras at 5.
constexpr LocText AvatarTabs[] = {
    {"မျက်နှာ", "Face"},          {"ဆံပင်", "Hair"},    {"အင်္ကျီ", "Top"}, {"အောက်ပိုင်း", "Bottom"},
    {"ခေါင်းဆောင်း", "Headwear"}, {"ပစ္စည်း", "Extras"}};

/// A colour part shows as swatches, any other as tiles.
struct Section {
    AvatarTab tab{};
    Part part{};
    LocText title;
};

constexpr LocText StyleTitle{"ပုံစံ", "Style"};
constexpr LocText ColourTitle{"အရောင်", "Colour"};
// Choices walks this table from top to bottom and keeps the rows of the open tab, so the order
// here is the order on screen. A new row is enough to give a part its heading and choices.
constexpr Section Sections[] = {
    {AvatarTab::Face, Part::Skin, {"အသားအရောင်", "Skin tone"}},
    {AvatarTab::Face, Part::Face, {"အမူအရာ", "Expression"}},
    {AvatarTab::Face, Part::Cheek, {"ပါး", "Cheeks"}},
    {AvatarTab::Hair, Part::Hair, StyleTitle},
    {AvatarTab::Hair, Part::HairColour, ColourTitle},
    {AvatarTab::Top, Part::Top, StyleTitle},
    {AvatarTab::Top, Part::TopColour, ColourTitle},
    {AvatarTab::Bottom, Part::Bottom, StyleTitle},
    {AvatarTab::Bottom, Part::BottomColour, ColourTitle},
    {AvatarTab::Headwear, Part::Hat, StyleTitle},
    {AvatarTab::Headwear, Part::HatColour, {"အရောင် (ခေါင်းပေါင်း / ဦးထုပ်)", "Colour (gaung baung / cap)"}},
    {AvatarTab::Extras, Part::Extra, {"ဆက်စပ်ပစ္စည်း", "Accessory"}},
};

// The hint speaks of headwear because the hat's colour is the one section that Choices disables. A
// second such section would need a hint of its own.
ui::Element& OptionHeading(LocText title, bool enabled) {
    auto& heading = Ui::Row().NoShrink().Add(MakeIcon(IconKind::Diamond, 12, Design::Gold).MarginRight(8),
                                             Ui::Text(Loc::T(title), 18, Design::Gold).Bold());
    if (enabled) return heading;
    const std::string hint = Loc::T("  — ခေါင်းပေါင်း သို့မဟုတ် ဦးထုပ် ရွေးမှ", "  — pick a gaung baung or cap");
    return heading.FlexWrap().Add(Ui::Text(hint, 14, Design::TextFaint));
}

// The ring keeps its border of 3 whether current or not, clear instead of gold, so choosing a
// swatch shifts nothing. Only the dot inside grows on hover, and it checks that it is enabled
// first.
ui::Element& Swatch(Colour colour, bool current, Ui::Action choose) {
    auto& dot = ui::Make().Size(48).Radius(24).Background(colour).Border(2, Colour::White.WithAlpha(0.16f));
    dot.With(Design::Sheen).Transition(Design::MotionFast, ui::Animated::Scale);
    return ui::Make()
        .AddClass("swatch")
        .Size(62)
        .Radius(31)
        .Border(3, current ? Design::Gold : Colour::Clear)
        .Margin(0, 8, 8, 0)
        .CentreChildren()
        .Add(dot)
        .OnClick(std::move(choose))
        .OnPointerEnter([&dot] { dot.Scale(dot.IsEnabled() ? 1.1f : 1); })
        .OnPointerLeave([&dot] { dot.Scale(1); });
}

// The current tile returns early with its own background and goes without the lift and the hover
// colours of the others.
SafeButton& Tile(std::string_view name, bool current, Ui::Action choose) {
    auto& tile = Ui::BareButton(std::move(choose)).Text(std::string(name)).Radius(8).With(Design::Wood).Clip();
    if (current)
        return tile.Border(2, Design::Gold).TextColour(Design::GoldBright).Bold().Background(Design::CardActive);
    return tile.Border(2, Design::WoodEdge)
        .With(Design::Lift)
        .TextColour(Design::TextMuted)
        .With(Ui::Hover, Design::Card, Design::Slate);
}

// The loop index is both the place in the palette and the value handed to Choose, so reordering a
// palette changes what a stored choice looks like.
ui::Element& Swatches(AvatarEditor& editor, Part part, bool enabled) {
    const auto palette = AvatarLook::Palette(part);
    auto& row = Ui::Row().Enabled(enabled).Opacity(enabled ? 1 : 0.3f);
    for (int i = 0; i < Count(palette); ++i)
        row.Add(Swatch(palette[i], i == editor.Look()[part], [&editor, part, i] { editor.Choose(part, i); }));
    return row;
}

ui::Element& Tiles(AvatarEditor& editor, Part part, bool compact) {
    constexpr int PerRow = 3;
    const auto names = AvatarLook::Names(part, Loc::IsMm());
    auto& row = Ui::Row();
    for (int i = 0; i < Count(names); ++i) {
        // Three tiles and two gaps fill a row: 3 x 31.8 + 2 x 2.3 = 100 percent. The last tile of
        // a row (i = 2, 5, 8) gets no right margin, as a third gap would make the row too wide and
        // wrap it early.
        row.Add(Tile(names[i], i == editor.Look()[part], [&editor, part, i] { editor.Choose(part, i); })
                    .FontSize(compact ? 16 : 19)
                    .Size(ui::Percent(31.8f), compact ? 50 : 62)
                    .MarginRight(ui::Percent(i % PerRow == PerRow - 1 ? 0 : 2.3f))
                    .MarginBottom(compact ? 8 : 10));
    }
    return row;
}

ui::Element& Choices(AvatarEditor& editor, AvatarTab tab, bool compact) {
    auto& column = Ui::Col().PaddingRight(12);
    for (const Section& section : Sections) {
        if (section.tab != tab) continue;
        // The hat's colour is greyed out rather than hidden when the chosen hat takes none.
        // Choosing another hat rebuilds the panel, so this is judged anew.
        const bool enabled = section.part != Part::HatColour || editor.Look().HatTakesColour();
        auto& choices = AvatarLook::Palette(section.part).empty() ? Tiles(editor, section.part, compact)
                                                                  : Swatches(editor, section.part, enabled);
        column.Add(OptionHeading(section.title, enabled).MarginBottom(compact ? 8 : 12),
                   choices.FlexWrap().NoShrink().MarginBottom(compact ? 12 : 24));
    }
    return column;
}

ui::Element& Header(bool compact) {
    return Ui::Row(ui::Align::End)
        .JustifyContent(ui::Justify::SpaceBetween)
        .MarginBottom(compact ? 8 : 12)
        .NoShrink()
        .Add(Ui::Text(Loc::T("ပြင်ဆင်ရန်", "Customize"), compact ? 22 : 28).Bold())
        .Add(Ui::Text(Loc::T("ရွေးလိုက်တာနှင့် ချက်ချင်း မြင်ရမည်", "Changes show up right away"), 14, Design::TextFaint));
}

std::vector<std::string> TabTitles() {
    std::vector<std::string> titles;
    // Translated on each build, so the tabs follow the language in use at that moment.
    for (const LocText& title : AvatarTabs) titles.push_back(Loc::T(title));
    return titles;
}

} // namespace

// Builds the panel from state the editor keeps: _avatarTab decides both the lit segment and the
// sections listed. Picking a tab goes through ShowTab, which rebuilds the whole layer, this panel
// included.
ui::Element& AvatarEditor::OptionsPanel() {
    const auto pick = [this](int tab) { ShowTab(static_cast<AvatarTab>(tab)); };
    auto& tabs = Ui::Segmented(TabTitles(), static_cast<int>(_avatarTab), pick, Fit(48, 56), Fit(14, 16));
    // Has to be refilled on every build, since RenderAvatarEditor scrolls this handle as soon as
    // the panel is in place.
    _choices =
        Ui::StyleScroller(Ui::Grow(ui::Make<ui::ScrollView>())).Add(Choices(*this, _avatarTab, _shell.Compact()));
    return Ui::Grow(Ui::Col())
        .With(Design::Timber, Design::Panel, 14, 2)
        .With(Design::Studs, 9, 7)
        .Padding(Fit(12, 24), Fit(16, 32))
        .Add(Header(_shell.Compact()), tabs.MarginBottom(Fit(12, 24)), *_choices, Footer());
}

ui::Element& AvatarEditor::Footer() {
    // Both buttons close the editor and save. Passing false first puts back the looks and names of
    // all seats, not just the one on show.
    const auto cancel = [this] { CloseAvatarEditor(false); };
    const auto done = [this] { CloseAvatarEditor(true); };
    return Ui::Row()
        .JustifyContent(ui::Justify::End)
        .MarginTop(Fit(8, 12))
        .NoShrink()
        .Add(Ui::Grow(Ui::Text(Loc::T("ထိုင်ခုံ အလိုက် မှတ်ထားမည်", "Saved for each seat"), 14, Design::TextFaint)).Wrap())
        .Add(AvatarButton(Loc::T("ပယ်ဖျက်", "Cancel"), Tone::Secondary, 170, IconKind::None, cancel))
        .Add(AvatarButton(Loc::T("ပြီးပြီ", "Done"), Tone::Primary, 240, IconKind::Check, done));
}

} // namespace quendari
