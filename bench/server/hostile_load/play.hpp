#pragma once

#include "base/json.hpp"
#include "net/online/wire/relay_frame.hpp"
#include "server/hostile_load/line.hpp"
#include "support/server/child_process.hpp"

#include <atomic>
#include <chrono>
#include <memory>
#include <span>
#include <stop_token>
#include <thread>
#include <vector>

namespace quendari::hostile {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// What a player waits for an answer before giving up. Ten seconds would be the protocol's.
constexpr auto RequestTimeout = 5s;
/// How long a packet sent at the end of a measurement has to come back.
constexpr auto Grace = 1s;

/// A stretch of time that figures are taken over.
struct Span {
    Clock::time_point from = Clock::now();
    Clock::time_point to = from;
    void End() { to = Clock::now(); }
};

double Milliseconds(Clock::duration duration);
/// False when asked to stop first.
bool Pause(const std::stop_token& stop, Clock::time_point until);
/// Of no values, infinity.
double Percentile(std::vector<double> values, int percent);
double ResidentMegabytes(const ChildProcess& process);
std::string ReasonName(std::string_view body);

struct Answer {
    Json result;
    std::string fault; ///< The error's kind, or what went wrong on the way; empty on success.
    double milliseconds = 0;
    double opened = -1; ///< Milliseconds until the server's greeting; -1 when none came.
};

/// A connection to the services once the server's greeting has come, or throws. `headers` are added to the
/// handshake's.
std::unique_ptr<Line> Greeted(const Target& target, const Address& from, LineBounds bounds,
                              std::string_view headers = {});
/// One request over a connection of its own, as the game makes them, from the handshake to the answer. `headers` are
/// added to the handshake's.
Answer Ask(const Target& target, const Address& from, std::string_view operation, Json request,
           std::chrono::milliseconds timeout = RequestTimeout, std::string_view headers = {});
/// For the set-up, which must not fail.
Json Require(const Answer& answer, std::string_view what);
Json Credentials(std::string_view username, std::string_view password);
Json WithToken(const std::string& token);
/// A request as a frame on the wire.
std::string RequestFrame(std::string_view operation, Json request);
/// Saves again and again on one connection, each of `saves` (request frames) in turn, with `ahead` more always
/// waiting so that the server never runs short, until `stop` or 100,000 saves. Counts each answer as `stored` or
/// `failed`; after a failure waits a moment and connects again.
void SaveOver(const std::stop_token& stop, const Target& target, const Address& from,
              std::span<const std::string> saves, int ahead, std::atomic<int>& stored, std::atomic<int>& failed);

struct Member {
    Address address;
    std::string token;
    std::string roomId;
    std::string ticket;
};

/// Guests from the addresses given in one new room, the first its host.
std::vector<Member> FillRoom(const Target& target, const std::vector<Address>& addresses,
                             std::chrono::milliseconds timeout = RequestTimeout);
std::string RelayBytes(const wire::RelayFrame& frame);
/// A member's relay connection, once the server has said it is ready: the host's at once, a client's once its host is.
std::unique_ptr<Line> Attach(const Target& target, const Member& member, LineBounds bounds = {.timeout = 2s});

/// A host and a client in one room: the client sends a packet at every interval, which the host sends back, and times
/// the round trip. The host may read no faster than a slow line would let it.
class Game {
public:
    struct Figures {
        std::vector<double> roundTrips; ///< Milliseconds; a packet that never came back counts as infinitely slow.
        std::vector<Clock::time_point> returns;
        std::string hostEnded, clientEnded; ///< How each side's game ended, if it did.

        std::ptrdiff_t Lost() const;
    };

    Game(std::unique_ptr<Line> host, std::unique_ptr<Line> client, Clock::duration interval,
         double hostBytesPerSecond = 0);

    /// Stops playing a second after `to`, and tells what became of the packets sent from `from` to `to`.
    Figures Finish(Clock::time_point from, Clock::time_point to);
    /// The same for each span, a second after the last.
    std::vector<Figures> Finish(const std::vector<Span>& spans);

private:
    struct Trip {
        Clock::time_point sent;
        std::optional<Clock::time_point> returned;
    };
    static constexpr std::size_t MostHeld = 64 << 10;

    void Play(const std::stop_token& stop);
    void Receive(double& allowance);
    void SendTrip(Clock::time_point now);
    void HostReceives(const std::string& message);
    void ClientReceives(const std::string& message);

    std::unique_ptr<Line> _host, _client;
    const Clock::duration _interval;
    const double _hostRate;
    std::uint32_t _clientPeer = 0;
    std::vector<Trip> _trips;
    std::string _hostEnded, _clientEnded;
    std::jthread _thread;
};

} // namespace quendari::hostile
