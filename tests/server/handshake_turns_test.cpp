#include "base/text.hpp"
#include "server/sockets/handshake_turns.hpp"

#include <charconv>
#include <gmock/gmock.h>

namespace quendari {
namespace {

using namespace std::chrono_literals;

/// The turns of two handshake threads, on a clock of the test's own, taken by hand one step at a time.
class HandshakeTurns : public testing::Test, private server::ServerClock {
protected:
    void Push(const std::string& address, std::string name) {
        turns.Push(server::OriginOf(address),
                   [this, name](bool late) { taken.push_back(late ? name + " late" : name); });
    }

    /// Takes the step whose turn it is, as a thread would, and ends it unless `running`. False when none may be taken.
    bool Take(bool running = false) {
        std::stop_source stopped;
        stopped.request_stop();
        const auto next = turns.Next(stopped.get_token());
        if (!next) return false;
        next->task(next->late);
        if (!next->late && !running) turns.Done(next->group);
        return true;
    }

    void Pass(server::Millis time) { _now += time; }

    std::vector<std::string> taken;

private:
    server::Millis Wall() const override { return _now; }
    server::Millis Steady() const override { return _now; }

    server::Millis _now{};

protected:
    server::HandshakeTurns turns{*this, 2};
};

/// A /48 of 2001:db8::/32 for each `index` below 65,536.
std::string Stranger(int index) {
    char group[8];
    const auto end = std::to_chars(std::begin(group), std::end(group), index, 16).ptr;
    return Cat("2001:db8:", std::string_view(group, end), "::1");
}

TEST_F(HandshakeTurns, AProviderWithManyNetworksCannotKeepAnotherNetworkWaitingBehindItsHandshakes) {
    for (int network = 0; network < 200; ++network) Push(Stranger(network), "stranger");
    Push("2001:db9:1::1", "other /32");
    Push("198.51.100.7", "IPv4");
    // The two networks never seen before share one turn beside the stranger's until each has had one.
    for (int step = 0; step < 4; ++step) ASSERT_TRUE(Take());
    EXPECT_THAT(taken, testing::IsSupersetOf({"other /32", "IPv4"}));

    // The stranger keeps coming from /48s it has never used, and the other network comes back now and then.
    for (int round = 0; round < 2000; ++round) {
        Push(Stranger(200 + round), "stranger");
        if (round % 100 == 0) {
            taken.clear();
            Push("2001:db9:1::1", "other /32");
            ASSERT_TRUE(Take());
            ASSERT_TRUE(Take());
            ASSERT_THAT(taken, testing::Contains("other /32")) << "in round " << round;
        }
        ASSERT_TRUE(Take());
    }
}

TEST_F(HandshakeTurns, WhileOneOfAProvidersStepsRunsTheOtherThreadIsLeftToOtherNetworks) {
    for (int network = 0; network < 10; ++network) Push(Stranger(network), "stranger");
    ASSERT_TRUE(Take(true));
    EXPECT_FALSE(Take());
    Push("198.51.100.7", "IPv4");
    ASSERT_TRUE(Take());
    EXPECT_THAT(taken, testing::ElementsAre("stranger", "IPv4"));
}

TEST_F(HandshakeTurns, ANetworkHasOnlySoManyStepsWaitingAndAStepThatWaitsTooLongDropsItsHandshake) {
    // 256 /48s of one /32.
    for (int network = 0; network < 256; ++network) Push(Stranger(network), "stranger");
    ASSERT_THAT(taken, testing::IsEmpty());
    Push(Stranger(1), "refused");
    EXPECT_THAT(taken, testing::ElementsAre("refused late")) << "one more of the same /32 and /48";
    Pass(1s);
    Push(Stranger(0x9999), "light");
    EXPECT_THAT(taken, testing::ElementsAre("refused late", "stranger late")) << "another /48 of the /32 is let in";
    Push("198.51.100.7", "IPv4");
    Pass(1500ms);
    while (Take()) {
    }
    EXPECT_EQ(std::ranges::count(taken, "stranger late"), 256);
    EXPECT_THAT(taken, testing::IsSupersetOf({"light", "IPv4"}));
    EXPECT_EQ(taken.size(), 259u);
}

TEST_F(HandshakeTurns, APlayerAloneInHisPartOfAProviderIsServedAheadOfAStrangerSpreadOverTheRest) {
    // The player has had more than any of the stranger's /40s, each of which the stranger leaves as light as can be,
    // coming from a /48 it has never used each time.
    const auto stranger = [](int network40, int fresh) { return Stranger(network40 * 256 + fresh); };
    for (int step = 0; step < 5; ++step) {
        Push("2001:db8:1::1", "player");
        ASSERT_TRUE(Take());
    }
    for (int network40 = 1; network40 < 256; ++network40) Push(stranger(network40, 0), "stranger");
    while (Take()) {
    }
    taken.clear();
    for (int network40 = 1; network40 < 256; ++network40) Push(stranger(network40, 1), "stranger");
    Push("2001:db8:1::1", "player");
    for (int step = 0; step < 3; ++step) ASSERT_TRUE(Take());
    EXPECT_THAT(taken, testing::Contains("player"));
}

} // namespace
} // namespace quendari
