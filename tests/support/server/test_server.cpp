/*
 * Runs the server's logic in the test's own thread by standing in for its workers and its clock.
 * What the server submits goes into one queue, and nothing in it runs until the test calls Step,
 * Settle or Tick. Connections collect what the server sends, so a test acts, settles and then
 * reads `unread`.
 */
#include "support/server/test_server.hpp"

#include "server/store/schema.hpp"

#include <cmath>

namespace quendari {
namespace {

// A fixed start makes wall times repeatable: 2.5 seconds on the test's clock give
// 1'800'000'002'500.
constexpr server::Millis WallStart{1'800'000'000'000};

std::unique_ptr<server::Database> OpenMigrated(const std::string& location) {
    auto database = server::OpenDatabase(location);
    server::Migrate(*database);
    return database;
}

} // namespace

std::size_t TestConnection::Backlog() const {
    std::size_t bytes = 0;
    for (const std::string& message : unread) bytes += message.size();
    return bytes;
}

// The server comes last among the members, so the clock, database and queue exist before it is
// built and outlast it.
TestServer::TestServer(const Clock& clock, const std::string& database, std::string url, std::int64_t storedMibPerHour)
    : _clock(clock), _database(OpenMigrated(database)),
      _server(*_database, *this, *this, std::move(url), false, storedMibPerHour) {}

std::unique_ptr<TestConnection> TestServer::OpenServices(server::Origin origin) {
    auto connection = std::make_unique<TestConnection>();
    connection->endpoint = _server.OpenServices(*connection, std::move(origin));
    return connection;
}

std::unique_ptr<TestConnection> TestServer::OpenRelay() {
    auto connection = std::make_unique<TestConnection>();
    connection->endpoint = _server.OpenRelay(*connection);
    return connection;
}

void TestServer::Settle() {
    while (!_jobs.empty()) Step();
}

void TestServer::Step() {
    // Taken off the queue before it runs, so whatever the job or its completion submits lines up
    // behind the jobs already waiting. The queue must not be empty.
    const Job job = std::move(_jobs.front().second);
    _jobs.pop_front();
    if (const Completion completion = job(*_database)) completion();
}

std::vector<std::string> TestServer::Waiting() const {
    std::vector<std::string> kinds;
    for (const auto& [kind, job] : _jobs) kinds.push_back(kind);
    return kinds;
}

void TestServer::Submit(server::Lane lane, Job job) {
    // Indexed by the lane's value, so the order must match that of the enumerators.
    constexpr std::string_view Kinds[] = {"storage", "loads", "passwords"};
    _jobs.emplace_back(Kinds[static_cast<std::size_t>(lane)], std::move(job));
}

void TestServer::Submit(server::Lane lane, const server::Origin&, std::size_t, Job job, Chore) {
    Submit(lane, std::move(job));
}

void TestServer::Submit(const server::Origin&, std::size_t, Chore chore) {
    // A chore needs no database. Wrapped like this it shares the queue with the jobs, and what it
    // returns becomes the completion that Step calls.
    _jobs.emplace_back("chores", [chore = std::move(chore)](server::Database&) { return chore(); });
}

void TestServer::Tick() {
    _server.Tick();
    Settle();
}

server::Millis TestServer::Wall() const {
    return WallStart + Steady();
}

server::Millis TestServer::Steady() const {
    return server::Millis(std::llround(_clock.Now() * 1000));
}

} // namespace quendari
