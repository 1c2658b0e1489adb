// What a screen of 2,000 elements costs before any drawing.

#include "allocations.hpp"
#include "base/text.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/screen_panel.hpp"
#include "report.hpp"

namespace quendari {
namespace {

// Ten columns of 50 rows make 500 rows. Each row is four elements, itself, a square and two
// labels, which gives the 2,000.
constexpr int Columns = 10;
constexpr int Rows = 50;
constexpr int Runs = 301;
constexpr double FrameSeconds = 1.0 / 60;

ui::Element& PriceRow(int number) {
    return ui::Make()
        .Row()
        .AlignItems(ui::Align::Centre)
        .Add(ui::Make().Size(12).Background(Colour::White))
        .Add(ui::Make<ui::Label>(Cat("မြို့ ", number)).Grow().Wrap())
        .Add(ui::Make<ui::Label>(Cat(number, " Ks")).AddClass("price"));
}

void Fill(ui::Element& root) {
    root.Row().FontSize(12);
    for (int column = 0; column < Columns; ++column) {
        ui::Element& list = ui::Make().Grow().Basis(0).Padding(4).AddTo(root);
        // Numbers run on from column to column: row 7 of column 3 is 157.
        for (int row = 0; row < Rows; ++row) list.Add(PriceRow(column * Rows + row));
    }
}

void Measure() {
    ui::ScreenPanel screen(1920, 1080);
    Fill(screen.Root());
    screen.Handle(platform::PointerEvent{.x = 5, .y = 5});
    // The first update takes in the whole new screen, so it is done before anything is measured.
    screen.Update(FrameSeconds);

    ui::Label& price = *screen.Root().FindAll<ui::Label>("price")[Columns * Rows / 2];
    const auto shapedBefore = gfx::ShapedTextCount();
    int amount = 0;
    const double change = bench::MedianCpuMilliseconds(Runs, [&] {
        // The amount grows with each run, so the label never gets the text it already has.
        price.Text(Cat(++amount, " ကျပ်"));
        screen.Update(FrameSeconds);
    });
    bench::Report("Change one label among 2,000 elements", change, 1, "ms");
    bench::Report("Texts shaped for it", static_cast<double>(gfx::ShapedTextCount() - shapedBefore) / Runs, 1, "");

    price.EveryFrame([&](double seconds) {
        price.Translate(0, seconds).Opacity(static_cast<float>(seconds) / 10);
        return true;
    });
    // One update with the animation in place comes before the count, which leaves out what only
    // its first frame allocates.
    screen.Update(FrameSeconds);
    const std::size_t allocationsBefore = bench::allocations;
    // The total is divided by 301 frames, so even a single allocation in one of them gives about
    // 0.003, above the target of 0.
    for (int frame = 0; frame < Runs; ++frame) screen.Update(FrameSeconds);
    bench::Report("Allocations in a frame that moves and fades it",
                  static_cast<double>(bench::allocations - allocationsBefore) / Runs, 0, "");
}

} // namespace
} // namespace quendari

int main() {
    quendari::Measure();
}
