/*
 * Runs the database layer against real SQLite and PostgreSQL databases, with a fresh TestDatabase
 * for each test. The first test pits saving threads, each on a connection of its own, against one
 * connection that signs in, and counts the commits that go first. The second reads the size of the
 * log file on disk after a large and a small transaction. The third changes a server setting and
 * looks for the warning in a captured log.
 */
#include "server/store/database.hpp"
#include "server/store/schema.hpp"
#include "support/base/captured_log.hpp"
#include "support/server/test_database.hpp"

#include <atomic>
#include <filesystem>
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

    // Both are declared before `savers`, so the threads, which hold references to them, are joined
    // before either is destroyed.
    std::atomic<bool> done = false;
    std::atomic<int> saves = 0;
    std::vector<std::jthread> savers;
    for (int saver = 0; saver < Savers; ++saver) {
        savers.emplace_back([&, key = std::to_string(saver)] {
            const auto connection = server::OpenDatabase(database.Location());
            const std::string record(2000, 'x');
            // The deadline ends the loop even if the test leaves early without setting `done`;
            // joining the threads would otherwise never return.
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
    // The count is read just before and just after the constructor, so the difference is the
    // commits counted while this transaction waited to begin. If `saves` goes from 80 to 87, seven
    // went first.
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

TEST(SqliteWrites, TheLogIsCutBackOnceABurstHasBeenCheckpointed) {
    const TestDatabase database(DatabaseKind::Sqlite);
    const auto connection = server::OpenDatabase(database.Location());
    server::Migrate(*connection);
    connection->Run("INSERT INTO accounts (id) VALUES ('player')");
    // SQLite keeps its write-ahead log beside the database under this suffix. `file_size` throws
    // if the file is absent, so something must have been written first.
    const auto log = [&] { return std::filesystem::file_size(database.Location() + "-wal"); };
    const auto save = [&](int records, std::size_t bytes) {
        server::Transaction transaction(*connection, "player", server::Durability::OnDisk);
        for (int record = 0; record < records; ++record)
            connection->Run("INSERT INTO records (player, name, value, revision) VALUES ('player', $1, $2, 1) "
                            "ON CONFLICT (player, name) DO UPDATE SET value = $2, revision = records.revision + 1",
                            {std::to_string(record), std::string(bytes, 'x')});
        transaction.Commit();
    };

    // 64 values of 256 KiB are exactly 16 MiB, and the log adds its own headers, so it must exceed
    // that.
    save(64, 256 << 10);
    ASSERT_GT(log(), 16u << 20) << "a transaction is checkpointed only once it is committed";
    // That commit checkpointed it, so the next starts the log again from its beginning.
    save(1, 100);
    // Starting the log again only overwrites its front; the file gets shorter only if it is
    // truncated as well.
    EXPECT_LE(log(), 8u << 20);
}

TEST(PostgresSettings, TheServerWarnsWhenAutovacuumIsOff) {
    const TestDatabase database(DatabaseKind::Postgres);
    const auto before = server::OpenDatabase(database.Location());
    {
        const CapturedLog log;
        before->WarnOfSettings();
        EXPECT_THAT(log.warnings, testing::IsEmpty());
    }

    // This changes the whole server and not just this session, and takes effect only on a reload.
    before->Run("ALTER SYSTEM SET autovacuum = off");
    before->Run("SELECT pg_reload_conf()");
    // A new session reads the settings once the server has reloaded them.
    std::unique_ptr<server::Database> after;
    for (int look = 0; look < 500; ++look) {
        after = server::OpenDatabase(database.Location());
        if (after->Find("SHOW autovacuum")->Text(0) == "off") break;
        std::this_thread::sleep_for(10ms);
    }
    const CapturedLog log;
    after->WarnOfSettings();
    EXPECT_THAT(log.warnings, testing::ElementsAre(testing::HasSubstr("autovacuum is off")));
}

} // namespace
} // namespace quendari
