/*
 * Holds the icons as data: a table from kind to a list of steps, built on the first request and
 * then kept for the life of the program. Callers receive a view into that table, not a copy, and
 * walk its steps in order, so later steps are painted over earlier ones. Coordinates are in grid
 * units, and whoever paints them does the scaling.
 */
#include "art/kit/icon_drawings.hpp"

#include <map>

namespace quendari {
namespace {

using Drawing = std::vector<IconStep>;

// Each step is a shape, its numbers and, where 2 does not suit, a line width. The shape names are
// in scope unqualified, so `Star` is the shape and `IconKind::Star` the kind. A default stroke
// reaches 1 unit to either side of its line, so points need that margin to stay within the grid:
// the `Warning` triangle ends at x = 21.5 and its stroke at 22.5.
std::map<IconKind, Drawing> MakeDrawings() {
    using enum IconStep::Shape;
    // clang-format off
    const IconStep speaker{Solid, {3.5, 9.5, 7.5, 9.5, 12, 5.5, 12, 18.5, 7.5, 14.5, 3.5, 14.5}};
    // Shared by several round icons. With the default line width it covers radii 7.6 to 9.6. The
    // lines of `Globe` end at 3.4 and 20.6, which is 12 minus and plus 8.6, so a new radius here
    // means moving those points too.
    const IconStep rim{Ring, {12, 12, 8.6}};
    // Roof, walls and door, used by both `House` and `Home`. The walls start at y = 10, just under
    // the roof line, which passes y = 9 at x = 6; the roof's stroke thus covers their round ends.
    const Drawing house{{Path, {3, 11.5, 12, 4, 21, 11.5}}, {Path, {6, 10, 6, 20, 18, 20, 18, 10}},
                        {Path, {10.3, 20, 10.3, 14.5, 13.7, 14.5, 13.7, 20}}};
    // The map keeps one drawing per kind, so a kind entered twice would lose one of them without
    // an error. Round line ends are part of several drawings. In `Gear` the spokes run from 8.2 to
    // 10 with width 3, so their ends reach from 6.7 to 11.5 and merge with the ring, whose stroke
    // covers 6 to 8. In `Cash` the lines only 0.2 long show as dots.
    return {
        {IconKind::Diamond, {{Solid, {12, 3, 21, 12, 12, 21, 3, 12}}}},
        {IconKind::Play, {{Solid, {8, 5, 19.5, 12, 8, 19}}}},
        {IconKind::ChevronLeft, {{Path, {15, 5, 8, 12, 15, 19}}}},
        {IconKind::ChevronRight, {{Path, {9, 5, 16, 12, 9, 19}}}},
        {IconKind::Close, {{Path, {6, 6, 18, 18}}, {Path, {18, 6, 6, 18}}}},
        {IconKind::Check, {{Path, {5, 12.5, 10, 17.5, 19, 7}}}},
        {IconKind::Plus, {{Path, {12, 5, 12, 19}}, {Path, {5, 12, 19, 12}}}},
        {IconKind::Minus, {{Path, {5, 12, 19, 12}}}},
        {IconKind::Gear, {{Ring, {12, 12, 3.2}}, {Ring, {12, 12, 7}}, {Spokes, {12, 12, 8.2, 10}, 3}}},
        {IconKind::Book, {{Outline, {12, 7, 9, 5, 3, 5, 3, 18, 9, 18, 12, 20}},
                          {Outline, {12, 7, 15, 5, 21, 5, 21, 18, 15, 18, 12, 20}}}},
        {IconKind::Trophy, {{ArcOutline, {12, 9, 5, 0, 180, 7, 4, 17, 4}}, {Arc, {7, 7.5, 3, 90, 270}},
                            {Arc, {17, 7.5, 3, 270, 450}}, {Path, {12, 14, 12, 18}}, {Path, {8, 20, 16, 20}}}},
        {IconKind::Sound, {speaker, {Arc, {12.5, 12, 4, -45, 45}}, {Arc, {12.5, 12, 7.5, -45, 45}}}},
        {IconKind::SoundOff, {speaker, {Path, {16, 9.5, 21, 14.5}}, {Path, {21, 9.5, 16, 14.5}}}},
        {IconKind::Music, {{Dot, {7.5, 17.5, 2.6}}, {Dot, {16.5, 15.5, 2.6}}, {Path, {10, 17.5, 10, 6}},
                           {Path, {19, 15.5, 19, 4}}, {Path, {10, 6.5, 19, 4.5}, 3}}},
        {IconKind::TextSize, {{Path, {3, 19, 8.5, 5, 14, 19}}, {Path, {5.2, 14, 11.8, 14}},
                              {Path, {14.5, 19, 17.7, 11, 21, 19}}, {Path, {15.8, 16.2, 19.7, 16.2}}}},
        {IconKind::Globe, {rim, {Path, {3.4, 12, 20.6, 12}}, {Lens, {12, 3.4, 4.5, 12, 12, 20.6, 19.5, 12, 12, 3.4}}}},
        {IconKind::Person, {{Ring, {12, 8, 3.6}}, {Arc, {12, 20.5, 7, 180, 360}}}},
        {IconKind::Bot, {{Box, {5, 8.5, 14, 11, 3}}, {Dot, {9.5, 13.5, 1.4}}, {Dot, {14.5, 13.5, 1.4}},
                         {Path, {12, 8.5, 12, 5.5}}, {Dot, {12, 4.3, 1.3}}, {Path, {3, 13, 3, 16}},
                         {Path, {21, 13, 21, 16}}}},
        {IconKind::Clock, {rim, {Path, {12, 7, 12, 12, 15.5, 14.2}}}},
        {IconKind::Rules, {{Box, {5.5, 3, 13, 18, 2}}, {Path, {9, 8, 15, 8}}, {Path, {9, 12, 15, 12}},
                           {Path, {9, 16, 13, 16}}}},
        {IconKind::Dice, {{Box, {4, 4, 16, 16, 3.5}}, {Dot, {8.6, 8.6, 1.4}}, {Dot, {15.4, 8.6, 1.4}},
                          {Dot, {12, 12, 1.4}}, {Dot, {8.6, 15.4, 1.4}}, {Dot, {15.4, 15.4, 1.4}}}},
        {IconKind::House, house},
        {IconKind::Hotel, {{Box, {5, 3.5, 14, 17, 1.5}}, {Dot, {9.3, 8, 1.1}}, {Dot, {14.7, 8, 1.1}},
                           {Dot, {9.3, 12, 1.1}}, {Dot, {14.7, 12, 1.1}},
                           {Path, {10.3, 20.5, 10.3, 16, 13.7, 16, 13.7, 20.5}}}},
        {IconKind::Coin, {rim, {Solid, {12, 7.5, 16.5, 12, 12, 16.5, 7.5, 12}}}},
        {IconKind::Cash, {{Box, {2.5, 6.5, 19, 11, 2}}, {Ring, {12, 12, 2.6}}, {Path, {6, 12, 6.2, 12}},
                          {Path, {17.8, 12, 18, 12}}}},
        {IconKind::Jail, {{Box, {4.5, 4, 15, 16, 2}}, {Path, {9.5, 4, 9.5, 20}}, {Path, {14.5, 4, 14.5, 20}}}},
        {IconKind::Key, {{Ring, {7.5, 12, 3.6}}, {Path, {11.2, 12, 20.5, 12}}, {Path, {17, 12, 17, 15.5}},
                         {Path, {20.5, 12, 20.5, 15.5}}}},
        {IconKind::Trade, {{Path, {4, 8, 19, 8}}, {Path, {15.5, 4.5, 19.5, 8, 15.5, 11.5}}, {Path, {20, 16, 5, 16}},
                           {Path, {8.5, 12.5, 4.5, 16, 8.5, 19.5}}}},
        {IconKind::Gavel, {{Path, {11, 8.5, 19.5, 17}}, {Path, {4, 20, 13, 20}}, {Bar, {6, 10.5, 12, 4.5}, 5}}},
        {IconKind::Star, {{Star, {12, 12.5, 9, 4}}}},
        {IconKind::Medal, {{Ring, {12, 14.5, 5.6}}, {Path, {8.5, 10, 6, 3, 10.5, 3, 12, 6.5, 13.5, 3, 18, 3, 15.5, 10}},
                           {Dot, {12, 14.5, 1.6}}}},
        {IconKind::Chart, {{Path, {4, 4, 4, 20, 20, 20}}, {Path, {7.5, 15.5, 11, 11.5, 14, 13.5, 19, 7}}}},
        {IconKind::Cube, {{Outline, {12, 3, 20, 7.5, 20, 16.5, 12, 21, 4, 16.5, 4, 7.5}},
                          {Path, {4, 7.5, 12, 12, 20, 7.5}}, {Path, {12, 12, 12, 21}}}},
        {IconKind::Bolt, {{Solid, {13.5, 2.5, 5.5, 13.5, 11, 13.5, 9.5, 21.5, 18.5, 10, 13, 10}}}},
        {IconKind::Sparkle, {{Petals, {11, 3, 11, 12, 20, 12, 11, 12, 11, 21, 11, 12, 2, 12, 11, 12, 11, 3}},
                             {Dot, {19, 5, 1.5}}, {Dot, {19.5, 19, 1.1}}}},
        {IconKind::Film, {{Box, {3.5, 5, 17, 14, 2.5}}, {Solid, {10, 8.8, 15.2, 12, 10, 15.2}}}},
        {IconKind::Vibrate, {{Box, {8, 4, 8, 16, 2}}, {Path, {4.5, 9, 4.5, 15}}, {Path, {19.5, 9, 19.5, 15}},
                             {Path, {1.5, 10.5, 1.5, 13.5}}, {Path, {22.5, 10.5, 22.5, 13.5}}}},
        {IconKind::Info, {rim, {Path, {12, 11, 12, 16.5}}, {Dot, {12, 7.8, 1.2}}}},
        {IconKind::Warning, {{Outline, {12, 3.5, 21.5, 20, 2.5, 20}}, {Path, {12, 9.5, 12, 14}}, {Dot, {12, 16.9, 1.15}}}},
        {IconKind::Edit, {{Outline, {4.5, 19.5, 5.5, 15, 16, 4.5, 19.5, 8, 9, 18.5}}, {Path, {13.5, 7, 17, 10.5}}}},
        {IconKind::MapPin, {{ArcOutline, {12, 9.5, 6, 150, 390, 12, 21}}, {Dot, {12, 9.5, 2}}}},
        {IconKind::Crown, {{Solid, {3.5, 18.5, 3.5, 7.5, 8.5, 12, 12, 5, 15.5, 12, 20.5, 7.5, 20.5, 18.5}}}},
        {IconKind::Flag, {{Path, {6, 3, 6, 21}}, {Solid, {6, 4, 19, 4, 15.5, 8.5, 19, 13, 6, 13}}}},
        {IconKind::Bank, {{Outline, {3, 9, 12, 3.5, 21, 9}}, {Path, {6, 11.5, 6, 17}}, {Path, {10, 11.5, 10, 17}},
                          {Path, {14, 11.5, 14, 17}}, {Path, {18, 11.5, 18, 17}}, {Path, {3, 20, 21, 20}}}},
        {IconKind::Percent, {{Path, {18, 6, 6, 18}}, {Ring, {7.5, 7.5, 2.3}}, {Ring, {16.5, 16.5, 2.3}}}},
        {IconKind::Card, {{Box, {6, 3, 12, 18, 2}}, {Solid, {12, 8.5, 15, 12, 12, 15.5, 9, 12}}}},
        {IconKind::Refresh, {{Arc, {12, 12, 7.5, -60, 220}}, {Path, {11.5, 2.5, 16.2, 5.2, 13, 9.3}}}},
        {IconKind::Eye, {{Lens, {2.5, 12, 12, 2.5, 21.5, 12, 12, 21.5, 2.5, 12}}, {Dot, {12, 12, 2.8}}}},
        {IconKind::Layers, {{Outline, {12, 3.5, 21, 8.5, 12, 13.5, 3, 8.5}}, {Path, {3, 12.5, 12, 17.5, 21, 12.5}},
                            {Path, {3, 16.5, 12, 21.5, 21, 16.5}}}},
        {IconKind::Home, house},
    };
    // clang-format on
}

} // namespace

// The span stays valid until the program ends, since the table is static and never changes once
// built.
std::span<const IconStep> IconDrawing(IconKind kind) {
    // Initialised by the first call alone, even if several threads arrive together; later calls
    // pay just for the lookup.
    static const std::map<IconKind, Drawing> drawings = MakeDrawings();
    const auto found = drawings.find(kind);
    // `None` ends here. So would a kind added to the enum without an entry in the table: it paints
    // nothing and raises no error.
    if (found == drawings.end()) return {};
    // Points straight at the stored steps: `Check` yields a span of one step, `House` a span of
    // three.
    return {found->second.data(), found->second.size()};
}

} // namespace quendari
