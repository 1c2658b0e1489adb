#pragma once

#include "net/lan/lan.hpp"
#include "screens/lobby/net_sheets.hpp"

namespace quendari {

/// Lists the games heard on the local network, and takes a typed address.
class JoinScreen {
public:
    JoinScreen(NetSheets& sheets, const NetState& net) : _sheets(sheets), _net(net) {}

    /// The player picked a game, or typed an address that may or may not be one.
    Signal<std::string> JoinRequested;

    /// Draws the screen and listens for games. A `status` says, in red, what went wrong last.
    void NetRenderJoin(const std::string& status = {});
    void StopListening() { _finder.reset(); }

private:
    void SuggestAddress();
    ui::Element& GameList();
    void FillList(ui::Element& list);
    ui::Element& GameCard(const FoundHost& host);
    ui::Element& AddressRow();

    NetSheets& _sheets;
    const NetState& _net;
    std::unique_ptr<HostFinder> _finder;
    std::string _netAddress;
    /// What the list shows, so that it is not rebuilt under the player's finger for nothing.
    std::optional<std::string> _listed;
};

} // namespace quendari
