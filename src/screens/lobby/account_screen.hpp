#pragma once

#include "screens/lobby/online_sheets.hpp"

namespace quendari {

/// Log in, create an account or play as a guest.
class AccountScreen {
public:
    enum class Tab { LogIn, SignUp };

    AccountScreen(OnlineSheets& sheets, OnlineServices& services) : _sheets(sheets), _services(services) {}

    /// The player is signed in, and done here.
    Signal<> Done;

    void OnlineAccount();
    void OnlineAccount(Tab tab);

private:
    ui::Element& TabButton(Tab tab, std::string label);
    void AddFields(ui::Element& body);
    void AddFooter(ui::Element& card);
    void Submit();
    /// A task does nothing until it is started, so one that is turned away here has asked nothing.
    void OnlineSign(TaskOf<ErrorText> operation);

    OnlineSheets& _sheets;
    OnlineServices& _services;
    Tab _tab = Tab::LogIn;
    std::string _username;
    std::string _password;
};

} // namespace quendari
