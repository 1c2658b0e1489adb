#pragma once

namespace quendari::ui {
class Element;
}

/// A screen for checking Burmese shaping by eye: ten hard words, glyph by glyph on the left and shaped on the right.
namespace quendari::MyanmarShapingTest {

/// Replaces whatever `root` holds.
void Build(ui::Element& root);

} // namespace quendari::MyanmarShapingTest
