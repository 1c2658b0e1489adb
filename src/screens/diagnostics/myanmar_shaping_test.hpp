#pragma once

namespace quendari::ui {
class Element;
}

/// A screen for checking Burmese shaping by eye: ten hard words, glyph by glyph on the left and shaped on the right.
namespace quendari::MyanmarShapingTest {

/// Builds the glyph-by-glyph side into `canvas` and the shaped side into `document`, each losing what it held; both may
/// be one element. Without a document only the first side is built, and an error says so. A Burmese font that cannot
/// be had is a warning, and its side is built without it.
void Build(ui::Element& canvas, ui::Element* document);

} // namespace quendari::MyanmarShapingTest
