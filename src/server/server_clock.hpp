#pragma once

#include <chrono>

namespace quendari::server {

using Millis = std::chrono::milliseconds;

/// May be read from any thread.
class ServerClock {
public:
    virtual ~ServerClock() = default;
    /// Since 1970. For what is stored, which other servers compare with their own time.
    virtual Millis Wall() const = 0;
    /// Never jumps. For what stays in this process.
    virtual Millis Steady() const = 0;
};

class SystemClock final : public ServerClock {
public:
    Millis Wall() const override { return Read<std::chrono::system_clock>(); }
    Millis Steady() const override { return Read<std::chrono::steady_clock>(); }

private:
    template <class Source>
    static Millis Read() {
        return std::chrono::duration_cast<Millis>(Source::now().time_since_epoch());
    }
};

} // namespace quendari::server
