// Writes contact sheets of every landmark, as deeds and as tiles show them, in the order of the designs.
//
//     landmark_sheets FOLDER

#include "art/kit/palette.hpp"
#include "art/models/avatar_studio.hpp"
#include "art/models/landmarks.hpp"
#include "base/files.hpp"
#include "base/text.hpp"
#include "engine/platform/window.hpp"

#include <cstdio>

using namespace quendari;

namespace {

struct Grid {
    int columns;
    int rows;
    int cellWidth;
    int cellHeight;
};

/// Lays `picture` over the sheet, with its lower left corner at (left, bottom).
void Paste(gfx::Image& sheet, const gfx::Image& picture, int left, int bottom) {
    // Rows beyond the sheet's top edge are dropped. A picture taller than its cell otherwise
    // reaches into the row above, and its width must fit the sheet.
    for (int y = 0; y < std::min(picture.Height(), sheet.Height() - bottom); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const Colour over = picture.At(x, y).ToColour();
            const Colour under = sheet.At(left + x, bottom + y).ToColour();
            // Blends by the picture's alpha but mixes in its colour as opaque, so see-through
            // edges leave no holes in the sheet.
            sheet.Set(left + x, bottom + y, Lerp(under, over.WithAlpha(1), over.a));
        }
    }
}

template <class PictureOf>
void WriteSheets(const std::string& stem, Grid grid, PictureOf pictureOf) {
    const auto keys = Landmarks::Keys();
    const int perSheet = grid.columns * grid.rows;
    // Each pass fills and writes one sheet, starting from the landmark at `first`.
    for (int first = 0; first < Count(keys); first += perSheet) {
        gfx::Image sheet(grid.columns * grid.cellWidth, grid.rows * grid.cellHeight, gfx::Rgba8::From(Design::Tile));
        // The last sheet may be partly filled: with 12 cells and 30 landmarks it gets 6, and the
        // rest keep the tile colour.
        for (int cell = 0; cell < std::min(perSheet, Count(keys) - first); ++cell) {
            // Cells run left to right from the top, while Paste measures from the bottom. In a
            // grid of 3 by 4, cell 7 is column 1 of row 2, so it starts one cell in and one cell
            // up.
            if (const gfx::TexturePtr picture = pictureOf(keys[first + cell]))
                Paste(sheet, picture->Source(), cell % grid.columns * grid.cellWidth,
                      (grid.rows - 1 - cell / grid.columns) * grid.cellHeight);
        }
        Files::Write(Cat(stem, "-", first / perSheet + 1, ".png"), sheet.EncodePng());
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: landmark_sheets FOLDER\n", stderr);
        return 2;
    }
    // Opened before the studio and held until after the studio is destroyed.
    const auto window = platform::Window::Open({.offscreen = true});
    AvatarStudio studio;
    WriteSheets(Cat(argv[1], "/deeds"), {3, 4, 640, 300},
                [&](std::string_view key) { return studio.LandmarkPicture(key, Design::Paper, 640, 300); });
    WriteSheets(Cat(argv[1], "/tiles"), {6, 4, 330, 290},
                [&](std::string_view key) { return studio.LandmarkTile(key, Design::Tile, 320); });
}
