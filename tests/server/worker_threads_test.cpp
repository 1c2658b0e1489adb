#include "base/text.hpp"
#include "server/origin.hpp"
#include "server/worker_threads.hpp"
#include "support/server/test_database.hpp"

#include <atomic>
#include <gmock/gmock.h>
#include <thread>
#include <utility>

namespace quendari {
namespace {

using namespace std::chrono_literals;
using server::Lane;
using server::Workers;

/// Real worker threads on a clock of the test's own. Jobs are named, and may be held until `Release`.
class Turns : public testing::Test, private server::ServerClock {
protected:
    /// Runs `name` once it is its turn, and holds the thread while `held`.
    void Submit(Lane lane, const std::string& address, std::string name, bool held = false, std::size_t bytes = 100) {
        workers.Submit(
            lane, server::OriginOf(address), bytes,
            [this, name, held](server::Database&) -> Workers::Completion {
                Note(name);
                while (held && !_released) std::this_thread::sleep_for(1ms);
                return {};
            },
            [this, name] { return [this, name] { Note(name + " busy"); }; });
    }
    void SubmitOwn(Lane lane, std::string name) {
        workers.Submit(lane, [this, name](server::Database&) -> Workers::Completion {
            Note(name);
            return {};
        });
    }
    void Hold() { _released = false; }
    void Release() { _released = true; }
    void Pass(server::Millis time) { _now += time.count(); }
    /// How often the clock has been read, which a thread does each time it wakes to look for work.
    int Readings() const { return _readings; }

    /// Waits, for a few seconds at most, until `count` things have happened.
    std::vector<std::string> Happened(std::size_t count, server::Millis within = 3s) {
        for (auto wait = 0ms; wait < within; ++wait) {
            {
                const std::scoped_lock lock(_mutex);
                if (_happened.size() >= count) return _happened;
            }
            std::this_thread::sleep_for(1ms);
        }
        const std::scoped_lock lock(_mutex);
        return _happened;
    }

private:
    void Note(std::string what) {
        const std::scoped_lock lock(_mutex);
        _happened.push_back(std::move(what));
    }
    server::Millis Wall() const override { return Steady(); }
    server::Millis Steady() const override {
        ++_readings;
        return server::Millis(_now.load());
    }

    std::atomic<std::int64_t> _now = 0;
    mutable std::atomic<int> _readings = 0;
    std::atomic<bool> _released = false;
    std::mutex _mutex;
    std::vector<std::string> _happened;

protected:
    TestDatabase database{DatabaseKind::Sqlite};
    server::WorkerThreads workers{database.Location(), *this, [](Workers::Completion done) { done(); }};
};

TEST_F(Turns, ANetworkOfManyAddressesHoldsOnePasswordThreadAndWaitsNoMoreThanItsFill) {
    Submit(Lane::Passwords, "2001:db8:1:ff::1", "guess", true);
    ASSERT_THAT(Happened(1), testing::ElementsAre("guess"));
    // 64 waiting, and 3 beyond what a network may have waiting.
    for (int address = 0; address < 67; ++address)
        Submit(Lane::Passwords, Cat("2001:db8:1:", address, "::1"), "guess", true);
    for (const std::string honest : {"127.0.1.1", "127.0.2.1", "::ffff:10.1.1.1"})
        Submit(Lane::Passwords, honest, honest);

    EXPECT_THAT(Happened(7), testing::UnorderedElementsAre("guess", "guess busy", "guess busy", "guess busy",
                                                           "127.0.1.1", "127.0.2.1", "::ffff:10.1.1.1"));
    Release();
}

TEST_F(Turns, AProviderWithItsFillWaitingAnswersItsHeaviestBranchAsBusyNotALightNewcomer) {
    Submit(Lane::Passwords, "2001:db8:1:ff::1", "held", true);
    ASSERT_THAT(Happened(1), testing::ElementsAre("held"));
    // The fill of the /32, all from one /48.
    for (int address = 0; address < 64; ++address)
        Submit(Lane::Passwords, Cat("2001:db8:1:", address, "::1"), "guess", true);
    Submit(Lane::Passwords, "2001:db8:2::1", "light");
    EXPECT_THAT(Happened(2), testing::ElementsAre("held", "guess busy")) << "answered at once";
    Release();
    const std::vector<std::string> happened = Happened(66);
    EXPECT_THAT(happened, testing::Contains("light"));
    EXPECT_EQ(std::ranges::count(happened, "guess"), 63);
}

TEST_F(Turns, NetworksAndTheirAddressesTakeTurnsAndAJobThatCannotStartInTimeIsAnsweredAsBusy) {
    Submit(Lane::Storage, "127.0.9.1", "held", true);
    ASSERT_THAT(Happened(1), testing::ElementsAre("held"));
    for (int job = 0; job < 3; ++job) {
        Submit(Lane::Storage, "2001:db8:1:1::1", "a1");
        Submit(Lane::Storage, "2001:db8:1:2::1", "a2");
    }
    Submit(Lane::Storage, "127.0.1.1", "b");
    SubmitOwn(Lane::Storage, "own");
    Submit(Lane::Loads, "2001:db8:1:1::1", "load");
    EXPECT_THAT(Happened(2), testing::ElementsAre("held", "load")) << "loads wait for no write";
    Release();
    EXPECT_THAT(Happened(10), testing::ElementsAre("held", "load", "a1", "b", "own", "a2", "a1", "a2", "a1", "a2"));

    Hold();
    Submit(Lane::Storage, "127.0.9.1", "held again", true);
    ASSERT_EQ(Happened(11).back(), "held again");
    Submit(Lane::Storage, "127.0.1.1", "late");
    SubmitOwn(Lane::Storage, "own again");
    Pass(5s);
    Release();
    EXPECT_THAT(Happened(13), testing::ElementsAre("held", "load", "a1", "b", "own", "a2", "a1", "a2", "a1", "a2",
                                                   "held again", "late busy", "own again"));
}

TEST_F(Turns, NetworksShareALaneByTheBytesTheyAskFor) {
    // Networks never served share one network's turn until they have been, so both are served once first.
    Submit(Lane::Storage, "10.1.0.1", "seen");
    Submit(Lane::Storage, "10.2.0.1", "seen");
    ASSERT_THAT(Happened(2), testing::ElementsAre("seen", "seen"));
    Submit(Lane::Storage, "127.0.9.1", "held", true);
    ASSERT_EQ(Happened(3).back(), "held");
    for (int job = 0; job < 3; ++job) Submit(Lane::Storage, "10.1.0.1", "large", false, 256 << 10);
    for (int job = 0; job < 3; ++job) Submit(Lane::Storage, "10.2.0.1", "small");
    Release();
    EXPECT_THAT(Happened(9),
                testing::ElementsAre("seen", "seen", "held", "large", "small", "small", "small", "large", "large"));
}

TEST_F(Turns, ThreadsWithNothingToDoSleepUntilATaskComes) {
    // Each thread looks once as it starts; give them time to, then watch.
    int readings = Readings();
    for (int wait = 0; wait < 30; ++wait) {
        std::this_thread::sleep_for(100ms);
        if (std::exchange(readings, Readings()) == readings) break;
    }
    // Longer than any poll of a thread that only seemed asleep: each would have looked at least once.
    std::this_thread::sleep_for(3s);
    EXPECT_EQ(Readings(), readings) << "a thread woke with nothing to do";
    Submit(Lane::Storage, "127.0.1.1", "woken");
    EXPECT_THAT(Happened(1), testing::ElementsAre("woken"));
}

TEST_F(Turns, ATaskThatGrowsLateIsAnsweredAsBusyThoughNothingElseWakesAThread) {
    // The one password thread that a network may use runs its first task; the other has nothing it may start.
    Submit(Lane::Passwords, "10.1.0.1", "held", true);
    ASSERT_THAT(Happened(1), testing::ElementsAre("held"));
    const int readings = Readings();
    Submit(Lane::Passwords, "10.1.0.2", "waits");
    // Once the other thread has looked, after the lane's own reading, it sleeps.
    for (int wait = 0; wait < 3000 && Readings() < readings + 2; ++wait) std::this_thread::sleep_for(1ms);
    Pass(5s);
    // The patience runs out on the server's own clock; the thread sleeps for it in real time.
    EXPECT_THAT(Happened(2, 6s), testing::ElementsAre("held", "waits busy"));
    Release();
}

} // namespace
} // namespace quendari
