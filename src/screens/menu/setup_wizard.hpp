#pragma once

#include "screens/menu/menu_context.hpp"

namespace quendari {

/// Builds one of the three steps in which a game is configured, once. Its controls change the settings in memory; they
/// are saved when the game starts.
class SetupWizard {
public:
    SetupWizard(const MenuContext& menu, int step) : _menu(menu), _step(step) {}

    /// Returns the page's scroll area.
    ui::ScrollView& BuildSetup(ui::Element& menuRoot, bool animatePage, bool animateStep) const;

private:
    ui::Element& Header() const;
    ui::Element& Body() const;
    ui::Element& Footer() const;
    SafeButton& StepButton(LocText label, IconKind icon, int step) const;

    const MenuContext& _menu;
    int _step;
};

} // namespace quendari
