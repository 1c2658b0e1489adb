/*
 * Plays the avatar editor by clicks, typing and drags on a whole `TestApp`, then checks the seat
 * identities, the widgets and the pixels on the screen. `Dressing` holds the app and the
 * shortcuts. The journeys inherit it through their fixture, while the layout test builds a fresh
 * one for each screen size. Lookups of badges and swatches go through `Front()`, so what they find
 * depends on whether the editor is open at that moment.
 */
#include "art/models/avatar_preview.hpp"
#include "art/models/avatar_studio.hpp"
#include "base/text.hpp"
#include "support/app/test_app.hpp"

#include <gmock/gmock.h>

#include <cstdlib>

namespace quendari {
namespace {

using Part = AvatarLook::Part;

// Kept apart from `testing::Test` so that a test can build several, each with its own options. The
// accessors ask the app anew at each call, so no reference is held across `KillAndRelaunch`.
struct Dressing {
    explicit Dressing(TestApp::Options options = {}) : app(std::move(options)) {}

    UiDriver& Ui() { return app.Ui(); }
    AvatarEditor& Editor() { return app.Game().menus.avatarEditor; }
    SeatIdentities& Identities() { return app.Game().menu.identities; }
    ui::Element& Root() { return app.Game().shell.DocumentRoot(); }
    /// The editor while it is open, else the whole screen.
    ui::Element& Front() { return Editor().IsOpen() ? *Root().FindNamed("avatar-editor") : Root(); }

    std::vector<ui::Element*> Badges() { return Front().FindAll("seat-badge"); }
    // With the editor closed this clicks a badge on the screen; with it open, a badge inside the
    // editor, which moves on to that seat. `at` throws when there is no such badge.
    void ClickBadge(int seat) {
        Ui().Settle(0.5);
        Ui().Click(*Badges().at(seat));
    }
    void ClickSwatch(int index) { Ui().Click(*Front().FindAll("swatch").at(index)); }
    // The tab has to come first: the style and the swatch are looked up in what is showing once it
    // is open, and `colour` is a position among the swatches found then.
    void Dress(std::string_view tab, std::string_view style, int colour) {
        Ui().Click(tab);
        Ui().Click(style);
        ClickSwatch(colour);
    }

    /// How many elements on the screen show the first seat's portrait of that look.
    int PortraitsOf(const AvatarLook& look) {
        // Textures are compared by identity, not by pixels, so the look, the seat colour and the
        // size of 160 must all match what the elements asked the studio for; otherwise the count
        // is 0.
        const gfx::TexturePtr portrait = AvatarStudio::Instance().Portrait(look, SeatColour(0), 160);
        int count = 0;
        Root().ForEach(
            [&](ui::Element& element) { count += element.IsShown() && element.GetStyle().image.texture == portrait; });
        return count;
    }

    TestApp app;
};

struct AvatarJourney : testing::Test, Dressing {};

TEST_F(AvatarJourney, ANewLookAndNameSurviveARelaunchAndReachTheTable) {
    // Written out in encoded form instead of being read from the editor, so that the clicks below
    // are held against a fixed result.
    const AvatarLook dressed = AvatarLook::Decode("a1.4.4.5.4.1.1.7.4.2.3.12.3", {});
    ClickBadge(0);
    Dress("Face", "Wow", 4);
    Ui().Click("Thanaka");
    Dress("Hair", "Pigtails", 5);
    Dress("Top", "Taikpon", 7);
    Dress("Bottom", "Skirt", 2);
    Dress("Headwear", "Cap", 12);
    Ui().Click("Extras");
    Ui().Click("Shan bag");
    Ui().Fill(*Editor().NameField(), "သီရိ");
    Ui().Click("Done");
    EXPECT_EQ(PortraitsOf(dressed), 1);

    app.KillAndRelaunch();
    Ui().Settle();
    EXPECT_EQ(Identities().SeatLook(0).Encode(), dressed.Encode());
    EXPECT_EQ(PortraitsOf(dressed), 1);
    EXPECT_TRUE(Ui().Sees("သီရိ"));

    app.StartGame({});
    EXPECT_EQ(PortraitsOf(dressed), 3) << "the token, the card and the status line";
    EXPECT_TRUE(Ui().Sees("သီရိ"));
}

TEST_F(AvatarJourney, CancelAndTheBackKeyUndoEverySeat) {
    // The second round starts from what the first one left, so an undo that missed something would
    // show there too. Two seats are changed in each round, because an undo of the open seat alone
    // must not pass.
    for (bool byKey : {false, true}) {
        ClickBadge(0);
        Ui().Click("Laugh");
        Ui().Click("Grandma");
        EXPECT_EQ(Editor().NameField()->GetText(), "Grandma");
        ClickBadge(1);
        Ui().Click("Cool");
        // Shows that an edit reaches the identities before the editor closes. Without a real
        // change here, the comparisons with the default below would prove nothing.
        EXPECT_NE(Identities().SeatLook(1), AvatarLook::Default(1));

        byKey ? Ui().Back() : Ui().Click("Cancel");
        EXPECT_FALSE(Editor().IsOpen());
        EXPECT_EQ(AvatarStudio::Instance().Preview().Figure(), nullptr);
        EXPECT_EQ(Identities().SeatLook(0), AvatarLook::Default(0));
        EXPECT_EQ(Identities().SeatLook(1), AvatarLook::Default(1));
        EXPECT_EQ(Identities().CustomName(0), "");
    }
}

TEST_F(AvatarJourney, RefusesWhatCannotApply) {
    app.Game().menu.seats[3] = SeatKind::Off;
    Editor().OpenAvatarEditor(3);
    EXPECT_FALSE(Editor().IsOpen());

    ClickBadge(0);
    Ui().Click("Headwear");
    Ui().Click("Khamauk");
    // This hat takes no colour: the tap must leave `HatColour` at its default and bring up the
    // hint instead.
    Ui().ClickAt(Ui().PixelOf(*Front().Find("swatch")));
    EXPECT_EQ(Editor().Look()[Part::HatColour], AvatarLook::Default(0)[Part::HatColour]);
    EXPECT_TRUE(Ui().Sees("pick a gaung baung or cap"));

    // A space and 20 letters make 21 characters, of which the field keeps 16: the space and the
    // letters a to o. The name is then looked for without its leading space.
    Ui().Fill(*Editor().NameField(), " abcdefghijklmnopqrst");
    EXPECT_EQ(Editor().NameField()->GetText(), " abcdefghijklmno");
    EXPECT_NE(Ui().Find("abcdefghijklmno"), nullptr);
    Ui().Click("Default");
    EXPECT_EQ(Identities().CustomName(0), "");
    Ui().Click("Done");

    app.StartGame({});
    Editor().OpenAvatarEditor(0);
    EXPECT_FALSE(Editor().IsOpen());
}

TEST_F(AvatarJourney, DraggingTurnsTheFigureUntilItIsLetGo) {
    ClickBadge(0);
    // The direction of the figure's front as a unit vector. A component below -0.9 means that it
    // points within about 26 degrees of that negative axis.
    const auto front = [] { return AvatarStudio::Instance().Preview().Figure()->Root().rotation * -gfx::Forward; };
    const Vec2 start = Ui().PixelOf(*Front().FindNamed("avatar-preview"));
    const Vec2 end = start - Vec2{150, 0};
    Ui().Press(start);
    Ui().MoveTo(end);
    // The button is still held here, so the turn gets its time before the release lets the figure
    // swing back.
    Ui().Wait(0.4);
    EXPECT_LT(front().x, -0.9);
    Ui().Release(end);
    Ui().MoveTo(start);
    Ui().Wait(0.4);
    EXPECT_LT(front().z, -0.9);
}

TEST_F(AvatarJourney, ThePreviewShowsTheEditedFigureAlone) {
    ClickBadge(0);
    // Samples one point on the figure's chest, after a second for the preview to catch up. The
    // image counts its rows from the bottom and `PixelOf` from the top: on a screen 1080 high, y =
    // 300 is row 780.
    const auto chest = [this] {
        Ui().Wait(1);
        const Vec2 at = Ui().PixelOf(*Front().FindNamed("avatar-preview"), {0.5f, 0.6f});
        const gfx::Image screen = Ui().Capture();
        return screen.At(RoundToInt(at.x), screen.Height() - RoundToInt(at.y)).ToColour();
    };
    const Colour red = chest();
    EXPECT_GT(red.r, 2 * red.b);

    Dress("Top", "T-shirt", 5);
    // Asks the same studio for another look while the preview is open. The chest must still show
    // the blue of the edited shirt afterwards.
    ASSERT_NE(AvatarStudio::Instance().Portrait(AvatarLook::Default(2), Colour::Hex(0x123456), 160), nullptr);
    const Colour blue = chest();
    EXPECT_GT(blue.b, 2 * blue.r);
}

TEST_F(AvatarJourney, SixtyChangesLeaveNoBlankBadge) {
    ClickBadge(0);
    // The middle pixel of each badge but the first, whose seat is the one being changed. All come
    // from one capture, so they belong to the same frame.
    const auto otherFaces = [this] {
        const gfx::Image screen = Ui().Capture();
        std::vector<gfx::Rgba8> pixels;
        for (ui::Element* badge : Badges()) {
            const Vec2 middle = Ui().PixelOf(*badge);
            pixels.push_back(screen.At(RoundToInt(middle.x), screen.Height() - RoundToInt(middle.y)));
        }
        return std::vector(pixels.begin() + 1, pixels.end());
    };
    const std::vector<gfx::Rgba8> before = otherFaces();
    // If the middle showed the bare seat colour, the badge would have no face to begin with, and
    // comparing it with itself later would prove nothing.
    ASSERT_NE(before[0], gfx::Rgba8::From(SeatColour(1)));

    for (int change = 0; change < 60; ++change) Ui().Click("Surprise me");
    EXPECT_EQ(otherFaces(), before);
    EXPECT_EQ(PortraitsOf(Editor().Look()), 1);
    Ui().Click("Reset");
    EXPECT_EQ(Editor().Look(), AvatarLook::Default(0));
}

/// The name chips, whole and inside the left column, and the figure clear of them and of the buttons below it.
std::vector<std::string> StageColumnFaults(ui::Element& editor) {
    // Faults are gathered as text instead of failing on the spot, so that the caller's `IsEmpty`
    // prints all of them under its trace of screen, language and tab.
    std::vector<std::string> faults;
    const Rect figure = editor.FindNamed("avatar-preview")->WorldBounds();
    const Rect buttons = editor.FindNamed("look-buttons")->WorldBounds();
    if (!figure.Intersection(buttons).IsEmpty()) faults.push_back("the figure covers the buttons");
    for (ui::Element* chip : editor.FindAll(AvatarEditor::NameChipClass)) {
        const Rect bounds = chip->WorldBounds();
        // The column is the chip's grandparent. One unit of slack is allowed on either side: in a
        // column from 100 to 300, a chip from 99 to 301 still passes.
        const Rect column = chip->Parent()->Parent()->WorldBounds();
        if (bounds.x < column.x - 1 || bounds.Right() > column.Right() + 1)
            faults.push_back("a chip runs out of the column");
        if (!figure.Intersection(bounds).IsEmpty()) faults.push_back("the figure covers a chip");
    }
    return faults;
}

TEST(AvatarEditorLayout, EveryTabFitsInBothLanguagesAndAtEveryZoom) {
    struct Screen {
        int width, height, zoom;
    };
    constexpr int Largest = Count(ZoomLevels) - 1;
    for (const auto& [width, height, zoom] :
         {Screen{1920, 1080, 0}, {1920, 1080, Largest}, {844, 390, 0}, {844, 390, Largest}}) {
        // The size is fixed when the app is built, hence a new one per screen. The zoom is set
        // before the editor opens; the language changes while it is open.
        Dressing dressing({.width = width, .height = height});
        dressing.app.Game().comfort.SetZoomLevel(zoom);
        dressing.Ui().Step(2);
        dressing.Editor().OpenAvatarEditor(0);
        for (Lang language : {Lang::Mm, Lang::En}) {
            dressing.app.Game().menu.SetLanguage(language);
            // Counts up to `Extras`, which therefore has to stay the last tab: one added after it
            // would not be visited.
            for (int tab = 0; tab <= static_cast<int>(AvatarTab::Extras); ++tab) {
                SCOPED_TRACE(Cat(width, "x", height, " at zoom ", zoom, Loc::IsMm() ? " in Burmese" : " in English",
                                 ", tab ", tab));
                dressing.Editor().ShowTab(static_cast<AvatarTab>(tab));
                dressing.Ui().Step(2);
                EXPECT_THAT(dressing.Ui().Audit(), testing::IsEmpty());
                EXPECT_THAT(StageColumnFaults(dressing.Front()), testing::IsEmpty());
                // Pictures are written when the variable names a folder; the checks above run
                // either way.
                if (const char* folder = std::getenv("QUENDARI_TEST_PICTURES"))
                    dressing.Ui().Snapshot(
                        Cat(folder, "/avatar-", width, "-z", zoom, Loc::IsMm() ? "-mm-" : "-en-", tab, ".png"));
            }
        }
    }
}

} // namespace
} // namespace quendari
