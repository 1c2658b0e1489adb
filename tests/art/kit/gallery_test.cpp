/*
 * Lays out a page of the kit's controls, texts, icons and textures and audits it in two languages
 * and two window sizes, first bare, then under a question with a toast, then under a sheet. Fill
 * puts three sections side by side, each built by its own function, and OpenSheet builds the sheet
 * through the shell. A second test checks where each icon paints.
 */
#include "art/kit/money_slider.hpp"
#include "art/kit/ornament.hpp"
#include "engine/ui/text_field.hpp"
#include "support/art/shell_screen.hpp"

#include <gmock/gmock.h>

namespace quendari {
namespace {

// The gallery is looked at and not clicked, so its callbacks do nothing.
void Nothing() {}
void PickNothing(int) {}

// Items that do not fit go on to a new line, and NoShrink keeps a crowded section from squeezing
// the row.
ui::Element& Shelf(ui::Element& section) {
    return Ui::Row().FlexWrap().Gap(10).MarginBottom(12).NoShrink().AddTo(section);
}

// Gives back the section with its header in place, so that callers can chain their own content
// onto it.
ui::Element& Section(IconKind icon, std::string title) {
    auto& section = Ui::Grow(Ui::Card(Design::Panel, Design::RadiusLg)).Padding(24).With(Design::Studs, 9, 6);
    return section.Add(Ui::SectionHeader(icon, std::move(title), Loc::T("နမူနာ", "Samples")));
}

ui::Element& Buttons() {
    auto& section = Section(IconKind::Play, Loc::T("ခလုတ်များ", "Buttons"));
    // Each tone is shown in three forms: text alone, text with an icon, and an icon alone.
    for (const Tone tone : {Tone::Primary, Tone::Positive, Tone::Secondary, Tone::Ghost, Tone::Danger})
        Shelf(section).Add(Ui::Button(Loc::T("အန်စာ ပစ်", "Roll dice"), Nothing, tone),
                           Ui::Button(Loc::T("ကုန်သွယ်", "Trade"), Nothing, tone, Design::TouchLg, IconKind::Trade),
                           Ui::Button("", Nothing, tone, Design::TouchMin, IconKind::Plus));
    Shelf(section).Add(
        Ui::IconButton(IconKind::Gear, Nothing), Ui::IconButton(IconKind::Close, Nothing, 44),
        Ui::Button(Loc::T("ဒေဝါလီ", "Tinted"), Nothing).With(Ui::StyleButton, Tone::Ghost, 48, Design::FundTeal));
    Shelf(section).Add(Ui::ToggleChip(Loc::T("လေလံ", "Auctions"), true, Nothing),
                       Ui::ToggleChip(Loc::T("ပွဲတော်များ", "Festivals"), false, Nothing),
                       Ui::Badge(Loc::T("အသစ်", "New"), Design::Jade, Colour::White));
    // One wrapped paragraph mixes Burmese or Latin words with digits and a star, so a glyph
    // missing from the fonts would come up here.
    return section.Add(Ui::Divider(),
                       Ui::Text(Loc::T("Quendari ကို bot ၃ ယောက်နှင့် မင်္ဂလာဒုံမှ မန္တလေးအထိ ကစားကြည့်ပါ။ ★ 50,000 Ks ရမည်။",
                                       "Play three bots from Mingaladon to Mandalay, and win ★ 50,000 Ks on the way."),
                                Design::TextH3)
                           .Wrap());
}

// Besides the usual states this holds the awkward ones: a picker with a segment disabled, a
// setting without a description and a slider whose maximum is 0.
ui::Element& Choices() {
    const std::vector<std::string> speeds{Loc::T("နှေး", "Slow"), Loc::T("ပုံမှန်", "Normal"), Loc::T("မြန်", "Fast")};
    const std::string sound = Loc::T("အသံ", "Sound");
    return Section(IconKind::None, Loc::T("ရွေးချယ်စရာ", "Choices"))
        .Gap(14)
        .Add(Ui::Stepper(speeds, 1, PickNothing), Ui::Segmented(speeds, 1, PickNothing))
        .Add(Ui::Segmented(speeds, 0, PickNothing, 60, 18, 2, {IconKind::Person, IconKind::Bot}))
        .Add(Ui::SettingRow(IconKind::Sound, sound, Loc::T("စာ သေးလျှင် တိုးပါ", "Clicks and coins"),
                            Ui::Switch(true, Nothing)))
        .Add(Ui::SettingRow(IconKind::SoundOff, sound, "", Ui::Switch(false, Nothing)))
        .Add(Ui::SettingRow(IconKind::Music, sound, "", Ui::Switch(false, Nothing, false)))
        .Add(ui::Make<MoneySlider>(95'000, 40'000), ui::Make<MoneySlider>(0, 0), Ui::Progress(0.4f))
        .Add(Ui::OrnamentRule(ui::Percent(100), Design::GoldSoft), Ui::Well().Height(60));
}

ui::Element& Pictures() {
    auto& section = Section(IconKind::Sparkle, Loc::T("ပုံများ", "Pictures"));
    auto& icons = Shelf(section);
    // Kinds are numbered from 1 and the count is itself the last of them, so the bound is
    // inclusive. The other loop over all icons relies on the same numbering.
    for (int kind = 1; kind <= IconKindCount; ++kind)
        icons.Add(MakeIcon(static_cast<IconKind>(kind), 56, Design::Gold));
    auto& ornaments = Shelf(section);
    // The textures are made in sizes from 48 to 256 and are all shown in squares of 120.
    for (const auto& texture :
         {Ornament::PatternTile(128), Ornament::Vignette(128, 1), Ornament::Glow(128, Design::Gold),
          Ornament::WoodGrain(256), Ornament::Fibre(128), Ornament::InnerShadow(64), Ornament::Stud(48)})
        ornaments.Add(ui::Make().Size(120).Background(Design::TextFaint).Image(texture));
    return section;
}

/// A sheet with every part of a card: a header with its close button, a scrolled body and a footer.
void OpenSheet(Shell& shell, Sheet& sheet) {
    // Header, body and footer all go into this one card, in the order in which they are to stand.
    auto& card = shell.BeginSheet(sheet, 760, Design::Jade, false);
    shell.ModalHeader(card, IconKind::Gear, Loc::T("ဆက်တင်များ", "Settings"),
                      Loc::T("ကစားပွဲ မစမီ ပြင်ပါ", "Change them before the game starts"), Nothing);
    auto& body = shell.ModalScroll(card);
    auto& rows = Ui::Col().Padding(8, 24).AddTo(body);
    rows.Add(ui::Make<ui::TextField>()
                 .Text(Loc::T("မောင်မောင် (Ko Ko)", "Maung Maung"))
                 .Height(Design::TouchMin)
                 .PaddingX(12)
                 .FontSize(Design::TextTitle)
                 .TextColour(Design::Ink)
                 .Background(Design::Paper)
                 .Border(2, Design::GoldSoft)
                 .Radius(4));
    // More rows than fit, so that the scroller shows.
    for (int kind = 1; kind <= 16; ++kind) {
        // The numbers just give each row a different icon, and the first row alone has its switch
        // on.
        const auto icon = static_cast<IconKind>(kind);
        rows.Add(Ui::SettingRow(icon, Loc::T("အသံ", "Sound"), Loc::T("ခလုတ်နှင့် ဒင်္ဂါး", "Clicks and coins"),
                                Ui::Switch(kind == 1, Nothing)));
    }
    auto& footer = shell.ModalFooter(card);
    shell.FooterButton(footer, Loc::T("မလုပ်တော့", "Cancel"), Tone::Secondary, Nothing);
    shell.FooterButton(footer, Loc::T("သိမ်းမည်", "Save"), Tone::Positive, Nothing, IconKind::Check);
}

void Fill(ui::Element& root) {
    // Stretch gives the three sections the same height, however much each of them holds.
    auto& gallery = Ui::Row(ui::Align::Stretch).Fill().Padding(24).Gap(24).Background(Design::Backdrop).AddTo(root);
    gallery.With(Ui::Backdrop, 0.6f).Add(Buttons(), Choices(), Pictures());
}

TEST(Gallery, EveryControlShowsItsTextCleanly) {
    for (const Lang language : {Lang::Mm, Lang::En}) {
        // Two languages in two sizes make four rounds. The small window is the harder one, as the
        // same page has to fit into 844 by 390.
        for (const auto& [width, height] : {std::pair{1920, 1080}, {844, 390}}) {
            // The language goes in before Fill, because Loc::T picks the text at the moment an
            // element is built.
            ShellScreen test(width, height, language);
            Fill(test.shell.DocumentRoot());
            test.driver.Settle();
            EXPECT_THAT(test.driver.Audit(), testing::IsEmpty());
            test.Picture("gallery");

            // Built after the page and so in front of it. It has to be there before the shell can
            // open a question.
            test.shell.BuildPopupLayer();
            test.shell.ConfirmAction(Loc::T("ဒေဝါလီ ခံမလား?", "Declare bankruptcy?"),
                                     Loc::T("ပြန်ပြင်၍ မရပါ။", "This cannot be undone."), Loc::T("ဒေဝါလီ ခံမည်", "Bankrupt"),
                                     Design::Lacquer, Nothing);
            test.shell.ShowToast(IconKind::Dice, Loc::T("သင့်အလှည့်", "Your turn"));
            // A fixed wait and not Settle: half a second brings the question and the toast in, and
            // the toast, which stays for over two seconds, is still up for the audit.
            test.driver.Wait(0.5);
            EXPECT_THAT(test.driver.Audit(), testing::IsEmpty());
            test.Picture("gallery-question");

            // Declared after the ShellScreen and so destroyed before it, while the shell still
            // exists.
            Sheet sheet;
            OpenSheet(test.shell, sheet);
            test.driver.Settle();
            EXPECT_THAT(test.driver.Audit(), testing::IsEmpty());
            test.Picture("gallery-sheet");
        }
    }
}

TEST(Gallery, EveryIconPaintsInsideItsCentredSquare) {
    ShellScreen test;
    for (int kind = 1; kind <= IconKindCount; ++kind) {
        // The icon is 48 high but 200 wide, so its square starts at (200 - 48) / 2 = 76.
        Icon& icon = MakeIcon(static_cast<IconKind>(kind), 48, Design::Gold).Width(200).AddTo(test.screen.Root());
        // The icon needs its bounds before it can paint centred in them, so the layout comes
        // before Painting.
        test.screen.Layout();
        const auto shapes = icon.Painting().Shapes();
        EXPECT_FALSE(shapes.empty()) << kind;
        // The centre of each shape is tested, not its whole bounds, so a stroke may reach a little
        // over the edge.
        for (const gfx::PaintedShape& shape : shapes)
            EXPECT_TRUE((Rect{76, 0, 48, 48}.Contains(shape.bounds.Centre()))) << kind;
    }
}

} // namespace
} // namespace quendari
