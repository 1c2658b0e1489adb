// Attacks on a real quendari-server, each against a server of its own, while a well-behaved player makes round trips
// through a room's relay and signs in and up beside the attack: first six from one address, then a stranger's with
// many addresses or with TLS (hostile_load/strangers.hpp), then crowds of thousands of networks or of a provider's
// /32 (hostile_load/crowds.hpp), then attacks on the store, on SQLite and on PostgreSQL (hostile_load/store.hpp), and
// a stranger's rooms that send away whoever quick match gives them (hostile_load/matches.hpp). The program first moves
// into a network namespace of its own, so that the server and every client, on any address of 127.0.0.0/8 or of
// 2001:db8::/32, are alone on its loopback device. Every loop ends by itself, in count and in time. QUENDARI_SERVER
// names another server program to attack, and the names of attacks on the command line pick some of them.

#include "base/json.hpp"
#include "base/text.hpp"
#include "net/online/wire/protocol.hpp"
#include "net/online/wire/relay_frame.hpp"
#include "net/online/wire/room_records.hpp"
#include "report.hpp"
#include "server/hostile_load/crowds.hpp"
#include "server/hostile_load/inside.hpp"
#include "server/hostile_load/matches.hpp"
#include "server/hostile_load/one_byte_frames.hpp"
#include "server/hostile_load/one_cookie.hpp"
#include "server/hostile_load/one_name.hpp"
#include "server/hostile_load/play.hpp"
#include "server/hostile_load/slow_rooms.hpp"
#include "server/hostile_load/store.hpp"
#include "server/hostile_load/strangers.hpp"
#include "support/server/raw_socket.hpp"
#include "support/server/running_server.hpp"

#include <algorithm>
#include <arpa/inet.h>
#include <array>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <memory>
#include <net/if.h>
#include <poll.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>

namespace quendari {
namespace {

using namespace hostile;
using wire::FrameKind;
using wire::RelayFrame;

/// Client addresses, as the low 24 bits of 127.x.y.z: the honest player's are 127.0.1.x, and attack N's 127.0.(10+N).x.
constexpr std::uint32_t HonestHost = 0x000101;
constexpr std::uint32_t HonestSigners = 0x000110;
constexpr int SignerAddresses = 8;
constexpr std::uint32_t Owner = 0x000130;
constexpr std::uint32_t Prober = 0x000140;

constexpr std::uint32_t AttackAddresses(int attack) {
    return static_cast<std::uint32_t>(0x000A00 + (attack << 8) + 1);
}

constexpr std::string_view HonestPassword = "Honest#pass1";
constexpr auto RoundTripInterval = 20ms;
/// The whole program, whatever happens to the server.
constexpr unsigned WholeRunSeconds = 3000;
/// For any one attacking thread's connections, even against a server that drops every one of them at once.
constexpr int MaxConnectionsOfAttacker = 20'000;

/// The attacks of one address speak plain TCP from 127.x.y.z, given by its low 24 bits.
Answer Ask(int port, std::uint32_t from, std::string_view operation, Json request) {
    return hostile::Ask({port}, Address::Loopback(from), operation, std::move(request));
}

std::vector<Member> FillRoom(int port, std::uint32_t firstAddress, int members) {
    std::vector<Address> addresses;
    for (int index = 0; index < members; ++index)
        addresses.push_back(Address::Loopback(firstAddress + static_cast<std::uint32_t>(index)));
    return hostile::FillRoom({port}, addresses);
}

// ---- The well-behaved player --------------------------------------------------------------------------------------

struct Attempt {
    Clock::time_point started;
    double milliseconds;
    std::string fault;
};

/// Signs in to one account and signs up new ones in turn, each over a connection of its own and from the next of its
/// addresses, so that it stays within the limits for an address.
class Signer {
public:
    Signer(int port, std::chrono::milliseconds interval) : _port(port), _interval(interval) {
        Require(Ask(port, HonestSigners, wire::op::SignUp, Credentials("honest", HonestPassword)), "sign-up");
        _thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }

    /// Stops once the attempt under way has ended, and gives those that started from `from` to `to`.
    std::vector<Attempt> Finish(Clock::time_point from, Clock::time_point to) {
        _thread.request_stop();
        _thread.join();
        std::erase_if(_attempts,
                      [&](const Attempt& attempt) { return attempt.started < from || attempt.started > to; });
        return _attempts;
    }

private:
    static constexpr int MostAttempts = 2'000;

    void Run(const std::stop_token& stop) {
        Clock::time_point next = Clock::now();
        for (int turn = 0; turn < MostAttempts && Pause(stop, next); ++turn, next += _interval) {
            const std::uint32_t address = HonestSigners + static_cast<std::uint32_t>(turn / 2 % SignerAddresses);
            const Clock::time_point started = Clock::now();
            const Answer answer =
                turn % 2 == 0 ? Ask(_port, address, wire::op::SignIn, Credentials("honest", HonestPassword))
                              : Ask(_port, address, wire::op::SignUp, Credentials(Cat("honest", turn), HonestPassword));
            _attempts.push_back({started, answer.milliseconds, answer.fault});
            next = std::max(next, Clock::now());
        }
    }

    int _port;
    std::chrono::milliseconds _interval;
    std::vector<Attempt> _attempts;
    std::jthread _thread;
};

struct Beside {
    Game::Figures game;
    std::vector<Attempt> attempts;

    double RoundTrip(int percent) const { return Percentile(game.roundTrips, percent); }
    int GamesEnded() const { return !game.hostEnded.empty() || !game.clientEnded.empty() ? 1 : 0; }
    double SlowestAttempt() const {
        double slowest = 0;
        for (const Attempt& attempt : attempts) slowest = std::max(slowest, attempt.milliseconds);
        return slowest;
    }
    std::vector<std::string> Faults() const {
        std::vector<std::string> faults;
        for (const Attempt& attempt : attempts)
            if (!attempt.fault.empty() && std::ranges::count(faults, attempt.fault) == 0)
                faults.push_back(attempt.fault);
        return faults;
    }
    int Failures() const {
        return static_cast<int>(std::ranges::count_if(attempts, [](const Attempt& a) { return !a.fault.empty(); }));
    }

    void Print() const {
        const auto lost = std::ranges::count(game.roundTrips, std::numeric_limits<double>::infinity());
        std::string faults;
        for (const std::string& fault : Faults()) faults += Cat(faults.empty() ? " (" : ", ", fault);
        if (!faults.empty()) faults += ")";
        std::printf("  (beside it: round trip %.1f ms in the median, %.1f at the 95th percentile, %zu sent, %td lost; "
                    "%zu sign-ins and sign-ups, %d failed%s, the slowest %.0f ms; %s)\n",
                    RoundTrip(50), RoundTrip(95), game.roundTrips.size(), lost, attempts.size(), Failures(),
                    faults.c_str(), SlowestAttempt(),
                    GamesEnded() != 0 ? (game.hostEnded.empty() ? game.clientEnded : game.hostEnded).c_str()
                                      : "the game played on");
    }
};

/// The well-behaved player: a relay game of two and someone signing in beside it.
class Honest {
public:
    explicit Honest(int port, std::chrono::milliseconds signInterval = 500ms) : _signer(port, signInterval) {
        const std::vector<Member> room = FillRoom(port, HonestHost, 2);
        auto host = Attach({port}, room[0]);
        _game.emplace(std::move(host), Attach({port}, room[1]), RoundTripInterval);
        _token = room[0].token;
    }

    const std::string& Token() const { return _token; }

    Beside Finish(Clock::time_point from, Clock::time_point to) {
        Beside beside{_game->Finish(from, to), {}};
        beside.attempts = _signer.Finish(from, to);
        return beside;
    }

private:
    Signer _signer;
    std::optional<Game> _game;
    std::string _token;
};

// ---- Attackers ----------------------------------------------------------------------------------------------------

/// What one hostile connection does after its handshake.
struct Attack {
    std::string_view path = wire::ServicesPath;
    std::string opening;                                             ///< Sent with the handshake.
    std::string message;                                             ///< Whole frames, sent over and over.
    std::uint64_t bytes = std::numeric_limits<std::uint64_t>::max(); ///< Of `message` in all; then it only waits.
    double bytesPerSecond = 0;                                       ///< 0 for as fast as the server takes them.
    bool reads = true;      ///< Or leaves all that comes to wait in the server.
    bool reconnects = true; ///< While it has bytes left to send.
    int receiveBuffer = 0;
};

struct Damage {
    std::atomic<std::uint64_t> sent{0};
    std::atomic<int> opened{0}, dropped{0}, refused{0};
};

/// One attacker's connections, one after the other, until asked to stop.
class Attacker {
public:
    Attacker(const Attack& attack, Damage& damage) : _attack(attack), _damage(damage) {}

    void Run(const std::stop_token& stop, int port, std::uint32_t from) {
        for (int connection = 0; connection < MaxConnectionsOfAttacker && !stop.stop_requested(); ++connection) {
            std::optional<Line> socket;
            try {
                socket.emplace(Target{port}, Address::Loopback(from), Line::Bounds{2s, _attack.receiveBuffer});
                socket->Upgrade(_attack.path, _attack.opening);
            } catch (const std::exception&) {
                ++_damage.refused;
                Pause(stop, Clock::now() + 50ms);
                continue;
            }
            ++_damage.opened;
            const bool open = Press(stop, socket->Descriptor());
            if (!open) ++_damage.dropped;
            if (open || !_attack.reconnects || _sent >= _attack.bytes) {
                Pause(stop, Clock::now() + std::chrono::minutes(5));
                return;
            }
            Pause(stop, Clock::now() + 10ms);
        }
    }

private:
    /// False once the server has hung up; true when asked to stop first.
    bool Press(const std::stop_token& stop, int descriptor) {
        const Clock::time_point start = Clock::now();
        const std::uint64_t sentBefore = _sent;
        _offset = 0;
        while (!stop.stop_requested()) {
            const double allowed = std::chrono::duration<double>(Clock::now() - start).count() * _attack.bytesPerSecond;
            const bool due = _sent < _attack.bytes &&
                             (_attack.bytesPerSecond == 0 || static_cast<double>(_sent - sentBefore) < allowed);
            pollfd watched{descriptor,
                           static_cast<short>(POLLRDHUP | (_attack.reads ? POLLIN : 0) | (due ? POLLOUT : 0)), 0};
            poll(&watched, 1, due || _attack.bytesPerSecond == 0 ? 20 : 2);
            if ((watched.revents & (POLLERR | POLLHUP | POLLRDHUP)) != 0) return false;
            if ((watched.revents & POLLIN) != 0 &&
                recv(descriptor, _scratch.data(), _scratch.size(), MSG_DONTWAIT) == 0)
                return false;
            if ((watched.revents & POLLOUT) != 0 && !Send(descriptor)) return false;
        }
        return true;
    }

    /// False once the connection is broken.
    bool Send(int descriptor) {
        const auto most =
            static_cast<std::size_t>(std::min<std::uint64_t>(_attack.message.size() - _offset, _attack.bytes - _sent));
        const ssize_t count = send(descriptor, _attack.message.data() + _offset, most, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (count < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
        _offset = (_offset + static_cast<std::size_t>(count)) % _attack.message.size();
        _sent += static_cast<std::uint64_t>(count);
        _damage.sent += static_cast<std::uint64_t>(count);
        return true;
    }

    const Attack& _attack;
    Damage& _damage;
    std::uint64_t _sent = 0; ///< Over all the connections.
    std::size_t _offset = 0; ///< Into the message.
    std::array<char, 65536> _scratch{};
};

/// Attackers, each on a thread of its own, from addresses in turn.
class Attackers {
public:
    Attackers(int port, std::uint32_t firstAddress, int addresses, int count, Attack attack)
        : _attack(std::move(attack)) {
        _threads.reserve(static_cast<std::size_t>(count));
        for (int index = 0; index < count; ++index) {
            const std::uint32_t from = firstAddress + static_cast<std::uint32_t>(index % addresses);
            _threads.emplace_back(
                [this, port, from](const std::stop_token& stop) { Attacker(_attack, _damage).Run(stop, port, from); });
        }
    }
    ~Attackers() { Stop(); }
    Attackers(const Attackers&) = delete;
    Attackers& operator=(const Attackers&) = delete;

    const Damage& Stop() {
        for (std::jthread& thread : _threads) thread.request_stop();
        _threads.clear();
        return _damage;
    }

private:
    const Attack _attack;
    Damage _damage;
    std::vector<std::jthread> _threads;
};

/// Connections that send a WebSocket handshake on /services and then only wait, all from one address.
class Crowd {
public:
    Crowd(int port, std::uint32_t from, int count, Clock::time_point deadline) {
        const sockaddr_in source{AF_INET, 0, {htonl(127u << 24 | from)}};
        const sockaddr_in server{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(127u << 24 | 1)}};
        _sockets.reserve(static_cast<std::size_t>(count));
        for (int index = 0; index < count; ++index) {
            const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            if (descriptor < 0) break;
            _sockets.push_back({descriptor, POLLOUT, 0});
            if (bind(descriptor, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0 ||
                (connect(descriptor, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0 &&
                 errno != EINPROGRESS))
                _sockets.back().events = 0;
        }
        const auto waiting = [&] {
            return std::ranges::any_of(_sockets, [](const pollfd& watched) { return watched.events != 0; });
        };
        while (Clock::now() < deadline && waiting()) {
            poll(_sockets.data(), _sockets.size(), 20);
            for (pollfd& watched : _sockets) Step(watched);
        }
    }
    ~Crowd() {
        for (const pollfd& watched : _sockets) close(watched.fd);
    }
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;

    int Opened() const { return _opened; }
    int Answered() const { return _answered; }

private:
    static constexpr std::string_view Handshake =
        "GET /services HTTP/1.1\r\nHost: test\r\nUpgrade: websocket\r\n"
        "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
        "Sec-WebSocket-Version: 13\r\n\r\n";

    /// A connection sends its handshake once it is open, and then waits for the first bytes of the answer.
    void Step(pollfd& watched) {
        if ((watched.revents & POLLOUT) != 0) {
            watched.events = send(watched.fd, Handshake.data(), Handshake.size(), MSG_NOSIGNAL) > 0 ? POLLIN : 0;
            _opened += watched.events != 0 ? 1 : 0;
        } else if ((watched.revents & POLLIN) != 0) {
            watched.events = 0;
            std::array<char, 4096> scratch{};
            _answered += recv(watched.fd, scratch.data(), scratch.size(), MSG_DONTWAIT) > 0 ? 1 : 0;
        } else if ((watched.revents & (POLLERR | POLLHUP)) != 0) {
            watched.events = 0;
        }
    }

    std::vector<pollfd> _sockets;
    int _opened = 0;
    int _answered = 0;
};

// ---- The attacks --------------------------------------------------------------------------------------------------

void Quiet(const ServerLaunch& launch) {
    const RunningServer server({}, launch);
    Honest honest(server.port);
    std::this_thread::sleep_for(1s);
    Span span;
    std::this_thread::sleep_for(5s);
    span.End();
    const Beside beside = honest.Finish(span.from, span.to);
    bench::Inform("hostile, quiet: relay round trip, 95th percentile", beside.RoundTrip(95), "ms", "no attack");
    bench::Inform("hostile, quiet: slowest sign-in or sign-up", beside.SlowestAttempt(), "ms", "no attack");
}

std::string NestedArrays() {
    std::string text = R"({"id":1,"op":"nope","pad":[)";
    while (text.size() + std::strlen("[],[]]}") <= wire::MaxRequestBytes) text += "[],";
    return text + "[]]}";
}

void ArrayFlood(const ServerLaunch& launch) {
    const RunningServer server({}, launch);
    Honest honest(server.port);
    std::this_thread::sleep_for(1s);
    Span span;
    Attackers flood(server.port, AttackAddresses(1), 1, 16,
                    {.message = RawSocket::Frame(RawSocket::Text, NestedArrays())});
    std::this_thread::sleep_for(15s);
    const Damage& damage = flood.Stop();
    span.End();
    const Beside beside = honest.Finish(span.from, span.to);
    bench::Report("hostile, arrays: relay round trip, 95th percentile", beside.RoundTrip(95), 50, "ms");
    bench::Report("hostile, arrays: games ended", beside.GamesEnded(), 0, "games");
    std::printf("  (the flood: %.0f MB sent over %d connections, %d dropped by the server, %d refused)\n",
                static_cast<double>(damage.sent) / 1e6, damage.opened.load(), damage.dropped.load(),
                damage.refused.load());
    beside.Print();
}

void UnreadOutput(const ServerLaunch& launch) {
    const RunningServer server({}, launch);
    const std::uint32_t addresses = AttackAddresses(2);
    constexpr int Addresses = 8;
    // A guest fills the cloud with the records whose answer is the largest there is.
    const std::string token =
        Require(Ask(server.port, addresses, wire::op::Guest, Json::Object()), "guest")["token"].AsString();
    Json keys = Json::Array();
    for (std::size_t key = 0; key < wire::MaxCloudKeys; ++key) {
        const Json record = Json::Object().Set("value", std::string(wire::MaxCloudValueBytes, '\1'));
        Require(Ask(server.port, addresses, wire::op::CloudSave,
                    WithToken(token).Set("records", Json::Object().Set(Cat("k", key), record))),
                "cloud.save");
        keys.Add(Cat("k", key));
    }
    Honest honest(server.port);
    std::this_thread::sleep_for(2s);
    std::vector<double> resting;
    for (int sample = 0; sample < 10; ++sample, std::this_thread::sleep_for(100ms))
        resting.push_back(ResidentMegabytes(server.process));
    const double restingMegabytes = Percentile(resting, 50);

    Span span;
    constexpr int PingBytes = 125;
    Attackers pings(server.port, addresses, Addresses, 32,
                    {.message = RawSocket::Frame('\x89', std::string(PingBytes, 'p')),
                     .bytes = std::uint64_t{17} << 20,
                     .reads = false,
                     .receiveBuffer = 16 << 10});
    const std::string load = WithToken(token).Set("keys", keys).Set("id", 1).Set("op", wire::op::CloudLoad).Dump();
    constexpr int LoadsOnEach = 8;
    Attackers loads(server.port, addresses, Addresses, 16,
                    {.message = RawSocket::Frame(RawSocket::Text, load),
                     .bytes = LoadsOnEach * RawSocket::Frame(RawSocket::Text, load).size(),
                     .reads = false,
                     .receiveBuffer = 16 << 10});
    double peak = 0;
    double last = 0;
    for (const auto until = Clock::now() + 15s; Clock::now() < until; std::this_thread::sleep_for(20ms))
        peak = std::max(peak, last = ResidentMegabytes(server.process));
    const Damage& pinged = pings.Stop();
    const Damage& loaded = loads.Stop();
    span.End();
    const Beside beside = honest.Finish(span.from, span.to);
    bench::Report("hostile, unread: peak memory above resting", peak - restingMegabytes, 256, "MB");
    bench::Inform("hostile, unread: memory above resting 15 s after it began", last - restingMegabytes, "MB",
                  "what stays");
    std::printf("  (resting %.0f MB; pings: %.0f MB sent, %d of %d connections dropped; loads: %d of %d dropped)\n",
                restingMegabytes, static_cast<double>(pinged.sent) / 1e6, pinged.dropped.load(), pinged.opened.load(),
                loaded.dropped.load(), loaded.opened.load());
    beside.Print();
}

void Guessing(const ServerLaunch& launch) {
    const RunningServer server({}, launch);
    // The owner signs in again from the device that signed up, showing the cookie it was given, as the game does.
    const Json account =
        Require(Ask(server.port, Owner, wire::op::SignUp, Credentials("owner", HonestPassword)), "sign-up");
    std::string device = account["device"].IsString() ? account["device"].AsString() : "";
    Honest honest(server.port);
    std::this_thread::sleep_for(1s);
    Span span;

    // First the burst that the name allows, then one guess from each address as often as its limit lets it.
    constexpr int Addresses = 8;
    constexpr int Burst = 10;
    constexpr int MostGuesses = 400;
    constexpr auto EachAddressEvery = 3s;
    std::atomic<int> answered = 0;
    std::atomic<int> refused = 0;
    std::jthread guesser([&](const std::stop_token& stop) {
        Clock::time_point next = Clock::now();
        for (int guess = 0; guess < MostGuesses && Pause(stop, next); ++guess) {
            const Answer answer = Ask(server.port, AttackAddresses(3) + static_cast<std::uint32_t>(guess % Addresses),
                                      wire::op::SignIn, Credentials("owner", Cat("Wrong#guess", guess)));
            ++(answer.fault == "WrongCredentials" ? answered : refused);
            if (guess >= Burst) next += EachAddressEvery / Addresses;
        }
    });
    std::this_thread::sleep_for(2s);
    constexpr int SignIns = 20;
    int failed = 0;
    std::string faults;
    for (int signIn = 0; signIn < SignIns; ++signIn) {
        const Clock::time_point next = Clock::now() + 1500ms;
        Json request = Credentials("owner", HonestPassword);
        if (!device.empty()) request.Set("device", device);
        const Answer answer = Ask(server.port, Owner, wire::op::SignIn, std::move(request));
        if (answer.result["device"].IsString()) device = answer.result["device"].AsString();
        if (!answer.fault.empty()) {
            ++failed;
            if (!Contains(faults, answer.fault)) faults += Cat(faults.empty() ? "" : ", ", answer.fault);
        }
        std::this_thread::sleep_until(next);
    }
    guesser.request_stop();
    guesser.join();
    span.End();
    const Beside beside = honest.Finish(span.from, span.to);
    bench::Report("hostile, guessing: the owner's sign-ins refused, of 20", failed, 1, "sign-ins");
    std::printf("  (%s; the guesses: %d answered as wrong, %d refused)\n",
                faults.empty() ? "none refused" : ("refused as " + faults).c_str(), answered.load(), refused.load());
    beside.Print();
}

void BusySaves(const ServerLaunch& launch) {
    const RunningServer server({}, launch);
    constexpr int Savers = 8;
    const std::uint32_t address = AttackAddresses(4);
    std::vector<std::string> tokens;
    tokens.reserve(Savers);
    for (int saver = 0; saver < Savers; ++saver)
        tokens.push_back(
            Require(Ask(server.port, address, wire::op::Guest, Json::Object()), "guest")["token"].AsString());
    Honest honest(server.port, 250ms);
    std::this_thread::sleep_for(1s);
    Span span;
    std::atomic<int> saves = 0;
    std::atomic<int> failures = 0;
    {
        std::vector<std::jthread> savers;
        savers.reserve(Savers);
        for (const std::string& token : tokens)
            savers.emplace_back([&, token](const std::stop_token& stop) {
                const std::string save[] = {RequestFrame(
                    wire::op::CloudSave,
                    WithToken(token).Set(
                        "records", Json::Object().Set("save", Json::Object().Set("value", std::string(2000, 's')))))};
                // A few saves always waiting.
                SaveOver(stop, {server.port}, Address::Loopback(address), save, 3, saves, failures);
            });
        std::this_thread::sleep_for(20s);
    }
    span.End();
    const Beside beside = honest.Finish(span.from, span.to);
    bench::Report("hostile, saves: sign-ins and sign-ups that failed", beside.Failures(), 0, "requests");
    bench::Report("hostile, saves: slowest sign-in or sign-up", beside.SlowestAttempt(), 1000, "ms");
    std::printf("  (%d saves, %d failed)\n", saves.load(), failures.load());
    beside.Print();
}

void RelayFlood(const ServerLaunch& launch) {
    const RunningServer server({}, launch);
    Honest honest(server.port);
    // A host on a line of 1 MB/s, a member who plays with it, and one who floods it at 2 MB/s.
    const std::vector<Member> room = FillRoom(server.port, AttackAddresses(5), 3);
    auto host = Attach({server.port}, room[0], {.timeout = 2s, .receiveBuffer = 128 << 10});
    Game attacked(std::move(host), Attach({server.port}, room[1]), RoundTripInterval, 1e6);
    std::this_thread::sleep_for(1s);
    Span span;
    constexpr std::size_t Body = RelayFrame::MaxBody;
    Attackers flooder(server.port, AttackAddresses(5) + 2, 1, 1,
                      {.path = wire::RelayPath,
                       .opening = RelayBytes({FrameKind::Attach, 0, room[2].ticket}),
                       .message = RelayBytes({FrameKind::Packet, 0, std::string(Body, '\0')}),
                       .bytesPerSecond = 2e6,
                       .reconnects = false});
    std::this_thread::sleep_for(15s);
    span.End();
    const Answer refreshed = hostile::Ask({server.port}, room[0].address, wire::op::RefreshRoom,
                                          WithToken(room[0].token).Set("roomId", room[0].roomId));
    const Damage& damage = flooder.Stop();
    const Game::Figures played = attacked.Finish(span.from, span.to);
    const Beside beside = honest.Finish(span.from, span.to);

    const int ended = (played.hostEnded.empty() ? 0 : 1) + (played.clientEnded.empty() ? 0 : 1);
    const auto late = std::ranges::count_if(played.returns, [&](Clock::time_point at) { return at > span.to - 3s; });
    bench::Report("hostile, relay flood: members dropped beside the flooder", ended, 0, "members");
    bench::Report("hostile, relay flood: the room deleted", refreshed.fault.empty() ? 0 : 1, 0, "rooms");
    const auto fate = [](const std::string& ended) { return ended.empty() ? std::string("played on") : ended; };
    std::printf("  (the room: %td round trips in the last 3 s, %.1f ms at the 95th percentile; host: %s; member: %s; "
                "asked for the room at the end: %s; the flooder sent %.1f MB and was %s)\n",
                late, Percentile(played.roundTrips, 95), fate(played.hostEnded).c_str(),
                fate(played.clientEnded).c_str(), refreshed.fault.empty() ? "there" : refreshed.fault.c_str(),
                static_cast<double>(damage.sent) / 1e6, damage.dropped != 0 ? "cut off" : "still connected");
    beside.Print();
}

void HeldConnections(const ServerLaunch& launch) {
    // As on a system that gives a service the usual thousand files.
    constexpr rlim_t FileLimit = 1024;
    ServerLaunch limited = launch;
    limited.fileLimit = FileLimit;
    const RunningServer server({}, limited);
    Honest honest(server.port);
    std::this_thread::sleep_for(1s);
    Span span;
    const Crowd crowd(server.port, AttackAddresses(6), 1500, Clock::now() + 5s);
    double slowest = 0;
    int failed = 0;
    constexpr int Probes = 5;
    for (int probe = 0; probe < Probes; ++probe) {
        const Clock::time_point next = Clock::now() + 1s;
        const Answer answer =
            Ask(server.port, Prober + static_cast<std::uint32_t>(probe), wire::op::Resume, WithToken(honest.Token()));
        slowest = std::max(slowest, answer.milliseconds);
        failed += answer.fault.empty() ? 0 : 1;
        std::this_thread::sleep_until(next);
    }
    span.End();
    const Beside beside = honest.Finish(span.from, span.to);
    bench::Report("hostile, held: slowest answer on a connection from elsewhere", slowest, 1000, "ms");
    std::printf(
        "  (%d of %d such requests failed; the crowd: %d connections made, %d answered; server limit %d files)\n",
        failed, Probes, crowd.Opened(), crowd.Answered(), static_cast<int>(FileLimit));
    beside.Print();
}

// ---- The place to run ---------------------------------------------------------------------------------------------

void WriteFile(const char* path, const std::string& text) {
    const int file = open(path, O_WRONLY | O_CLOEXEC);
    const bool written = file >= 0 && write(file, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    if (file >= 0) close(file);
    if (!written) throw std::runtime_error(Cat("could not write ", path));
}

/// A network namespace of this process's own, with its loopback device up. Must run before any thread starts.
void EnterNetworkOfOwn() {
    const uid_t user = geteuid();
    const gid_t group = getegid();
    if (user == 0) {
        if (unshare(CLONE_NEWNET) != 0) throw std::runtime_error("could not make a network namespace");
    } else {
        if (unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0) throw std::runtime_error("could not make a user namespace");
        WriteFile("/proc/self/setgroups", "deny");
        WriteFile("/proc/self/uid_map", Cat("0 ", user, " 1"));
        WriteFile("/proc/self/gid_map", Cat("0 ", group, " 1"));
    }
    const int probe = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ifreq device{};
    std::strncpy(device.ifr_name, "lo", IFNAMSIZ - 1);
    const bool up = ioctl(probe, SIOCGIFFLAGS, &device) == 0 &&
                    (device.ifr_flags = static_cast<short>(device.ifr_flags | IFF_UP | IFF_RUNNING),
                     ioctl(probe, SIOCSIFFLAGS, &device) == 0);
    close(probe);
    if (!up) throw std::runtime_error("could not bring the loopback device up");
    // Strangers from IPv6 come from the documentation's prefix, which only this namespace sees. Without it, only
    // their attacks fail.
    if (std::system("ip -6 route add local 2001:db8::/32 dev lo") != 0)
        std::fprintf(stderr, "hostile_load: could not route 2001:db8::/32 to the loopback device\n");
}

/// Runs the attacks named, or all of them.
void Run(const std::vector<std::string_view>& names) {
    alarm(WholeRunSeconds);
    EnterNetworkOfOwn();
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    if (setrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur < 4096)
        throw std::runtime_error("the limit on open files is too low");

    ServerLaunch launch;
    if (const char* program = std::getenv("QUENDARI_SERVER")) launch.program = program;
    const struct {
        std::string_view name;
        const char* about;
        void (*run)(const ServerLaunch&);
    } attacks[] = {
        {"quiet", "no attack", Quiet},
        {"arrays", "16 connections from one address send 400 KiB of nested arrays on /services for 15 s", ArrayFlood},
        {"unread", "32 connections send 17 MiB of pings and 16 ask for 6 MiB of records, none reading", UnreadOutput},
        {"guessing", "a name's password guessed from 8 addresses while its owner signs in 20 times", Guessing},
        {"saves", "8 connections save 2 KB records in a loop for 20 s", BusySaves},
        {"relay", "a member sends 2 MB/s to a host that reads 1 MB/s, for 15 s", RelayFlood},
        {"held", "1,500 connections held from one address", HeldConnections},
        {"guessing48", "wrong passwords for many names from 1,000 /64s of one /48, over TLS, for 20 s",
         GuessingFromPrefix},
        {"guessing24", "wrong passwords for many names from 1,000 IPv4 addresses in as many /24s, for 20 s",
         GuessingFromEverywhere},
        {"loads", "cloud loads of 1 MiB in a loop from one address × 256 connections, for 20 s", LoadsFromOne},
        {"loads64", "cloud loads of 1 MiB in a loop from 64 addresses × 16 connections, for 20 s", LoadsFromMany},
        {"hellos", "ClientHellos from one address × 8, against an RSA certificate, for 20 s", HelloFlood},
        {"stalled", "TLS handshakes stalled after the server's first flight, 8 addresses × 200, for 20 s",
         StalledHandshakes},
        {"table48", "a full connection table: a file limit of 1,024, 8 /64s of one /48 × 240 WebSockets",
         TableFromPrefix},
        {"table24", "a full connection table: a file limit of 2,048, 16 IPv4 addresses × 256 WebSockets",
         TableFromEverywhere},
        {"frames", "unfinished 400 KB frames on /services from 40 addresses × 100, for 20 s", UnfinishedFrames},
        {"growth48", "new guests filling their records from 64 /64s of one /48 × 4, over TLS, for 20 s",
         GrowthFromPrefix},
        {"growth24", "new guests filling their records from 64 IPv4 addresses in as many /24s × 4, for 20 s",
         GrowthFromEverywhere},
        {"proxy", "behind --behind-proxy, last hops written ip:port, [v6]:port, or that cannot be read", ProxyHops},
        {"guests50k", "account.guest only, one request from each of 50,000 IPv4 /24s, 900 connections at a time",
         GuestsFromEverywhere},
        {"mix32", "guests, sign-ups, wrong passwords, 256 KiB saves and new rooms from a /32, a /48 for each of 4,096",
         MixFromProvider},
        {"mix32tls", "the same mix from a /32 over TLS", MixFromProviderOverTls},
        {"mix24", "the same mix from 4,096 IPv4 /24s spread over every /16", MixFromEverywhere},
        {"growth4k", "256 KiB saves and one-byte new keys from 4,096 /24s, beside new players and a growing record",
         GrowthFromThousands},
        {"accounts2", "guests from 1,024 /24s for 20 s, the server run with --stored-per-hour 2", AccountsGrowth},
        {"guests32tls", "guests over TLS, one request from each of the 65,536 /48s of a /32",
         GuestsFromProviderOverTls},
        {"rewrites", "16 guests save their own 1 MiB again and again at the same size, × 2 connections, for 60 s",
         RewritesOnSqlite},
        {"rewritespg", "the same rewrites on PostgreSQL", RewritesOnPostgres},
        {"racing",
         "24 guests send pairs of saves at once, each emptying one 64 KiB record and filling another, once "
         "the hour's growth is spent",
         RacingOnSqlite},
        {"racingpg", "the same racing pairs on PostgreSQL", RacingOnPostgres},
        {"drip",
         "with --stored-per-hour 2, as many guests as the hour allows, each record growing by 200 B a minute, "
         "for 5 minutes beside a new guest every 20 s",
         Drip},
        {"churn", "with --stored-per-hour 2, rooms made, locked and left from 4,096 /24s × 128 connections, for 30 s",
         Churn},
        {"captured", "a stranger's public rooms, 1 and then 4, that send away every player who joins, for 20 s each",
         CapturedQuickMatch},
        {"unfair",
         "a stranger's public rooms, 1 and then 4, that never start, that are replaced when they send a player "
         "away, and that send away every other player, for 20 s each",
         UnfairQuickMatch},
        {"visitors",
         "one guest who goes into honest public rooms, by quick match or the list, and says goodbye or speaks "
         "another version at once, for 20 s each",
         VisitorsInHonestRooms},
        {"guessing4k",
         "wrong passwords for one real name from 4,096 IPv4 /24s, two from each, for 20 s, beside its owner",
         GuessingOneName},
        {"cookiecase",
         "wrong passwords for one real name showing a cookie it left on another device, its hexadecimal in new upper "
         "and lower case each time, 16 workers from fresh /24s for 30 s, beside plain guesses at another name",
         [](const ServerLaunch& launch) { GuessingWithCookie(launch, KeptCookie::Left); }},
        {"cookiereused", "the same with a cookie a stranger kept from the name when it was his, before he deleted it",
         [](const ServerLaunch& launch) { GuessingWithCookie(launch, KeptCookie::Former); }},
        {"cookietaken", "the same with the cookie the owner's own device holds, as if taken from it",
         [](const ServerLaunch& launch) { GuessingWithCookie(launch, KeptCookie::Taken); }},
        {"byteframes", "399 KB requests on /services sent one byte a frame, 256 connections from 64 /24s, for 20 s",
         OneByteFrames},
        {"slowrooms", "300 relay rooms of three, each member sending within its share and reading slowly, for 20 s",
         SlowRooms},
        {"mix32in", "the mix over TLS from 1,024 /56s of a /32, the player in another /48",
         [](const ServerLaunch& launch) { MixInsideProviderOverTls(launch, false); }},
        {"guessing32in", "wrong passwords over TLS from 256 /56s of the player's /32",
         [](const ServerLaunch& launch) { GuessingInsideProviderOverTls(launch, false); }},
        {"guessing16in", "wrong passwords from 1,024 in all /24s of a /16 but the player's",
         [](const ServerLaunch& launch) { GuessingInsideNetwork(launch, false); }},
        {"mix32spread",
         "the mix over TLS, 1,024 connections in four swarms, each opening from a fresh random /56 of a /32 but the "
         "player's /40",
         MixSpreadOverProviderOverTls},
        {"guessing32spread", "wrong passwords over TLS, 256 connections spread in the same way",
         GuessingSpreadOverProviderOverTls},
        {"mix48in", "the mix over TLS, 512 connections from fresh /64s of sixteen /56s of the player's /48",
         MixBesidePlayers56OverTls},
        {"guessing48in", "wrong passwords behind --behind-proxy, 512 connections from the same sixteen /56s",
         GuessingBesidePlayers56Proxied},
        {"mix32and48", "the mix over TLS, 1,024 connections from all of the player's /32 but his /56, each fresh",
         MixAroundPlayers56OverTls},
        {"mix32inpg", "the same mix inside the player's /32 on PostgreSQL",
         [](const ServerLaunch& launch) { MixInsideProviderOverTls(launch, true); }},
        {"guessing32inpg", "the same wrong passwords inside the player's /32 on PostgreSQL",
         [](const ServerLaunch& launch) { GuessingInsideProviderOverTls(launch, true); }},
        {"guessing16inpg", "the same wrong passwords inside the player's /16 on PostgreSQL",
         [](const ServerLaunch& launch) { GuessingInsideNetwork(launch, true); }},
    };
    for (const auto& attack : attacks) {
        if (!names.empty() && std::ranges::count(names, attack.name) == 0) continue;
        std::printf("hostile: %s\n", attack.about);
        std::fflush(stdout);
        try {
            attack.run(launch);
        } catch (const std::exception& error) {
            std::printf("hostile: MISSED, the measurement could not be made: %s\n", error.what());
        }
        std::fflush(stdout);
    }
}

} // namespace
} // namespace quendari

/// hostile_load [quiet|arrays|unread|guessing|saves|relay|held|guessing48|guessing24|loads|loads64|hellos|stalled|
///               table48|table24|frames|growth48|growth24|proxy|guests50k|mix32|mix32tls|mix24|growth4k|accounts2|
///               guests32tls|rewrites|rewritespg|racing|racingpg|drip|churn|captured|unfair|visitors|guessing4k|
///               cookiecase|cookiereused|cookietaken|byteframes|slowrooms|mix32in|guessing32in|guessing16in|
///               mix32spread|guessing32spread|mix48in|guessing48in|mix32and48|mix32inpg|guessing32inpg|guessing16inpg...]
int main(int count, char** arguments) {
    try {
        quendari::Run({arguments + 1, arguments + count});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "hostile_load: %s\n", error.what());
        return 1;
    }
}
