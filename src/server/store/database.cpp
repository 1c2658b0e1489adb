/*
 * Holds what both kinds of database share: the first row of an answer, the default commit and
 * rollback, and a scoped transaction that calls `Begin` and `End` on the database and rolls back
 * when it is left without a commit.
 */
#include "server/store/database.hpp"

namespace quendari::server {

std::optional<Row> Database::Find(Sql sql, SqlValues values) {
    std::vector<Row> rows = Run(sql, values);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

void Database::End(bool commit) {
    if (commit)
        Run("COMMIT");
    else
        Run("ROLLBACK");
}

Transaction::Transaction(Database& database, std::string_view lockName, Durability durability) : _database(database) {
    try {
        _database.Begin(lockName, durability);
    } catch (const DatabaseError&) {
        // No destructor runs for an object whose constructor threw, so whatever `Begin` had
        // started is undone here.
        RollBack();
        throw;
    }
}

Transaction::~Transaction() {
    if (!_committed) RollBack();
}

void Transaction::Commit() {
    _database.End(true);
    // Set only once `End` has returned: if the commit throws, the destructor still rolls back.
    _committed = true;
}

void Transaction::RollBack() noexcept {
    try {
        _database.End(false);
    } catch (const DatabaseError&) {
        // The failure that brought us here has already ended the transaction.
    }
}

bool IsPostgresUrl(std::string_view location) {
    return location.starts_with("postgresql://") || location.starts_with("postgres://");
}

std::unique_ptr<Database> OpenDatabase(const std::string& location) {
    return IsPostgresUrl(location) ? OpenPostgres(location) : OpenSqlite(location);
}

} // namespace quendari::server
