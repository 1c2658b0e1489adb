/*
 * Plays network games at the table, with the app as host or as client, and checks what happens
 * when players are slow, leave, lose the connection, chat or trade. Each device has an engine of
 * its own, and equal state hashes show that they still agree. Tests that write into the state
 * directly therefore write the same into both engines when play has to go on between them. The
 * trade fixture at the end lets the test speak for the host by sending its notes by hand.
 */
#include "support/app/net_app.hpp"
#include "support/core/fixture_board.hpp"

#include <gmock/gmock.h>

namespace quendari {
namespace {

struct NetTablePlay : testing::Test, NetApp {
    bool BarIsLive() { return app.Running().view.Panel().ButtonBar().IsEnabled(); }
    std::string TurnLabel() { return app.Running().view.Board().TurnLabel().GetText(); }
    // Throws when there is no clock, so a game without a turn timer fails the test with a reason
    // instead of dereferencing null.
    int Limit(int player) {
        const NetTurnClock* clock = app.Game().netHooks.TurnClock();
        if (!clock) throw std::logic_error("the game has no turn clock");
        return clock->NetLimit(player);
    }

    // The app must have the turn before it can end it, so play runs up to there first. On return
    // the turn belongs to the next player, and the two frames have let the change spread.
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
    // The limit is 60 seconds. After 39 the label shows no countdown yet; 20 more make 59, and it
    // must end in the last 1 or 2 seconds, with nothing played for the guest so far.
    Ui().Wait(39);
    EXPECT_THAT(TurnLabel(), testing::Not(testing::HasSubstr("•")));
    Ui().Wait(20);
    EXPECT_THAT(TurnLabel(), testing::ContainsRegex("•.*[12]$"));
    EXPECT_EQ(app.Engine().ActionCount(), actions);

    Await("Aye ran out of time");
    EXPECT_GT(app.Engine().ActionCount(), actions);
    // A guest who let the time run out gets 12 seconds instead of 60. The full limit is back by
    // the time play has come round to the host again.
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
    // Exactly one more roll shows that the game took the turn for the host, and did so once.
    EXPECT_EQ(app.Engine().state.rollCount, rolls + 1);
}

TEST_F(NetTablePlay, ATradeDuringATurnDoesNotStartItsClockAgain) {
    constexpr int Hakha = 1;
    NetDevice& aye = HostGame(1);
    PlayToOwnTurn();
    // Both engines get the same owner; a change on one side only would make the two games differ.
    for (GameEngine* engine : {&app.Engine(), aye.engine.get()}) engine->state.squares[Hakha].owner = 0;

    Ui().Wait(30);
    app.Choose("Trade");
    app.Choose("Ma Ma");
    app.Choose("Hakha");
    app.Choose("Propose");
    EXPECT_EQ(app.Engine().state.squares[Hakha].owner, 2);
    // 30 and 15 seconds make 45, late enough for the countdown. A clock started again by the trade
    // would be at 15 and show none. The 16 seconds below reach 61, just past the limit.
    Ui().Wait(15);
    EXPECT_THAT(TurnLabel(), testing::HasSubstr("•"));
    Await("Out of time — the game played for you", 16);
}

TEST_F(NetTablePlay, ABotsOfferLeftUnansweredIsDeclinedWhenTheTurnTimeRunsOut) {
    constexpr int Mandalay = 37;
    constexpr int Yangon = 39;
    HostGame(1);
    // While this hold lives the game loop stays parked, so the test can rewrite the state and
    // start the bot's offer itself without the loop playing on.
    const Hold pause = app.Running().loop.Pause();
    ASSERT_TRUE(Ui().WaitUntil([&] { return app.Running().loop.Parked(); }, 60));
    GameEngine& engine = app.Engine();
    fixture::Give(engine, 0, {Yangon});
    fixture::Give(engine, 2, {Mandalay});
    engine.state.players[2].cash = 5'000'000;
    engine.state.phase = Phase::AwaitRoll;

    TaskScope tasks(app.Game().app.scheduler);
    // Opens the question about leaving. An offer made while it is open must end at once rather
    // than queue up and appear later.
    Ui().Back();
    Await("Back to the main menu?");
    tasks.Start(app.Running().deeds.incomingOffer.MaybeBotOffersTrade(2));
    Ui().Step();
    EXPECT_FALSE(tasks.Busy()) << "no offer waits behind the question";
    Ui().Click("Keep playing");
    // Clears the note of the bot's last offer, so that the second attempt in the same turn is not
    // held back by the first.
    app.Running().match.lastOfferTurn[2] = -1;

    tasks.Start(app.Running().deeds.incomingOffer.MaybeBotOffersTrade(2));
    Await("Trade offer");
    // At 59 seconds the offer still waits for an answer; the 2 seconds allowed below take it over
    // the limit of 60.
    Ui().Wait(59);
    EXPECT_TRUE(tasks.Busy());
    Await("Declined Ma Ma's offer.", 2);
    EXPECT_FALSE(tasks.Busy());
    EXPECT_EQ(engine.state.squares[Yangon].owner, 0);
}

TEST(NetTradePartners, ATradeAskedOfOrByAPlayerWhoLeavesIsGivenUpAtOnce) {
    constexpr int Hakha = 1;
    constexpr int Mindat = 3;
    for (const bool appAsks : {true, false}) {
        SCOPED_TRACE(appAsks ? "the app asks" : "the app is asked");
        // Each pass ends with the guest gone, so each needs a table of its own.
        NetApp table;
        NetDevice& aye = table.HostGame();
        table.PlayToOwnTurn();
        for (GameEngine* engine : {&table.app.Engine(), aye.engine.get()}) {
            engine->state.squares[Hakha].owner = 1;
            engine->state.squares[Mindat].owner = 0;
        }
        if (appAsks) {
            table.app.Choose("Trade");
            table.app.Choose("Mindat");
            table.app.Choose("Propose");
            table.Await("Waiting for Aye…");
        } else {
            // Player 1 offers player 0 Hakha for Mindat, which fits the owners set above; the app
            // shows it as an incoming offer.
            aye.session->SendNote(0, NoteKind::Ask, GameAction::Of({1, 0, {Hakha}, {Mindat}, 0, 0}));
            table.Await("Trade offer");
        }
        aye.session->Leave();
        table.Await("Aye left — a bot takes over");
        table.Ui().Settle();
        // Only an app that asked is waiting for an answer and says that none came. An app that was
        // asked just sees the offer close.
        EXPECT_EQ(table.Ui().Sees("No answer from Aye."), appAsks);
        EXPECT_FALSE(table.Ui().Sees("Trade offer"));
    }
}

TEST_F(NetTablePlay, ABotFinishesTheTurnOfAGuestWhoLeaves) {
    NetDevice& aye = HostGame();
    PassTheTurn();
    aye.session->Leave();
    Await("Aye left — a bot takes over");
    app.AwaitHuman();
    EXPECT_TRUE(BarIsLive());
}

TEST_F(NetTablePlay, WhatTheHostReadsDoesNotHoldUpTheOthers) {
    HostGame();
    PassTheTurn();
    app.Game().menus.guide.ShowGuide();
    // Lets the other device play while the guide stays open. Player 0 becoming the actor again
    // proves that the turn went round behind it.
    othersPlay = true;
    EXPECT_TRUE(Ui().WaitUntil([&] { return app.Engine().Actor() == 0; }, 30));
    EXPECT_TRUE(Ui().Sees("How to play"));
}

TEST_F(NetTablePlay, AMinimisedHostDoesNotFreezeTheOthers) {
    NetDevice& aye = HostGame();
    PlayToOwnTurn();
    Ui().Send(platform::PauseEvent{});
    // Nobody plays for the host after the pause, so its turn has to run out by the clock, and the
    // 200 seconds leave room for that. Asking the guest's engine shows that the turn also reached
    // the other device.
    EXPECT_TRUE(Ui().WaitUntil([&] { return aye.engine->Actor() == 1; }, 200));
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
    // The host must still see a device in seat 1; a short break does not give the seat away.
    EXPECT_TRUE(host.session->IsRemote(1));
}

TEST_F(NetTablePlay, AHostThatStaysAwayEndsTheGameAfterNinetySeconds) {
    JoinGame();
    party.links[0]->Dispose();
    // One second short of the ninety, when the client must still be hoping for its host.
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
    // The dropped client is given a network host at its own address and carries the same session
    // on as the one who runs the game.
    Session().Resume(party.network.Host(OwnAddress));
    Await("this phone now runs the game");
    Ui().Step(2);
    EXPECT_TRUE(BarIsLive());
}

TEST_F(NetTablePlay, AResyncThatIsNoPossibleGameEndsTheSession) {
    NetDevice& host = JoinGame();
    GameSave save = host.engine->CaptureSave();
    // The save stays well-formed JSON, so it is the check of its contents that has to turn it
    // down. The client then leaves, which the host sees as its only event.
    save.players[0].position = 400;
    party.links[0]->Broadcast({.t = "sync", .seat = 1, .save = save.ToJson()}, NoPeer);
    Await("Could not connect");
    Ui().Step();
    EXPECT_THAT(host.events, testing::ElementsAre("left 1"));
}

TEST_F(NetTablePlay, ChatIsPacedAndOthersCanBeHidden) {
    NetDevice& host = JoinGame();
    // The second phrase follows too soon after the first and is dropped, so the host hears of one
    // message only.
    for (const char* phrase : {"Good luck", "Haha"}) {
        Ui().Click("Chat");
        Ui().Click(phrase);
    }
    Ui().Step();
    EXPECT_TRUE(Ui().Sees("—  Good luck"));
    EXPECT_FALSE(Ui().Sees("Haha"));
    EXPECT_THAT(host.events, testing::ElementsAre("chat 1 1"));

    // -1 and 10 lie just outside the phrases, of which 9 is still sent below. They must be ignored
    // without keeping the valid 7 from being shown.
    for (const int phrase : {-1, 10, 7}) host.session->SendChat(phrase);
    Await("Thura  —  Thanks");
    Ui().Click("Chat");
    Ui().Click("Hide others' messages");
    host.session->SendChat(9);
    Ui().Step(3);
    EXPECT_FALSE(Ui().Sees("Bye"));
}

/// The app is a client that owns Hakha, and the host owns Mindat.
struct NetTrades : NetTablePlay {
    static constexpr int Hakha = 1;
    static constexpr int Mindat = 3;

    NetTrades() : host(JoinGame()) {
        PlayToOwnTurn();
        // The app is player 1 and the host player 0. Both engines are changed alike, so their
        // hashes can still be compared after a trade.
        for (GameEngine* engine : {&app.Engine(), host.engine.get()}) {
            engine->state.squares[Hakha].owner = 1;
            engine->state.squares[Mindat].owner = 0;
        }
    }

    void OfferHakha() {
        app.Choose("Trade");
        app.Choose("Hakha");
        Propose();
    }
    // Separate from OfferHakha because the trade sheet stays open after a refusal or a withdrawal,
    // and the same offer can then be made again.
    void Propose() {
        app.Choose("Propose");
        Await("Waiting for Thura…");
    }
    // Speaks for the host. The answer carries the trade it is meant for, as the app accepts only
    // one that matches its open offer.
    void Answer(const GameAction& trade, const char* word) {
        host.session->SendNote(1, NoteKind::Answer, trade, word);
        Ui().Step(3);
    }
    void AskFor(const TradeOffer& offer) {
        host.session->SendNote(1, NoteKind::Ask, GameAction::Of(offer));
        Ui().Step(3);
    }
    // With no notes the index wraps round and at() throws, so a missing note fails the test
    // instead of reading past the end.
    const NetMessage& LastNote() { return host.notes.at(host.notes.size() - 1); }

    NetDevice& host;
};

TEST_F(NetTrades, AnOfferIsRefusedThenAcceptedAndHappensOnBothDevices) {
    OfferHakha();
    // A copy, since it is answered twice and more notes arrive in between.
    const GameAction offer = LastNote().act.value();
    Answer(offer, "no");
    EXPECT_TRUE(Ui().Sees("Thura declined"));

    Propose();
    GameAction older = offer;
    // One unit of cash makes it a different trade, so this yes must not settle the offer that is
    // open.
    older.giveCash = 1;
    Answer(older, "yes");
    EXPECT_TRUE(Ui().Sees("Waiting for Thura…"));
    Answer(offer, "yes");
    app.AwaitHuman();
    EXPECT_EQ(host.engine->state.squares[Hakha].owner, 0);
    EXPECT_EQ(host.engine->StateHash(), app.Engine().StateHash());
    EXPECT_TRUE(BarIsLive());
}

TEST_F(NetTrades, AnOfferIsWithdrawnByCancelBySilenceAndByTheTurnTimer) {
    OfferHakha();
    app.Choose("Cancel");
    Ui().Step(2);
    EXPECT_EQ(LastNote().name, "cancel");

    // Each Propose sends an ask of its own, so a cancel found as the last note afterwards is a new
    // one and not left over from the case before.
    Propose();
    Await("No answer from Thura.", 91);
    Ui().Step(2);
    EXPECT_EQ(LastNote().name, "cancel");

    Propose();
    host.engine->EndTurn();
    Await("Out of time");
    Ui().Step(3);
    EXPECT_EQ(LastNote().name, "cancel");
    EXPECT_FALSE(app.Game().shell.PopupOpen());
}

TEST_F(NetTrades, AnIncomingOfferIsAnsweredOnceAndOnlyIfItIsPossible) {
    const TradeOffer swap{0, 1, {Mindat}, {Hakha}, 0, 0};
    // Three offers that cannot be: Hakha is not player 0's to give, the reversed swap names the
    // app and not the sender as the one who offers, and there is no square 99. Each is answered
    // with no, without asking the player.
    for (const TradeOffer& impossible :
         {TradeOffer{0, 1, {Hakha}, {}, 0, 0}, swap.Reversed(), TradeOffer{0, 1, {99}}}) {
        host.notes.clear();
        AskFor(impossible);
        EXPECT_EQ(LastNote().text, "no");
    }

    host.notes.clear();
    AskFor(swap);
    EXPECT_FALSE(Ui().Find("Counter"));
    host.session->SendNote(1, NoteKind::Cancel);
    Ui().Step(3);
    EXPECT_FALSE(app.Game().shell.PopupOpen());
    // An offer taken back by its sender closes without any answer going out.
    EXPECT_TRUE(host.notes.empty());

    AskFor(swap);
    app.Choose("Accept");
    Ui().Step(2);
    EXPECT_EQ(LastNote().text, "yes");
    EXPECT_EQ(LastNote().act, GameAction::Of(swap));
    EXPECT_EQ(app.Engine().state.squares[Hakha].owner, 1) << "the asker carries it out";
}

} // namespace
} // namespace quendari
