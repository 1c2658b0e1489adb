/*
 * Takes one channel's requests and answers them in turn. Receive queues the text and StartNext
 * hands the oldest to a worker, which reads it and passes it to its lane; the completion then runs
 * Finish, which sends the answer and starts the next. `_busy` holds the queue back meanwhile. No
 * state here is locked, so completions must run on the thread that calls Receive.
 */
#include "server/services/service_connection.hpp"

namespace quendari::server {
namespace {

using namespace std::chrono_literals;

constexpr Millis IdleTime = 60s;
constexpr std::size_t MaxWaitingRequests = 64;
constexpr std::size_t MaxWaitingBytes = 2 * wire::MaxRequestBytes;
constexpr std::size_t MaxBacklog = 2 * wire::MaxCloudKeys * wire::MaxCloudValueBytes;

} // namespace

ServiceConnection::ServiceConnection(Channel& channel, Origin origin, RequestHandler& handler, Workers& workers,
                                     const ServerClock& clock)
    : _channel(channel), _origin(std::move(origin)), _handler(handler), _workers(workers), _clock(clock),
      _lastHeard(clock.Steady()) {
    _channel.Send(RequestHandler::Greeting(_origin));
}

void ServiceConnection::Receive(std::string_view message) {
    if (_closed) return;
    // The request being answered has left the queue and counts towards neither limit, so 64 more
    // may wait behind it.
    if (_waiting.size() == MaxWaitingRequests || _waitingBytes + message.size() > MaxWaitingBytes) return Close();
    _lastHeard = _clock.Steady();
    _waiting.emplace_back(message);
    _waitingBytes += message.size();
    StartNext();
}

void ServiceConnection::CloseIfIdle(Millis now) {
    if (!_closed && now - _lastHeard >= IdleTime) Close();
}

void ServiceConnection::StartNext() {
    if (_busy || _waiting.empty()) return;
    _busy = true;
    // Must come before the text is moved out below, while its size is still known.
    _waitingBytes -= _waiting.front().size();
    // The reader hands the request straight on to its lane: a way back through the network thread would cost one of
    // its rounds.
    const std::size_t bytes = _waiting.front().size();
    // The tasks hold only a weak pointer, so a connection that is gone by then just loses its
    // answer. It must be owned by a shared_ptr, or `weak` would be empty and Finish would never
    // run.
    _workers.Submit(
        _origin, bytes,
        [&handler = _handler, &workers = _workers, origin = _origin, bytes, text = std::move(_waiting.front()),
         weak = weak_from_this()]() -> Workers::Completion {
            auto reading = std::make_shared<const RequestHandler::Reading>(handler.Read(origin, text));
            if (!reading->refusal.empty()) return Finishing(weak, reading->refusal);
            workers.Submit(
                reading->lane, origin, bytes,
                [&handler, origin, reading, weak](Database& database) {
                    return Finishing(weak, handler.Answer(database, origin, *reading));
                },
                [&handler, origin, reading, weak] { return Finishing(weak, handler.Busy(origin, *reading)); });
            // The lane answers later, so `_busy` stays set until then.
            return {};
        });
    _waiting.pop_front();
}

Workers::Completion ServiceConnection::Finishing(std::weak_ptr<ServiceConnection> connection, std::string answer) {
    return [connection = std::move(connection), answer = std::move(answer)] {
        if (const auto self = connection.lock()) self->Finish(answer);
    };
}

void ServiceConnection::Finish(const std::string& answer) {
    _busy = false;
    if (_closed) return;
    // A device that asks without reading its answers is cut off here, before they pile up further.
    if (_channel.Backlog() > MaxBacklog) return Close();
    _channel.Send(answer);
    StartNext();
}

// An answer still being made is dropped too, as Finish sends nothing once `_closed` is set.
void ServiceConnection::Close() {
    _closed = true;
    _waiting.clear();
    _channel.Close();
}

} // namespace quendari::server
