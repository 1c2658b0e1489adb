/*
 * Supplies the sheet parts that the online screens have in common, and runs operations whose
 * result may be dropped. The object holds the only lasting reference to the current ticket, so a
 * new run or a cancel makes the earlier ticket expire and its callback stay silent.
 */
#include "screens/lobby/online_sheets.hpp"

#include "core/data/loc.hpp"

namespace quendari {

ui::Element& OnlineSheets::Sheet(IconKind icon, std::string title, std::string subtitle) {
    return _net.Sheets().NetSheet(icon, std::move(title), std::move(subtitle));
}

ui::Element& OnlineSheets::ScrollingBody(ui::Element& card, float top) const {
    return Ui::Col().Padding(top, 24, 12, 24).AddTo(_shell.ModalScroll(card));
}

void OnlineSheets::FooterButton(ui::Element& footer, std::string label, Tone tone, IconKind icon,
                                Ui::Action action) const {
    _shell.FooterButton(footer, std::move(label), tone, std::move(action), icon);
}

void OnlineSheets::OnlineStatusLine(ui::Element& body) const {
    if (!status.empty()) body.Add(Ui::Text(status, Design::TextLabel, Design::Negative).Wrap().MarginTop(12));
}

void OnlineSheets::StatusLineOnce(ui::Element& body) {
    OnlineStatusLine(body);
    status.clear();
}

void OnlineSheets::OnlineBusy(std::string title, std::string subtitle, Ui::Action cancel) {
    ui::Element& card = Sheet(IconKind::Globe, std::move(title), std::move(subtitle));
    FooterButton(Footer(card), Loc::T("ပယ်ဖျက်", "Cancel"), Tone::Secondary, IconKind::Close,
                 [this, cancel = std::move(cancel)] {
                     // The ticket goes first, so that a late result cannot replace the sheet that
                     // `cancel` opens at the end.
                     CancelPending();
                     _net.NetLeave();
                     cancel();
                 });
}

void OnlineSheets::OnlineRun(TaskOf<ErrorText> operation, std::function<void(const ErrorText&)> done) {
    // Taking a new ticket drops the previous one: of two overlapping runs, only the later one
    // reports.
    _services.Run(std::move(operation), [ticket = NewTicket(), done = std::move(done)](const ErrorText& error) {
        if (!ticket.expired()) done(error);
    });
}

} // namespace quendari
