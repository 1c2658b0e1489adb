#pragma once

#include "base/json.hpp"
#include "server/channel.hpp"
#include "server/origin.hpp"
#include "server/server_clock.hpp"
#include "server/services/request_handler.hpp"
#include "server/workers.hpp"

#include <list>
#include <memory>

namespace quendari::server {

/// One device's requests, answered one at a time in the order they came, so that no device can hog the workers. The
/// network thread only queues their text: a worker reads each, and hands it to the lane that answers it.
class ServiceConnection final : public Endpoint, public std::enable_shared_from_this<ServiceConnection> {
public:
    ServiceConnection(Channel& channel, Origin origin, RequestHandler& handler, Workers& workers,
                      const ServerClock& clock);

    void Receive(std::string_view message) override;
    /// Closes the connection once no whole request has come for a minute. Devices reconnect when they need to.
    void CloseIfIdle(Millis now);

private:
    void StartNext();
    static Workers::Completion Finishing(std::weak_ptr<ServiceConnection> connection, std::string answer);
    void Finish(const std::string& answer);
    void Close();

    Channel& _channel;
    const Origin _origin;
    RequestHandler& _handler;
    Workers& _workers;
    const ServerClock& _clock;
    std::list<std::string> _waiting;
    std::size_t _waitingBytes = 0;
    Millis _lastHeard;
    bool _busy = false;
    bool _closed = false;
};

} // namespace quendari::server
