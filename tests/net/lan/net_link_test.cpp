/*
 * Runs the desktop network link over real loopback sockets, with either a second link or a bare
 * socket at the other end. Tests wait for events through Next, which reads one event at a time, so
 * the order of the checks is the order in which the link must report. Timeouts are driven by the
 * times given to Tick and not by real waiting. The raw peer shows the exact bytes sent and can
 * misbehave in ways a link would not.
 */
#include "net/lan/desktop/net_link.hpp"

#include "base/text.hpp"

#include <gmock/gmock.h>

#include <array>
#include <system_error>

namespace quendari {
namespace {

using namespace std::chrono_literals;

constexpr const char* Loopback = "127.0.0.1";
/// Reached only when a test fails.
constexpr double Patience = 60;

/// Waits for the link's next event: "connected 1", "hello 1" for a message, "closed 1" or "failed 0".
std::string Next(NetLink& link) {
    const SteadyClock clock;
    NetEvent event;
    // The real clock just bounds the wait. The link is told time 0 throughout, so waiting here
    // does not bring its own timeouts nearer.
    for (const double deadline = clock.Now() + Patience; !link.TryRead(event); std::this_thread::sleep_for(1ms)) {
        if (clock.Now() > deadline) return "nothing";
        link.Tick(0);
    }
    // Indexed by the event kind's number; a message has an empty entry because its own type names
    // it.
    constexpr const char* Kinds[] = {"connected", "", "closed", "failed"};
    return Cat(Kinds[static_cast<int>(event.kind)], event.msg.t, ' ', event.peer);
}

/// A peer that is just a socket.
struct RawPeer {
    explicit RawPeer(int port) : socket(Socket::Connect(ParseIpv4(Loopback).value(), port)) {}

    // A write may take just part of the bytes, so the rest waits for the socket to be ready again.
    // A failed write counts as having taken everything, which ends the loop.
    void Write(std::string_view bytes) const {
        while (!bytes.empty() && Ready({.socket = &socket, .read = false, .write = true}))
            bytes.remove_prefix(socket.Write(bytes).value_or(bytes.size()));
    }

    // Returns once a read gives no size, which is how the tests see that the host has closed the
    // connection.
    std::string ReadToEnd() const {
        std::string all;
        std::array<char, 4096> buffer;
        while (Ready({.socket = &socket})) {
            const Socket::Transfer size = socket.Read(buffer);
            if (!size) break;
            all.append(buffer.data(), *size);
        }
        return all;
    }

    static bool Ready(SocketWatch watch) {
        std::vector<SocketWatch> watches{watch};
        WaitForSockets(watches, Patience);
        return watches[0].ready;
    }

    Socket socket;
};

class NetLinkTest : public testing::Test {
protected:
    // Atomic because the link may call back from another thread, and declared before the host so
    // that it outlives the host member.
    std::atomic<int> wakes = 0;
    std::shared_ptr<NetLink> host = NetLink::Host("room", 0, false, [this] { ++wakes; });
};

TEST(LineReader, CountsUtf16UnitsWhileReading) {
    const auto accepts = [](std::string_view character, std::size_t times) {
        LineReader reader;
        std::vector<std::string> lines;
        bool accepted = true;
        for (std::size_t i = 0; i < times; ++i) accepted = reader.Feed(character, lines);
        return accepted;
    };
    // The limit is 400'000 UTF-16 units and not bytes: a three-byte letter counts as one, an emoji
    // as two, so 200'000 of them fill a line, and a stray byte as one.
    for (const auto& [character, most] : {std::pair{"x", 400'000}, {"က", 400'000}, {"😀", 200'000}, {"\x80", 400'000}}) {
        EXPECT_TRUE(accepts(character, most)) << character;
        EXPECT_FALSE(accepts(character, most + 1)) << character;
    }
}

TEST_F(NetLinkTest, CarriesMessagesBothWaysAndNeverReusesAPeerId) {
    for (const int id : {1, 2}) {
        const auto client = NetLink::Join(Loopback, host->Port());
        ASSERT_EQ(Next(*client), "connected 0");
        ASSERT_EQ(Next(*host), Cat("connected ", id));
        EXPECT_TRUE(host->Send(id, {.t = "start", .save = std::string(399'000, 'x')}));
        EXPECT_EQ(Next(*client), "start 0");
        // The goodbye is still queued when the link is disposed of, yet it has to arrive before
        // the close.
        client->Broadcast({.t = "bye"}, NoPeer);
        client->Dispose();
        EXPECT_FALSE(client->Send(HostPeer, {.t = "late"}));
        EXPECT_EQ(Next(*host), Cat("bye ", id));
        EXPECT_EQ(Next(*host), Cat("closed ", id));
    }
    // Three events for each of the two clients: connected, bye and closed.
    EXPECT_EQ(wakes, 6);
}

TEST_F(NetLinkTest, APortInUseThrowsAndIsFreeAgainAtOnce) {
    const int port = host->Port();
    EXPECT_THROW(NetLink::Host("second", port, false), std::system_error);
    host->Dispose();
    EXPECT_EQ(Next(*NetLink::Join(Loopback, port)), "failed 0");
    EXPECT_NO_THROW(NetLink::Host("second", port, false));
}

TEST_F(NetLinkTest, SkipsWhatIsNoMessageAndDropsAnEndlessLine) {
    const RawPeer peer(host->Port());
    // An empty line, noise and a ping, none of which may surface as an event; a lone carriage
    // return ends a line too, and "hello" is split across two writes.
    peer.Write("\r\nnoise\n{\"t\":\"ping\"}\r{\"t\":\"hel");
    peer.Write("lo\"}\r\n" + std::string(LineReader::MaxLine + 1, 'x'));
    EXPECT_EQ(Next(*host), "connected 1");
    EXPECT_EQ(Next(*host), "hello 1");
    EXPECT_EQ(Next(*host), "closed 1");
}

TEST_F(NetLinkTest, AFloodIsDeliveredWholeAndAKickedFlooderStillGetsItsDeny) {
    const RawPeer peer(host->Port());
    std::string flood;
    for (int i = 0; i < 5000; ++i) flood += "{\"t\":\"chat\"}\n";
    peer.Write(flood);
    ASSERT_EQ(Next(*host), "connected 1");
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(Next(*host), "chat 1");

    const NetMessage deny{.t = "deny", .text = "kicked"};
    host->Send(1, deny);
    host->Kick(1, Parting::SentAway);
    // Exactly the deny and then the end, although the host was still holding unread chat from this
    // peer.
    EXPECT_EQ(peer.ReadToEnd(), deny.ToJson() + '\n');
    for (NetEvent event; host->TryRead(event);) EXPECT_EQ(event.kind, NetEventKind::Message);
}

TEST_F(NetLinkTest, PingsASilentPeerForTwelveSecondsAndThenDropsIt) {
    const RawPeer peer(host->Port());
    ASSERT_EQ(Next(*host), "connected 1");
    host->Tick(0);
    // At 12 the peer is still there, and at 14 it is gone. Six ticks yield two pings, so a tick
    // does not always send one.
    for (const double now : {1.0, 2.0, 3.0, 12.0}) host->Tick(now);
    EXPECT_EQ(host->PeerCount(), 1);
    host->Tick(14);
    EXPECT_EQ(Next(*host), "closed 1");
    const std::string ping = R"({"t":"ping","ver":0,"seat":-1,"n":0,"hash":0,"host":-1,"epoch":0,"timer":0})";
    EXPECT_EQ(peer.ReadToEnd(), ping + '\n' + ping + '\n');
}

TEST_F(NetLinkTest, APeerThatStopsReadingIsDroppedWithoutHoldingUpTheOthers) {
    const RawPeer stuck(host->Port());
    ASSERT_EQ(Next(*host), "connected 1");
    const auto healthy = NetLink::Join(Loopback, host->Port());
    ASSERT_EQ(Next(*healthy), "connected 0");
    ASSERT_EQ(Next(*host), "connected 2");
    const NetMessage sync{.t = "sync", .save = std::string(399'000, 'x')};
    // The healthy peer reads each message before the next is sent, so just the stuck one's queue
    // can grow. It has to overflow within 200 messages, about 80 MB.
    for (int sent = 0; host->PeerCount() == 2; ++sent) {
        ASSERT_LT(sent, 200) << "the queue is unbounded";
        host->Broadcast(sync, NoPeer);
        ASSERT_EQ(Next(*healthy), "sync 0");
    }
    EXPECT_EQ(Next(*host), "closed 1");
}

TEST_F(NetLinkTest, ABacklogThatDoesNotMoveDropsItsPeerLongBeforeSilenceWould) {
    const RawPeer stuck(host->Port());
    ASSERT_EQ(Next(*host), "connected 1");
    // Less than the queue holds in each round, until the system's own buffers are full.
    const NetMessage sync{.t = "sync", .save = std::string(100'000, 'x')};
    double now = 0;
    while (host->PeerCount() == 1) {
        ASSERT_TRUE(host->Send(1, sync)) << "the queue filled up first";
        // The peer keeps talking, so silence cannot be what drops it; "here" is no message and is
        // skipped.
        stuck.Write("here\n{\"t\":\"chat\"}\n");
        ASSERT_EQ(Next(*host), "chat 1");
        host->Tick(now += NetLink::StuckAfter);
        host->Tick(now += NetLink::StuckAfter);
    }
    EXPECT_EQ(Next(*host), "closed 1");
}

} // namespace
} // namespace quendari
