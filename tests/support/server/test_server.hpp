#pragma once

#include "base/clock.hpp"
#include "server/server.hpp"

#include <deque>

namespace quendari {

/// One connection to a `TestServer`, seen from the device.
class TestConnection final : public server::Channel {
public:
    std::deque<std::string> unread;
    bool closed = false;
    std::shared_ptr<server::Endpoint> endpoint;

    void Send(std::string_view message) override { unread.emplace_back(message); }
    void Close() override { closed = true; }
    std::size_t Backlog() const override;
};

/// The server's logic in this process: no sockets, no threads, and the test's own clock.
class TestServer final : private server::Workers, private server::ServerClock {
public:
    explicit TestServer(const Clock& clock, const std::string& database = ":memory:", std::string url = "ws://test",
                        std::int64_t storedMibPerHour = server::DefaultStoredMibPerHour);

    std::unique_ptr<TestConnection> OpenServices(server::Origin origin);
    std::unique_ptr<TestConnection> OpenRelay();

    /// Runs every job that is waiting, and those that they cause.
    void Settle();
    /// Runs the first job that is waiting, and its completion.
    void Step();
    /// Where each waiting job would run, in order: "chores", "storage", "loads" or "passwords".
    std::vector<std::string> Waiting() const;
    void Tick();

    server::Database& Storage() { return *_database; }
    server::Millis Wall() const override;

private:
    void Submit(server::Lane lane, Job job) override;
    /// First come first served: the tests of turns run the real workers.
    void Submit(server::Lane lane, const server::Origin& origin, std::size_t bytes, Job job, Chore busy) override;
    void Submit(const server::Origin& origin, std::size_t bytes, Chore chore) override;
    server::Millis Steady() const override;

    const Clock& _clock;
    std::unique_ptr<server::Database> _database;
    std::deque<std::pair<std::string, Job>> _jobs;
    server::Server _server;
};

} // namespace quendari
