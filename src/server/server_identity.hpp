#pragma once

#include <string>

namespace quendari::server {

/// How this process appears among the servers that share a database.
struct ServerIdentity {
    std::string id;  ///< New at every start, since rooms do not outlive the process that relays them.
    std::string url; ///< Where players who asked another server reach this one.
    /// The operator named the url. Otherwise it is a guess, and our own players keep the address that they used.
    bool urlIsPublic = false;
};

} // namespace quendari::server
