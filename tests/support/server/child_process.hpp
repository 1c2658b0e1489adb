#pragma once

#include <csignal>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/types.h>
#include <vector>

namespace quendari {

/// A program that dies with this object, or with this process at the latest.
class ChildProcess {
public:
    struct Options {
        std::string logFile; ///< Takes both output streams.
        int endSignal = SIGKILL;
        bool unprivileged = false; ///< Runs as "nobody" when we are root.
        rlim_t fileLimit = 0;      ///< Both limits on open files for the program, unless 0.
    };

    ChildProcess(const std::vector<std::string>& command, Options options);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t Id() const { return _id; }
    /// The exit code, or 128 plus the signal that killed it.
    int Wait();
    int End(int signal);

    std::string Output() const;
    /// Its resident memory in KiB, while it runs.
    std::optional<double> ResidentKiB() const;
    /// The rest of the first whole line that holds `text`. Throws when the program ends without having written it.
    std::string AwaitLine(std::string_view text);

private:
    Options _options;
    pid_t _id;
};

} // namespace quendari
