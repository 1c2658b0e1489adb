#pragma once

#include "support/base/temporary_folder.hpp"
#include "support/server/child_process.hpp"

#include <optional>

namespace quendari {

enum class DatabaseKind { Sqlite, Postgres };

/// Where one of PostgreSQL's programs is, or its bare name for the path to find.
std::string PostgresProgram(const std::string& name);
/// Whether a PostgreSQL server can be started here.
bool PostgresInstalled();

/// An empty database that vanishes with the object. PostgreSQL is a real server of its own, on a private socket.
class TestDatabase {
public:
    explicit TestDatabase(DatabaseKind kind);

    /// What `--database` takes.
    const std::string& Location() const { return _location; }

    void StartPostgres();
    void StopPostgres() { _postgres.reset(); }

private:
    TemporaryFolder _folder;
    std::optional<ChildProcess> _postgres;
    std::string _location;
};

} // namespace quendari
