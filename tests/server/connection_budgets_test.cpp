/*
 * Checks how connections are counted against the limits of their address and of the networks
 * around it. Enter or RoomAt turns an origin into its list of budgets, and that list is then
 * handed to Join, Spoke and Leave, which keep the members of each budget in step. Fullest and the
 * drop callback use these counts to pick whom to take room from. Times are passed in as plain
 * values, so no test has to wait.
 */
#include "server/sockets/connection_budgets.hpp"

#include "base/text.hpp"

#include <gmock/gmock.h>
#include <map>

namespace quendari::server {
namespace {

using namespace std::chrono_literals;
using testing::UnorderedElementsAreArray;

/// The budgets never look behind a member: any distinct pointer stands for a connection.
Connection* Seat(std::uintptr_t number) {
    // Adding one keeps seat 0 from being null, and the factor keeps each value aligned: where it
    // is 16, seats 0 and 1 are the addresses 16 and 32.
    return reinterpret_cast<Connection*>((number + 1) * alignof(std::max_align_t));
}

/// A few connections from one origin.
struct Party {
    Origin origin;
    // Those still joined, in order of joining; they leave from the back.
    std::vector<Connection*> seats;
};

/// Whether over its own limits, its networks' or those of all connections together, a refused newcomer leaves no
/// budget behind; and nobody is asked to make room for one whom his own limits refuse.
TEST(AddressBudgets, ARefusedNewcomerLeavesNoBudgetBehind) {
    // An address holds 2, an IPv4 /24 and an IPv6 /56 as much, a /48 twice that.
    const ConnectionLimits limits{.perAddress = 2, .prefixShare = 1};
    // In turn, the newcomer meets a full address, a full /24, and a /48 filled by two /56s of two
    // while his own /56 is empty. In the last two cases his own limits have room and the answer
    // for all connections refuses him.
    const struct {
        std::vector<std::string_view> held;
        std::string_view newcomer;
        bool roomInAll;
    } cases[] = {
        {{"10.0.0.1", "10.0.0.1"}, "10.0.0.1", true},
        {{"10.0.0.1", "10.0.0.2"}, "10.0.0.3", true},
        {{"2001:db8:0:100::1", "2001:db8:0:101::1", "2001:db8:0:200::1", "2001:db8:0:201::1"},
         "2001:db8:0:300::1",
         true},
        {{"10.0.0.1"}, "10.0.1.1", false},
        {{"10.0.0.1"}, "2001:db8::1", false},
    };
    for (const auto& [held, newcomer, roomInAll] : cases) {
        AddressBudgets budgets(limits);
        std::uintptr_t seat = 0;
        for (const std::string_view address : held) {
            const std::optional<Budgets> room = budgets.RoomAt(OriginOf(address), 0ms);
            ASSERT_TRUE(room) << address;
            budgets.Join(*room, Seat(seat++), true);
        }
        const std::size_t before = budgets.Size();

        int asked = 0;
        // Counts how often it is asked before it answers. In these cases roomInAll is true exactly
        // where the newcomer's own limits refuse him, hence the expected count of 0 there and 1
        // elsewhere.
        const auto all = [&] { return ++asked, roomInAll; };
        EXPECT_FALSE(budgets.RoomAt(OriginOf(newcomer), 1s, all)) << newcomer;
        EXPECT_EQ(budgets.Size(), before) << newcomer;
        EXPECT_EQ(asked, roomInAll ? 0 : 1) << newcomer;
        // The counterpart: an admitted newcomer adds budgets even before he joins, so an unchanged
        // size above does mean that nothing was left.
        ASSERT_TRUE(budgets.RoomAt(OriginOf("192.0.2.1"), 1s, [] { return true; }));
        EXPECT_EQ(budgets.Size(), before + 2) << "an address and its /24 from elsewhere";
    }
}

TEST(AddressBudgets, TheNetworkThatHoldsMostIsFoundAsConnectionsComeAndGo) {
    AddressBudgets budgets(ConnectionLimits{.perAddress = 100});
    std::uintptr_t seat = 0;
    const auto join = [&](std::string_view address, int connections) {
        Party party{OriginOf(address), {}};
        const Budgets entered = budgets.Enter(party.origin, 0ms);
        for (int connection = 0; connection < connections; ++connection) {
            party.seats.push_back(Seat(seat++));
            budgets.Join(entered, party.seats.back(), true);
        }
        return party;
    };
    const auto leave = [&](Party& party, std::size_t connections) {
        for (; connections > 0; --connections) {
            budgets.Leave(budgets.Enter(party.origin, 0ms), party.seats.back());
            party.seats.pop_back();
        }
    };
    // Copies the members, and turns the null of an empty set of budgets into an empty list.
    const auto fullest = [&] {
        const AddressBudget* fullest = budgets.Fullest();
        return fullest ? std::vector(fullest->members.begin(), fullest->members.end()) : std::vector<Connection*>();
    };

    Party one = join("10.0.0.1", 3);
    std::vector<Party> many;
    for (const std::string_view address : {"10.0.1.1", "10.0.1.2", "10.0.1.3", "10.0.1.4", "10.0.1.5"})
        many.push_back(join(address, 1));
    std::vector<Connection*> manySeats;
    for (const Party& party : many) manySeats.push_back(party.seats.front());
    Party lone = join("10.0.2.1", 1);

    EXPECT_THAT(fullest(), UnorderedElementsAreArray(manySeats)) << "the /24 of five addresses";
    // Both lists shrink together, so manySeats still names exactly the seats that stay. Five
    // become two, fewer than the three of the single address.
    for (int gone = 0; gone < 3; ++gone) {
        leave(many.back(), 1);
        many.pop_back();
        manySeats.pop_back();
    }
    EXPECT_THAT(fullest(), UnorderedElementsAreArray(one.seats)) << "three from one address, beside two";
    leave(one, 3);
    EXPECT_THAT(fullest(), UnorderedElementsAreArray(manySeats));
    for (Party& party : many) leave(party, 1);
    leave(lone, 1);
    // A budget can outlast its last connection, as a later test shows, but without members it is
    // not the fullest.
    EXPECT_EQ(budgets.Fullest(), nullptr);
}

TEST(AddressBudgets, KeepTheQuietApartFromThoseWhoHaveSpoken) {
    AddressBudgets budgets(ConnectionLimits{});
    const Budgets entered = budgets.Enter(OriginOf("10.0.0.1"), 0ms);
    // Seat 0 joins as one who has spoken, seats 1 and 2 as quiet. One then speaks and the other
    // leaves, so both ways out of the quiet set are tried.
    for (std::uintptr_t seat = 0; seat < 3; ++seat) budgets.Join(entered, Seat(seat), seat != 0);
    budgets.Spoke(entered, Seat(1));
    budgets.Leave(entered, Seat(2));

    for (const AddressBudget* budget : entered) {
        EXPECT_THAT(budget->members, UnorderedElementsAreArray({Seat(0), Seat(1)}));
        EXPECT_TRUE(budget->quiet.empty());
    }
    budgets.Join(entered, Seat(3), true);
    EXPECT_THAT(budgets.Fullest()->quiet, UnorderedElementsAreArray({Seat(3)}));
}

TEST(AddressBudgets, AnAddressThatLetsGoOfItsConnectionsKeepsWhatItSpentUntilForgotten) {
    AddressBudgets budgets(ConnectionLimits{});
    const Origin origin = OriginOf("10.0.0.1");
    const Origin other = OriginOf("10.0.1.1");
    Budgets entered = budgets.Enter(origin, 0ms);
    budgets.Join(entered, Seat(0), true);
    budgets.Join(budgets.Enter(other, 0ms), Seat(1), true);
    // Far more than one second of refilling makes good, so the debt still shows when the address
    // returns at 1s.
    entered.front()->readBytes.Spend(std::int64_t{1} << 40, 0ms);
    budgets.Leave(entered, Seat(0));

    EXPECT_FALSE(budgets.Enter(origin, 1s).front()->readBytes.Left(1s)) << "reconnecting at once";
    // Drops the budgets without connections. They are looked up again afterwards, as the pointers
    // in entered may no longer be valid.
    budgets.Forget();
    EXPECT_EQ(budgets.Size(), 2) << "the other address and its /24 hold a connection";
    EXPECT_TRUE(budgets.Enter(origin, 1s).front()->readBytes.Left(1s));
}

TEST(AddressBudgets, AFullSlash48MakesRoomFromItsHeaviestSlash56ForALighterOneAndNoOther) {
    // Each /56 holds 3, each /48 6.
    AddressBudgets budgets(ConnectionLimits{.perAddress = 3, .prefixShare = 1});
    std::map<Connection*, Budgets> held;
    std::vector<Connection*> dropped;
    // Has to leave all budgets of the connection, not just this part, or the /48 would stay full.
    // The pointer is copied first because Leave changes the set it came from.
    const auto drop = [&](const AddressBudget& part) {
        Connection* connection = *part.members.begin();
        budgets.Leave(held.at(connection), connection);
        held.erase(connection);
        dropped.push_back(connection);
    };
    std::uintptr_t seat = 0;
    const auto join = [&](std::string_view address, bool mayDrop = true) {
        std::optional<Budgets> room =
            mayDrop ? budgets.RoomAt(OriginOf(address), 0ms, {}, drop) : budgets.RoomAt(OriginOf(address), 0ms);
        if (!room) return false;
        budgets.Join(*room, Seat(seat), true);
        // The number advances for admitted connections alone, so seat - 1 is the one that joined
        // last.
        held.emplace(Seat(seat++), *room);
        return true;
    };
    std::vector<Connection*> heaviest;
    for (int connection = 0; connection < 3; ++connection) {
        // Gives 2001:db8:1:100, 101 and 102: three addresses with one connection each, which
        // together fill one /56.
        ASSERT_TRUE(join(Cat("2001:db8:1:10", connection, "::1")));
        heaviest.push_back(Seat(seat - 1));
    }
    // Two in one /56 and one in another: with the three above, the /48 is full at six.
    for (const std::string_view address : {"2001:db8:1:200::1", "2001:db8:1:201::1", "2001:db8:1:300::1"})
        ASSERT_TRUE(join(address));
    EXPECT_THAT(budgets.Fullest()->members, UnorderedElementsAreArray(heaviest))
        << "room in all is made from the heaviest /56 of the fullest /48";

    EXPECT_FALSE(join("2001:db8:1:400::1", false)) << "asked to make no room";
    EXPECT_TRUE(dropped.empty());
    EXPECT_TRUE(join("2001:db8:1:400::1")) << "a /56 with none, beside one with three";
    ASSERT_EQ(dropped.size(), 1U);
    EXPECT_THAT(heaviest, testing::Contains(dropped.front()));
    // Now two /56s hold two each, and the others one: none is lighter by enough to make room from another.
    for (const std::string_view address : {"2001:db8:1:400::2", "2001:db8:1:300::2", "2001:db8:1:100::2"})
        EXPECT_FALSE(join(address)) << address;
    // Taking one from a part of two for a part of one would just turn 2 and 1 into 1 and 2.
    EXPECT_EQ(dropped.size(), 1U);
    EXPECT_EQ(held.size(), 6U);
    // Its own /48 is empty, so it gets in without a drop while the first stays full.
    EXPECT_TRUE(join("2001:db8:2:400::1", false)) << "another /48";
}

TEST(AddressBudgets, APartIsHeldToItsNetworksRateOnceItHasSpentHalfAsMuchAsTheHeaviest) {
    // Each bucket holds 10 and refills at 10 a second: one spent costs it 100 ms of refilling.
    const Millis now = 5s;
    // When the heaviest part will be full again: one second away, as if it had spent 10. Half of
    // that is 500 ms, so 4 spent, or 400 ms, stays light and 5 is heavy.
    const Millis heaviest = now + 1s;
    const struct {
        std::int64_t spent;
        bool heavy;
    } cases[] = {{0, false}, {4, false}, {5, true}, {10, true}, {20, true}};
    for (const auto& [spent, heavy] : cases) {
        // A new bucket for each case, so that spending does not add up. The 20 overdraws it and
        // still counts as heavy.
        TokenBucket part(10, 10, now);
        part.Spend(spent, now);
        EXPECT_EQ(HeavyPart(part, heaviest, now), heavy) << spent;
    }
    // Here the heaviest has nothing to refill either, and zero is already half of zero.
    TokenBucket untouched(10, 10, now);
    EXPECT_TRUE(HeavyPart(untouched, now, now)) << "where no part has spent, the network's limit holds";
}

} // namespace
} // namespace quendari::server
