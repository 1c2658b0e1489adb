/*
 * Lays the settings over the menu as a sheet that is built again whenever the menu redraws with it
 * open. The rows change the settings, save through the callback given in the constructor and ask
 * the menu to redraw, while the scroll handle carries the reader's place across. Closing goes
 * through the owner's callback, and Remove then takes the sheet away.
 */
#include "screens/menu/menu_settings_sheet.hpp"

#include "core/data/loc.hpp"
#include "screens/menu/menu_parts.hpp"

namespace quendari {

MenuSettingsSheet::MenuSettingsSheet(const MenuContext& menu, SettingRows::Settings switches, Ui::Action close)
    : _menu(menu), _rows(switches, menu.redraw, [&settings = menu.settings] { settings.SaveMenuSettings(); }),
      _close(std::move(close)) {}

void MenuSettingsSheet::BuildMenuSettingsSheet(ui::Element& menuRoot) {
    // Remove empties the handle, so the next build after it pops in and starts at the top. The
    // offset has to be read before the handle is given the new scroller below.
    const bool isNew = !_scroll;
    const float offset = isNew ? 0 : _scroll->Offset();
    Shell& shell = _menu.shell;
    ui::Element& card = shell.BeginSheet(_sheet, 1040, Design::Gold, isNew);
    ui::Element& layer = _sheet.Layer().AddTo(menuRoot);
    // Clicks on the card can reach this handler too, so only one whose target is the layer itself,
    // beside the card, closes the sheet.
    layer.OnClick([this, &layer](ui::Event& click) {
        if (&click.target == &layer) _close();
    });
    shell.ModalHeader(card, IconKind::Gear, Loc::T("ဆက်တင်", "Settings"),
                      Loc::T("ပြောင်းလိုက်တာနှင့် ချက်ချင်း သိမ်းသည်", "Changes are saved right away"), _close);
    _scroll = shell.ModalScroll(card).Add(Body()).ScrollTo(offset);
}

void MenuSettingsSheet::Remove() {
    _sheet.Remove();
    _scroll.Reset();
}

ui::Element& MenuSettingsSheet::Body() const {
    ui::Element& left = SettingRows::SoundAndTextColumn().Add(LanguageRow());
    _rows.AddSoundAndTextRows(left, Loc::T("အန်စာ၊ ငွေ၊ ခလုတ် အသံများ", "Dice, coins and button sounds"),
                              Loc::T("နောက်ခံ တေးသွား", "Background music"));

    ui::Element& right = SettingRows::BoardColumn();
    _rows.AddBoardRows(right, _menu.settings.menu3D,
                       [&settings = _menu.settings](bool threeD) { settings.menu3D = threeD; });
    return SettingRows::Columns(left, right, 16);
}

ui::Element& MenuSettingsSheet::LanguageRow() const {
    return Ui::SettingRow(IconKind::Globe, Loc::T("ဘာသာစကား", "Language"), {}, LanguagePicker(_menu, 16).Width(230));
}

} // namespace quendari
