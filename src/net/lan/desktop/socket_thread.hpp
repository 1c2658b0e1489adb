#pragma once

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace quendari {

class Socket;

/// One socket to wait on, and whether anything happened to it.
struct SocketWatch {
    const Socket* socket = nullptr;
    bool read = true;
    bool write = false;
    bool ready = false;
};

/// Sleeps until a socket is ready, `seconds` have passed, or the file `alarm` is readable.
void WaitForSockets(std::vector<SocketWatch>& watches, double seconds, int alarm = -1);

/// Shows in debuggers and process lists. At most 15 characters.
void NameThisThread(const char* name);

/// A thread that sleeps on sockets and can be woken or stopped at once. Declare it after what its body touches.
class SocketThread {
public:
    SocketThread();
    SocketThread(const SocketThread&) = delete;
    SocketThread& operator=(const SocketThread&) = delete;
    ~SocketThread();

    void Start(const char* name, std::function<void()> body);
    /// Ends the body's current or next `Wait`.
    void Nudge() const;
    /// Returns when the body has.
    void Stop();

    /// For the body: false when it should return.
    bool Wait(std::vector<SocketWatch>& watches, double seconds);
    bool Sleep(double seconds);

private:
    int _alarm;
    std::atomic<bool> _stopping = false;
    std::thread _thread;
};

} // namespace quendari
