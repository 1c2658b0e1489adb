#pragma once

#include "screens/lobby/account_screen.hpp"
#include "screens/lobby/online_lobby.hpp"
#include "screens/lobby/privacy_screen.hpp"

namespace quendari {

/// Everything between "Play online" and an online game: the hub, and the screens that it leads to.
class OnlineScreens final : public OnlineHooks {
public:
    OnlineScreens(Shell& shell, NetScreens& screens, NetState& net, MenuSettings& menu, OnlineServices& services,
                  Scheduler& scheduler);

    /// Shows the hub, or the account sheet when nobody is signed in.
    void OnlineHub();

    AccountScreen& Account() { return _account; }
    PrivacyScreen& Privacy() { return _privacy; }
    OnlineLobby& Lobby() { return _lobby; }
    /// The last status that the hub showed.
    const std::string& HubStatus() const { return _hubStatus; }

    void Open() override;
    void Update() override;
    void CancelPending() override { _sheets.CancelPending(); }
    bool RoomOpen() const override { return static_cast<bool>(_services.Room()); }
    void RenderLobby() override { _lobby.OnlineRenderLobby(); }
    void LockSession() override { _services.Room().OnlineLockSession(); }
    void RecoverStart() override { _services.Recovery().OnlineRecoverStart(); }
    void Drop() override { _lobby.OnlineDrop(); }
    void ShowEnd(const std::string& message) override;
    bool Rematch() override { return _lobby.OnlineRematch(); }

private:
    void AddChoices(ui::Element& body);
    ui::Element& JoinCard();
    ui::Element& PrivacyButton();
    void AddFooter(ui::Element& card);
    void AnnounceRecords(CloudProfile::Change change);

    Shell& _shell;
    NetScreens& _screens;
    OnlineServices& _services;
    OnlineSheets _sheets;
    AccountScreen _account;
    PrivacyScreen _privacy;
    OnlineLobby _lobby;
    std::string _code;
    std::string _hubStatus;
    Subscription _onRecordsChanged;
};

} // namespace quendari
