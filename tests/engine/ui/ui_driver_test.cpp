/*
 * Builds small element trees on the fixture's canvas and checks what the UI driver does with them.
 * Its clicks have to reach an element as a player's would, by scrolling if need be, and throw when
 * none can be reached. Its audit lists faulty texts in tree order, so each audit test first shows
 * a tree that passes and then adds the faults.
 */
#include "engine/ui/scroll_view.hpp"
#include "ui_fixture.hpp"

namespace quendari::ui {
namespace {

using UiDriving = UiTest;

TEST_F(UiDriving, ClicksWhatAPlayerCouldAndRefusesWhatIsCovered) {
    root.Add(Make<Button>(Note("page ok")).Text("OK"), Make<Button>().Text("Covered"));
    ScrollView& list = Make<ScrollView>().Add(Make().Height(900), Make<Button>(Note("far")).Text("Far\u00A0down"));
    // The modal is added last and fills the root, so it lies over both page buttons; "OK" has to
    // find its button, not the page's or the label of the same text.
    Make().Fill().PaddingTop(100).AddTo(root).Add(Make<Button>(Note("modal ok")).Text("OK"), Make<Label>("OK"), list);

    driver.Click("OK");
    driver.Click("Far down");
    EXPECT_THAT(Heard(), ElementsAre("modal ok", "far"));
    EXPECT_THROW(driver.Click("Covered"), std::runtime_error);
    EXPECT_THROW(driver.Click("Absent"), std::runtime_error);
}

TEST_F(UiDriving, TheAuditFindsFaultyTextsAndNoOthers) {
    root.Add(Make<Button>().Text("မင်္ဂလာပါ").Size(100, 20), Make<Button>().Text("Elided to fit").Width(40).Ellipsis());
    root.Add(Make<ScrollView>().Height(20).Add(Make().Height(900), Make<Label>("Scrolled away")));
    root.Add(Make<Label>("\u4E2D").Display(false));
    EXPECT_THAT(driver.Audit(), IsEmpty());

    // Every fault differs from a passing case above by one property: this glyph is displayed, and
    // "Edge" has 10 of the canvas's 400 units left.
    root.Add(Make<Label>("\u4E2D"), Make<Label>("\u102D"), Make<Label>("Edge").At(390, 0));
    root.Add(Make<Button>().Width(30).MarginLeft(100).Add(Make<Label>("Far too long")));
    EXPECT_THAT(driver.Audit(), ElementsAre("missing glyph in '\u4E2D'", "dotted circle in '\u102D'",
                                            "'Edge' runs off the canvas", "'Far too long' runs out of its button"));
}

TEST_F(UiDriving, TheAuditWantsEveryTextOfAPictureWhole) {
    const auto cutTile = []() -> Element& { return Make().Size(30, 20).Clip().Add(Make<Label>("Tile").At(20, 0)); };
    Label& chip = Make<Label>("Chip").Padding(0, 8);
    Element& picture = Make().Name("picture").Row().Size(200, 40).Clip().Add(chip).AddTo(root);
    root.Add(cutTile());
    EXPECT_THAT(driver.Audit(), IsEmpty());

    // Short of its padding, the chip's text still lies within the chip but touches its edges.
    chip.Width(chip.Bounds().width - 8);
    // The same tile passed outside the picture, where a clipped text is no fault.
    picture.Add(Make<Label>("Beyond").At(190, 0), cutTile());
    EXPECT_THAT(driver.Audit(), ElementsAre("'Chip' runs out of its box in a picture",
                                            "'Beyond' is cut off in a picture", "'Tile' is cut off in a picture"));
}

} // namespace
} // namespace quendari::ui
