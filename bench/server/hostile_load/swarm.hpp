#pragma once

#include "server/hostile_load/play.hpp"

#include <atomic>
#include <functional>
#include <optional>

namespace quendari::hostile {

/// What each connection of a swarm does once it is open.
struct Script {
    /// Empty for a connection that starts a TLS handshake and goes no further, nor reads what comes.
    std::string_view path;
    std::string opening; ///< Sent after the handshake, as fast as the server takes it.
    /// What connection `index` sends on each message from the server, its greeting first, and after a second in which
    /// nothing came, with no message; none to hang up. May be empty. Called only on the connection's own thread.
    std::function<std::optional<std::string>(std::size_t index, std::string_view message)> reply;
    bool reopens = true; ///< Once the server has closed a connection.
    /// Connections open at once, over the whole swarm; 0 for all of them.
    std::size_t mostOpen = 0;
    /// When given, where connection `index` opens from each time, in place of its own address: a stranger who comes
    /// back from ever new networks. Called only on the connection's own thread.
    std::function<Address(std::size_t index)> fresh;
    /// Between a connection's end and its next opening.
    std::chrono::milliseconds retryAfter{250};
    /// Openings of each connection in all.
    int mostOpenings = 100;
};

struct Tally {
    std::atomic<int> opened{0}, unopened{0}, closed{0}, hungUp{0}, messages{0};
    std::atomic<std::uint64_t> sent{0};
};

/// Many connections, a few threads each polling its share, from the addresses given: connection `i` from `from[i]`.
/// Each thread opens its connections in turn, and one whose opening fails is tried again later.
class Swarm {
public:
    Swarm(const Target& target, std::vector<Address> from, int threads, Script script);
    ~Swarm() { Stop(); }
    Swarm(const Swarm&) = delete;
    Swarm& operator=(const Swarm&) = delete;

    /// Closes every connection.
    const Tally& Stop();
    const Tally& Counts() const { return _tally; }
    /// Connections open at the moment.
    int Open() const { return _open; }

private:
    struct Member;
    void Run(const std::stop_token& stop, std::size_t first);
    bool Open(Member& member);
    /// Each is false once the connection has ended.
    bool Serve(Member& member, std::string_view message);
    bool Flush(Member& member);
    void Close(Member& member);

    const Target _target;
    const std::vector<Address> _from;
    const Script _script;
    const std::size_t _threadCount;
    const std::size_t _mostOpenEach; ///< Of one thread's connections.
    Tally _tally;
    std::atomic<int> _open{0};
    std::vector<std::jthread> _threads;
};

} // namespace quendari::hostile
