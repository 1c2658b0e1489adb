/*
 * Opens the menu screens at several window sizes and zoom levels, in both languages, and checks
 * that the layout audit finds nothing and no text is cut short. The parameter picks the view and
 * the language; the constructor applies them and fills the profile, and Inspect then judges
 * whatever is on screen. A second test plays a challenge to its end without the screens and
 * inspects the closing popup.
 */
#include "base/text.hpp"
#include "core/data/game_data_provider.hpp"
#include "support/app/test_app.hpp"

#include <gmock/gmock.h>

namespace quendari {
namespace {

// The window's size in pixels, and an index into the zoom levels, not a factor.
struct View {
    int width;
    int height;
    int zoomLevel;
};

/// Visits every screen of the menus, as full as it gets. Set QUENDARI_TEST_PICTURES to a folder to look at them.
struct MenuScreens : testing::TestWithParam<std::tuple<View, Lang>> {
    MenuScreens() {
        app.Game().comfort.SetZoomLevel(view.zoomLevel);
        app.Game().menu.SetLanguage(std::get<Lang>(GetParam()));
        // A well-used profile with large sums, so that the records and challenges have long texts
        // to fit in.
        app.Game().app.profiles.Replace({.games = 128,
                                         .wins = 64,
                                         .bestWorth = 12'345'000,
                                         .totalRent = 234'567'000,
                                         .unlocked = {"first_game", "hotel"},
                                         .xp = 1890,
                                         .challenges = {{"first_steps", 2}}});
    }

    void Inspect(std::string_view name) {
        app.Ui().Wait(0.5);
        // A failed check does not stop the test, so one run reports each screen that has trouble,
        // by name.
        EXPECT_THAT(app.Ui().Audit(), testing::IsEmpty()) << name;
        EXPECT_THAT(app.Ui().Elided(), testing::IsEmpty()) << name;
        // A picture is named like "home-en-1920-z0.png". The height is not part of it, so two
        // views with the same width and zoom would overwrite each other's pictures.
        if (const std::string folder = Environment::FromProcess().Get("QUENDARI_TEST_PICTURES"); !folder.empty())
            app.Ui().Snapshot(Cat(folder, "/", name, Loc::T("-mm-", "-en-"), view.width, "-z", view.zoomLevel, ".png"));
    }

    void ExpectHomePanelClearOfQuickBar() {
        ui::Element& root = app.Game().shell.DocumentRoot();
        const Rect panel = root.FindNamed("menu-panel")->WorldBounds();
        const Rect bar = root.FindNamed("quick-bar")->WorldBounds();
        EXPECT_FALSE(panel.Overlaps(bar));
        EXPECT_LE(panel.Bottom(), app.Game().shell.CanvasSize().y);
    }

    // Must stay above app: members are initialised in the order they are declared, and app takes
    // its size from view.
    const View view = std::get<View>(GetParam());
    TestApp app{{.width = view.width, .height = view.height}};
};

TEST_P(MenuScreens, AreLegible) {
    Menus& menus = app.Game().menus;
    // A match that is captured but not played gives the home screen a saved game to show, which
    // makes it as full as it can be.
    menus.pages.ShowMenu(Match(app.Game().menu.NextGame("heritage")).CaptureSave());
    Inspect("home");
    ExpectHomePanelClearOfQuickBar();
    menus.pages.ShowSettings(true);
    Inspect("settings");
    app.Ui().Back();
    menus.records.ShowRecords();
    Inspect("records");
    app.Ui().Back();
    menus.ShowChallenges();
    Inspect("challenges");
    app.Ui().Back();
    // Kept aside because the loop changes the menu's board to get each board's guide; the setup
    // screens below must show the first choice again.
    const std::string menuBoard = app.Game().menu.menuBoard;
    for (const BoardInfo& board : GameDataProvider::Boards) {
        app.Game().menu.menuBoard = board.id;
        // Counted again for each board, as the pages follow the board just set. ShowGuide moves
        // the open guide to another page, so one Back after the loops closes it.
        for (int page = 0; page < Count(menus.guide.Pages()); ++page) {
            menus.guide.ShowGuide(page);
            Inspect(Cat("guide-", board.id, "-", page + 1));
        }
    }
    app.Game().menu.menuBoard = menuBoard;
    app.Ui().Back();
    for (int step = 0; step < SetupSteps; ++step) {
        menus.pages.GoMenu(MenuPage::Setup, step);
        Inspect(Cat("setup", step + 1));
    }
}

TEST_P(MenuScreens, AreLegibleAtTheEndOfAChallenge) {
    Match match(app.Game().menu.NextGame("hard_bots"));
    // Extra cash for seat 0, so that it can outlast the hard bots.
    match.Engine().state.players[0].cash *= 4;
    while (!match.IsOver()) match.Brain(match.Engine().Actor()).Step();
    // Seat 0 was also played by a brain, so the match is already over when the game resumes, and
    // the closing popup is all that is left to show.
    app.Game().ResumeGame(match.CaptureSave());
    ASSERT_TRUE(app.Ui().WaitUntil([this] { return app.Game().shell.PopupOpen(); }));
    Inspect("game-over");
}

// Seven views in two languages make 14 runs of each test.
INSTANTIATE_TEST_SUITE_P(, MenuScreens,
                         testing::Combine(testing::Values(View{1920, 1080, 0}, View{1920, 1080, 1}, View{1920, 1080, 2},
                                                          View{1920, 1080, 3}, View{844, 390, 3}, View{900, 1400, 0},
                                                          View{390, 844, 3}),
                                          testing::Values(Lang::Mm, Lang::En)));

} // namespace
} // namespace quendari
