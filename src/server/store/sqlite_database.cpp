#include "server/store/database.hpp"

#include <condition_variable>
#include <deque>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <mutex>
#include <sqlite3.h>
#include <unistd.h>
#include <unordered_map>

namespace quendari::server {
namespace {

constexpr int BusyTimeoutMillis = 5000;
constexpr std::chrono::milliseconds TurnPatience{BusyTimeoutMillis};
/// The log keeps the size that its longest stretch between checkpoints gave it, and a checkpoint runs about each 4 MiB
/// of pages. What a burst of saves made larger than this is cut back once it has been checkpointed, with the next
/// commit.
constexpr const char* LogLimit = "PRAGMA journal_size_limit = 8388608";

using ConnectionPtr = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using StatementPtr = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

/// SQLite would make the file readable by everybody, and its journals inherit the mode.
void CreateOwnerOnly(const std::string& path) {
    if (path == ":memory:") return;
    if (const int file = open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600); file >= 0) close(file);
}

/// The writers of one file in this process take turns, first come first served. SQLite's own lock keeps no queue: a
/// worker that commits back to back could keep another from ever writing, until its busy timeout runs out.
class Turns {
public:
    /// False when the turn has not come within `patience`.
    bool Take(std::chrono::milliseconds patience) {
        std::unique_lock lock(_mutex);
        const std::uint64_t mine = _next++;
        _waiting.push_back(mine);
        if (_changed.wait_for(lock, patience, [&] { return _waiting.front() == mine; })) return true;
        std::erase(_waiting, mine);
        return false;
    }

    void Give() {
        {
            const std::scoped_lock lock(_mutex);
            _waiting.pop_front();
        }
        _changed.notify_all();
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::uint64_t> _waiting; ///< The first has the turn.
    std::uint64_t _next = 0;
};

/// Every connection to one file shares its turns.
std::shared_ptr<Turns> TurnsOf(const std::string& path) {
    std::error_code failed;
    const std::filesystem::path file = std::filesystem::weakly_canonical(path, failed);
    if (path == ":memory:" || failed) return std::make_shared<Turns>();
    static std::mutex mutex;
    static std::map<std::filesystem::path, std::weak_ptr<Turns>> files;
    const std::scoped_lock lock(mutex);
    std::erase_if(files, [](const auto& entry) { return entry.second.expired(); });
    std::shared_ptr<Turns> turns = files[file].lock();
    if (!turns) files[file] = turns = std::make_shared<Turns>();
    return turns;
}

Row ReadRow(sqlite3_stmt* statement) {
    Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.columns.emplace_back(text ? text : "");
    }
    return row;
}

class SqliteDatabase final : public Database {
public:
    explicit SqliteDatabase(const std::string& path) {
        CreateOwnerOnly(path);
        _turns = TurnsOf(path);
        sqlite3* connection = nullptr;
        const int result =
            sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        _connection.reset(connection);
        Check(result);
        sqlite3_busy_timeout(connection, BusyTimeoutMillis);
        Configure("PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON; PRAGMA secure_delete = ON");
        Configure(LogLimit);
    }

    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;
    ~SqliteDatabase() override { GiveTurn(); }

    std::vector<Row> Run(Sql sql, SqlValues values = {}) override {
        const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> running(Prepared(sql), sqlite3_reset);
        Bind(running.get(), values);
        std::vector<Row> rows;
        int result = SQLITE_OK;
        while ((result = sqlite3_step(running.get())) == SQLITE_ROW) rows.push_back(ReadRow(running.get()));
        Check(result == SQLITE_DONE ? SQLITE_OK : result);
        return rows;
    }

    bool IsPostgres() const override { return false; }

private:
    /// SQLite has one write lock, which stands in for every name. Its busy timeout still serves for other processes.
    void Begin(std::string_view, Durability durability) override {
        Configure(durability == Durability::OnDisk ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
        if (!_turns->Take(TurnPatience)) throw DatabaseError("SQLite: no turn to write came in time");
        _hasTurn = true;
        Run("BEGIN IMMEDIATE");
    }

    /// A commit that failed leaves the transaction open, and the turn with it, until the rollback.
    void End(bool commit) override {
        if (commit) {
            Run("COMMIT");
        } else {
            try {
                Run("ROLLBACK");
            } catch (const DatabaseError&) {
                GiveTurn();
                throw;
            }
        }
        GiveTurn();
    }

    void GiveTurn() {
        if (_hasTurn) _turns->Give();
        _hasTurn = false;
    }

    /// Pragmas act while they are prepared, so they cannot be cached like other statements.
    void Configure(const char* pragmas) { Check(sqlite3_exec(_connection.get(), pragmas, nullptr, nullptr, nullptr)); }

    sqlite3_stmt* Prepared(Sql sql) {
        if (const auto found = _statements.find(sql.text); found != _statements.end()) return found->second.get();
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(_connection.get(), sql.text, -1, &statement, nullptr));
        _statements.emplace(sql.text, StatementPtr(statement, sqlite3_finalize));
        return statement;
    }

    void Bind(sqlite3_stmt* statement, SqlValues values) {
        int number = 0;
        for (const auto& value : values) {
            // To SQLite "$2" is a name, numbered by where it first appears.
            const int index = sqlite3_bind_parameter_index(statement, ('$' + std::to_string(++number)).c_str());
            if (const auto* text = std::get_if<std::string_view>(&value))
                Check(sqlite3_bind_text64(statement, index, text->empty() ? "" : text->data(), text->size(),
                                          SQLITE_STATIC, SQLITE_UTF8));
            else
                Check(sqlite3_bind_int64(statement, index, std::get<std::int64_t>(value)));
        }
    }

    void Check(int result) const {
        if (result != SQLITE_OK) throw DatabaseError(std::string("SQLite: ") + sqlite3_errmsg(_connection.get()));
    }

    ConnectionPtr _connection{nullptr, sqlite3_close};
    std::unordered_map<const char*, StatementPtr> _statements;
    std::shared_ptr<Turns> _turns;
    bool _hasTurn = false;
};

} // namespace

std::unique_ptr<Database> OpenSqlite(const std::string& path) {
    return std::make_unique<SqliteDatabase>(path);
}

} // namespace quendari::server
