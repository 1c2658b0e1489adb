#include "server/store/schema.hpp"

#include "server/store/database.hpp"

#include <span>
#include <string_view>

namespace quendari::server {
namespace {

/// A guest has an empty username and password hash.
constexpr Sql AccountsAndCloud[] = {
    R"(CREATE TABLE accounts (
        id TEXT PRIMARY KEY,
        username TEXT NOT NULL DEFAULT '',
        folded_username TEXT NOT NULL DEFAULT '',
        password_hash TEXT NOT NULL DEFAULT ''))",
    "CREATE UNIQUE INDEX accounts_by_name ON accounts (folded_username) WHERE folded_username <> ''",
    R"(CREATE TABLE tokens (
        hash TEXT PRIMARY KEY,
        player TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE))",
    "CREATE INDEX tokens_by_player ON tokens (player)",
    R"(CREATE TABLE records (
        player TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
        name TEXT NOT NULL,
        value TEXT NOT NULL,
        revision BIGINT NOT NULL,
        PRIMARY KEY (player, name)))",
};

/// Times are milliseconds since 1970. A member's `expires` is 0 while they are attached to the relay, and a game's
/// is 0 while it has a room. A room's `game` is empty until it is locked, unless it is a successor.
constexpr Sql RoomsAndGames[] = {
    "CREATE TABLE servers (id TEXT PRIMARY KEY, url TEXT NOT NULL, seen BIGINT NOT NULL)",
    R"(CREATE TABLE rooms (
        id TEXT PRIMARY KEY,
        code TEXT NOT NULL UNIQUE,
        relay_code TEXT NOT NULL UNIQUE,
        server TEXT NOT NULL REFERENCES servers ON DELETE CASCADE,
        host TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
        name TEXT NOT NULL,
        max_players BIGINT NOT NULL,
        is_private BIGINT NOT NULL,
        is_locked BIGINT NOT NULL DEFAULT 0,
        version TEXT NOT NULL,
        successor_tag TEXT NOT NULL,
        game TEXT NOT NULL,
        created BIGINT NOT NULL))",
    "CREATE UNIQUE INDEX rooms_by_tag ON rooms (successor_tag) WHERE successor_tag <> ''",
    "CREATE INDEX rooms_by_host ON rooms (host)",
    "CREATE INDEX rooms_by_game ON rooms (game)",
    "CREATE INDEX rooms_by_age ON rooms (is_private, is_locked, created)",
    R"(CREATE TABLE members (
        room TEXT NOT NULL REFERENCES rooms ON DELETE CASCADE,
        player TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
        ticket_hash TEXT NOT NULL UNIQUE,
        allocation_id TEXT NOT NULL,
        expires BIGINT NOT NULL,
        PRIMARY KEY (room, player)))",
    "CREATE INDEX members_by_player ON members (player)",
    "CREATE INDEX members_by_expiry ON members (expires)",
    "CREATE TABLE games (id TEXT PRIMARY KEY, expires BIGINT NOT NULL DEFAULT 0)",
    R"(CREATE TABLE seats (
        game TEXT NOT NULL REFERENCES games ON DELETE CASCADE,
        player TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
        seat BIGINT NOT NULL,
        PRIMARY KEY (game, player)))",
    "CREATE INDEX seats_by_player ON seats (player)",
};

/// When each token was last used, in milliseconds since 1970 and to within a day. A token that was there before
/// counts as used at the migration.
constexpr Sql TokenUse[] = {
    "ALTER TABLE tokens ADD COLUMN used BIGINT NOT NULL DEFAULT 0",
    "UPDATE tokens SET used = $1",
};

/// Tokens are found by their last use, to remove those that can no longer sign in. A guest left with no token, whom
/// nobody can sign in as, goes with its records.
constexpr Sql LapsedTokens[] = {
    "CREATE INDEX tokens_by_use ON tokens (used)",
    "DELETE FROM accounts WHERE username = '' AND NOT EXISTS (SELECT 1 FROM tokens WHERE tokens.player = accounts.id)",
};

/// PostgreSQL only. Every save writes its records' rows anew and leaves the old versions behind, most of them in the
/// records' TOAST table, until a vacuum reclaims them; by default one comes once a fifth of a table is dead, and then
/// slowly, which rewrites outrun. The records are vacuumed once a few hundred of their rows are dead, at full speed, so
/// that their old versions are reused about as fast as the write limits let them be made.
constexpr Sql ReclaimedRecords[] = {
    R"(ALTER TABLE records SET (autovacuum_vacuum_scale_factor = 0, autovacuum_vacuum_threshold = 256,
        autovacuum_vacuum_cost_delay = 0, toast.autovacuum_vacuum_scale_factor = 0,
        toast.autovacuum_vacuum_threshold = 256, toast.autovacuum_vacuum_cost_delay = 0))",
};

/// A member is `offered` who came into a public room that quick match or the list offered them, rather than by its
/// code or as a player of its game. The players whom a room's host sent away are kept with the room, and whether they
/// had been offered it: a room that sent away one it had been offered is offered to nobody more, and no room is offered
/// again to a player it sent away.
constexpr Sql SentAway[] = {
    "ALTER TABLE members ADD COLUMN offered BIGINT NOT NULL DEFAULT 0",
    R"(CREATE TABLE sent_away (
        room TEXT NOT NULL REFERENCES rooms ON DELETE CASCADE,
        player TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
        offered BIGINT NOT NULL,
        PRIMARY KEY (room, player)))",
};

/// Keys that every server on the database shares, made by the first that needs each.
constexpr Sql ServerKeys[] = {
    "CREATE TABLE server_keys (name TEXT PRIMARY KEY, value TEXT NOT NULL)",
};

/// Quick match judges the hosts of public rooms, by account, address and network, by what their rooms do with the
/// players that it gives them. A room remembers its host's address and narrowest network and when a member last came or
/// went, and a member the address and widest network it came from and when it first attached to the relay. A host is
/// `strikes`-ed, and none of its rooms offered for a while, once one of them sends away a player it was offered or
/// keeps one waiting too long without a game; a network once two of its addresses are. Whom a host has put out of a
/// room, kicked or said to have left
/// (`claimed`), is `shunned` by the rooms of its account, address and network for as long, and a host is believed
/// that players left only of a few networks.
constexpr Sql HostStanding[] = {
    "ALTER TABLE rooms ADD COLUMN host_address TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE rooms ADD COLUMN host_network TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE rooms ADD COLUMN changed BIGINT NOT NULL DEFAULT 0",
    "ALTER TABLE members ADD COLUMN address TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE members ADD COLUMN network TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE members ADD COLUMN attached BIGINT NOT NULL DEFAULT 0",
    "CREATE TABLE strikes (host TEXT NOT NULL, address TEXT NOT NULL, network TEXT NOT NULL, expires BIGINT NOT NULL)",
    "CREATE INDEX strikes_by_host ON strikes (host)",
    "CREATE INDEX strikes_by_address ON strikes (address)",
    "CREATE INDEX strikes_by_network ON strikes (network, address)",
    "CREATE INDEX strikes_by_expiry ON strikes (expires)",
    R"(CREATE TABLE shunned (
        host TEXT NOT NULL,
        host_address TEXT NOT NULL,
        host_network TEXT NOT NULL,
        player TEXT NOT NULL,
        address TEXT NOT NULL,
        network TEXT NOT NULL,
        claimed BIGINT NOT NULL,
        expires BIGINT NOT NULL,
        PRIMARY KEY (host, player)))",
    "CREATE INDEX shunned_by_host_address ON shunned (host_address)",
    "CREATE INDEX shunned_by_host_network ON shunned (host_network)",
    "CREATE INDEX shunned_by_expiry ON shunned (expires)",
};

struct Migration {
    std::span<const Sql> statements;
    bool postgresOnly = false;
};

/// Version n is reached by the first n of these. A released migration is never edited: add another. A statement
/// may name the time of the migration as $1.
constexpr Migration Migrations[] = {
    {AccountsAndCloud},       {RoomsAndGames}, {TokenUse},   {LapsedTokens},
    {ReclaimedRecords, true}, {SentAway},      {ServerKeys}, {HostStanding},
};

bool NamesTheTime(Sql statement) {
    return std::string_view(statement.text).find("$1") != std::string_view::npos;
}

} // namespace

void Migrate(Database& database, Millis now) {
    Transaction transaction(database, "schema", Durability::OnDisk);
    database.Run("CREATE TABLE IF NOT EXISTS migrations (version BIGINT PRIMARY KEY)");
    std::int64_t version = database.Find("SELECT COUNT(*) FROM migrations")->Number(0);
    if (version > std::ssize(Migrations)) throw DatabaseError("the database was written by a newer server");
    while (version < std::ssize(Migrations)) {
        const Migration& migration = Migrations[version];
        const bool applies = !migration.postgresOnly || database.IsPostgres();
        for (const Sql statement : applies ? migration.statements : std::span<const Sql>()) {
            if (NamesTheTime(statement))
                database.Run(statement, {now.count()});
            else
                database.Run(statement);
        }
        database.Run("INSERT INTO migrations (version) VALUES ($1)", {++version});
    }
    transaction.Commit();
}

} // namespace quendari::server
