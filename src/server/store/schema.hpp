#pragma once

namespace quendari::server {

class Database;

/// Applies the migrations that the database has not seen. Safe while other servers do the same.
/// Throws `DatabaseError` for a database written by a newer server.
void Migrate(Database& database);

} // namespace quendari::server
