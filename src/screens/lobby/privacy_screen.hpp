#pragma once

#include "screens/lobby/online_sheets.hpp"

namespace quendari {

/// "Your data": what the server keeps, and the way to delete it.
class PrivacyScreen {
public:
    PrivacyScreen(OnlineSheets& sheets, OnlineServices& services) : _sheets(sheets), _services(services) {}

    Signal<> BackRequested;
    /// The account is gone, and the status says so.
    Signal<> Deleted;

    void OnlinePrivacy() { Show(Mode::Inform); }

private:
    enum class Mode { Inform, AskToDelete };

    void Show(Mode mode);
    void AddFooter(ui::Element& card, bool asking);
    void DeleteAccount();

    OnlineSheets& _sheets;
    OnlineServices& _services;
};

} // namespace quendari
