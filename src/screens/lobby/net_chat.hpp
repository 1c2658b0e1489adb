#pragma once

#include "base/clock.hpp"
#include "engine/ui/element.hpp"

namespace quendari {

class Match;
class NetState;
class Shell;

/// Quick chat: ten fixed phrases, which each device shows in its own language.
class NetChat {
public:
    NetChat(NetState& net, const Match& match, Shell& shell, const Clock& realClock)
        : _net(net), _match(match), _shell(shell), _clock(realClock) {}

    /// Every frame: keeps the button on the table for as long as the network game runs.
    void NetShowChatButton();
    bool HasButton() const { return _chatButton && _chatButton->IsAttached(); }

    void NetToggleChat();
    void NetSayChat(int phrase);
    void NetOnChat(int player, int phrase);

private:
    ui::Element& Phrases();
    ui::Element& MuteButton();
    void PlaceInCorner(ui::Element& element, float lift) const;
    void NetShowChatLine(int player, int phrase);

    NetState& _net;
    const Match& _match;
    Shell& _shell;
    const Clock& _clock;
    ui::Handle<> _chatButton;
    ui::Handle<> _chatPanel;
    double _chatSentAt = -Never;
};

} // namespace quendari
