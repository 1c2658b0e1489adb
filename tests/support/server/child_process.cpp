/*
 * Starts a program with fork and exec, sends its output to a log file and reads that file to learn
 * what it wrote. The process id becomes 0 once the child has been reaped, and waiting and
 * signalling test for that, because the system may give the number to another process.
 */
#include "support/server/child_process.hpp"

#include "base/files.hpp"
#include "base/text.hpp"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace quendari {
namespace {

constexpr uid_t Nobody = 65534;
constexpr int CouldNotStart = 127;

// Runs in the child after the fork. It leaves through _exit, so the parent's exit handlers and
// buffered output are not run a second time.
[[noreturn]] void Become(char* const* arguments, int log, const ChildProcess::Options& options) {
    dup2(log, STDOUT_FILENO);
    dup2(log, STDERR_FILENO);
    // The group changes before the user, because without root the process could no longer change
    // its group.
    if (options.unprivileged && geteuid() == 0 && (chdir("/") != 0 || setgid(Nobody) != 0 || setuid(Nobody) != 0))
        _exit(CouldNotStart);
    const rlimit files{options.fileLimit, options.fileLimit};
    if (options.fileLimit > 0 && setrlimit(RLIMIT_NOFILE, &files) != 0) _exit(CouldNotStart);
    // This comes after the change of user, since Linux clears the setting when the effective user
    // or group changes.
    prctl(PR_SET_PDEATHSIG, options.endSignal);
    execvp(arguments[0], arguments);
    _exit(CouldNotStart);
}

} // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command, Options options) : _options(std::move(options)) {
    std::vector<char*> arguments;
    for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    // The descriptor closes at exec, while the copies that dup2 makes stay open as the program's
    // output.
    const int log = open(_options.logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    _id = fork();
    if (_id == 0) Become(arguments.data(), log, _options);
    close(log);
    if (_id < 0) throw std::runtime_error("could not start " + command[0]);
}

ChildProcess::~ChildProcess() {
    if (_id > 0) End(_options.endSignal);
}

int ChildProcess::Wait() {
    int status = 0;
    if (_id > 0) waitpid(std::exchange(_id, 0), &status, 0);
    // A child killed by signal 9 gives 137. When it was reaped earlier, status is still 0 and so
    // is the result.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int ChildProcess::End(int signal) {
    if (_id > 0) kill(_id, signal);
    return Wait();
}

std::string ChildProcess::Output() const {
    return Files::Read(_options.logFile).value_or("");
}

std::optional<double> ChildProcess::ResidentKiB() const {
    const std::optional<std::string> status = Files::Read(Cat("/proc/", _id, "/status"));
    const std::size_t at = status ? status->find("VmRSS:") : std::string::npos;
    if (at == std::string::npos) return std::nullopt;
    // stod skips the blanks before the number and stops at the unit behind it.
    return std::stod(status->substr(at + std::string_view("VmRSS:").size()));
}

std::string ChildProcess::AwaitLine(std::string_view text) {
    for (;; std::this_thread::sleep_for(std::chrono::milliseconds(10))) {
        // The end is checked before the log is read, so a program that has ended gets one last
        // look at all it wrote.
        if (_id > 0 && waitpid(_id, nullptr, WNOHANG) != 0) _id = 0;
        const std::string output = Output();
        const std::size_t start = output.find(text);
        // A missing text leaves start at npos, and the search for the line's end then fails too.
        // Both cases wait on, as does a line without its newline.
        if (const std::size_t end = output.find('\n', start); end != std::string::npos)
            return output.substr(start + text.size(), end - start - text.size());
        if (_id == 0) throw std::runtime_error(Cat("the program ended without \"", text, "\":\n", output));
    }
}

} // namespace quendari
