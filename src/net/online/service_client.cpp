/*
 * Matches JSON answers arriving on one shared socket to waiting calls by numeric id. Submit
 * registers an Outcome in _pending and sends the request, or holds it in _unsent until the
 * greeting; Pump polls the socket, Receive fills the Outcome, and Call wakes when it holds a
 * result or an error. Disconnect fails all pending calls at once, and the next Submit opens a new
 * socket.
 */
#include "net/online/service_client.hpp"

#include "base/text.hpp"
#include "net/online/online_error.hpp"
#include "net/online/wire/protocol.hpp"

namespace quendari {
namespace {

using wire::Fault;
using wire::ServiceError;

/// Well within the server's patience, so that a request never races the server's hanging up.
constexpr double ReuseSeconds = 30;
// Request ids start at 1, as _lastId is incremented before use, so 0 cannot collide with one.
constexpr std::int64_t GreetingId = 0;

ServiceError TransportError(std::string_view reason) {
    ServiceError error = ServiceError::Of(Fault::Transport);
    error.message += Cat(" (", reason, ")");
    return error;
}

} // namespace

ServiceClient::ServiceClient(WebSockets& sockets, const Clock& clock, std::string serverUrl)
    : _sockets(sockets), _clock(clock), _serverUrl(std::move(serverUrl)) {}

TaskOf<Json> ServiceClient::Call(std::string_view operation, Json request) {
    // Shared with _pending, so an answer that comes after this task was cancelled still has
    // somewhere to go.
    const std::shared_ptr<Outcome> outcome = Submit(operation, std::move(request));
    co_await Until([&outcome] { return outcome->result || outcome->error; }, TimeoutSeconds);
    // After a long frame the answer may be here, unread.
    Pump();
    if (outcome->result) co_return std::move(*outcome->result);
    // Without result or error the outcome is still in _pending, so Disconnect sets its error and
    // the dereference below is valid. The other calls pending on this connection fail with it.
    if (!outcome->error) Disconnect(ServiceError::Of(Fault::Timeout));
    throw OnlineError(*outcome->error);
}

void ServiceClient::Pump() {
    while (_socket) {
        const std::optional<SocketEvent> event = _socket->Poll();
        if (!event) return;
        if (event->kind == SocketEvent::Kind::Closed) return Disconnect(TransportError(event->data));
        try {
            Receive(Json::Parse(event->data));
        } catch (const JsonError& error) {
            Disconnect(TransportError(error.what()));
        }
    }
}

std::shared_ptr<ServiceClient::Outcome> ServiceClient::Submit(std::string_view operation, Json request) {
    // Notices a close that is already queued, so that the request goes to a new socket and not to
    // the dead one.
    Pump();
    // _lastUsed marks the last request, not the last answer. Calls give up after 10 seconds, so a
    // gap of over 30 normally finds none waiting.
    if (_clock.Now() - _lastUsed > ReuseSeconds) Disconnect(ServiceError::Of(Fault::Timeout));
    if (!_socket) _socket = _sockets.Open(Cat(_serverUrl, wire::ServicesPath), SocketPayload::Text);
    _lastUsed = _clock.Now();

    std::string text = request.Set("id", ++_lastId).Set("op", operation).Dump();
    if (_greeted)
        _socket->Send(std::move(text));
    else
        _unsent.push_back(std::move(text));
    return _pending[_lastId] = std::make_shared<Outcome>();
}

void ServiceClient::Receive(const Json& answer) {
    const std::int64_t id = answer["id"].AsInt64();
    if (id == GreetingId) {
        if (answer.Has("error")) return Disconnect(ServiceError::FromJson(answer["error"]));
        _greeted = true;
        for (std::string& text : std::exchange(_unsent, {})) _socket->Send(std::move(text));
    } else if (const auto found = _pending.find(id); found != _pending.end()) {
        if (answer.Has("error"))
            found->second->error = ServiceError::FromJson(answer["error"]);
        else
            found->second->result = answer["result"];
        _pending.erase(found);
    }
}

void ServiceClient::Disconnect(const ServiceError& error) {
    _socket.reset();
    _greeted = false;
    _unsent.clear();
    for (const auto& [id, outcome] : std::exchange(_pending, {})) outcome->error = error;
}

} // namespace quendari
