#include "service_fixture.hpp"

#include "server/services/cloud.hpp"
#include "server/store/schema.hpp"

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

TEST(CloudSaves, TwoOfOnePlayerAtOnceAreChargedWhatTheyAddTogether) {
    const TestDatabase database(DatabaseKind::Postgres);
    const server::SystemClock clock;
    const auto holder = server::OpenDatabase(database.Location());
    server::Migrate(*holder);
    const std::string full(wire::MaxCloudValueBytes, 'x');
    holder->Run("INSERT INTO accounts (id) VALUES ('p')");
    holder->Run("INSERT INTO records (player, name, value, revision) VALUES ('p', 'full', $1, 1)", {full});

    // The hour's shared growth spent: what is left is for additions of less than a KiB.
    server::Growth growth(clock, 1);
    for (int network = 0; network < 512; ++network) {
        try {
            growth.Charge(server::OriginOf(Cat("10.9.", network / 2, ".", network % 2 + 1)), 1 << 10);
        } catch (const server::Refusal&) {
            break;
        }
    }

    // Each empties the full record and fills another: alone it adds next to nothing, together 64 KiB.
    const server::Origin origin = server::OriginOf("10.1.0.1");
    const server::Charges charges;
    std::vector<std::string> outcomes(2);
    std::vector<std::jthread> savers;
    {
        // Both read the records as they stand, then wait for the player's lock.
        server::Transaction lock(*holder, "p", server::Durability::OnDisk);
        for (int saver = 0; saver < 2; ++saver)
            savers.emplace_back([&, saver] {
                const auto connection = server::OpenDatabase(database.Location());
                const Json request = Records({{"full", ""}, {Cat("new", saver), full}});
                const server::Call call{*connection, origin, request, charges, 0, "p"};
                try {
                    server::Cloud::Save(growth, call);
                    outcomes[saver] = "saved";
                } catch (const server::Refusal& refusal) {
                    outcomes[saver] = wire::ServiceError::Of(refusal.fault).kind;
                }
            });
        const auto waiting = [&] {
            return holder->Find("SELECT COUNT(*) FROM pg_locks WHERE locktype = 'advisory' AND NOT granted")->Number(0);
        };
        for (int look = 0; look < 1000 && waiting() < 2; ++look) std::this_thread::sleep_for(10ms);
        ASSERT_EQ(waiting(), 2);
        lock.Commit();
    }
    savers.clear();

    EXPECT_THAT(outcomes, testing::UnorderedElementsAre("saved", "TooManyRequests"));
    EXPECT_EQ(holder->Find("SELECT SUM(LENGTH(value)) FROM records WHERE player = 'p'")->Number(0), std::ssize(full));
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
