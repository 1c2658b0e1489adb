#include "server/hostile_load/swarm.hpp"

#include <algorithm>
#include <poll.h>

namespace quendari::hostile {
namespace {

/// Opened between two rounds of polling, so that open connections are served while the rest are opening.
constexpr int OpenedEachRound = 32;
constexpr auto Quiet = 1s;
constexpr std::size_t MostReadEachRound = 1 << 18;

} // namespace

struct Swarm::Member {
    std::size_t index;
    std::unique_ptr<Line> line;
    std::size_t openingSent = 0; ///< Of the script's opening, which all connections share.
    std::string output;
    Clock::time_point heard{}, retry{};
    int openings = 0;
    bool hungUp = false;
};

Swarm::Swarm(const Target& target, std::vector<Address> from, int threads, Script script)
    : _target(target), _from(std::move(from)), _script(std::move(script)),
      _threadCount(std::min<std::size_t>(static_cast<std::size_t>(threads), _from.size())),
      _mostOpenEach(_script.mostOpen == 0 ? _from.size() : (_script.mostOpen + _threadCount - 1) / _threadCount) {
    for (std::size_t first = 0; first < _threadCount; ++first)
        _threads.emplace_back([this, first](const std::stop_token& stop) { Run(stop, first); });
}

const Tally& Swarm::Stop() {
    for (std::jthread& thread : _threads) thread.request_stop();
    _threads.clear();
    return _tally;
}

bool Swarm::Open(Member& member) {
    ++member.openings;
    try {
        const bool upgrades = !_script.path.empty();
        const Address from = _script.fresh ? _script.fresh(member.index) : _from[member.index];
        member.line = std::make_unique<Line>(_target, from, LineBounds{.timeout = 2s, .handshakeOnly = !upgrades});
        if (upgrades) member.line->Upgrade(_script.path);
        member.openingSent = 0;
        member.output.clear();
        member.heard = Clock::now();
        member.hungUp = false;
        ++_tally.opened;
        ++_open;
        return true;
    } catch (const std::exception&) {
        member.line.reset();
        member.retry = Clock::now() + _script.retryAfter;
        ++_tally.unopened;
        return false;
    }
}

bool Swarm::Serve(Member& member, std::string_view message) {
    if (!message.empty()) {
        ++_tally.messages;
        member.heard = Clock::now();
    }
    if (_script.reply) {
        const std::optional<std::string> reply = _script.reply(member.index, message);
        if (!reply) {
            member.hungUp = true; // its own end, not the server's
            return false;
        }
        member.output += *reply;
    }
    return Flush(member);
}

bool Swarm::Flush(Member& member) {
    const bool opening = member.openingSent < _script.opening.size();
    const std::string_view pending =
        opening ? std::string_view(_script.opening).substr(member.openingSent) : std::string_view(member.output);
    if (pending.empty()) return true;
    const auto sent = member.line->WriteReady(pending);
    if (!sent) return false;
    if (opening)
        member.openingSent += *sent;
    else
        member.output.erase(0, *sent);
    _tally.sent += *sent;
    return true;
}

void Swarm::Close(Member& member) {
    member.line.reset();
    member.retry = Clock::now() + _script.retryAfter;
    --_open;
    ++(member.hungUp ? _tally.hungUp : _tally.closed);
}

void Swarm::Run(const std::stop_token& stop, std::size_t first) {
    std::vector<Member> members;
    for (std::size_t index = first; index < _from.size(); index += _threadCount) members.push_back({index, {}, {}});
    const bool reads = !_script.path.empty();
    std::vector<pollfd> watched;
    std::vector<Member*> open;
    // Where the next round starts looking for connections to open, so that every member takes its turn.
    std::size_t cursor = 0;
    while (!stop.stop_requested()) {
        const Clock::time_point now = Clock::now();
        int opened = 0;
        auto held = static_cast<std::size_t>(std::ranges::count_if(members, [](const Member& m) { return !!m.line; }));
        for (std::size_t step = 0, first = cursor; step < members.size(); ++step) {
            Member& member = members[(first + step) % members.size()];
            if (!member.line && member.openings < _script.mostOpenings && now >= member.retry &&
                opened < OpenedEachRound && held < _mostOpenEach && (member.openings == 0 || _script.reopens) &&
                !stop.stop_requested()) {
                ++opened;
                ++held;
                cursor = (first + step + 1) % members.size();
                if (Open(member) && !Flush(member)) Close(member);
                if (member.line && reads)
                    while (const auto message = member.line->Take())
                        if (!Serve(member, *message)) {
                            Close(member);
                            break;
                        }
            }
        }
        watched.clear();
        open.clear();
        bool buffered = false;
        for (Member& member : members) {
            if (!member.line) continue;
            const bool writing = !member.output.empty() || member.openingSent < _script.opening.size();
            const auto events = POLLRDHUP | (reads ? POLLIN : 0) | (writing ? POLLOUT : 0);
            watched.push_back({member.line->Descriptor(), static_cast<short>(events), 0});
            open.push_back(&member);
            buffered = buffered || member.line->Buffered();
        }
        poll(watched.data(), watched.size(), buffered || opened > 0 ? 0 : 20);
        for (std::size_t at = 0; at < open.size(); ++at) {
            Member& member = *open[at];
            const short events = watched[at].revents;
            bool alive = (events & (POLLERR | POLLHUP | (reads ? 0 : POLLRDHUP))) == 0;
            if (alive && reads && ((events & POLLIN) != 0 || member.line->Buffered())) {
                for (std::size_t read = 0; alive && read < MostReadEachRound;) {
                    const auto count = member.line->FillReady();
                    alive = count.has_value();
                    if (!count || *count == 0) break;
                    read += *count;
                }
                while (alive)
                    if (const auto message = member.line->Take())
                        alive = Serve(member, *message);
                    else
                        break;
            }
            if (alive && (events & POLLOUT) != 0) alive = Flush(member);
            if (alive && reads && Clock::now() - member.heard >= Quiet) {
                member.heard = Clock::now();
                alive = Serve(member, {});
            }
            if (!alive) Close(member);
        }
    }
    for (const Member& member : members)
        if (member.line) --_open;
}

} // namespace quendari::hostile
