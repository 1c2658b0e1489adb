#pragma once

#include "screens/menu/menu_context.hpp"
#include "screens/table/setting_rows.hpp"

namespace quendari {

/// The settings over the menu. Every change is applied and saved at once, and redraws the menu with the sheet.
class MenuSettingsSheet {
public:
    MenuSettingsSheet(const MenuContext& menu, SettingRows::Settings switches, Ui::Action close);

    /// Pops in when it is new, and otherwise comes back as it was.
    void BuildMenuSettingsSheet(ui::Element& menuRoot);
    void Remove();

private:
    ui::Element& Body() const;
    ui::Element& LanguageRow() const;

    const MenuContext& _menu;
    SettingRows _rows;
    Ui::Action _close;
    Sheet _sheet;
    ui::Handle<ui::ScrollView> _scroll;
};

} // namespace quendari
