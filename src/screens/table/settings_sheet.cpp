/*
 * Builds the whole sheet anew on opening and after each change, since `ShowSettings` is also the
 * redraw function of its rows. The hooks are asked for their values at every build, which is how a
 * new choice becomes visible.
 */
#include "screens/table/settings_sheet.hpp"

#include "core/data/loc.hpp"
#include "engine/ui/scroll_view.hpp"
#include "screens/table/pace.hpp"

namespace quendari {

// The redraw captures `this`, so the object must stay at one address while its rows are in use.
SettingsSheet::SettingsSheet(Shell& shell, Pace& pace, SettingRows::Settings settings)
    : _shell(shell), _pace(pace), _rows(settings, [this] { ShowSettings(); }) {}

void SettingsSheet::ShowSettings() {
    // Read before `BeginSheet`, to tell an opening from a redraw. Only an opening takes a hold on
    // the presentation; otherwise each changed setting would add another.
    const bool opening = !SettingsOpen();
    ui::Element& card = _shell.BeginSheet(_sheet, 1040, Design::Gold, opening);
    if (opening) _sheet.Keep(_pace.HoldPresentation());
    // Clicks on the card's contents can reach this handler too, so only one whose target is the
    // layer itself closes the sheet.
    _sheet.Layer().OnClick([this, &layer = _sheet.Layer()](ui::Event& click) {
        if (&click.target == &layer) CloseSettings();
    });

    _shell.ModalHeader(card, IconKind::Gear, Loc::T("ဆက်တင်", "Settings"),
                       Loc::T("ပြောင်းလိုက်တာနှင့် ချက်ချင်း သက်ရောက်သည်", "Changes apply right away"),
                       [this] { CloseSettings(); });
    _shell.ModalScroll(card).Add(Body());
    AddFooter(card);
}

ui::Element& SettingsSheet::Body() const {
    ui::Element& board = SettingRows::BoardColumn();
    _rows.AddBoardRows(board, hooks.is3D(), hooks.setBoardMode);

    ui::Element& soundAndText = SettingRows::SoundAndTextColumn();
    _rows.AddSoundAndTextRows(soundAndText);
    soundAndText.Add(Ui::SettingRow(
        IconKind::Info, Loc::T("အကြံပြုချက်", "Tips"),
        Loc::T("အခြေအနေ အသစ် ကြုံတိုင်း စာတို ပြမည် (ပြန်ဖွင့်လျှင် အစမှ)", "Short hints for new situations (re-enabling starts over)"),
        _rows.Toggle(hooks.tipsOn(), hooks.setTips)));
    return SettingRows::Columns(board, soundAndText, 12);
}

void SettingsSheet::AddFooter(ui::Element& card) {
    // The sheet closes before the signal goes out, so its listeners already find it closed. The
    // signals are members, so the stored reference lasts as long as this object.
    const auto closeAnd = [this](Signal<>& request) {
        return [this, &request] {
            CloseSettings();
            request.Emit();
        };
    };
    ui::Element& footer = _shell.ModalFooter(card);
    _shell.FooterButton(footer, Loc::T("ပင်မ menu", "Main menu"), Tone::Secondary, closeAnd(exitRequested),
                        IconKind::Home);
    _shell.FooterButton(footer, Loc::T("ကစားနည်း", "How to play"), Tone::Secondary, closeAnd(guideRequested),
                        IconKind::Book);
    _shell.FooterButton(
        footer, Loc::T("ဆက်ကစားမည်", "Keep playing"), Tone::Primary, [this] { CloseSettings(); }, IconKind::Play);
}

} // namespace quendari
