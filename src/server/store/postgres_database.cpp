/*
 * Runs statements over one libpq connection, opened by the constructor and reset when it is found
 * lost. Each statement goes through `Run`, which looks at the connection, sends the text and its
 * values separately, turns a failure into `DatabaseError` and copies the answer into rows. `Begin`
 * takes the same path, and its named lock is held by PostgreSQL, so it also orders transactions of
 * other processes.
 */
#include "server/store/database.hpp"

#include "base/log.hpp"

#include <libpq-fe.h>
#include <poll.h>

namespace quendari::server {
namespace {

// PostgreSQL's own numbers for its types, sent with the parameters so that it need not infer them
// from the statement.
constexpr Oid BigintType = 20;
constexpr Oid TextType = 25;

using ConnectionPtr = std::unique_ptr<PGconn, decltype(&PQfinish)>;
using ResultPtr = std::unique_ptr<PGresult, decltype(&PQclear)>;

// A command that returns no rows gives an empty vector. The values are copied, so the rows outlive
// `result`.
std::vector<Row> ReadRows(const PGresult* result) {
    std::vector<Row> rows(static_cast<std::size_t>(PQntuples(result)));
    int index = 0;
    for (Row& row : rows) {
        for (int column = 0; column < PQnfields(result); ++column)
            row.columns.emplace_back(PQgetvalue(result, index, column));
        ++index;
    }
    return rows;
}

/// libpq quotes a URL that it cannot parse, password and all, so that message must never be shown.
void RequireWellFormed(const std::string& url) {
    PQconninfoOption* options = PQconninfoParse(url.c_str(), nullptr);
    if (!options) throw DatabaseError("PostgreSQL: the database URL is malformed");
    PQconninfoFree(options);
}

class PostgresDatabase final : public Database {
public:
    explicit PostgresDatabase(const std::string& url) {
        RequireWellFormed(url);
        const char* const names[] = {"connect_timeout", "client_encoding", "dbname", nullptr};
        // The final 1 lets libpq expand the URL given as `dbname`. Later settings override earlier
        // ones, so a URL with `connect_timeout=20` replaces the 5 seconds here.
        const char* const settings[] = {"5", "UTF8", url.c_str(), nullptr};
        _connection.reset(PQconnectdbParams(names, settings, 1));
        if (PQstatus(_connection.get()) != CONNECTION_OK)
            throw DatabaseError(std::string("PostgreSQL: ") + PQerrorMessage(_connection.get()));
        // By default libpq prints the server's notices and warnings to stderr.
        PQsetNoticeProcessor(
            _connection.get(), [](void*, const char*) {}, nullptr);
    }

    std::vector<Row> Run(Sql sql, SqlValues values = {}) override {
        ReconnectIfLost();
        const ResultPtr result = Execute(sql, values);
        const ExecStatusType status = PQresultStatus(result.get());
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
            // Only the primary message: the detail lines repeat the values.
            const char* message = PQresultErrorField(result.get(), PG_DIAG_MESSAGE_PRIMARY);
            throw DatabaseError(std::string("PostgreSQL: ") + (message ? message : "the connection was lost"));
        }
        return ReadRows(result.get());
    }

    bool IsPostgres() const override { return true; }

    /// Without autovacuum, or the counts of dead rows that it reads, nothing reclaims the row that each save leaves
    /// behind, and the store grows with every save until the host runs a vacuum.
    void WarnOfSettings() override {
        for (const Row& row : Run("SELECT name FROM pg_settings WHERE name IN ('autovacuum', 'track_counts') "
                                  "AND setting <> 'on' ORDER BY name"))
            Log::Warning("server: PostgreSQL's " + row.Text(0) +
                         " is off, so the old versions of rows written again are never reclaimed and the database "
                         "grows with every save until it is vacuumed by hand; turn it on");
    }

private:
    void Begin(std::string_view lockName, Durability durability) override {
        Run("BEGIN");
        // Both last only as long as the transaction: `true` makes the setting local to it, and the
        // lock is released by its commit or rollback. The key is a hash, so two names that collide
        // would merely wait for each other.
        Run("SELECT set_config('synchronous_commit', $1, true), pg_advisory_xact_lock(hashtextextended($2, 0))",
            {durability == Durability::OnDisk ? "on" : "off", lockName});
    }

    /// Never continues a transaction on a new connection: the statement that met the loss has thrown and unwound it.
    void ReconnectIfLost() {
        pollfd socket{PQsocket(_connection.get()), POLLRDHUP, 0};
        // The zero timeout makes this a check without waiting. After a loss in mid-transaction the
        // status is bad instead, so the rollback that follows runs on the new connection, where
        // PostgreSQL only warns that there is no transaction.
        const bool hungUp = PQtransactionStatus(_connection.get()) == PQTRANS_IDLE && poll(&socket, 1, 0) > 0;
        if (hungUp || PQstatus(_connection.get()) == CONNECTION_BAD) PQreset(_connection.get());
    }

    ResultPtr Execute(Sql sql, SqlValues values) {
        // A `string_view` need not end in a zero byte, which libpq's text format relies on, so
        // each value is copied; the number 42 is sent as "42".
        std::vector<std::string> texts;
        std::vector<Oid> types;
        for (const auto& value : values) {
            const auto* text = std::get_if<std::string_view>(&value);
            texts.push_back(text ? std::string(*text) : std::to_string(std::get<std::int64_t>(value)));
            types.push_back(text ? TextType : BigintType);
        }
        std::vector<const char*> pointers;
        pointers.reserve(texts.size());
        // Taken only when `texts` is complete, since its growth moves the strings and would leave
        // earlier pointers dangling.
        for (const std::string& text : texts) pointers.push_back(text.c_str());
        return {PQexecParams(_connection.get(), sql.text, static_cast<int>(pointers.size()), types.data(),
                             pointers.data(), nullptr, nullptr, 0),
                PQclear};
    }

    ConnectionPtr _connection{nullptr, PQfinish};
};

} // namespace

std::unique_ptr<Database> OpenPostgres(const std::string& url) {
    return std::make_unique<PostgresDatabase>(url);
}

} // namespace quendari::server
