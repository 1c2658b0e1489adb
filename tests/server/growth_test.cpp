#include "service_fixture.hpp"

#include "server/services/cloud.hpp"
#include "server/store/schema.hpp"

#include <functional>
#include <thread>

namespace quendari {
namespace {

using namespace std::chrono_literals;

Json Records(std::initializer_list<std::pair<std::string_view, std::string>> values) {
    Json records = Json::Object();
    for (const auto& [key, value] : values) records.Set(key, Fields({{"value", value}}));
    return Fields({{"records", std::move(records)}});
}

/// Four records of 64 KiB.
Json FourFull(char fill = 'x') {
    const std::string full(wire::MaxCloudValueBytes, fill);
    return Records({{"a", full}, {"b", full}, {"c", full}, {"d", full}});
}

/// A clock that stands still, so that nothing is earned back while a test spends.
class StoppedClock final : public server::ServerClock {
public:
    server::Millis Wall() const override { return server::Millis(1); }
    server::Millis Steady() const override { return server::Millis(1); }
};

/// What one charge was paid from, or `None` when it was refused.
server::Part PaidFrom(server::Growth& growth, const std::string& address, std::int64_t bytes,
                      server::Stored stored = server::Stored::Records, bool refund = false) {
    const server::Origin origin = server::OriginOf(address);
    try {
        const server::Grown grown = growth.Charge(origin, bytes, stored);
        if (refund) growth.Refund(origin, grown);
        return grown.part;
    } catch (const server::Refusal&) {
        return server::Part::None;
    }
}

/// Saves of player "p", all made at once while another transaction holds the player's lock, on PostgreSQL: each reads
/// the records as they stand, then waits for the lock, under which `meanwhile` runs.
class SavesBehindALock : public testing::Test {
protected:
    SavesBehindALock() {
        server::Migrate(*holder);
        holder->Run("INSERT INTO accounts (id) VALUES ('p')");
        holder->Run("INSERT INTO records (player, name, value, revision) VALUES ('p', 'full', $1, 1)", {full});
    }

    /// "saved", or the kind of each refusal.
    std::vector<std::string> Save(server::Growth& growth, const std::vector<Json>& requests,
                                  const std::function<void()>& meanwhile = {}) {
        std::vector<std::string> outcomes(requests.size());
        std::vector<std::jthread> savers;
        server::Transaction lock(*holder, "p", server::Durability::OnDisk);
        for (std::size_t saver = 0; saver < requests.size(); ++saver)
            savers.emplace_back([&, saver] {
                const auto connection = server::OpenDatabase(database.Location());
                const server::Call call{*connection, origin, requests[saver], charges, 0, "p"};
                try {
                    server::Cloud::Save(growth, written, call);
                    outcomes[saver] = "saved";
                } catch (const server::Refusal& refusal) {
                    outcomes[saver] = wire::ServiceError::Of(refusal.fault).kind;
                }
            });
        const auto waiting = [&] {
            return holder->Find("SELECT COUNT(*) FROM pg_locks WHERE locktype = 'advisory' AND NOT granted")->Number(0);
        };
        for (int look = 0; look < 1000 && waiting() < std::ssize(requests); ++look) std::this_thread::sleep_for(10ms);
        EXPECT_EQ(waiting(), std::ssize(requests));
        if (meanwhile) meanwhile();
        lock.Commit();
        savers.clear();
        return outcomes;
    }

    std::int64_t StoredBytes() {
        return holder->Find("SELECT SUM(LENGTH(value)) FROM records WHERE player = 'p'")->Number(0);
    }

    const TestDatabase database{DatabaseKind::Postgres};
    const server::SystemClock clock;
    const std::unique_ptr<server::Database> holder = server::OpenDatabase(database.Location());
    const std::string full = std::string(wire::MaxCloudValueBytes, 'x');
    const server::Origin origin = server::OriginOf("10.1.0.1");
    const server::Charges charges;
    server::WriteLimit written{clock};
};

TEST_F(SavesBehindALock, TwoOfOnePlayerAtOnceAreChargedWhatTheyAddTogether) {
    // The hour's shared growth spent: what is left is for additions of less than a KiB.
    server::Growth growth(clock, 1);
    for (int network = 0; network < 512; ++network)
        if (PaidFrom(growth, Cat("10.9.", network / 2, ".", network % 2 + 1), 1 << 10) == server::Part::None) break;

    // Each empties the full record and fills another: alone it adds next to nothing, together 64 KiB.
    const std::vector<Json> requests = {Records({{"full", ""}, {"new0", full}}),
                                        Records({{"full", ""}, {"new1", full}})};
    EXPECT_THAT(Save(growth, requests), testing::UnorderedElementsAre("saved", "TooManyRequests"));
    EXPECT_EQ(StoredBytes(), std::ssize(full));
}

TEST_F(SavesBehindALock, ASaveThatAddsLessUnderTheLockIsChargedOnlyThat) {
    // 256 KiB shared, and a save that seems to add 64 KiB of it until the record it fills is filled meanwhile.
    server::Growth growth(clock, 1);
    EXPECT_THAT(Save(growth, {Records({{"new", full}})},
                     [&] {
                         holder->Run("INSERT INTO records (player, name, value, revision) VALUES ('p', 'new', $1, 1)",
                                     {full});
                     }),
                testing::ElementsAre("saved"));
    EXPECT_EQ(StoredBytes(), 2 * std::ssize(full));
    EXPECT_EQ(PaidFrom(growth, "10.2.0.1", 256 << 10), server::Part::Shared) << "the whole shared part is left";
}

TEST(Writes, AreLimitedForEachAddressAndNetworkWhoeverThePlayersAre) {
    const StoppedClock clock;
    // Each writer is a player of its own and writes 2 MiB, an address's whole burst.
    const struct {
        std::string_view where;
        std::string (*address)(int writer);
        int writers;
    } table[] = {
        {"one address", [](int) -> std::string { return "10.1.0.1"; }, 1},
        {"one IPv4 /24", [](int writer) { return Cat("10.1.0.", writer + 1); }, 4},
        {"one /56", [](int writer) { return Cat("2001:db8:0:", writer, "::1"); }, 4},
        {"one /48, a /56 each", [](int writer) { return Cat("2001:db8:0:", writer, "00::1"); }, 8},
    };
    for (const auto& row : table) {
        server::WriteLimit written(clock);
        int writers = 0;
        try {
            for (; writers < 20; ++writers)
                written.Charge(server::OriginOf(row.address(writers)), Cat("player", writers), 2 << 20);
        } catch (const server::Refusal&) {
        }
        EXPECT_EQ(writers, row.writers) << row.where;
    }
}

TEST(Growth, WhatIsRefundedIsChargedAgainFromTheSamePart) {
    const StoppedClock clock;
    // 1 MiB shared, 512 KiB for rooms and for the allowance: each row charges and refunds far more than its part.
    const struct {
        server::Part part;
        std::int64_t spentFirst, bytes;
        server::Stored stored;
        int times;
    } table[] = {
        {server::Part::Shared, 0, 256 << 10, server::Stored::Records, 64},
        {server::Part::Rooms, 0, 64 << 10, server::Stored::Rooms, 64},
        // Once the address has its hour's MiB, what it adds comes from the allowance.
        {server::Part::Allowance, 1 << 20, 1000, server::Stored::Records, 1024},
    };
    for (const auto& row : table) {
        server::Growth growth(clock, 4);
        const std::string address = "10.1.0.1";
        if (row.spentFirst > 0) {
            ASSERT_EQ(PaidFrom(growth, address, row.spentFirst), server::Part::Shared);
        }
        int charged = 0;
        while (charged < row.times && PaidFrom(growth, address, row.bytes, row.stored, true) == row.part) ++charged;
        EXPECT_EQ(charged, row.times) << static_cast<int>(row.part);
    }
}

TEST(Growth, TheRoomsPartCountsAllThatAnAddressTookLately) {
    const StoppedClock clock;
    // 32 MiB for rooms: one address may take more while eight times what it took is left for the others.
    server::Growth growth(clock, server::DefaultStoredMibPerHour);
    int charges = 0;
    while (charges < 1000 && PaidFrom(growth, "10.1.0.1", 64 << 10, server::Stored::Rooms) == server::Part::Rooms)
        ++charges;
    EXPECT_EQ(charges, 57) << "took 3.6 MiB, and 28.4 are left";
    EXPECT_EQ(PaidFrom(growth, "10.2.0.1", 64 << 10, server::Stored::Rooms), server::Part::Rooms)
        << "an address that took none";
}

TEST_P(Services, ASaveThatFailsGivesBackWhatItWasCharged) {
    // 512 KiB shared: room for one save of 320 KiB, not two.
    TestServer limited{clock, database.Location(), "ws://limited", 2};
    const Caller guest = Guest(limited);
    guest.Do(op::CloudSave, Records({{"first", "x"}}));
    const std::string full(wire::MaxCloudValueBytes, 'x');
    Json save = Records({{"a", full}, {"b", full}, {"c", full}, {"d", full}, {"e", full}});
    for (int attempt = 0; attempt < 3; ++attempt) {
        Json stale = save;
        stale.Find("records")->Find("e")->Set("revision", 7);
        EXPECT_EQ(guest.Refusal(op::CloudSave, stale), "StaleRevision");
    }
    EXPECT_EQ(guest.Refusal(op::CloudSave, save), "");
    EXPECT_EQ(guest.Refusal(op::CloudSave, Records({{"f", full}, {"g", full}, {"h", full}})), "TooManyRequests");
}

TEST_P(Services, WhatAPlayerAndItsNetworkWriteIsLimitedByTheMinuteWhetherOrNotItAdds) {
    const Caller guest = Guest();
    int saves = 0;
    while (saves < 20 && guest.Refusal(op::CloudSave, FourFull()).empty()) ++saves;
    EXPECT_EQ(saves, 7) << "2 MiB at once, records saved again at their size too";

    Caller elsewhere = guest;
    elsewhere.origin = Stranger().origin;
    EXPECT_EQ(elsewhere.Refusal(op::CloudSave, FourFull()), "TooManyRequests") << "from another network too";
    EXPECT_EQ(Guest().Refusal(op::CloudSave, FourFull()), "") << "another player of another network";

    // What was left of the burst, and a minute's MiB.
    clock.Advance(60);
    saves = 0;
    while (saves < 20 && guest.Refusal(op::CloudSave, FourFull('y')).empty()) ++saves;
    EXPECT_EQ(saves, 5);
}

TEST_P(Services, RoomsAndGamesCountInTheHoursGrowth) {
    TestServer limited{clock, database.Location(), "ws://limited", 1};
    std::vector<Caller> hosts;
    for (int host = 0; host < 32; ++host) hosts.push_back(Guest(limited));
    int games = 0;
    std::string refusal;
    for (int game = 0; game < 1200 && refusal.empty(); ++game) {
        const Caller& host = hosts[game % hosts.size()];
        const Json made = host.Answer(op::CreateRoom, Fields({{"room", wire::RoomOptions{.version = "v1"}.ToJson()}}));
        refusal = made["error"]["kind"].AsString();
        if (!refusal.empty()) break;
        const Json room = Fields({{"roomId", made["result"]["room"]["id"]}});
        refusal = host.Refusal(op::LockRoom, Json(room).Set("game", Cat("g", game)).Set("seats", Json::Array()));
        host.Do(op::LeaveRoom, room);
        games += refusal.empty() ? 1 : 0;
    }
    EXPECT_EQ(refusal, "TooManyRequests");
    EXPECT_LT(games, 1 << 20 >> 10) << "about a KiB each";
    EXPECT_EQ(Guest(limited).Refusal(op::CreateRoom, Fields({{"room", wire::RoomOptions{.version = "v1"}.ToJson()}})),
              "")
        << "a newcomer's network still has a little of its own";
}

TEST_P(Services, OnPostgresTheRecordsAreVacuumedOnceAFewHundredOfTheirRowsAreDead) {
    if (GetParam() != DatabaseKind::Postgres) GTEST_SKIP() << "SQLite writes a row in place";
    const auto options = server.Storage().Find(
        "SELECT array_to_string(c.reloptions, ','), array_to_string(t.reloptions, ',') FROM pg_class c "
        "JOIN pg_class t ON t.oid = c.reltoastrelid WHERE c.relname = 'records'");
    ASSERT_TRUE(options);
    for (const std::string& table : options->columns)
        EXPECT_THAT(table, testing::AllOf(testing::HasSubstr("autovacuum_vacuum_scale_factor=0"),
                                          testing::HasSubstr("autovacuum_vacuum_threshold=256"),
                                          testing::HasSubstr("autovacuum_vacuum_cost_delay=0")));
}

} // namespace
} // namespace quendari
