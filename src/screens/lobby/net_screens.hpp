#pragma once

#include "screens/lobby/join_screen.hpp"
#include "screens/lobby/net_sheets.hpp"
#include "screens/lobby/online_hooks.hpp"

namespace quendari {

class MenuSettings;
class NetSession;
struct GameSetup;

/// The way into a network game: the "Play together" sheet, the lobby and the join screen.
class NetScreens {
public:
    NetScreens(Shell& shell, MenuSettings& menu, NetState& net);

    /// The player is hosting or joining, so whatever else was planned for the next game is off.
    Signal<> Entering;
    /// The host pressed Start: the menu's game, with the lobby's players. The lobby stays until the game appears.
    Signal<const GameSetup&> HostStarts;

    /// `online` must outlive its use here.
    void SetOnline(OnlineHooks& online) { _online = &online; }
    /// Null until it is set.
    OnlineHooks* Online() const { return _online; }
    bool RoomOpen() const { return (_online != nullptr) && _online->RoomOpen(); }
    NetSheets& Sheets() { return _sheets; }
    bool IsOpen() const { return _sheets.IsOpen(); }

    /// Adds the home page's button.
    void BuildHomeNet(ui::Element& parent, bool compact, float gap);
    void ShowNetMenu();
    void NetHostLobby();
    void NetJoinScreen();
    void NetJoin(std::string_view typed);
    void NetLobbyChanged();
    void NetCycleTimer();
    void NetStartHost();

    /// The rules of the menu's game in one line, for the lobby.
    std::string NetRulesText() const;

    /// Leaves any session and room, to make way for new ones.
    void PrepareToEnter();
    /// A game is about to appear in place of any network sheet.
    void MakeWayForGame();
    /// Tells the player why the session ended before its game began.
    void ShowEnd(const std::string& message, bool wasOnline);
    /// Leaves the session and the room. The sheet stays.
    void NetLeave();
    /// What the close button and the back key do on every network sheet.
    void NetCloseLobby();

private:
    void OpenOnline();
    void NetRenderLobby();
    ui::Element& LobbySheet(bool host);
    ui::Element& TimerRow(const NetSession& session);
    GameSetup LobbyGame(const NetSession& session);
    std::string OwnName() const;
    std::string OwnLook() const;

    Shell& _shell;
    MenuSettings& _menu;
    NetState& _net;
    OnlineHooks* _online = nullptr;
    NetSheets _sheets;
    JoinScreen _join;
};

} // namespace quendari
