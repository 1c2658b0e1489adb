#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quendari::server {

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The text of a statement. It must be known at compile time, so nothing a client sends can become SQL.
struct Sql {
    consteval Sql(const char* literal) : text(literal) {}
    const char* text;
};

/// The values of $1, $2, … in order.
using SqlValues = std::initializer_list<std::variant<std::int64_t, std::string_view>>;

/// One row of an answer. The schema has no nulls.
struct Row {
    std::vector<std::string> columns;

    const std::string& Text(std::size_t column) const { return columns.at(column); }
    std::int64_t Number(std::size_t column) const { return std::stoll(Text(column)); }
    bool Flag(std::size_t column) const { return Number(column) != 0; }
};

enum class Durability {
    OnDisk,  ///< The commit returns once it would survive a power cut.
    Relaxed, ///< For what dies with the server anyway.
};

/// One connection to SQLite or PostgreSQL, used by one thread at a time. Every statement of the server is written
/// in the SQL that both understand. Every failure throws `DatabaseError`.
class Database {
public:
    virtual ~Database() = default;

    virtual std::vector<Row> Run(Sql sql, SqlValues values = {}) = 0;
    /// PostgreSQL keeps a row's old versions until a vacuum, and so has settings of its own for that.
    virtual bool IsPostgres() const = 0;
    /// The first row of the answer, if it has one.
    std::optional<Row> Find(Sql sql, SqlValues values = {});
    /// Logs a warning for each of the database's own settings under which the store would grow beyond what the server
    /// counts, for the host to see at the start.
    virtual void WarnOfSettings() {}

protected:
    friend class Transaction;
    virtual void Begin(std::string_view lockName, Durability durability) = 0;
    /// Ends what `Begin` began, or failed to begin. A rollback may follow a commit that failed.
    virtual void End(bool commit);
};

/// Rolls back unless committed. Transactions with the same lock name run one after another, on all servers.
class Transaction {
public:
    Transaction(Database& database, std::string_view lockName, Durability durability);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void Commit();

private:
    void RollBack() noexcept;

    Database& _database;
    bool _committed = false;
};

bool IsPostgresUrl(std::string_view location);
/// `location` is a postgresql:// URL or the path of a SQLite file, which is created when missing.
std::unique_ptr<Database> OpenDatabase(const std::string& location);
std::unique_ptr<Database> OpenSqlite(const std::string& path);
std::unique_ptr<Database> OpenPostgres(const std::string& url);

} // namespace quendari::server
