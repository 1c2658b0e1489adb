/*
 * Steps through the menu's pages and sheets, captures each, and checks that the back key closes
 * them and that rule options take effect. The passes borrow the player's own settings, language,
 * zoom and profile, and give them back either through a `ScopedValue` or by hand at the end.
 * Opening a page, capturing it and going back always happen in that order, because the back key
 * acts on whatever is open at that moment.
 */
#include "app/selfcheck/menu_passes.hpp"

#include "app/quendari_game.hpp"
#include "app/selfcheck/self_check.hpp"
#include "base/scoped_value.hpp"
#include "base/text.hpp"
#include "core/data/game_data_provider.hpp"
#include "core/data/loc.hpp"

namespace quendari {
namespace {

Task PicturePage(SelfCheck& check, MenuPage page, int step, std::string name) {
    check.game.menus.pages.GoMenu(page, step);
    co_await check.Capture(name);
}

// Leaves the settings open, so the caller has to close them.
Task PictureSettings(SelfCheck& check, std::string name) {
    check.game.menus.pages.ShowSettings(true);
    co_await PicturePage(check, MenuPage::Home, 0, name);
}

// Works for any layer with `IsOpen`. The layer must be open before the call, or the check passes
// without proving anything. A failure is only logged, so the caller's clean-up still runs.
template <class Layer>
void ExpectBackCloses(SelfCheck& check, const Layer& layer, std::string_view name) {
    check.game.HandleBack();
    if (layer.IsOpen()) SmokeLog::Error(Cat("back key did not close ", name));
}

// Fixed figures, so that the records picture does not depend on what the player has achieved.
Profile SampleProfile() {
    return {.games = 14,
            .wins = 6,
            .bestWorth = 5'240'000,
            .totalRent = 9'835'000,
            .biggestRent = 640'000,
            .unlocked = {"first_game", "first_win", "group", "jackpot", "landlord", "rich", "veteran", "jailbird"},
            .xp = 1120,
            .xpSeeded = true,
            .dice = "jade",
            .mat = "indigo"};
}

Task PictureZoomedMenu(SelfCheck& check, int level) {
    Menus& menus = check.game.menus;
    // The tag keeps the pictures of different levels apart: a zoom of 1.5 would give "-z150".
    const std::string tag = Cat("-z", RoundToInt(100 * ZoomLevels[level]));
    check.game.comfort.SetZoomLevel(level);
    co_await PicturePage(check, MenuPage::Home, 0, "00-menu" + tag);
    for (int step = 0; step < SetupSteps; ++step)
        co_await PicturePage(check, MenuPage::Setup, step, Cat("00-setup-", step + 1, tag));
    co_await PictureSettings(check, "00-menu-settings" + tag);
    // Closed before the sheets below are pictured, as `PictureSettings` leaves the settings
    // showing.
    menus.pages.ShowSettings(false);

    menus.avatarEditor.OpenAvatarEditor(0);
    co_await Seconds(0.6);
    co_await check.Capture("00-avatar-editor" + tag);
    menus.avatarEditor.CloseAvatarEditor(false);
    menus.guide.ShowGuide(2);
    co_await check.Capture("00-menu-guide" + tag);
    menus.guide.CloseGuide();
    menus.records.ShowRecords();
    co_await check.Capture("00-menu-records" + tag);
    menus.records.CloseRecords();
}

} // namespace

Task SmokeSetup(SelfCheck& check) {
    MenuSettings& menu = check.game.menu;
    co_await PicturePage(check, MenuPage::Setup, 0, "00-setup-1-rules");
    {
        // The braces give the player's rules back before the next page is pictured.
        const ScopedValue otherRules(menu.menuRules,
                                     menu.menuRules == RuleSet::Myanmar ? RuleSet::Standard : RuleSet::Myanmar);
        co_await PicturePage(check, MenuPage::Setup, 0, "00-setup-1-alt");
    }
    co_await PicturePage(check, MenuPage::Setup, 1, "00-setup-2-length");
    // Stays in force to the end of the pass, so the players page is shown with an empty seat.
    const ScopedValue emptySeat(menu.seats[1], SeatKind::Off);
    co_await PicturePage(check, MenuPage::Setup, 2, "00-setup-3-players");
}

Task SmokeMenuInEnglish(SelfCheck& check) {
    const Lang language = Loc::Current();
    check.game.menu.SetLanguage(Lang::En);
    co_await PicturePage(check, MenuPage::Home, 0, "00-menu-en");
    co_await PicturePage(check, MenuPage::Setup, 0, "00-setup-1-en");
    co_await PicturePage(check, MenuPage::Setup, 2, "00-setup-3-en");
    // The language was read before the switch and is put back by hand, so a new exit added above
    // would have to restore it too.
    check.game.menu.SetLanguage(language);
}

Task SmokeMenuSettings(SelfCheck& check) {
    MenuShell& pages = check.game.menus.pages;
    co_await PictureSettings(check, "00-menu-settings");
    check.game.HandleBack();
    if (pages.SettingsOpen()) SmokeLog::Error("back key did not close the menu settings");

    // Opened on the second step, so two presses are needed: one back to the first step and one to
    // the home page.
    pages.GoMenu(MenuPage::Setup, 1);
    check.game.HandleBack();
    check.game.HandleBack();
    if (pages.Page() != MenuPage::Home) SmokeLog::Error("back key did not return from setup to home");
}

Task SmokeMenuGuide(SelfCheck& check) {
    GuideSheet& guide = check.game.menus.guide;
    guide.ShowGuide(3);
    co_await check.Capture("00-menu-guide");
    ExpectBackCloses(check, guide, "the guide");

    // Switches the texts alone and not the menu's setting, because the line that switches back
    // reads the language from the game's settings.
    Loc::SetLanguage(Lang::En);
    guide.ShowGuide(2);
    co_await check.Capture("00-menu-guide-en");
    Loc::SetLanguage(check.game.settings.language);
    guide.CloseGuide();
}

Task SmokeRecords(SelfCheck& check) {
    ProfileStore& profiles = check.game.app.profiles;
    // A copy, not a reference, since `Replace` is about to put the sample in the store. The real
    // profile goes back at the end, whether or not the back key worked.
    const Profile real = profiles.LoadProfile();
    profiles.Replace(SampleProfile());
    check.game.menus.records.ShowRecords();
    co_await check.Capture("00-menu-records");
    ExpectBackCloses(check, check.game.menus.records, "records");
    profiles.Replace(real);
}

Task SmokeChallenges(SelfCheck& check) {
    // A reference this time: the stars have to be written into the live profile for the sheet to
    // show them, and `stars` restores the old ones when the pass ends.
    Profile& profile = check.game.app.profiles.LoadProfile();
    const ScopedValue stars(profile.challenges, {{"first_steps", 3}, {"collector", 2}, {"builder", 1}});
    check.game.menus.ShowChallenges();
    co_await check.Capture("00-menu-challenges");
    ExpectBackCloses(check, check.game.menus.challenges, "challenges");
}

Task SmokeOptions(SelfCheck& check) {
    constexpr int TradingBit = 1 << 1;
    MenuSettings& menu = check.game.menu;
    const RuleSet set = menu.menuRules;
    const int flags = menu.RuleFlags(set);
    const ScopedValue quick(menu.quickGame, true);
    // The exclusive or flips trading against the set's default and leaves the other bits alone: a
    // default of binary 0011 becomes 0001. Starting from the default and not from the player's
    // flags makes the outcome predictable.
    menu.SetRuleFlags(set, DefaultMask(set) ^ TradingBit);

    const HouseRules rules = menu.MenuRules();
    const bool tradesByDefault = HouseRules::Create(set, GameDataProvider::Board().settings).trading;
    // Trading equal to its default means that the flipped bit was ignored. The other two values
    // must come from the quick game switched on above.
    if (rules.dealProperties != HouseRules::QuickDeal || rules.roundLimit != HouseRules::QuickRounds ||
        rules.trading == tradesByDefault)
        SmokeLog::Error("menu rule options not applied");
    co_await PicturePage(check, MenuPage::Setup, 0, "00-menu-options");
    // `set` was read at the start, so the flags return to the same rule set that they were taken
    // from.
    menu.SetRuleFlags(set, flags);
}

Task SmokeComfortMenu(SelfCheck& check) {
    Comfort& comfort = check.game.comfort;
    const int level = comfort.ZoomLevel();
    comfort.SetZoomLevel(1);
    check.game.menus.pages.RenderMenu();
    co_await check.Capture("00-menu-large");
    // The numbers are positions in `ZoomLevels`, not factors, so the table needs at least four
    // entries.
    co_await PictureZoomedMenu(check, 2);
    co_await PictureZoomedMenu(check, 3);
    comfort.SetZoomLevel(level);
    // The menu is drawn again at the player's own level, with a frame to settle, before the next
    // pass uses it.
    check.game.menus.pages.RenderMenu();
    co_await NextFrame();
}

} // namespace quendari
