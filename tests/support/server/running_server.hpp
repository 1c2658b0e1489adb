#pragma once

#include "support/base/temporary_folder.hpp"
#include "support/server/child_process.hpp"

namespace quendari {

/// Which server runs, and how.
struct ServerLaunch {
    std::string program; ///< Empty for the quendari-server built beside this program.
    rlim_t fileLimit = 0;
    std::string listen = "127.0.0.1:0"; ///< `[::]:0` for clients from IPv6 too.
};

/// The real quendari-server on a free loopback port, with a database of its own unless `options` name one.
class RunningServer {
    TemporaryFolder _folder;

public:
    explicit RunningServer(std::vector<std::string> options = {}, const ServerLaunch& launch = {});

    ChildProcess process;
    const std::string url;
    const int port;
};

} // namespace quendari
