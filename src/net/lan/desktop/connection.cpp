/*
 * Queues outgoing bytes behind a non-blocking socket and sees closing connections out. `Farewells`
 * first empties a connection's queue, then ends its writing side and discards input until the
 * other end hangs up or the deadline passes.
 */
#include "net/lan/desktop/connection.hpp"

#include <array>

namespace quendari {
namespace {

constexpr double LongestFarewell = 4;

double Now() {
    return SteadyClock().Now();
}

/// False once there is nothing left to wait for.
bool KeepLeaving(Connection& connection) {
    if (!connection.Flush()) return false;
    // Ending the writing side any earlier would cut off the bytes still queued.
    if (!connection.Backlogged()) connection.GetSocket().EndWriting();
    std::array<char, 16 << 10> discarded{};
    return connection.GetSocket().Read(discarded).has_value();
}

} // namespace

bool Connection::Write(std::string_view bytes) {
    // A refused write leaves the queue as it was, so no part of a line is ever added.
    if (_queued.size() + bytes.size() > MaxQueued) return false;
    _queued += bytes;
    return Flush();
}

bool Connection::Flush() {
    if (_queued.empty()) return true;
    const Socket::Transfer written = _socket.Write(_queued);
    if (!written) return false;
    _queued.erase(0, *written);
    _moved = _moved || *written > 0;
    return true;
}

bool Connection::StuckSinceLastAsked() {
    const bool stuck = Backlogged() && !_moved;
    // With an empty queue this is set to true, so bytes queued later are not called stuck at the
    // next call, only at the one after if none has moved.
    _moved = !Backlogged();
    return stuck;
}

void Farewells::Add(Connection connection) {
    _leaving.push_back({std::move(connection), Now() + LongestFarewell});
}

void Farewells::Advance() {
    const double now = Now();
    _leaving.remove_if([now](Leaving& leaving) { return now >= leaving.deadline || !KeepLeaving(leaving.connection); });
}

void Farewells::Watch(std::vector<SocketWatch>& watches) const {
    for (const Leaving& leaving : _leaving)
        watches.push_back({.socket = &leaving.connection.GetSocket(), .write = leaving.connection.Backlogged()});
}

double Farewells::SecondsToDeadline() const {
    // Each deadline is the same time after its adding, so the front one is the soonest.
    return _leaving.empty() ? Never : _leaving.front().deadline - Now();
}

void Farewells::FinishInBackground() {
    Advance();
    if (Empty()) return;
    // The thread owns the connections it was given and needs nothing from this object, which may
    // be destroyed meanwhile.
    std::thread([rest = std::move(*this)]() mutable {
        NameThisThread("QuendariLeave");
        while (!rest.Empty()) {
            std::vector<SocketWatch> watches;
            rest.Watch(watches);
            WaitForSockets(watches, rest.SecondsToDeadline());
            rest.Advance();
        }
    }).detach();
}

} // namespace quendari
