// 2,500 games of four on loopback, on quendari-server and on a minimal Node relay at once. Every game makes one move a
// second, as a session would send it: from a client to the host, then from the host to all three clients. The two
// relays carry their loads at the same time, so that both meet the same machine: others' work on it changes from minute
// to minute. Node's devices live in a process of their own, since the limit on open files is per process.

#include "base/json.hpp"
#include "base/text.hpp"
#include "net/online/wire/relay_frame.hpp"
#include "net/online/wire/room_records.hpp"
#include "report.hpp"
#include "support/server/raw_socket.hpp"
#include "support/server/running_server.hpp"

#include <cstring>
#include <deque>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace quendari {
namespace {

using namespace std::chrono_literals;
using Time = std::chrono::steady_clock;
using wire::FrameKind;
using wire::RelayFrame;

constexpr int Rooms = 2500;
constexpr int Seats = 4;
constexpr int Connections = Rooms * Seats;
constexpr int PacketsPerMove = Seats;
constexpr std::size_t MoveBytes = 170;
constexpr int WarmUpSeconds = 3;
constexpr int LoadSeconds = 15;
/// Stay within the server's limits for one address.
constexpr int RequestsPerAddress = 10;
constexpr std::size_t DevicesPerAddress = 100;

double CpuSecondsOf(pid_t process) {
    clockid_t clock{};
    timespec used{};
    clock_getcpuclockid(process, &clock);
    clock_gettime(clock, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

/// Requests from ever new addresses, each in a /24 of its own, as a crowd would make them.
class Crowd {
public:
    Crowd(int port, std::uint32_t firstAddress) : _port(port), _address(firstAddress) {}

    Json Ask(std::string_view operation, Json request = Json::Object()) {
        if (_requests++ % RequestsPerAddress == 0) {
            _socket.emplace(_port, _address);
            _address += 256;
            _socket->Upgrade(wire::ServicesPath);
            _socket->Read();
        }
        _socket->Write(RawSocket::Frame(RawSocket::Text, request.Set("id", 1).Set("op", operation).Dump()));
        const Json answer = Json::Parse(_socket->Read());
        if (answer.Has("error")) throw std::runtime_error(answer.Dump());
        return answer["result"];
    }

private:
    int _port;
    std::uint32_t _address;
    int _requests = 0;
    std::optional<RawSocket> _socket;
};

struct Figures {
    double cpuMicroseconds; ///< The relay's, for each delivered packet.
    double p99Milliseconds;
    double lostPackets;
};

/// All the devices, on one thread.
class Games {
public:
    Games(int port, pid_t relay) : _port(port), _relay(relay) {}
    ~Games() { close(_epoll); }

    /// A room's host comes first, then its three clients.
    void Attach(std::string_view ticket) {
        // Each hundred devices share an address, and each address is in a /24 of its own, as players' homes are.
        const auto address = static_cast<std::uint32_t>(_sockets.size() / DevicesPerAddress);
        RawSocket& socket = _sockets.emplace_back(_port, (1 + address) << 8 | 2);
        socket.Upgrade(wire::RelayPath);
        Send(socket, {FrameKind::Attach, 0, ticket});
        if (RelayFrame::Parse(socket.Read()).value().kind != FrameKind::Ready) throw std::runtime_error("not admitted");
        epoll_event interest{EPOLLIN, {.u64 = _sockets.size() - 1}};
        epoll_ctl(_epoll, EPOLL_CTL_ADD, socket.Descriptor(), &interest);
        Poll(0);
    }

    /// Adds to what `Measured` reports.
    void Play(int seconds) {
        const std::size_t deliveredBefore = _latencies.size();
        const double cpuBefore = CpuSecondsOf(_relay);
        const Time::time_point start = Time::now();
        const int moves = Rooms * seconds;
        for (int move = 0; move < moves; Poll(1))
            for (; move < moves && Time::now() >= start + move * (1'000'000us / Rooms); ++move)
                SendMove(_sockets[move % Rooms * Seats + 1 + move / Rooms % (Seats - 1)], 0);
        const std::size_t expected = deliveredBefore + moves * PacketsPerMove;
        for (const auto limit = Time::now() + 5s; _latencies.size() < expected && Time::now() < limit;) Poll(1);
        _cpuSeconds += CpuSecondsOf(_relay) - cpuBefore;
        _expected += moves * PacketsPerMove;
    }

    /// What the plays since the last call came to.
    Figures Measured() {
        const auto delivered = static_cast<double>(_latencies.size());
        std::ranges::sort(_latencies);
        const Figures figures{_cpuSeconds * 1e6 / delivered, _latencies.at(_latencies.size() * 99 / 100),
                              _expected - delivered};
        _latencies.clear();
        _cpuSeconds = _expected = 0;
        return figures;
    }

private:
    static void Send(RawSocket& socket, const RelayFrame& frame) {
        socket.Write(RawSocket::Frame(RawSocket::Binary, frame.Bytes()));
    }

    static void SendMove(RawSocket& socket, std::uint32_t peer) {
        std::string move(MoveBytes, 'x');
        const Time::time_point now = Time::now();
        std::memcpy(move.data(), &now, sizeof now);
        Send(socket, {FrameKind::Packet, peer, move});
    }

    void Poll(int milliseconds) {
        epoll_event events[256];
        const int count = epoll_wait(_epoll, events, std::size(events), milliseconds);
        for (int event = 0; event < count; ++event) {
            const std::size_t index = events[event].data.u64;
            if (!_sockets[index].Fill()) throw std::runtime_error("a connection was dropped");
            while (const auto message = _sockets[index].Take())
                Receive(_sockets[index], index % Seats == 0, RelayFrame::Parse(*message).value());
        }
    }

    void Receive(RawSocket& socket, bool host, const RelayFrame& frame) {
        if (frame.kind == FrameKind::Heartbeat) Send(socket, frame);
        if (frame.kind != FrameKind::Packet) return;
        Time::time_point sent;
        std::memcpy(&sent, frame.body.data(), sizeof sent);
        _latencies.push_back(std::chrono::duration<double, std::milli>(Time::now() - sent).count());
        for (std::uint32_t peer = 1; host && peer < Seats; ++peer) SendMove(socket, peer);
    }

    int _port;
    pid_t _relay;
    int _epoll = epoll_create1(EPOLL_CLOEXEC);
    std::deque<RawSocket> _sockets;
    std::vector<double> _latencies;
    double _cpuSeconds = 0;
    double _expected = 0;
};

/// Node's relay and its devices, in a child process that plays when told to, while this one plays with ours.
class NodeSide {
public:
    NodeSide() {
        int toChild[2], fromChild[2];
        if (pipe(toChild) != 0 || pipe(fromChild) != 0) throw std::runtime_error("no pipe");
        _child = fork();
        if (_child == 0) {
            close(toChild[1]);
            close(fromChild[0]);
            _commands = toChild[0];
            _answers = fromChild[1];
            int code = 0;
            try {
                Serve();
            } catch (const std::exception& error) {
                std::fprintf(stderr, "node side: %s\n", error.what());
                code = 1;
            }
            _exit(code);
        }
        close(toChild[0]);
        close(fromChild[1]);
        _commands = toChild[1];
        _answers = fromChild[0];
    }

    ~NodeSide() {
        // Closing the pipe is enough to end the child.
        close(_commands);
        close(_answers);
        waitpid(_child, nullptr, 0);
    }

    /// Starts Node and fills its rooms. Called just before the plays, as an idle Node would shrink its heap.
    void Fill() {
        Tell(Start);
        Answer<char>();
    }
    void StartPlaying(int seconds) { Tell(seconds); }
    void AwaitPlay() { Answer<char>(); }
    Figures Measured() {
        Tell(Measure);
        return Answer<Figures>();
    }
    double KibPerConnection() {
        Tell(Memory);
        return Answer<double>();
    }

private:
    static constexpr int Start = 0, Measure = -1, Memory = -2;

    void Serve() {
        int command = 0;
        if (read(_commands, &command, sizeof command) != sizeof command || command != Start) return;
        const TemporaryFolder folder;
        ChildProcess node({"node", "bench/server/node_relay/relay.js"}, {folder.Path() + "node.log"});
        Games games(std::stoi(node.AwaitLine("port ")), node.Id());
        const double emptyKiB = node.ResidentKiB().value();
        for (int player = 0; player < Connections; ++player) games.Attach(Cat(player / Seats));
        Reply('r');
        while (read(_commands, &command, sizeof command) == sizeof command) {
            if (command == Measure) {
                Reply(games.Measured());
            } else if (command == Memory) {
                Reply((node.ResidentKiB().value() - emptyKiB) / Connections);
            } else {
                games.Play(command);
                Reply('p');
            }
        }
    }

    void Tell(int command) const {
        if (write(_commands, &command, sizeof command) != sizeof command) throw std::runtime_error("node side gone");
    }
    template <class Value>
    void Reply(const Value& value) const {
        if (write(_answers, &value, sizeof value) != sizeof value) throw std::runtime_error("parent gone");
    }
    template <class Value>
    Value Answer() const {
        Value value{};
        if (read(_answers, &value, sizeof value) != sizeof value) throw std::runtime_error("node side failed");
        return value;
    }

    pid_t _child = -1;
    int _commands = -1;
    int _answers = -1;
};

void FillRooms(Games& games, Crowd& crowd) {
    std::string room;
    for (int player = 0; player < Connections; ++player) {
        Json request = crowd.Ask(wire::op::Guest).Set("roomId", room);
        const Json entered = crowd.Ask(player % Seats == 0 ? wire::op::CreateRoom : wire::op::JoinById, request);
        room = entered["room"]["id"].AsString();
        games.Attach(entered["relay"]["ticket"].AsString());
    }
}

void SignUpUntil(const std::stop_token& stop, int port, std::uint32_t firstAddress) {
    Crowd crowd(port, firstAddress);
    for (int account = 0; !stop.stop_requested(); ++account)
        crowd.Ask(wire::op::SignUp,
                  Json::Object().Set("username", Cat(firstAddress, '.', account)).Set("password", "Bench#mark1"));
}

} // namespace
} // namespace quendari

int main() {
    using namespace quendari;
    const rlimit files{Connections + 1000, Connections + 1000};
    if (setrlimit(RLIMIT_NOFILE, &files) != 0) throw std::runtime_error("the limit on open files is too low");

    NodeSide theirs;
    const RunningServer server;
    const double emptyKiB = server.process.ResidentKiB().value();
    Games ours(server.port, server.process.Id());
    Crowd crowd(server.port, 0x100000);
    FillRooms(ours, crowd);
    theirs.Fill();

    const auto playBoth = [&](int seconds) {
        theirs.StartPlaying(seconds);
        ours.Play(seconds);
        theirs.AwaitPlay();
    };
    playBoth(WarmUpSeconds);
    ours.Measured();
    theirs.Measured();
    playBoth(LoadSeconds);
    const Figures load = ours.Measured();
    const Figures nodeLoad = theirs.Measured();
    const double kibPerConnection = (server.process.ResidentKiB().value() - emptyKiB) / Connections;
    const double nodeKibPerConnection = theirs.KibPerConnection();

    Figures whileHashing;
    {
        std::vector<std::jthread> signUps;
        for (const std::uint32_t firstAddress : {0x200000, 0x300000, 0x400000})
            signUps.emplace_back(SignUpUntil, server.port, firstAddress);
        ours.Play(LoadSeconds);
        whileHashing = ours.Measured();
    }

    bench::Report("relay: CPU for each packet, against 0.6 of Node's", load.cpuMicroseconds,
                  0.6 * nodeLoad.cpuMicroseconds, "us");
    bench::Report("relay: memory for each connection, against Node's", kibPerConnection, nodeKibPerConnection, "KiB");
    bench::Report("relay: packets lost among 10,000 connections", load.lostPackets + whileHashing.lostPackets, 0,
                  "packets");
    bench::Report("relay: 99th percentile of latency", load.p99Milliseconds, 20, "ms");
    bench::Report("relay: the same while passwords are being hashed", whileHashing.p99Milliseconds, 20, "ms");
    bench::Report("relay: 99th percentile of latency, against Node's in the same run", load.p99Milliseconds,
                  nodeLoad.p99Milliseconds, "ms");
    std::printf("(Node: %.1f us a packet, 99th percentile %.1f ms)\n", nodeLoad.cpuMicroseconds,
                nodeLoad.p99Milliseconds);
}
