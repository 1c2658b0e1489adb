#pragma once

#include "core/data/loc_text.hpp"
#include "core/rules/house_rules.hpp"
#include "net/online/public_host.hpp"
#include "screens/lobby/online_sheets.hpp"

namespace quendari {

/// Gives the menu the rules of public games for as long as it lives, and then puts the player's own choice back.
class OnlinePublicRules {
public:
    explicit OnlinePublicRules(MenuSettings& menu);
    ~OnlinePublicRules();
    OnlinePublicRules(const OnlinePublicRules&) = delete;
    OnlinePublicRules& operator=(const OnlinePublicRules&) = delete;

private:
    void Swap();

    MenuSettings& _menu;
    RuleSet _rules = RuleSet::Myanmar;
    bool _quick = true;
    std::string _board = "myanmar";
    int _flags;
};

/// The three ways into a room, and its lobby until the game starts.
class OnlineLobby {
public:
    OnlineLobby(OnlineSheets& sheets, NetScreens& screens, NetState& net, MenuSettings& menu, OnlineServices& services,
                Scheduler& scheduler);

    /// The player is in no room (any more); the status may say why.
    Signal<> HubRequested;

    void OnlineQuick();
    /// Quick match again, for a player whose public room went before its game began: its host left, or the server
    /// moved them on from a room that kept them waiting. False for a host, or in a room of another kind.
    bool OnlineRematch();
    void OnlineCreateRoom();
    /// `code` is trimmed and in capitals.
    void OnlineJoinCode(const std::string& code);

    void OnlineRenderLobby();
    /// Whether a public room's lobby is showing, with its count line.
    bool ShowsCount() const { return _countLabel && _countLabel->IsAttached(); }
    void OnlineUpdate();
    void OnlineDrop();

private:
    void OnlineEnter(TaskOf<OnlineRoom> open, bool isPublic, LocText busy);
    Task OnlineEntering(TaskOf<OnlineRoom> open, bool isPublic, OnlineSheets::Ticket ticket);
    void SitDown(OnlineRoom room, bool isPublic);
    void ShowBusy(LocText title);
    std::string OnlineName(bool host) const;

    ui::Element& LobbySheet(bool host);
    ui::Element& CountLine();
    void RefreshCount();
    std::string OnlineCountText() const;
    void AddFooter(ui::Element& card, bool host);
    void OnlineStartPublic();

    OnlineSheets& _sheets;
    NetScreens& _screens;
    NetState& _net;
    MenuSettings& _menu;
    OnlineServices& _services;
    Scheduler& _scheduler;
    std::optional<OnlinePublicRules> _publicRules;
    std::optional<PublicHost> _publicHost;
    ui::Handle<SafeLabel> _countLabel;
    TaskScope _tasks;
};

} // namespace quendari
