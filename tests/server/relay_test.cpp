/*
 * Plays guests, hosts and whole networks against the service: a caller creates or enters a room,
 * the relay allocation it gets back is attached as a connection, and the frames sent there are
 * judged by what the other ends then hear. `Heard` hands over what has come since it was last
 * called, so a bare call to it discards greetings before the part under test. In a relay the host
 * is 0 and clients are numbered from 1 as they join, a number not being used again after its
 * client has left. `Settle` lets the server deal with what was sent before the next step, and
 * `Pass` moves its clock on by seconds.
 */
#include "service_fixture.hpp"

namespace quendari {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using wire::FrameKind;

TEST_P(Services, TheRelayIsAStarThatWaitsForItsHost) {
    const Entered room = Guest().Create();
    const RelayEnd& early = Attach(Guest(second).Enter(op::JoinById, room.ById()).relay);
    // Not even "Ready" comes before the host does; the host then hears of this client as if it had
    // just joined.
    EXPECT_THAT(early.Heard(), IsEmpty());
    const RelayEnd& host = Attach(room.relay);
    const RelayEnd& late = Attach(Guest().Enter(op::JoinById, room.ById()).relay);

    // A client reaches the host alone, whatever number it writes: this one names 2, yet it is the
    // host who hears it, as coming from 1, and `late`, who is 2, hears nothing of it.
    early.Send({FrameKind::Packet, 2, "up"});
    host.Send({FrameKind::Packet, 2, "down"});
    // Nobody is 7, so the frame is lost without an answer, and the host stays connected to send
    // the kick that follows.
    host.Send({FrameKind::Packet, 7, "astray"});
    host.Send({FrameKind::Kick, 2});
    server.Settle();

    EXPECT_THAT(host.Heard(),
                ElementsAre("Ready", "Joined 1 seat -1", "Joined 2 seat -1", "Packet 1 up", "Left 2 Kicked"));
    EXPECT_THAT(early.Heard(), ElementsAre("Ready"));
    EXPECT_THAT(late.Heard(), ElementsAre("Ready", "Packet 0 down", "Ended Kicked"));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM members"), 2) << "an open room keeps no place";
}

TEST_P(Services, TheRelayTakesABurstButDropsSlowReadersAndTheSilent) {
    const Entered room = Guest().Create();
    const RelayEnd& host = Attach(room.relay);
    const RelayEnd& slow = Attach(Guest().Enter(op::JoinById, room.ById()).relay);
    host.Heard();

    const std::string packet(wire::RelayFrame::MaxBody, 'x');
    for (int sent = 0; sent < 400; ++sent) host.Send({FrameKind::Packet, 1, packet});
    // 401 is "Ready" and the 400 packets, which fit the sender's allowance although no time passes
    // between them.
    EXPECT_EQ(slow.Heard().size(), 401u) << "the longest message at once";
    // 100 KB a second, which the host may send for ever, to a reader that takes none of it.
    std::vector<std::string> heard;
    int seconds = 0;
    // With about 1,000 bytes a packet, ten rounds leave some 1,000,000 bytes unread, still below
    // the 1,048,576 of a mebibyte, and the eleventh goes over it. The limit of 30 only ends the
    // loop should the reader never be dropped.
    for (; heard.empty() && seconds < 30; ++seconds) {
        for (int sent = 0; sent < 100; ++sent) host.Send({FrameKind::Packet, 1, packet});
        Pass(1);
        heard = host.Heard();
    }
    EXPECT_THAT(heard, ElementsAre("Left 1 TooSlow"));
    EXPECT_EQ(seconds, 11) << "once a mebibyte waits for it";

    // Held by a reference that is not const, since its heartbeat answers are switched off below.
    RelayEnd& silent = Attach(Guest().Enter(op::JoinById, room.ById()).relay);
    silent.answersHeartbeats = false;
    host.Heard();
    // One quiet spell of 14 s must not cost a client its place; the 60 s after it must.
    Pass(14);
    EXPECT_THAT(host.Heard(), IsEmpty());
    Pass(60);
    EXPECT_THAT(host.Heard(), ElementsAre("Left 2 Silent"));
}

TEST_P(Services, TheRelayDropsWhoeverFloodsARoomNotTheReaderWhoCannotKeepUp) {
    const Entered room = Guest().Create();
    const RelayEnd& host = Attach(room.relay);
    const RelayEnd& flooder = Attach(Guest().Enter(op::JoinById, room.ById()).relay);
    const RelayEnd& other = Attach(Guest().Enter(op::JoinById, room.ById()).relay);
    host.Heard();
    other.Heard();

    // 2 MB a second, into a host that reads 1 MB a second.
    const std::string packet(wire::RelayFrame::MaxBody, 'x');
    std::vector<std::string> heard;
    for (int second = 0; second < 5; ++second) {
        for (int sent = 0; sent < 2000; ++sent) flooder.Send({FrameKind::Packet, 0, packet});
        Pass(1);
        // Reads only the oldest 1,000 messages of this second: the rest are set aside, `Heard`
        // empties what is left in the queue, and the rest are put back as still unread. With fewer
        // than 1,000 waiting, `min` keeps the split within the queue.
        std::deque<std::string>& unread = host.connection->unread;
        const auto read = unread.begin() + std::min<std::ptrdiff_t>(1000, std::ssize(unread));
        std::deque<std::string> later(read, unread.end());
        unread.erase(read, unread.end());
        std::ranges::move(host.Heard(), std::back_inserter(heard));
        unread = std::move(later);
    }
    std::ranges::move(host.Heard(), std::back_inserter(heard));
    EXPECT_THAT(heard, Contains("Left 1 Malformed"));
    // Half a mebibyte is about 524 such packets, so the flooder is cut off within its first 2,000,
    // before the mebibyte that would have the host dropped as too slow.
    EXPECT_LT(std::ranges::count(heard, "Packet 1 " + packet), 600) << "half a mebibyte at once";
    EXPECT_THAT(flooder.Heard(), Contains("Ended Malformed"));

    other.Send({FrameKind::Packet, 0, "still here"});
    host.Send({FrameKind::Packet, 2, "so am I"});
    EXPECT_THAT(host.Heard(), ElementsAre("Packet 2 still here"));
    EXPECT_THAT(other.Heard(), ElementsAre("Packet 0 so am I"));

    // A host that floods a client is the one dropped, and its room with it.
    for (int sent = 0; sent < 2000; ++sent) host.Send({FrameKind::Packet, 2, packet});
    // The same order of limits protects the client: the host runs out of its allowance before
    // `other`, who reads nothing meanwhile, has a mebibyte waiting.
    EXPECT_THAT(host.Heard(), ElementsAre("Ended Malformed"));
    EXPECT_THAT(other.Heard(), Contains("Ended HostGone"));
}

TEST_P(Services, QuickMatchJudgesAHostByWhatItsRoomsDoWithThePlayersItIsOffered) {
    /// The last two enter again by code, which offers nothing, once they have been offered the room.
    enum class Way { QuickMatch, List, Code, QuickMatchThenCode, ListThenCode };
    enum class End { Kicked, SaidToHaveLeft, HungUp, Left, KickedAfterLeaving, KeptWaiting };
    const struct {
        Way way;
        End end;
        // Whether the room is still offered to a new guest, whether it is offered to the player it
        // ended with, and whether the host's next room is offered to a new guest. A kick after
        // entry by code, for example, gives true, false, true: it costs the host nothing, but that
        // player is not sent back.
        bool offeredToOthers, offeredToThem, hostsNextOffered;
    } table[] = {
        {Way::QuickMatch, End::Kicked, false, false, false},
        {Way::List, End::Kicked, false, false, false},
        {Way::Code, End::Kicked, true, false, true},
        {Way::QuickMatchThenCode, End::Kicked, false, false, false},
        {Way::ListThenCode, End::Kicked, false, false, false},
        // As the game's own host answers a farewell or another version, to one who stays connected.
        {Way::QuickMatch, End::SaidToHaveLeft, true, false, true},
        {Way::QuickMatch, End::HungUp, true, false, true},
        {Way::QuickMatch, End::Left, true, false, true},
        // As the game's own host answers a farewell, once the connection has gone.
        {Way::QuickMatch, End::KickedAfterLeaving, true, false, true},
        {Way::QuickMatch, End::KeptWaiting, false, false, false},
        {Way::List, End::KeptWaiting, false, false, false},
    };
    int row = 0;
    for (const auto& [way, end, offeredToOthers, offeredToThem, hostsNextOffered] : table) {
        // A version of its own for each row keeps the rooms of earlier rows out of its lists and
        // matches.
        const std::string version = Cat("v", ++row);
        const Caller hostPlayer = Guest(), player = Guest();
        const Entered room = hostPlayer.Create({.version = version});
        const RelayEnd& host = Attach(room.relay);
        if (way == Way::QuickMatchThenCode) player.QuickJoin(version);
        if (way == Way::ListThenCode) player.Enter(op::JoinById, room.ById());
        const Entered entered = way == Way::QuickMatch ? player.QuickJoin(version)
                                : way == Way::List     ? player.Enter(op::JoinById, room.ById())
                                                       : player.Enter(op::JoinByCode, room.ByCode());
        // Without this a player matched into some other room would make the rest of the row judge
        // the wrong host.
        ASSERT_EQ(entered.room.id, room.room.id);
        const RelayEnd& client = Attach(entered.relay);
        client.Heard();
        if (end == End::Kicked) host.Send({FrameKind::Kick, 1});
        if (end == End::SaidToHaveLeft) host.Send({FrameKind::Kick, 1, wire::LeftKickBody});
        if (end == End::Left) player.Do(op::LeaveRoom, room.ById());
        if (end == End::HungUp || end == End::Left || end == End::KickedAfterLeaving) client.HangUp();
        // The hang-up must be dealt with before the kick below, or `KickedAfterLeaving` would be
        // the same as `Kicked`: the frame is the same, and only the client's being gone tells them
        // apart.
        server.Settle();
        if (end == End::KickedAfterLeaving) host.Send({FrameKind::Kick, 1});
        // The host stays connected but never locks the room. The player is let go between 55 and
        // 65 s after coming.
        if (end == End::KeptWaiting) {
            Pass(55);
            EXPECT_THAT(client.Heard(), IsEmpty()) << row << ": the game's own host starts 15 s after a player comes";
            Pass(10);
            EXPECT_THAT(client.Heard(), ElementsAre("Ended Refused")) << row << ": moved on, to be matched again";
        }
        server.Settle();

        // Exactly one, so a room listed twice fails as well as one left out.
        const auto listed = [&](const Caller& caller) {
            return std::ranges::count(caller.Query({.version = version}), room.room.id) == 1;
        };
        EXPECT_TRUE(listed(hostPlayer)) << row;
        EXPECT_EQ(listed(Guest()), offeredToOthers) << row;
        EXPECT_EQ(listed(player), offeredToThem) << row;
        EXPECT_EQ(Guest().QuickJoin(version).room.id == room.room.id, offeredToOthers) << row;
        EXPECT_EQ(player.QuickJoin(version).room.id == room.room.id, offeredToThem) << row;

        // Another version again, so that only the host's new room can match and the outcome speaks
        // of the host, not of the room judged above.
        const std::string later = version + "-later";
        const Entered next = hostPlayer.Create({.version = later});
        EXPECT_EQ(Guest().QuickJoin(later).room.id == next.room.id, hostsNextOffered)
            << row << ": its host's next room";
    }
}

TEST_P(Services, PlayersComingAndGoingPutOffTheJudgmentOfARoomThatKeepsAnotherWaitingButOnlyForAWhile) {
    const Entered room = Guest().Create();
    Attach(room.relay);
    const RelayEnd& waiting = Attach(Guest().QuickJoin().relay);
    waiting.Heard();
    // As a stranger might, to have an honest room judged: a new guest comes and goes again before each start.
    int seconds = 0;
    // Each round lasts 15 s, 14 with the newcomer there and 1 after he has gone, and ends by
    // looking whether the waiting player has been let go. Undisturbed, that takes about a minute,
    // as `KeptWaiting` shows above; the newcomers may stretch it to about three, but no further.
    for (; seconds < 240 && waiting.Heard().empty(); seconds += 15) {
        const RelayEnd& comer = Attach(Guest().Enter(op::JoinByCode, room.ByCode()).relay);
        Pass(14);
        comer.HangUp();
        server.Settle();
        Pass(1);
    }
    EXPECT_GE(seconds, 180);
    EXPECT_LE(seconds, 195);
}

TEST_P(Services, AHostIsBelievedThatPlayersLeftOnlyOfPlayersFromAFewNetworks) {
    const Caller hostPlayer = Guest();
    const Entered room = hostPlayer.Create();
    const RelayEnd& host = Attach(room.relay);
    const auto leaves = [&](const Entered& entered) {
        ASSERT_EQ(entered.room.id, room.room.id);
        Attach(entered.relay);
        // The player attached last is the last one announced, after any news of the one before
        // him. "Joined " is seven characters long, and `stoul` stops at the next space, so "Joined
        // 12 seat -1" gives 12.
        const std::string joined = host.Heard().back(); // "Joined N seat -1"
        host.Send({FrameKind::Kick, static_cast<std::uint32_t>(std::stoul(joined.substr(7))), wire::LeftKickBody});
        server.Settle();
    };
    const auto from = [&](const std::string& address) {
        Caller caller = Stranger();
        caller.origin = server::OriginOf(address);
        caller.origin.secure = true;
        return caller.SignIn(op::Guest);
    };
    leaves(from("10.201.1.1").QuickJoin());
    // A fresh sign-in from the same address is refused the room too, so the exclusion follows the
    // address and not only the player.
    EXPECT_THAT(from("10.201.1.1").Query(), IsEmpty()) << "nor is whoever comes from the address it put out";
    // One stranger's goodbyes, from every address of his network, leave an honest room its place.
    for (int address = 2; address < 40; ++address)
        leaves(from(Cat("10.201.1.", address)).Enter(op::JoinByCode, room.ByCode()));
    leaves(from("10.201.2.1").QuickJoin());
    leaves(from("10.201.3.1").QuickJoin());
    // So far 41 goodbyes have been said, but 39 of them to 10.201.1.x, which weigh as one network
    // beside 10.201.2.x and 10.201.3.x.
    const Caller honest = Guest();
    EXPECT_EQ(honest.QuickJoin().room.id, room.room.id) << "nor do three networks' take it";
    // He goes by himself, without a word from the host, so his visit adds no goodbye to the count.
    honest.Do(op::LeaveRoom, room.ById());

    leaves(Guest().QuickJoin());
    EXPECT_THAT(Guest().Query(), IsEmpty()) << "but a host who says it of everyone is not believed";
}

TEST_P(Services, QuickMatchOffersNoRoomOfANetworkTwoOfWhoseAddressesFailedTheirPlayers) {
    const auto hostIn = [&](std::string address) {
        Caller host = Stranger();
        host.origin = server::OriginOf(address);
        host.origin.secure = true;
        host.SignIn(op::Guest);
        return host;
    };
    const auto failsAPlayer = [&](const Caller& hostPlayer) {
        // The version "lost" keeps these rooms apart from those of the default version, which the
        // matches below choose between. The kick carries no farewell, so it counts as failing a
        // player who was matched.
        const Entered room = hostPlayer.Create({.version = "lost"});
        const RelayEnd& host = Attach(room.relay);
        Attach(Guest().QuickJoin("lost").relay);
        host.Send({FrameKind::Kick, 1});
        server.Settle();
    };
    failsAPlayer(hostIn("10.200.7.1"));
    const Entered neighbours = hostIn("10.200.7.2").Create();
    // Sets the two rooms a second apart in age, rather than leaving them created at the same
    // moment.
    Pass(1);
    const Entered elsewhere = hostIn("10.200.8.1").Create();
    EXPECT_EQ(Guest().QuickJoin().room.id, neighbours.room.id) << "one address of a network is its own";

    failsAPlayer(hostIn("10.200.7.3"));
    const Caller player = Guest();
    EXPECT_EQ(player.QuickJoin().room.id, elsewhere.room.id);
    Pass(3600);
    // Hosted from an address not seen before but in the same network, so it could not be matched
    // if the network were still held to account.
    const Entered later = hostIn("10.200.7.4").Create();
    EXPECT_EQ(Guest().QuickJoin().room.id, later.room.id) << "for an hour";
}

TEST_P(Services, AMemberOfALockedRoomCanRejoinForTwoMinutes) {
    const Caller hostPlayer = Guest(), player = Guest();
    const Entered room = hostPlayer.Create();
    const RelayEnd& host = Attach(room.relay);
    Attach(player.Enter(op::JoinById, room.ById()).relay);
    // The array's order gives the seats: the host has 0, seat 1 is empty and the player has 2,
    // which is the seat announced at both returns below.
    hostPlayer.Do(op::LockRoom,
                  room.ById().Set("game", "g").Set("seats", Json::Array().Add(hostPlayer.id).Add("").Add(player.id)));
    const Json code = Fields({{"code", room.RelayCode()}});
    host.Heard();

    // The player's first connection is still open, so the new one takes its place, heard as "Left
    // 1 Replaced". He gets a new number each time but keeps seat 2.
    Attach(player.Enter(op::JoinRelay, code).relay).HangUp();
    Pass(119);
    Attach(player.Enter(op::JoinRelay, code).relay).HangUp();
    EXPECT_THAT(host.Heard(),
                ElementsAre("Left 1 Replaced", "Joined 2 seat 2", "Left 2 Closed", "Joined 3 seat 2", "Left 3 Closed"));

    server.Settle();
    Pass(120);
    // The limit itself is already too late: a return after 119 s was let in, one after 120 s is
    // not.
    EXPECT_EQ(player.Refusal(op::JoinRelay, code), "AllocationNotFound");
}

TEST_P(Services, WhenTheHostGoesItsPlayersMeetInOneSuccessorInTheirOwnSeats) {
    const Caller hostPlayer = Guest(), first = Guest(second), other = Guest();
    const Entered room = hostPlayer.Create();
    const RelayEnd& host = Attach(room.relay);
    const RelayEnd& client = Attach(first.Enter(op::JoinById, room.ById()).relay);
    other.Enter(op::JoinById, room.ById());
    const Json seats = Json::Array().Add(hostPlayer.id).Add(first.id).Add(other.id);
    hostPlayer.Do(op::LockRoom, room.ById().Set("game", "abc").Set("seats", seats));

    // Sent just before the hang-up, and still delivered ahead of "Ended HostGone": a host's last
    // words are not lost with its connection.
    host.Send({FrameKind::Packet, 1, "bye"});
    host.HangUp();
    Pass(100);
    EXPECT_THAT(client.Heard(), ElementsAre("Ready", "Packet 0 bye", "Ended HostGone"));
    EXPECT_EQ(first.Refusal(op::JoinRelay, Fields({{"code", room.RelayCode()}})), "JoinCodeNotFound");

    // The tag begins with "abc", the game the old room was locked for.
    const wire::RoomOptions options{.version = "mig", .successorTag = "abc-1"};
    const Entered successor = first.Create(options);
    const RelayEnd& newHost = Attach(successor.relay, second);
    // Both players may try to host at once; the second is refused, and finds the first one's room
    // by the tag instead, so that they do not end up in two rooms.
    EXPECT_EQ(other.Refusal(op::CreateRoom, Fields({{"room", options.ToJson()}})), "SuccessorExists");
    EXPECT_THAT(other.Query({.successorTag = "abc-1"}), ElementsAre(successor.room.id));
    Attach(other.Enter(op::JoinById, successor.ById()).relay, second);
    // Seat 2 comes from the old game's seats, as this room was never locked, while the client
    // number starts again at 1.
    EXPECT_THAT(newHost.Heard(), ElementsAre("Ready", "Joined 1 seat 2"));

    Pass(700);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM seats"), 3) << "kept while the game has a room";
    // Only with the successor's host gone does the same 700 s see the game forgotten.
    newHost.HangUp();
    Pass(700);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM games"), 0);
}

} // namespace
} // namespace quendari
