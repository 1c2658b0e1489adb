#pragma once

#include "art/kit/shell.hpp"
#include "engine/ui/text_field.hpp"

namespace quendari {

class NetState;
class SeatIdentities;

/// "60 seconds per turn", or that there is no timer.
std::string NetTimerText(int seconds);

/// Adds a card that explains one way to play, with a button of the same title.
void NetChoice(ui::Element& body, IconKind icon, std::string title, std::string text, Tone tone, Ui::Action action);

/// The button at the end of a row.
SafeButton& NetRowButton(std::string label, Ui::Action action, Tone tone = Tone::Secondary,
                         IconKind icon = IconKind::None);

/// A field for an address, a code or a name.
ui::TextField& NetField(std::string_view value, int maxLength);

/// The one layer that every local-network and online sheet is drawn on, and the pieces they share.
class NetSheets {
public:
    NetSheets(Shell& shell, const NetState& net, const SeatIdentities& identities)
        : _shell(shell), _net(net), _identities(identities) {}

    /// The close button of a sheet's header was pressed.
    Signal<> CloseRequested;

    bool IsOpen() const { return _netLayer.IsOpen(); }
    /// Replaces whatever sheet is showing, and returns the new one's card with its header.
    ui::Element& NetSheet(IconKind icon, std::string title, std::string subtitle);
    /// Adds a column that scrolls when the screen is too low for it. A redrawn sheet keeps its place.
    ui::Element& Body(ui::Element& card, float paddingBelow);
    void CloseNetLayer() { _netLayer.Remove(); }

    /// Adds one seat of the session's lobby. An `editable` one has a button that cycles it.
    void NetSeatRow(ui::Element& body, int seat, bool editable) const;
    /// Adds "Start game", which is disabled until two seats will play.
    void StartButton(ui::Element& footer, Ui::Action start) const;

private:
    ui::Element& Portrait(int seat) const;

    Shell& _shell;
    const NetState& _net;
    const SeatIdentities& _identities;
    Sheet _netLayer;
    std::string _title;
    ui::Handle<ui::ScrollView> _scroll;
};

} // namespace quendari
