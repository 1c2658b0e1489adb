/*
 * Runs lobbies and games between several devices in one process and checks what each side ends up
 * knowing. A test acts through one device's session or engine, or straight on its link, calls
 * Settle so that the others react, and then compares seats, events, end reasons or whole states.
 * Device 0 hosts until a test hands the game over. Where two sends have no Settle between them,
 * the test is about messages that arrive close together.
 */
#include "core/data/loc.hpp"
#include "support/net/net_party.hpp"

#include <gmock/gmock.h>

namespace quendari {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(NetLobby, SeatsAndNamesReachEveryoneAndTheBeacon) {
    // Chosen before anyone is seated, because the fallback name expected in seat 2 is Myanmar text
    // that ends in the seat index plus one.
    Loc::SetLanguage(Lang::Mm);
    NetParty party;
    party[0].session->SetTurnSeconds(90);
    party[0].session->SetRulesText("Standard rules");
    // The space and angle brackets are stripped, which leaves the name seat 0 already has, so this
    // player becomes "Thura 2". The beacon is read without a Settle, so Join must have the
    // newcomer seated when it returns.
    party.Join(" <Thura>");
    EXPECT_EQ(party.links[0]->beacon.players, 2);
    EXPECT_EQ(party.links[0]->beacon.open, 2);
    party.Join("sh1t");
    party[0].session->CycleSeat(3);
    party.Settle();

    for (const NetDevice& device : party.devices) {
        EXPECT_EQ(device.session->Seat(0).name, "Thura");
        EXPECT_EQ(device.session->Seat(1).name, "Thura 2");
        EXPECT_EQ(device.session->Seat(2).name, "ကစားသမား ၃");
        EXPECT_EQ(device.session->Seat(3), LobbySeat{LobbySeat::Bot});
        EXPECT_EQ(device.session->TurnSeconds(), 90);
        EXPECT_EQ(device.session->RulesText(), "Standard rules");
    }
}

TEST(NetLobby, EveryWayOfNotGettingInHasItsReason) {
    NetParty party;
    NetSession& host = *party[0].session;
    party.Join();
    party.Join();
    // One press turns the open seat into a bot, as the test above shows. After the second press it
    // still admits nobody, so with seats 0 to 2 taken the next player finds the table full.
    host.CycleSeat(3);
    host.CycleSeat(3);
    EXPECT_EQ(party.Join().ended, "denied:full");

    // Cycling a seat that a player holds throws that player out with a reason, while a player who
    // leaves by choice gets an empty one.
    host.CycleSeat(1);
    party[2].session->Leave();
    party.Settle();
    EXPECT_EQ(party[1].ended, "denied:kicked");
    EXPECT_EQ(party[2].ended, "");
    EXPECT_EQ(host.JoinedCount(), 0);

    NetDevice& seated = party.Join();
    party.links.back()->Cut(0, 0);
    party.Settle();
    EXPECT_EQ(seated.ended, "lost");

    // This device dials an address where no host answers. It is not one of the party's devices, so
    // it has to be updated by hand.
    NetDevice astray(NetSession::Join(party.network.Join("10.9.9.9", "10.0.0.9"), "", ""));
    astray.Update(0);
    EXPECT_EQ(astray.ended, "failed");

    party.Start(1);
    EXPECT_EQ(party.Join().ended, "denied:started");
    EXPECT_EQ(party.links[0]->beacon.open, 0);
}

TEST(NetGame, ALostPlayerIsABotUntilTheyRejoin) {
    NetParty party;
    party.Start(2);
    party.links[1]->Cut(0, 0);
    party.Settle();
    EXPECT_TRUE(party[1].session->Suspended());
    EXPECT_TRUE(party[2].engine->state.players[1].isBot);
    // The game moves on through the missing player's turn, which a bot must take. The rejoining
    // device has therefore missed actions and needs a full resync.
    party.PlayToTurnOf(1);
    party.PlayToTurnOf(2);

    party.Reconnect(1);
    party.Settle();
    EXPECT_TRUE(party.AgreesWith());
    EXPECT_TRUE(party[0].session->IsRemote(1));
    for (const NetDevice& device : party.devices) EXPECT_FALSE(device.engine->state.players[1].isBot);
    EXPECT_THAT(party[1].events, ElementsAre("interrupted", "resynced"));
    EXPECT_THAT(party[2].events, ElementsAre("left 1", "back 1"));
}

TEST(NetGame, APlayerDisplacesTheirOwnStaleConnectionButFromANewAddressMustWait) {
    NetParty party;
    party.Start(2);
    // The second delay, 12, keeps the host's end of the link alive. The rejoin from the same
    // address replaces that old connection, so device 2 hears neither "left 1" nor "back 1".
    party.links[1]->Cut(0, 12);
    party.Settle();
    party.Reconnect(1);
    party.Settle();
    EXPECT_TRUE(party.AgreesWith());
    EXPECT_THAT(party[2].events, IsEmpty());

    party.links[1]->Cut(0, 12);
    // The order of the passes matters, as both use the one cut above. With no time gone the new
    // address is turned away; 12 seconds later the old connection has expired and the same attempt
    // succeeds.
    for (const bool timedOut : {false, true}) {
        party.Frame(timedOut ? 12 : 0);
        party[1].session->Resume(party.network.Join(NetParty::AddressOf(0), "10.0.0.77"));
        party.Settle();
        EXPECT_EQ(party[1].InStep(), timedOut);
    }
}

TEST(NetGame, ActionsRightBehindASyncAreNotTakenForEchoes) {
    NetParty party;
    party.Start(1);
    party.PlayToTurnOf(1);
    party.PlayToTurnOf(0);
    party.links[1]->Broadcast({.t = "needsync"}, NoPeer);
    // Updating just the host makes it answer the sync request before it rolls, so the client finds
    // the sync and the roll one behind the other. It must apply the roll on top of the sync.
    party[0].Update(0);
    party[0].engine->Roll();
    party.Settle();
    EXPECT_TRUE(party.AgreesWith());
    EXPECT_THAT(party[1].events, ElementsAre("resynced"));
}

TEST(NetGame, ADriftedClientIsResyncedWhoeverActs) {
    for (const int actor : {0, 1}) {
        NetParty party;
        party.Start(1);
        party.PlayToTurnOf(actor);
        // One unit of cash is enough to make the client's state differ. The roll must still count
        // exactly once on the host, whether the host or the drifted client made it.
        party[1].engine->state.players[2].cash += 1;
        const int before = party[0].engine->ActionCount();
        party[actor].engine->Roll();
        party.Settle();
        EXPECT_EQ(party[0].engine->ActionCount(), before + 1);
        EXPECT_TRUE(party.AgreesWith());
    }
}

TEST(NetGame, AHostsGoodbyeEndsALocalGameAndHandsOverAnOnlineOne) {
    NetParty party;
    party.Start(3);
    party.PlayToTurnOf(1);
    party[2].session->Recover = party[3].session->Recover = NetSession::Recovery::Migrate;
    // With player 1 gone before the host quits, the line of succession skips that seat: device 2
    // gets rank 0 and device 3 rank 1.
    party[1].session->Leave();
    party.Settle();
    party[0].session->Leave();
    party.Settle();
    EXPECT_TRUE(party[2].session->HostQuit());
    EXPECT_EQ(party[2].session->SuccessorRank(), 0);
    EXPECT_EQ(party[3].session->SuccessorRank(), 1);

    party[2].session->Resume(party.network.Host(NetParty::AddressOf(2)));
    party.Reconnect(3, 2);
    party.Settle();
    // The new host starts without the old host and without device 3, hence "left 0" and "left 3"
    // after "promoted"; "back 3" follows once device 3 reconnects. Seats keep their numbers, so
    // the host player is now 2.
    EXPECT_THAT(party[2].events, ElementsAre("left 1", "interrupted", "promoted", "left 0", "left 3", "back 3"));
    EXPECT_EQ(party[3].session->Epoch(), 1);
    EXPECT_EQ(party[3].session->HostPlayer(), 2);
    EXPECT_TRUE(party.AgreesWith(2));

    party[3].session->Recover = NetSession::Recovery::Rejoin;
    party[2].session->Leave();
    party.Settle();
    EXPECT_EQ(party[3].ended, "host-left");
}

TEST(NetGame, AClientThatLagsBehindStillSeesTheLastActionsOfAHostThatHasLeft) {
    NetParty party;
    party.Start(1);
    party.PlayToTurnOf(0);
    party[0].engine->Roll();
    // No Settle comes between the roll and the goodbye, so the client must apply the roll before
    // it ends its game.
    party[0].session->Leave();
    party.Settle();
    EXPECT_EQ(party[1].engine->StateHash(), party[0].engine->StateHash());
    EXPECT_EQ(party[1].ended, "host-left");
}

TEST(NetGame, ChatIsSignedAndPacedByTheHost) {
    NetParty party;
    party.Start(2);
    // The message claims seat 2 but travels on player 1's link, and the host signs it "chat 1 4".
    // Chat 5 follows in the same moment and is dropped, while chat 6, a second later, passes. The
    // sender gets no event for its own chat.
    party.links[1]->Broadcast({.t = "chat", .seat = 2, .n = 4}, NoPeer);
    party[1].session->SendChat(5);
    party.Settle();
    party.Frame(1);
    party[1].session->SendChat(6);
    party.Settle();
    EXPECT_THAT(party[0].events, ElementsAre("chat 1 4", "chat 1 6"));
    EXPECT_THAT(party[1].events, IsEmpty());
    EXPECT_EQ(party[2].events, party[0].events);
}

TEST(NetGame, ATradeGoesThroughWithItsPartnersConsent) {
    struct Case {
        int partner;
        bool answerRepeatsOffer;
    };
    // The partners are the host, a remote player who answers with or without a copy of the offer,
    // and the bot in seat 3.
    for (const Case c : {Case{0, true}, Case{2, true}, Case{2, false}, Case{3, false}}) {
        NetParty party;
        party.Start(2);
        party.PlayToTurnOf(1);
        party.Arrange([](GameState& state) { state.squares[1].owner = 1; });
        const GameAction gift = GameAction::Of(TradeOffer{1, c.partner, {1}, {}, 500'000, 0});
        party[1].session->SendNote(c.partner, NoteKind::Ask, gift);
        party.Settle();
        if (c.partner == 3) {
            EXPECT_EQ(party[1].notes.at(0).text, "no") << "a bot is not asked by note";
        } else {
            EXPECT_EQ(party[c.partner].notes.at(0).act, gift);
            const auto repeated = c.answerRepeatsOffer ? std::optional(gift) : std::nullopt;
            party[c.partner].session->SendNote(1, NoteKind::Answer, repeated, "yes");
            party.Settle();
            EXPECT_EQ(party[1].notes.at(0).n, c.partner);
        }
        ASSERT_TRUE(party[1].engine->Apply(gift));
        party.Settle();
        // Read on the host although player 1 applied the trade, so this shows that the host
        // accepted it too.
        EXPECT_EQ(party[0].engine->state.squares[1].owner, c.partner);
        EXPECT_TRUE(party.AgreesWith());
    }
}

} // namespace
} // namespace quendari
