#include "server/store/database.hpp"
#include "server/store/schema.hpp"
#include "support/server/test_database.hpp"

#include <atomic>
#include <gmock/gmock.h>
#include <thread>

namespace quendari {
namespace {

using namespace std::chrono_literals;

TEST(SqliteWrites, AWriterWaitsForNoMoreThanOneTransactionOfEachThatCameFirst) {
    constexpr int Savers = 8;
    const TestDatabase database(DatabaseKind::Sqlite);
    const auto signIns = server::OpenDatabase(database.Location());
    server::Migrate(*signIns);
    signIns->Run("INSERT INTO accounts (id) VALUES ('player')");

    std::atomic<bool> done = false;
    std::atomic<int> saves = 0;
    std::vector<std::jthread> savers;
    for (int saver = 0; saver < Savers; ++saver) {
        savers.emplace_back([&, key = std::to_string(saver)] {
            const auto connection = server::OpenDatabase(database.Location());
            const std::string record(2000, 'x');
            for (const auto end = std::chrono::steady_clock::now() + 20s;
                 !done && std::chrono::steady_clock::now() < end;) {
                server::Transaction transaction(*connection, "player", server::Durability::OnDisk);
                connection->Run("INSERT INTO records (player, name, value, revision) VALUES ('player', $1, $2, 1) "
                                "ON CONFLICT (player, name) DO UPDATE SET value = $2, revision = records.revision + 1",
                                {key, record});
                transaction.Commit();
                ++saves;
            }
        });
    }
    while (saves < Savers * 10) std::this_thread::yield();
    int longestWait = 0;
    for (int signIn = 0; signIn < 20; ++signIn) {
        const int before = saves;
        server::Transaction transaction(*signIns, "player", server::Durability::OnDisk);
        longestWait = std::max(longestWait, saves - before);
        signIns->Run("INSERT INTO tokens (hash, player) VALUES ($1, 'player')", {std::to_string(signIn)});
        transaction.Commit();
    }
    done = true;
    // A saver may count a commit that it made just before the sign-in asked.
    EXPECT_LE(longestWait, 2 * Savers) << "saves that went first";
}

} // namespace
} // namespace quendari
