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
    explicit TestServer(const Clock& clock, const std::string& database = ":memory:", std::string url = "ws://test");

    std::unique_ptr<TestConnection> OpenServices(server::Origin origin);
    std::unique_ptr<TestConnection> OpenRelay();

    /// Runs every job that is waiting, and those that they cause.
    void Settle();
    void Tick();

    server::Database& Storage() { return *_database; }

private:
    void Submit(server::Lane, Job job) override { _jobs.push_back(std::move(job)); }
    server::Millis Wall() const override;
    server::Millis Steady() const override;

    const Clock& _clock;
    std::unique_ptr<server::Database> _database;
    std::deque<Job> _jobs;
    server::Server _server;
};

} // namespace quendari
