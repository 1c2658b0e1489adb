#include "server/store/database.hpp"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>
#include <unordered_map>

namespace quendari::server {
namespace {

constexpr int BusyTimeoutMillis = 5000;

using ConnectionPtr = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using StatementPtr = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

/// SQLite would make the file readable by everybody, and its journals inherit the mode.
void CreateOwnerOnly(const std::string& path) {
    if (path == ":memory:") return;
    if (const int file = open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600); file >= 0) close(file);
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
        sqlite3* connection = nullptr;
        const int result =
            sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        _connection.reset(connection);
        Check(result);
        sqlite3_busy_timeout(connection, BusyTimeoutMillis);
        Configure("PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON; PRAGMA secure_delete = ON");
    }

    std::vector<Row> Run(Sql sql, SqlValues values = {}) override {
        const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> running(Prepared(sql), sqlite3_reset);
        Bind(running.get(), values);
        std::vector<Row> rows;
        int result = SQLITE_OK;
        while ((result = sqlite3_step(running.get())) == SQLITE_ROW) rows.push_back(ReadRow(running.get()));
        Check(result == SQLITE_DONE ? SQLITE_OK : result);
        return rows;
    }

private:
    /// SQLite has one write lock, which stands in for every name.
    void Begin(std::string_view, Durability durability) override {
        Configure(durability == Durability::OnDisk ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
        Run("BEGIN IMMEDIATE");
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
};

} // namespace

std::unique_ptr<Database> OpenSqlite(const std::string& path) {
    return std::make_unique<SqliteDatabase>(path);
}

} // namespace quendari::server
