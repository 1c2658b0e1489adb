/*
 * Checks the colours that reach the screen and how often anything is drawn at all. A driver steps
 * the screen and captures it as an image, so each test builds its elements, captures, and then
 * changes the tree for the next frame. Later tests count drawings and recordings instead of
 * colours, and the last shows a panel's texture on the screen after the panel is gone.
 */
#include "engine/ui/offscreen_panel.hpp"
#include "engine/ui/painted.hpp"
#include "support/engine/test_gl.hpp"
#include "ui_fixture.hpp"

namespace quendari::ui {
namespace {

using gfx::Rgba8;
using UiDrawing = UiTest;

constexpr Colour Red{1, 0, 0};
constexpr Colour Blue{0, 0, 1};

// Image rows count from the bottom and the tests count from the top, so in an image 300 high row 0
// is read from row 299.
Rgba8 PixelAt(const gfx::Image& image, int x, int fromTop) {
    return image.At(x, image.Height() - 1 - fromTop);
}

TEST_F(UiDrawing, ChildrenTakeTheClipTransformAndOpacityOfTheirParent) {
    // Turned about its centre (150, 120), the card covers x 130 to 170 and y 70 to 170. So (132,
    // 120) falls in the border, and (132, 72) in a corner that the radius cuts off.
    Element& card = Box(100, 100, 100, 40).Border(5, Blue).Radius(20).Clip().Rotate(90);
    Element& fill = Make().Fill(-50).Background(Red).AddTo(card);
    Box(0, 0, 10, 10).Opacity(0.5f).Add(Make().Fill().Background(Red).Opacity(0.4f));
    gfx::Image image = driver.Capture();
    EXPECT_EQ(PixelAt(image, 150, 80), Rgba8::From(Red));
    EXPECT_EQ(PixelAt(image, 132, 120), Rgba8::From(Blue));
    EXPECT_EQ(PixelAt(image, 132, 72), Rgba8::From(Colour::Black));
    // Opacities multiply down the tree: 0.5 * 0.4 * 255 = 51.
    EXPECT_NEAR(PixelAt(image, 5, 5).r, 51, 1);

    fill.Visible(false);
    EXPECT_EQ(PixelAt(driver.Capture(), 150, 80), Rgba8::From(Colour::Black));
}

TEST_F(UiDrawing, OnlyAChangeThatShowsAsksForADrawing) {
    Label& label = Make<Label>("text").Padding(4).Background(Red).Opacity(0.5f).Bold().AddTo(root);
    Label& hidden = Make<Label>("hidden").AddTo(Make().Display(false).AddTo(root));
    Element& spacer = Make().AddTo(Make().Visible(false).AddTo(root));
    root.Add(Make<Label>("below"));
    const auto needsDraw = [&] {
        driver.Step();
        // Must be read before the capture, which draws and so settles the need.
        const bool needed = screen.NeedsDraw();
        std::ignore = driver.Capture();
        return needed;
    };
    EXPECT_TRUE(needsDraw());

    label.Text("text").Padding(4).Background(Red).Opacity(0.5f).Bold().Display(true);
    hidden.Text("still hidden").Rotate(5);
    driver.MoveTo({5, 5});
    EXPECT_FALSE(needsDraw());

    // The order matters: the label changes while it still shows, and hidden is displayed before it
    // is removed. The spacer is invisible but takes room, so its height moves the label below it.
    const std::function<void()> changes[] = {
        [&] { label.Text("other"); },     [&] { label.Rotate(1); },
        [&] { spacer.Height(9); },        [&] { hidden.Parent()->Display(true); },
        [&] { label.Visible(false); },    [&] { hidden.Remove(); },
        [&] { screen.Resize(400, 301); },
    };
    for (const auto& change : changes) {
        change();
        EXPECT_TRUE(needsDraw()) << &change - changes;
        EXPECT_FALSE(needsDraw()) << &change - changes;
    }
}

TEST_F(UiDrawing, APaintingIsRecordedAgainOnlyWhenResizedOrAsked) {
    std::vector<Rect> painted;
    Painted& art = Make<Painted>([&](gfx::Painter&, Rect content) { painted.push_back(content); });
    art.Size(20).Padding(2).AddTo(root);
    std::ignore = driver.Capture();
    art.Translate(5, 5).Opacity(0.5f).MarginLeft(9);
    std::ignore = driver.Capture();
    // Less the padding, the content is now 30 - 4 = 26 wide.
    art.Width(30);
    std::ignore = driver.Capture();
    art.Repaint();
    std::ignore = driver.Capture();
    EXPECT_THAT(painted, ElementsAre(Rect{2, 2, 16, 16}, Rect{2, 2, 26, 16}, Rect{2, 2, 26, 16}));
}

TEST_F(UiDrawing, AnOffscreenPanelDrawsOnlyWhenChangedAndItsTextureOutlivesIt) {
    auto face = std::make_unique<OffscreenPanel>(screen, OffscreenOptions{64, 64, 2, Blue});
    Element& mark = Box(0, 0, 16, 16).Background(Red);
    gfx::Canvas& canvas = TestCanvas();
    EXPECT_TRUE(face->Render(canvas));
    EXPECT_FALSE(face->Render(canvas));
    // At scale 2 the mark's 16 units cover 32 pixels, so pixel 30 is red and pixel 34 is
    // background.
    face->Root().Add(mark);
    EXPECT_EQ(PixelAt(face->ReadBack(canvas), 30, 30), Rgba8::From(Red));

    Box(0, 0, 64, 64).Image(face->Texture());
    face.reset();
    driver.Step();
    const gfx::Image image = driver.Capture();
    EXPECT_EQ(PixelAt(image, 30, 30), Rgba8::From(Red));
    EXPECT_EQ(PixelAt(image, 30, 34), Rgba8::From(Blue));
}

} // namespace
} // namespace quendari::ui
