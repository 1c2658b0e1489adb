#pragma once

#include "support/app/test_app.hpp"
#include "support/net/net_party.hpp"

namespace quendari {

/// The app on an in-memory network, among other devices that have no screen.
class NetApp {
public:
    static constexpr const char* OwnAddress = "10.0.0.9";

    explicit NetApp(TestApp::Options options = {});

    /// Its device 0 hosts a lobby that the app can find.
    NetParty party;
    /// Those that have joined the app's own lobby.
    std::deque<NetDevice> guests;
    /// While off, the other devices follow the game but make no decisions.
    bool othersPlay = false;
    TestApp app;

    UiDriver& Ui() { return app.Ui(); }
    NetScreens& Screens() { return app.Game().netScreens; }
    /// Throws when the app is in no session.
    NetSession& Session();

    NetDevice& AddGuest(std::string name);
    /// A game of standard rules between the app, as player 0, a guest named Aye and that many bots after her. Throws
    /// when Aye is not in it.
    NetDevice& HostGame(int bots = 0);
    /// A game of standard rules between the party's host, Thura, and the app as player 1.
    NetDevice& JoinGame();
    /// Lets the others play until the app's player is asked to roll.
    void PlayToOwnTurn();
    /// Runs frames until the text is on the screen, and throws if it does not come.
    void Await(std::string_view text, double seconds = 5);

private:
    void StepOthers();
};

} // namespace quendari
