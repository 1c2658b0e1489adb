/*
 * Plays whole online games between simulated devices and a server, and breaks them in the ways a
 * real network or player would. Most game tests start a match, make a host or client leave or fall
 * silent, wait in simulated time for the session to move or recover, and finish by requiring that
 * the remaining tables agree. Others work on relay links directly, to see what a kicked or
 * cheating peer can still send and hear. The rest cover public rooms, their countdown, relay
 * settings and the cutting of messages into packets.
 */
#include "net/online/public_host.hpp"
#include "support/base/captured_log.hpp"
#include "support/net/online_party.hpp"

#include <gmock/gmock.h>

namespace quendari {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

struct OnlineGame : testing::Test {
    void Begin(int players) {
        for (int player = 0; player < players; ++player) party.AddGuest();
        party.StartGame();
        // Breaks come in mid-game, after at least 20 actions, so that a successor has real state
        // to take over. The extra second lets the other tables catch up.
        party.PlayUntil([&] { return party[0].table->engine->ActionCount() >= 20; });
        party.Pass(1);
    }

    static void Leave(OnlineDevice& device) {
        device.Session().Leave();
        device.Room().OnlineDrop();
    }

    /// Until that device hosts, and the other has caught up with it. Gives the time to the first of these.
    double AwaitMigration(int successor, int follower) {
        // The time is taken before the wait for the follower, so catching up does not count
        // towards the migration.
        const double seconds = party.Await([&] { return party[successor].Session().IsHost(); });
        party.Await([&] { return party[follower].table->InStep(); }, 5);
        return seconds;
    }

    CapturedLog log;
    OnlineParty party;
};

TEST_F(OnlineGame, SurvivesALongThinkAndEndsTheSameEverywhere) {
    Begin(4);
    // Nobody may be dropped for idling: the event lists below have to stay empty.
    party.Pass(100);
    EXPECT_TRUE(party.FinishesInAgreement());
    for (const OnlineDevice& device : party.devices) EXPECT_THAT(device.table->events, IsEmpty());
    EXPECT_THAT(log.warnings, IsEmpty());
}

TEST_F(OnlineGame, GoesOnAtOnceWhenTheHostQuitsAndAgainWhenItsSuccessorDoes) {
    Begin(4);
    Leave(party[0]);
    EXPECT_NEAR(AwaitMigration(1, 2), 2, 0.7);
    // The third player has to be in step as well before the new host leaves, or the second
    // migration would start from an unfinished first one.
    party.Await([&] { return party[3].table->InStep(); }, 5);
    EXPECT_THAT(log.infos, Not(Contains(HasSubstr("rejoining relay"))));

    Leave(party[1]);
    AwaitMigration(2, 3);
    // The epoch rises by one with each change of host, and there were two.
    EXPECT_EQ(party[3].Session().Epoch(), 2);
    EXPECT_TRUE(party.FinishesInAgreement());
}

TEST_F(OnlineGame, GoesOnWhenTheHostFallsSilent) {
    Begin(3);
    party[0].Line().line = TestSockets::Line::Dead;
    party.Await([&] { return party[1].Session().Suspended(); }, 16);
    // Counted from the suspension, not from the moment the line died. A host that says goodbye is
    // replaced in about 2 seconds, while a silent one is given about 14 in which to return.
    EXPECT_NEAR(AwaitMigration(1, 2), 14, 0.7);
    EXPECT_EQ(party[0].table->ended, "lost");
    EXPECT_TRUE(party.FinishesInAgreement());
}

TEST_F(OnlineGame, TheNextInRankTakesOverFromOneWhoIsCutOffAndGivesUp) {
    Begin(4);
    party[1].Line().line = TestSockets::Line::Refused;
    party[0].Line().line = TestSockets::Line::Dead;
    party.Await([&] { return party[2].Session().Suspended(); });
    // The first in rank cannot connect, so the second waits out its turn too: about 30 seconds,
    // against 14 when the first is there.
    EXPECT_NEAR(AwaitMigration(2, 3), 30, 0.7);
    party.Await([&] { return party[1].Session().Closed(); }, 90);
    EXPECT_EQ(party[1].table->ended, "host-left");
    EXPECT_TRUE(party.FinishesInAgreement());
}

TEST_F(OnlineGame, ADroppedClientComesBackToTheSameHost) {
    Begin(2);
    // Cuts the connection without a goodbye, so the client has to come back by itself and take its
    // old seat: the host's table sees one "left" and one "back".
    party[1].Room().Link()->DebugDrop();
    party.Pass(3);
    EXPECT_THAT(party[0].table->events, ElementsAre("left 1", "back 1"));
    EXPECT_TRUE(party.FinishesInAgreement());
}

TEST_F(OnlineGame, APlayerCannotClaimAnothersEmptySeat) {
    Begin(3);
    Leave(party[1]);
    party.Pass(1);
    OnlineDevice& cheat = party[2];
    // A second link from the cheat's own account, which is allowed into the room; the refusal has
    // to come from the session.
    const auto link = party.Run(cheat.Rooms().JoinById(cheat.Room().Info().id)).link;
    // Copied while the cheat's table still exists, as the table is dropped on the next line.
    const std::string game = cheat.Session().GameId();
    cheat.table.reset();

    std::optional<NetMessage> answer;
    party.Await([&] {
        link->Tick(0);
        for (NetEvent event; link->TryRead(event);) {
            if (event.kind == NetEventKind::Connected)
                link->Send(HostPeer, {.t = "hello", .ver = NetProtocol, .seat = 1, .game = game});
            // Either answer ends the wait: a deny means that the claim was refused, a sync that
            // the seat was handed over.
            if (event.msg.t == "deny" || event.msg.t == "sync") answer = event.msg;
        }
        return answer.has_value();
    });
    EXPECT_EQ(answer->t, "deny");
}

TEST_F(OnlineGame, AKickedPeerHearsWhyButIsNoLongerHeard) {
    RoomService& rooms = party.AddGuest().Rooms();
    const OnlineRoom room = party.Run(rooms.Create(OnlineRoomOptions(true)));
    const auto host = room.link, client = party.Run(party.AddGuest().Rooms().JoinByCode(room.info.code)).link;
    const auto heard = [&](RelayLink& link) {
        std::vector<std::string> events;
        link.Tick(0);
        for (NetEvent event; link.TryRead(event);)
            events.push_back(event.kind == NetEventKind::Closed ? "closed" : event.msg.t);
        return events;
    };
    // Empties both ends of their connection events, so that the lists below hold just what follows
    // the kick.
    heard(*host);
    heard(*client);

    host->Kick(1, Parting::SentAway);
    // A link still takes a message for a peer that it is sending away, so the reason can follow
    // the kick. This one is large, so it needs many packets.
    EXPECT_TRUE(host->Send(1, {.t = "deny", .save = std::string(390'000, 'x')}));
    host->Broadcast({.t = "lobby"}, NoPeer);
    client->Send(HostPeer, {.t = "hello"});
    party.Pass(0.3);
    // A second kick while the first is under way must neither cut the deny short nor add an event.
    host->Kick(1, Parting::SentAway);
    // Neither the client's hello nor a "closed" for the kicked peer reaches the host.
    EXPECT_THAT(heard(*host), IsEmpty());
    EXPECT_THAT(heard(*client), ElementsAre("deny"));
    party.Pass(0.3);
    EXPECT_THAT(heard(*host), IsEmpty());
    EXPECT_THAT(heard(*client), ElementsAre("closed"));
    EXPECT_THAT(heard(*host), IsEmpty());
}

TEST_F(OnlineGame, APublicRoomKeepsItsPlaceWhenItsHostPartsWithAStrangerWhoSaysGoodbyeOrSpeaksAnotherVersion) {
    for (const NetMessage& says : {NetMessage{.t = "bye"}, NetMessage{.t = "hello", .ver = NetProtocol + 1}}) {
        wire::RoomOptions options = OnlineRoomOptions(false);
        // Gives each case a version of its own, so that quick join cannot land in the room left
        // over from the case before.
        options.version += says.t;
        OnlineDevice& host = party.AddGuest();
        party.Enter(host, host.Rooms().QuickJoin(options));
        const std::string room = host.Room().Info().id;
        const OnlineRoom stranger = party.Run(party.AddGuest().Rooms().QuickJoin(options));
        ASSERT_EQ(stranger.info.id, room) << says.t;
        // Repeats until the link accepts the message, since it may not be connected yet.
        party.Await([&] {
            stranger.link->Tick(0);
            return stranger.link->Send(HostPeer, says);
        });
        // The stranger stays connected, so the host closes the connection.
        party.Await([&] {
            stranger.link->Tick(0);
            return !stranger.link->Send(HostPeer, {.t = "chat"});
        });
        // A third guest still finds the same room, so parting with the stranger has not closed or
        // locked it.
        EXPECT_EQ(party.Run(party.AddGuest().Rooms().QuickJoin(options)).info.id, room) << says.t;
    }
}

TEST_F(OnlineGame, APublicHostCountsDownFromEachChangeOfItsLobby) {
    OnlineDevice& device = party.AddGuest();
    party.Enter(device, device.Rooms().QuickJoin(OnlineRoomOptions(false)));
    PublicHost host(device.Session(), device.Room().Info().id, device.Rooms(), party.scheduler, 1);
    const auto startsInAfter = [&](double seconds) {
        // The update notices the lobby as it is now, and the countdown runs from there while time
        // passes.
        host.Update();
        party.Pass(seconds);
        return host.OnlineStartsIn();
    };
    const auto join = [&] {
        OnlineDevice& joiner = party.AddGuest();
        party.Enter(joiner, joiner.Rooms().QuickJoin(OnlineRoomOptions(false)));
    };

    // Alone in the room there is no countdown, which is given as -1, however long the host waits.
    EXPECT_EQ(startsInAfter(20), -1);
    join();
    EXPECT_NEAR(startsInAfter(10), 5, 0.2);
    join();
    // The second join starts the 15 seconds again: 14 are left after one, and not the 4 that the
    // old countdown would have.
    EXPECT_NEAR(startsInAfter(1), 14, 0.2);
    join();
    // The fourth player fills the room, and the countdown is then short enough to be over after
    // 3.1 seconds.
    EXPECT_EQ(startsInAfter(3.1), 0);
    Leave(party[3]);
    party.Pass(1);
    EXPECT_EQ(startsInAfter(0), 15);
}

TEST(OlderRoom, IsTheOldestOpenOneAndOnlyOneOfTwinsMoves) {
    const auto room = [](std::string id, int created, int players = 1, bool locked = false) {
        return wire::RoomInfo{
            .id = id, .maxPlayers = 4, .playerCount = players, .created = created, .isLocked = locked};
    };
    // "full" and "locked" are the oldest but cannot be joined. "c" and "b" are equally old, so the
    // lesser id wins: "c" moves to "b" and "b" stays, where otherwise the two could swap for ever.
    const std::vector rooms{room("e", 5), room("full", 1, 4), room("locked", 1, 1, true), room("c", 3), room("b", 3)};
    EXPECT_EQ(OlderRoom(rooms, "e"), "c");
    EXPECT_EQ(OlderRoom(rooms, "c"), "b");
    EXPECT_EQ(OlderRoom(rooms, "b"), std::nullopt);
    EXPECT_EQ(OlderRoom(rooms, "missing"), std::nullopt);
}

TEST(OnlineRelayCode, IsFoundHoweverItIsSpelled) {
    const CapturedLog log;
    const auto code = [](std::string network) {
        return OnlineRelayCode({.properties = {{"_session_network", network}}});
    };
    EXPECT_EQ(code(R"({"a":1,"relay_join_code":"X"})"), "X");
    // A network without a code is no error and leaves the log empty, while one that is not an
    // object is reported.
    EXPECT_EQ(code(R"({"a":1})"), std::nullopt);
    EXPECT_THAT(log.warnings, IsEmpty());
    EXPECT_EQ(code("[1]"), std::nullopt);
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("online relay code: ")));
}

TEST(OnlineNetworkOptions, EveryRelayChoiceRunsOverTheWebSocketAndTheLogSaysSo) {
    const struct {
        std::optional<std::string> wanted;
        RelayProtocol protocol;
        std::string note;
    } table[] = {
        {std::nullopt, RelayProtocol::WebSocket, ""},
        {"udp", RelayProtocol::Udp, " (in place of udp)"},
        {"dtls", RelayProtocol::Dtls, " (in place of dtls)"},
        {"UDP", RelayProtocol::WebSocket, ""},
        {"wss", RelayProtocol::WebSocket, ""},
    };
    for (const auto& row : table) {
        const CapturedLog log;
        OnlineParty party;
        OnlineDevice& device = party.Add();
        if (row.wanted) device.environment.Set("QUENDARI_RELAY", *row.wanted);
        EXPECT_EQ(OnlineNetworkOptions(device.environment), row.protocol) << row.wanted.value_or("unset");

        // The restart comes after the variable is set, so that the device's services start with
        // it.
        device.Restart();
        party.Run(device.Account().Guest());
        party.Enter(device, device.Rooms().Create(OnlineRoomOptions(true)));
        EXPECT_EQ(device.Session().Seat(0).kind, LobbySeat::Host) << "the room works whatever was asked";
        const auto started = std::ranges::find_if(
            log.infos, [](const std::string& line) { return line.find("started as host") != std::string::npos; });
        ASSERT_NE(started, log.infos.end());
        EXPECT_THAT(*started, AllOf(HasSubstr("ws=True endpoint=ws://"), EndsWith(row.note)));
        // Every string ends with an empty note, so the check above proves nothing for these rows.
        if (row.note.empty()) {
            EXPECT_THAT(*started, Not(HasSubstr("in place of"))) << row.wanted.value_or("unset");
        }
    }
}

TEST(Packets, CarryAThousandBytesAndDropAllOfAnOversizedMessage) {
    const std::string thousand(1000, 'x');
    // The first byte of a packet tells whether it is the last of its message, 1, or more follow,
    // 0. Even an empty message takes one packet.
    EXPECT_THAT(Packets::Cut(""), ElementsAre("\1"));
    EXPECT_THAT(Packets::Cut(thousand), ElementsAre('\1' + thousand));
    EXPECT_THAT(Packets::Cut(thousand + 'y'), ElementsAre('\0' + thousand, "\1y"));

    Packets::Assembler assembler;
    std::vector<std::size_t> sizes;
    // One byte more than a packet may carry, so it is refused although it is marked as the last.
    EXPECT_EQ(assembler.Add('\1' + thousand + 'x'), std::nullopt);
    // 400'000 is the most that passes. The 402'500 bytes come in 403 packets and go over the limit
    // at the 401st; the two after it must not pass as a message of their own, and the 7 bytes that
    // follow must arrive whole.
    for (const std::size_t size : {400'000, 400'001, 402'500, 7})
        for (const std::string& packet : Packets::Cut(std::string(size, 'x')))
            if (const auto message = assembler.Add(packet)) sizes.push_back(message->size());
    EXPECT_THAT(sizes, ElementsAre(400'000, 7));
}

} // namespace
} // namespace quendari
