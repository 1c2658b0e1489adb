#pragma once

namespace quendari {

namespace ui {
class Element;
}

/// Replaces what a panel of 1024 units a side holds with the play banknote: its front above, its back below.
void BuildBanknote3D(ui::Element& noteRoot);

} // namespace quendari
