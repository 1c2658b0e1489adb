// Writes contact sheets of every landmark, as deeds and as tiles show them, in the order of the designs, and of
// every choice of an avatar.
//
//     contact_sheets FOLDER

#include "art/kit/palette.hpp"
#include "art/models/avatar_studio.hpp"
#include "art/models/chibi/chibi.hpp"
#include "art/models/landmarks.hpp"
#include "art/models/studio.hpp"
#include "base/files.hpp"
#include "base/text.hpp"
#include "core/player/seats.hpp"
#include "engine/platform/window.hpp"

#include <cstdio>

using namespace quendari;

namespace {

// Cell sizes are in pixels, so a sheet measures columns × cellWidth by rows × cellHeight.
struct Grid {
    int columns;
    int rows;
    int cellWidth;
    int cellHeight;
};

/// Lays `picture` over the sheet, with its lower left corner at (left, bottom).
void Paste(gfx::Image& sheet, const gfx::Image& picture, int left, int bottom) {
    // The height is cut at the top of the sheet, not at the cell, so a picture taller than its
    // cell runs on into the row above. The width is not cut: the caller must choose cells that
    // hold it.
    for (int y = 0; y < std::min(picture.Height(), sheet.Height() - bottom); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const Colour over = picture.At(x, y).ToColour();
            const Colour under = sheet.At(left + x, bottom + y).ToColour();
            // The picture's alpha is used as the weight and then replaced by 1, so an opaque sheet
            // stays opaque. An alpha of 0.25 gives a quarter picture and three quarters sheet.
            sheet.Set(left + x, bottom + y, Lerp(under, over.WithAlpha(1), over.a));
        }
    }
}

/// `pictureOf(column, row)` counts rows from the top, and may give null.
template <class PictureOf>
void WriteSheet(const std::string& path, Grid grid, PictureOf pictureOf) {
    // Starting from the tile colour leaves cells without a picture plain.
    gfx::Image sheet(grid.columns * grid.cellWidth, grid.rows * grid.cellHeight, gfx::Rgba8::From(Design::Tile));
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            // Rows count down from the top but Paste counts up from the bottom, hence the flip: of
            // 4 rows, each 300 high, row 0 starts at 900 and row 3 at 0.
            if (const gfx::TexturePtr picture = pictureOf(column, row))
                Paste(sheet, picture->Source(), column * grid.cellWidth, (grid.rows - 1 - row) * grid.cellHeight);
        }
    }
    Files::Write(path, sheet.EncodePng());
}

template <class PictureOf>
void WriteLandmarks(const std::string& stem, Grid grid, PictureOf pictureOf) {
    const auto keys = Landmarks::Keys();
    const int perSheet = grid.columns * grid.rows;
    // `first` is the index of a sheet's first landmark. With 12 to a sheet, the one that starts at
    // 12 gets the suffix "-2".
    for (int first = 0; first < Count(keys); first += perSheet) {
        WriteSheet(Cat(stem, "-", first / perSheet + 1, ".png"), grid, [&](int column, int row) {
            // On the second sheet of 3 by 4, column 2 of row 1 shows key 12 + 3 + 2 = 17. Cells
            // past the last key give null and stay empty.
            const int key = first + row * grid.columns + column;
            return HasIndex(keys, key) ? pictureOf(keys[key]) : nullptr;
        });
    }
}

using Part = AvatarLook::Part;
// Serves as both the size of a photograph and the size of its cell, so a figure fills its cell
// exactly.
constexpr int FigureCell = 320;

// Takes the look by value, so the caller's own is unchanged and calls can be nested to change
// several parts.
AvatarLook With(AvatarLook look, Part part, int choice) {
    look.Set(part, choice);
    return look;
}

gfx::TexturePtr Figure(Studio& studio, const AvatarLook& look, float turn) {
    gfx::Node stand;
    // The figure turns while the camera stays put, so every cell has the same framing and
    // differences between choices stand out.
    Chibi(stand, look, SeatColour(1), "Figure").Root().rotation = gfx::Euler(0, turn, 0);
    const gfx::Camera camera = Studio::Aim({0, 0.95, -3.1}, {0, 0.53, 0}, 22, 1, Design::PaperAged);
    return gfx::Texture::Create(studio.Photograph(stand, camera, FigureCell, FigureCell).value());
}

/// A sheet for each named part, from three sides, and one of every hair under every hat.
void WriteAvatars(const std::string& folder) {
    constexpr std::pair<Part, const char*> NamedParts[] = {
        {Part::Hair, "hair"},     {Part::Face, "face"}, {Part::Cheek, "cheek"}, {Part::Top, "top"},
        {Part::Bottom, "bottom"}, {Part::Hat, "hat"},   {Part::Extra, "extra"}};
    constexpr float Turns[] = {0, 45, 160};
    // The common look from which every sheet departs, so that a sheet of one part varies nothing
    // else.
    const AvatarLook model = With(With(AvatarLook::Default(0), Part::HairColour, 1), Part::BottomColour, 4);
    Studio studio;
    for (const auto& named : NamedParts) {
        // Choices run across and the three turns run down.
        WriteSheet(Cat(folder, "/avatar-", named.second, ".png"),
                   {AvatarLook::Count(named.first), Count(Turns), FigureCell, FigureCell},
                   [&](int choice, int side) { return Figure(studio, With(model, named.first, choice), Turns[side]); });
    }
    WriteSheet(
        folder + "/avatar-hair-under-hats.png",
        {AvatarLook::Count(Part::Hair), AvatarLook::Count(Part::Hat), FigureCell, FigureCell},
        [&](int hair, int hat) { return Figure(studio, With(With(model, Part::Hair, hair), Part::Hat, hat), 12); });
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: contact_sheets FOLDER\n", stderr);
        return 2;
    }
    // Declared before the studio, and so destroyed after it and after everything drawn below.
    const auto window = platform::Window::Open({.offscreen = true});
    AvatarStudio studio;
    // Deeds go 12 to a sheet of 1920 by 1200 pixels, tiles 24 to a sheet of 1980 by 1160.
    WriteLandmarks(Cat(argv[1], "/deeds"), {3, 4, 640, 300},
                   [&](std::string_view key) { return studio.LandmarkPicture(key, Design::Paper, 640, 300); });
    WriteLandmarks(Cat(argv[1], "/tiles"), {6, 4, 330, 290},
                   [&](std::string_view key) { return studio.LandmarkTile(key, Design::Tile, 320); });
    WriteAvatars(argv[1]);
}
