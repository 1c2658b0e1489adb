#pragma once

#include "base/json.hpp"
#include "base/task.hpp"
#include "net/online/web_socket.hpp"
#include "net/online/wire/fault.hpp"

#include <map>

namespace quendari {

/// Requests and their answers, over a connection that is made whenever one is needed.
class ServiceClient {
public:
    static constexpr double TimeoutSeconds = 10;

    ServiceClient(WebSockets& sockets, const Clock& clock, std::string serverUrl);

    const std::string& ServerUrl() const { return _serverUrl; }

    /// Gives the answer's result, or throws `OnlineError`. A request once made goes out even if its task is cancelled.
    TaskOf<Json> Call(std::string_view operation, Json request);
    /// Takes what has arrived. Once a frame.
    void Pump();

private:
    struct Outcome {
        std::optional<Json> result;
        std::optional<wire::ServiceError> error;
    };

    std::shared_ptr<Outcome> Submit(std::string_view operation, Json request);
    void Receive(const Json& answer);
    void Disconnect(const wire::ServiceError& error);

    WebSockets& _sockets;
    const Clock& _clock;
    std::string _serverUrl;
    std::unique_ptr<WebSocket> _socket;
    /// Held back until the server's greeting shows that it takes secrets on this connection.
    std::vector<std::string> _unsent;
    bool _greeted = false;
    std::map<std::int64_t, std::shared_ptr<Outcome>> _pending;
    std::int64_t _lastId = 0;
    double _lastUsed = 0;
};

} // namespace quendari
