/*
 * Starts the server as a child process and reads its address from the line it logs, so the
 * constructor returns once the server has said that it is listening.
 */
#include "support/server/running_server.hpp"

#include <algorithm>
#include <filesystem>

namespace quendari {
namespace {

std::vector<std::string> Command(std::vector<std::string> options, const std::string& folder,
                                 const ServerLaunch& launch) {
    // Goes up two levels from this executable: build/tests/program gives build, where bin holds
    // the server.
    const auto buildTree = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
    if (std::ranges::count(options, "--database") == 0)
        options.insert(options.end(), {"--database", folder + "test.db"});
    const std::string program = launch.program.empty() ? (buildTree / "bin/quendari-server").string() : launch.program;
    options.insert(options.begin(), {program, "--listen", launch.listen});
    return options;
}

std::string FirstWord(const std::string& text) {
    return text.substr(0, text.find(' '));
}

} // namespace

RunningServer::RunningServer(std::vector<std::string> options, const ServerLaunch& launch)
    : process(Command(std::move(options), _folder.Path(), launch),
              {.logFile = _folder.Path() + "server.log", .fileLimit = launch.fileLimit}),
      url("ws" + FirstWord(process.AwaitLine("listening on http"))), port(std::stoi(url.substr(url.rfind(':') + 1))) {}

} // namespace quendari
