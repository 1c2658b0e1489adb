#pragma once

#include "net/online/online_services.hpp"
#include "screens/lobby/net_screens.hpp"

namespace quendari {

/// What the online screens share: the sheet, its status line, and waiting for a request that the player may cancel.
class OnlineSheets {
public:
    /// Expires when the player cancels, starts something else, or the screens are gone. A late result is then dropped.
    using Ticket = std::weak_ptr<void>;

    OnlineSheets(Shell& shell, NetScreens& net, OnlineServices& services)
        : _shell(shell), _net(net), _services(services) {}

    /// The error or notice that the next status line shows; empty for none.
    std::string status;

    ui::Element& Sheet(IconKind icon, std::string title, std::string subtitle = {});
    /// The padded column of a sheet that scrolls.
    ui::Element& ScrollingBody(ui::Element& card, float top) const;
    ui::Element& Footer(ui::Element& card) const { return _shell.ModalFooter(card); }
    void FooterButton(ui::Element& footer, std::string label, Tone tone, IconKind icon, Ui::Action action) const;
    void OnlineStatusLine(ui::Element& body) const;
    /// Adds the status line and clears the status.
    void StatusLineOnce(ui::Element& body);

    /// Its Cancel button leaves the network state, and then runs `cancel`.
    void OnlineBusy(std::string title, std::string subtitle, Ui::Action cancel);
    /// The operation always runs to its end; `done` hears of it only while its ticket lasts.
    void OnlineRun(TaskOf<ErrorText> operation, std::function<void(const ErrorText&)> done);
    Ticket NewTicket() { return _ticket = std::make_shared<char>(); }
    void CancelPending() { _ticket.reset(); }

private:
    Shell& _shell;
    NetScreens& _net;
    OnlineServices& _services;
    std::shared_ptr<void> _ticket;
};

} // namespace quendari
