/*
 * Builds the small texts and widgets that the menu's pages and sheets share. The texts take their
 * words and digits from Loc at the moment of the call, so a change of language shows only once the
 * page is built again, which LanguagePicker's handler brings about. The widgets are handed back
 * for the caller to add to its own layout.
 */
#include "screens/menu/menu_parts.hpp"

#include "core/data/loc.hpp"
#include "screens/menu/menu_context.hpp"

namespace quendari {

std::string OutOf(int count, int total) {
    return Loc::Number(count) + "/" + Loc::Number(total);
}

std::string LevelName(int level) {
    return Loc::T("အဆင့် ", "Level ") + Loc::Number(level);
}

std::string BotLevelName(BotLevel level) {
    if (level == BotLevel::Easy) return Loc::T("လွယ်", "Easy");
    return level == BotLevel::Hard ? Loc::T("ခက်", "Hard") : Loc::T("ပုံမှန်", "Normal");
}

// Option 0 is Myanmar and 1 is English, both in the handler and in the highlighted index, so the
// two must change together. The handler runs before the redraw, so the page is built again in the
// new language.
ui::Element& LanguagePicker(const MenuContext& menu, float fontSize) {
    const auto pick = menu.Changing([](MenuSettings& settings, int index) {
        settings.SetLanguage(index == 0 ? Lang::Mm : Lang::En);
        settings.SaveMenuSettings();
    });
    return Ui::Segmented({"မြန်မာ", "English"}, Loc::IsMm() ? 0 : 1, pick, 48, fontSize);
}

SafeLabel& SetupSummary(const MenuContext& menu, float size) {
    if (menu.settings.ActiveSeats() >= MinPlayers)
        return Ui::Text(menu.settings.MenuSummary(), size, Design::TextMuted).Wrap();
    return Ui::Text(Loc::T("ကစားသမား အနည်းဆုံး ၂ ဦး လိုသည်", "At least 2 players needed"), size, Design::Negative).Wrap();
}

// The digits scale with the disc: a size of 50 gives text of size 22.
ui::Element& LevelBadge(int level, float size) {
    return Ui::Disc(size, Design::Gold)
        .With(Design::Gloss)
        .Border(2, Design::GoldDeep)
        .BorderColour(ui::Side::Top, Design::GoldBright)
        .IgnorePointer()
        .Add(Ui::Text(Loc::Number(level), 0.44f * size, Design::Ink).Bold().IgnorePointer());
}

ui::Element& ColourDot(Colour colour, float size) {
    return ui::Make().Size(size).Radius(size / 2).NoShrink().Background(colour).IgnorePointer();
}

// The general border comes first, and the left and bottom calls then replace it on their own
// sides.
ui::Element& PaperNote(Colour paper, Colour accent) {
    return Ui::Col()
        .Background(paper)
        .With(Design::Fibre)
        .Radius(Design::RadiusSm)
        .Border(1, Design::PaperEdge)
        .Border(ui::Side::Left, 5, accent)
        .Border(ui::Side::Bottom, 3, Design::Darkened(Design::PaperEdge, 0.35f));
}

ui::Element& RewardPanel(bool celebrate) {
    return Ui::Row()
        .NoShrink()
        .MarginTop(16)
        .Padding(8, 12)
        .Radius(Design::RadiusMd)
        .Background(celebrate ? Design::GoldTint(0.12f) : Design::PanelRaised)
        .With(Design::Wood)
        .Border(celebrate ? 2 : 1, celebrate ? Design::Gold : Design::WoodEdge);
}

} // namespace quendari
