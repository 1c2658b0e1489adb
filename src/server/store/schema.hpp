#pragma once

#include "server/server_clock.hpp"

namespace quendari::server {

class Database;

/// Applies the migrations that the database has not seen. Safe while other servers do the same.
/// Throws `DatabaseError` for a database written by a newer server. What the migrations record as done now, such as
/// the last use of the tokens that were there before, is stamped with `now`.
void Migrate(Database& database, Millis now = SystemClock().Wall());

} // namespace quendari::server
