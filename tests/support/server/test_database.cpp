/*
 * Finds PostgreSQL's programs and sets up throwaway databases for tests. For SQLite the
 * constructor merely picks a file path. For PostgreSQL it runs initdb to the end, starts a server
 * on that data and builds an address from the socket's folder. Everything lives in one temporary
 * folder, so the data is still there when a test stops the server and starts it again.
 */
#include "support/server/test_database.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <unistd.h>

namespace quendari {

/// Debian keeps the server's programs off the path.
std::string PostgresProgram(const std::string& name) {
    // With the error code, a missing folder gives an empty loop instead of an exception, and the
    // bare name is returned.
    std::error_code missing;
    for (const auto& version : std::filesystem::directory_iterator("/usr/lib/postgresql", missing))
        if (const auto path = version.path() / "bin" / name; std::filesystem::exists(path)) return path;
    return name;
}

bool PostgresInstalled() {
    const std::string program = PostgresProgram("initdb");
    // A slash means that PostgresProgram found the file under its versioned folder; a bare name
    // still has to be looked up.
    if (program.find('/') != std::string::npos) return true;
    const char* path = std::getenv("PATH");
    for (std::string_view rest = path ? path : ""; !rest.empty();) {
        const std::string_view folder = rest.substr(0, rest.find(':'));
        // Skips the folder and its colon. The minimum covers the last entry, which has no colon:
        // for "/a:/b" it drops 3 characters, then 2.
        rest.remove_prefix(std::min(rest.size(), folder.size() + 1));
        if (!folder.empty() && access((std::string(folder) + "/" + program).c_str(), X_OK) == 0) return true;
    }
    return false;
}

TestDatabase::TestDatabase(DatabaseKind kind) {
    const std::string& folder = _folder.Path();
    if (kind == DatabaseKind::Sqlite) {
        _location = folder + "test.db";
        return;
    }
    // PostgreSQL refuses to run as root, so its programs run unprivileged and need to write to a
    // folder that this process made.
    std::filesystem::permissions(folder, std::filesystem::perms::all);
    ChildProcess create({PostgresProgram("initdb"), "--no-sync", "--auth=trust", "--username=test", "--no-locale",
                         "--encoding=UTF8", folder + "data"},
                        {.logFile = folder + "initdb.log", .unprivileged = true});
    if (create.Wait() != 0) throw std::runtime_error("initdb failed: " + create.Output());
    StartPostgres();
    _location = "postgresql:///postgres?user=test&host=" + folder;
}

void TestDatabase::StartPostgres() {
    const std::string& folder = _folder.Path();
    _postgres.emplace(std::vector<std::string>{PostgresProgram("postgres"), "-D", folder + "data", "-k", folder, "-F",
                                               "--listen_addresses=", "--shared_buffers=8MB"},
                      ChildProcess::Options{folder + "postgres.log", SIGQUIT, true});
    // Returning earlier would let a test connect before the server listens.
    _postgres->AwaitLine("ready to accept connections");
}

} // namespace quendari
