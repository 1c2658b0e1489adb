#include "support/app/net_app.hpp"

#include <gmock/gmock.h>

namespace quendari {
namespace {

struct NetTablePlay : testing::Test, NetApp {
    bool BarIsLive() { return app.Running().view.Panel().ButtonBar().IsEnabled(); }
    std::string TurnLabel() { return app.Running().view.Board().TurnLabel().GetText(); }
    int Limit(int player) { return app.Game().netHooks.TurnClock()->NetLimit(player); }

    void PassTheTurn() {
        PlayToOwnTurn();
        app.Running().bar.Act([](GameEngine& engine) { engine.EndTurn(); });
        Ui().Step(2);
    }
};

TEST_F(NetTablePlay, AnIdleGuestIsCountedDownPlayedForAndForgiven) {
    NetDevice& aye = HostGame();
    PassTheTurn();
    const int actions = app.Engine().ActionCount();
    Ui().Wait(39);
    EXPECT_THAT(TurnLabel(), testing::Not(testing::HasSubstr("•")));
    Ui().Wait(20);
    EXPECT_THAT(TurnLabel(), testing::ContainsRegex("•.*[12]$"));
    EXPECT_EQ(app.Engine().ActionCount(), actions);

    Await("Aye ran out of time");
    EXPECT_GT(app.Engine().ActionCount(), actions);
    EXPECT_EQ(Limit(1), 12);
    PlayToOwnTurn();
    EXPECT_EQ(Limit(1), 60);
    EXPECT_EQ(aye.engine->StateHash(), app.Engine().StateHash());
}

TEST_F(NetTablePlay, TheHostsOwnTimeRunsOutToo) {
    HostGame();
    PlayToOwnTurn();
    const int rolls = app.Engine().state.rollCount;
    Await("Out of time — the game played for you", 61);
    EXPECT_EQ(app.Engine().state.rollCount, rolls + 1);
}

TEST_F(NetTablePlay, ABotFinishesTheTurnOfAGuestWhoLeaves) {
    NetDevice& aye = HostGame();
    PassTheTurn();
    aye.session->Leave();
    Await("Aye left — a bot takes over");
    app.AwaitHuman();
    EXPECT_TRUE(BarIsLive());
}

TEST_F(NetTablePlay, AClientThatLosesItsHostIsBlockedUntilItHasRejoined) {
    NetDevice& host = JoinGame();
    PlayToOwnTurn();
    party.links[0]->Cut(12, 0);
    Await("Connection lost — reconnecting…");
    Ui().Step();
    EXPECT_FALSE(BarIsLive());

    Ui().Wait(3);
    EXPECT_FALSE(Ui().Sees("Connection lost"));
    app.AwaitHuman();
    app.Choose("Roll dice");
    EXPECT_EQ(host.engine->StateHash(), app.Engine().StateHash());
    EXPECT_TRUE(host.session->IsRemote(1));
}

TEST_F(NetTablePlay, AHostThatStaysAwayEndsTheGameAfterNinetySeconds) {
    JoinGame();
    party.links[0]->Dispose();
    Ui().Wait(89);
    EXPECT_FALSE(app.Game().shell.PopupOpen());
    Await("The host left — the game has ended");
    Ui().Settle();
    Ui().Click("Main menu");
    EXPECT_FALSE(app.Game().Running());
}

TEST_F(NetTablePlay, APlayerPromotedOnTheirOwnTurnCanPlayOn) {
    JoinGame();
    PlayToOwnTurn();
    Session().DebugDrop();
    Ui().Step(2);
    Session().Resume(party.network.Host(OwnAddress));
    Await("this phone now runs the game");
    Ui().Step(2);
    EXPECT_TRUE(BarIsLive());
}

TEST_F(NetTablePlay, AResyncThatIsNoPossibleGameEndsTheSession) {
    NetDevice& host = JoinGame();
    GameSave save = host.engine->CaptureSave();
    save.players[0].position = 400;
    party.links[0]->Broadcast({.t = "sync", .seat = 1, .save = save.ToJson()}, NoPeer);
    Await("Could not connect");
    Ui().Step();
    EXPECT_THAT(host.events, testing::ElementsAre("left 1"));
}

TEST_F(NetTablePlay, ChatIsPacedAndOthersCanBeHidden) {
    NetDevice& host = JoinGame();
    for (const char* phrase : {"Good luck", "Haha"}) {
        Ui().Click("Chat");
        Ui().Click(phrase);
    }
    Ui().Step();
    EXPECT_TRUE(Ui().Sees("—  Good luck"));
    EXPECT_FALSE(Ui().Sees("Haha"));
    EXPECT_THAT(host.events, testing::ElementsAre("chat 1 1"));

    for (const int phrase : {-1, 10, 7}) host.session->SendChat(phrase);
    Await("Thura  —  Thanks");
    Ui().Click("Chat");
    Ui().Click("Hide others' messages");
    host.session->SendChat(9);
    Ui().Step(3);
    EXPECT_FALSE(Ui().Sees("Bye"));
}

} // namespace
} // namespace quendari
