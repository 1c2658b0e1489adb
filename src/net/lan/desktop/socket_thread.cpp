/*
 * Waits on a set of sockets together with an eventfd, so that another thread can end the wait. The
 * body given to `Start` loops on `Wait` or `Sleep` and returns when either gives false. `Stop`
 * sets the flag, wakes the body and joins it, and the destructor does so before it closes the
 * eventfd.
 */
#include "net/lan/desktop/socket_thread.hpp"

#include "base/clock.hpp"
#include "base/maths.hpp"
#include "net/lan/desktop/socket.hpp"

#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>

namespace quendari {

void WaitForSockets(std::vector<SocketWatch>& watches, double seconds, int alarm) {
    std::vector<pollfd> files;
    for (const SocketWatch& watch : watches) {
        const auto events = static_cast<short>((watch.read ? POLLIN : 0) | (watch.write ? POLLOUT : 0));
        // `poll` skips a negative descriptor and reports nothing for it, so a watch that asks for
        // nothing still keeps its index.
        files.push_back({.fd = events != 0 ? watch.socket->Handle() : -1, .events = events});
    }
    files.push_back({.fd = alarm, .events = POLLIN});
    // Rounded up, so 0.0004 seconds waits 1 ms and does not return at once.
    poll(files.data(), files.size(), seconds == Never ? -1 : std::max(0, CeilToInt(seconds * 1000)));
    for (std::size_t i = 0; i < watches.size(); ++i) watches[i].ready = files[i].revents != 0;
}

void NameThisThread(const char* name) {
    pthread_setname_np(pthread_self(), name);
}

SocketThread::SocketThread() : _alarm(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    if (_alarm < 0) throw std::system_error(errno, std::generic_category(), "eventfd");
}

SocketThread::~SocketThread() {
    Stop();
    close(_alarm);
}

void SocketThread::Start(const char* name, std::function<void()> body) {
    _thread = std::thread([name, body = std::move(body)] {
        NameThisThread(name);
        body();
    });
}

void SocketThread::Nudge() const {
    eventfd_write(_alarm, 1);
}

void SocketThread::Stop() {
    // Set before the nudge, so that the woken `Wait` sees it.
    _stopping = true;
    Nudge();
    if (_thread.joinable()) _thread.join();
}

bool SocketThread::Wait(std::vector<SocketWatch>& watches, double seconds) {
    if (_stopping) return false;
    WaitForSockets(watches, seconds, _alarm);
    eventfd_t nudges = 0;
    // Empties the counter, or the next poll would return at once.
    eventfd_read(_alarm, &nudges);
    return !_stopping;
}

bool SocketThread::Sleep(double seconds) {
    std::vector<SocketWatch> nothing;
    return Wait(nothing, seconds);
}

} // namespace quendari
