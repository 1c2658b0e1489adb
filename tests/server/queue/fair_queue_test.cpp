#include "base/text.hpp"
#include "server/queue/fair_queue.hpp"

#include <gmock/gmock.h>

namespace quendari {
namespace {

using namespace std::chrono_literals;
using server::Millis;
using testing::ElementsAreArray;

constexpr std::int64_t Lead = 10;
constexpr Millis Patience = 3s;

/// A queue whose tasks are named by their path, widest group first, as "net.sub.address"; a tag after "#" tells tasks
/// of one path apart, and a cost may follow a colon. Each task costs a lead unless it says otherwise.
class Queue {
public:
    explicit Queue(int runningPerGroup = 8, std::size_t waitingPerGroup = 64)
        : _queue({waitingPerGroup, runningPerGroup, Patience, Lead}) {}

    /// True when no task was given back to make room.
    bool Push(std::string_view task, Millis now = 0ms, bool mayBeRefused = true) {
        return GivenBack(task, now, mayBeRefused).empty();
    }
    /// The task given back to make room for `task`, which may be `task` itself; empty when none was.
    std::string GivenBack(std::string_view task, Millis now = 0ms, bool mayBeRefused = true) {
        const std::vector<std::string_view> parts = Split(task, ':');
        std::vector<std::string> path;
        for (const std::string_view key : Split(Split(parts[0], '#')[0], '.')) path.emplace_back(key);
        const std::int64_t cost = parts.size() > 1 ? std::stoll(std::string(parts[1])) : Lead;
        return _queue.Push(path, std::string(parts[0]), cost, now, mayBeRefused).value_or("");
    }

    /// Takes a task, done at once unless `held`, as its name; "late name" when taken as late; empty when none.
    std::string Take(Millis now = 0ms, bool held = false) {
        const auto taken = _queue.Pop(now);
        if (!taken) return "";
        if (taken->late) return "late " + taken->task;
        if (held)
            _held.push_back(taken->group);
        else
            _queue.Done(taken->group);
        return taken->task;
    }

    /// The task held longest is done.
    void DoneHeld() {
        _queue.Done(_held.front());
        _held.erase(_held.begin());
    }

    std::vector<std::string> TakeAll() {
        std::vector<std::string> taken;
        for (std::string task = Take(); !task.empty(); task = Take()) taken.push_back(task);
        return taken;
    }

    server::FairQueue<std::string>& Itself() { return _queue; }

private:
    server::FairQueue<std::string> _queue;
    std::vector<server::FairQueue<std::string>::Group> _held;
};

TEST(FairQueue, SharesEachDepthByCostAndLetsNoGroupsEarnMoreByComingNew) {
    // ">" takes one task; the rest are taken after the script.
    const struct {
        const char* what;
        std::vector<const char*> script;
        std::vector<const char*> taken;
    } cases[] = {
        {"widest groups, their networks and their addresses take turns, each by its share",
         {"a.x.1", "a.x.1", "a.x.2", "a.x.2", "a.y.1", "a.y.1", "b.1", "b.1", "b.1"},
         {"a.x.1", "b.1", "a.y.1", "b.1", "a.x.2", "b.1", "a.y.1", "a.x.1", "a.x.2"}},
        {"groups share by what their tasks cost",
         {"a.1", "b.1", ">", ">", "a.1:300", "a.1:300", "a.1:300", "b.1", "b.1", "b.1"},
         {"a.1", "b.1", "a.1", "b.1", "b.1", "b.1", "a.1", "a.1"}},
        {"groups never served share one group's share beside a group that has been",
         {"a.1", ">", "a.1", "a.1", "a.1", "a.1", "n1.1", "n2.1", "n3.1"},
         {"a.1", "a.1", "n1.1", "a.1", "n2.1", "a.1", "n3.1", "a.1"}},
        {"a group that comes back after a pause counts as a task behind the group served last, not as what it had",
         {"a.1", "b.1", ">", ">", "b.1", "b.1", "b.1", "b.1", ">", ">", ">", "a.1", "a.1", "a.1"},
         {"a.1", "b.1", "b.1", "b.1", "b.1", "a.1", "a.1", "b.1", "a.1"}},
    };
    for (const auto& [what, script, expected] : cases) {
        Queue queue;
        std::vector<std::string> taken;
        for (const std::string_view step : script)
            if (step == ">")
                taken.push_back(queue.Take());
            else
                queue.Push(step);
        for (std::string& task : queue.TakeAll()) taken.push_back(std::move(task));
        EXPECT_THAT(taken, ElementsAreArray(expected)) << what;
    }
}

TEST(FairQueue, GroupsThatKeepComingNewCannotStarveOneThatCameBefore) {
    Queue queue;
    queue.Push("player.1");
    ASSERT_EQ(queue.Take(), "player.1");
    queue.Push("player.1");
    queue.Push("player.1");
    // Two strangers' networks never seen come for each task served, and each comes once.
    std::vector<int> playerTurns;
    for (int turn = 0, stranger = 0; turn < 200; ++turn) {
        for (int i = 0; i < 2; ++i) queue.Push(Cat("stranger", stranger++, ".1"));
        if (queue.Take() == "player.1") playerTurns.push_back(turn);
    }
    EXPECT_THAT(playerTurns, ElementsAreArray({0, 2}));
}

TEST(FairQueue, RemembersABoundedNumberOfGroupsAndTakesAForgottenOneForNew) {
    Queue queue;
    const auto maxHeld = server::ShareTree::RememberedGroups;
    queue.Push("first.1.1");
    ASSERT_EQ(queue.Take(), "first.1.1");
    std::size_t mostHeld = 0;
    for (int wave = 0; wave < 100; ++wave) {
        for (int group = 0; group < 1000; ++group) queue.Push(Cat("n", wave, "-", group, ".x.1"));
        mostHeld = std::max(mostHeld, queue.Itself().Groups());
        ASSERT_EQ(queue.TakeAll().size(), 1000u);
        ASSERT_LE(queue.Itself().Groups(), maxHeld);
    }
    // Between waves: the groups remembered, and one wave's three depths waiting.
    EXPECT_LE(mostHeld, maxHeld + 3000);

    // A group remembered comes back ahead of newcomers; the forgotten first one waits among them.
    queue.Push("n99-999.x.1");
    queue.Take();
    for (const char* task : {"new.1.1", "first.1.1", "n99-998.x.1", "n99-998.x.1"}) queue.Push(task);
    EXPECT_THAT(queue.TakeAll(), ElementsAreArray({"n99-998.x.1", "new.1.1", "n99-998.x.1", "first.1.1"}));
}

TEST(FairQueue, AGroupForgottenBeneathOneStillRememberedIsMadeAgainWhenItComesBack) {
    Queue queue;
    queue.Push("a.1");
    ASSERT_EQ(queue.Take(), "a.1");
    // The address is remembered before its network, so one group more than the bound forgets the address alone.
    for (std::size_t group = 1; group < server::ShareTree::RememberedGroups; ++group) {
        queue.Push(Cat("g", group));
        queue.Take();
    }
    ASSERT_EQ(queue.Itself().Groups(), server::ShareTree::RememberedGroups);
    for (const char* task : {"a.1", "b.1", "a.2"}) queue.Push(task);
    EXPECT_EQ(queue.Itself().Groups(), server::ShareTree::RememberedGroups + 4);
    EXPECT_THAT(queue.TakeAll(), ElementsAreArray({"a.1", "a.2", "b.1"}));
}

TEST(FairQueue, AGroupRunsNoMoreThanItsLimitAndWhatMayBeRefusedIsGivenBackFullOrLate) {
    Queue queue(1, 2);
    EXPECT_EQ(queue.Itself().NextLate(), std::nullopt);
    ASSERT_TRUE(queue.Push("a.1", 0ms));
    ASSERT_EQ(queue.Take(0ms, true), "a.1");
    ASSERT_TRUE(queue.Push("a.2", 10ms));
    ASSERT_TRUE(queue.Push("own", 15ms, false));
    ASSERT_TRUE(queue.Push("a.3", 20ms));
    EXPECT_EQ(queue.GivenBack("a.3#more", 25ms), "a.3#more") << "a has its fill waiting, and a.3 holds most of it";
    EXPECT_EQ(queue.GivenBack("a.4", 30ms), "a.3") << "a.4 is lighter than a.2 and a.3, the newer of the two";
    ASSERT_TRUE(queue.Push("a.4#own", 30ms, false)) << "what may not be refused always waits";
    ASSERT_TRUE(queue.Push("b.1", 40ms));

    EXPECT_EQ(queue.Take(50ms), "own") << "a runs all it may";
    EXPECT_EQ(queue.Itself().NextLate(), 10ms + Patience);
    EXPECT_EQ(queue.Take(10ms + Patience), "late a.2");
    EXPECT_EQ(queue.Itself().NextLate(), 30ms + Patience);
    EXPECT_EQ(queue.Take(10ms + Patience), "b.1");
    EXPECT_EQ(queue.Take(10ms + Patience), "");
    queue.DoneHeld();
    EXPECT_EQ(queue.Take(10ms + Patience), "a.4");
    EXPECT_EQ(queue.Take(10ms + Patience), "a.4#own");
    EXPECT_EQ(queue.Itself().NextLate(), std::nullopt);
}

/// A widest group with its fill waiting makes room by refusing from the branch that holds most at each depth, so that
/// a provider's light customers keep being served beside its heaviest; the group holds no more than its fill.
TEST(FairQueue, AFullWidestGroupRefusesFromItsHeaviestBranchNeverALighterNewcomer) {
    const struct {
        const char* what;
        std::vector<const char*> waiting;
        const char* newcomer;
        const char* givenBack;
        std::vector<const char*> servedBefore = {};
    } cases[] = {
        {"one crowded network gives way to another's newcomer, from its heaviest address",
         {"p.h.1", "p.h.1", "p.h.2", "p.h.2", "p.h.2", "p.l.1", "p.m.1", "p.m.1"},
         "p.n.1",
         "p.h.2"},
        {"networks never served, of one task each, give way to a network with none, the newest first",
         {"p.a1.1", "p.a2.1", "p.a3.1", "p.a4.1", "p.a5.1", "p.a6.1", "p.a7.1", "p.a8.1"},
         "p.n.1",
         "p.a8.1"},
        {"of networks that hold as many, the one placed last gives way, not a light one placed ahead of the crowd",
         {"p.l.1", "p.a1.1", "p.a2.1"},
         "p.n.1",
         "p.a2.1",
         {"p.a1.1", "p.a1.1", "p.a1.1", "p.a2.1", "p.a2.1", "p.l.1"}},
        {"within the newcomer's own network, which is as heavy as any, its heaviest address gives way",
         {"p.h.1", "p.h.1", "p.h.1", "p.h.1", "p.l.1", "p.l.1", "p.l.1", "p.l.1"},
         "p.h.3",
         "p.h.1"},
        {"the newcomer whose branch is the heaviest all the way down is refused itself",
         {"p.h.1", "p.h.1", "p.h.1", "p.h.1", "p.h.1", "p.l.1", "p.l.1", "p.l.1"},
         "p.h.1#new",
         "p.h.1#new"},
        {"only what may be refused gives way",
         {"p.h.1#own", "p.h.1#own", "p.h.1#own", "p.h.1", "p.l.1"},
         "p.n.1",
         "p.h.1"},
    };
    for (const auto& [what, waiting, newcomer, givenBack, servedBefore] : cases) {
        Queue queue(8, static_cast<std::size_t>(std::ranges::count_if(
                           waiting, [](std::string_view task) { return !task.ends_with("#own"); })));
        for (const std::string_view task : servedBefore) {
            ASSERT_TRUE(queue.Push(task)) << what;
            ASSERT_EQ(queue.Take(), task) << what;
        }
        for (const std::string_view task : waiting) ASSERT_TRUE(queue.Push(task, 0ms, !task.ends_with("#own"))) << what;
        EXPECT_EQ(queue.GivenBack(newcomer, 1ms), givenBack) << what;
        const std::vector<std::string> taken = queue.TakeAll();
        EXPECT_EQ(taken.size(), waiting.size()) << what;
        EXPECT_EQ(std::ranges::count(taken, newcomer), newcomer == std::string_view(givenBack) ? 0 : 1) << what;
    }
}

TEST(FairQueue, AWidestGroupsFillCountsOnlyTheTasksThatMayBeRefused) {
    Queue queue(8, 2);
    for (int task = 0; task < 5; ++task) ASSERT_TRUE(queue.Push("p.own.1", 0ms, false));
    EXPECT_TRUE(queue.Push("p.a.1")) << "beside five that may not be refused";
    EXPECT_TRUE(queue.Push("p.b.1"));
    EXPECT_FALSE(queue.Push("p.c.1")) << "the fill of two that may be";
    const std::vector<std::string> taken = queue.TakeAll();
    EXPECT_EQ(std::ranges::count(taken, "p.own.1"), 5);
    EXPECT_EQ(taken.size(), 7U) << "the newcomer refused itself, its branch holding none that may be";
}

} // namespace
} // namespace quendari
