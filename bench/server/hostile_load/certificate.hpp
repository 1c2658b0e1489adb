#pragma once

#include "support/base/temporary_folder.hpp"

#include <string>
#include <vector>

struct ssl_ctx_st;

namespace quendari::hostile {

/// A self-signed RSA certificate made for one server, the kind that most hosts are given, and a client's context that
/// takes it without asking who signed it.
class Certificate {
public:
    Certificate();
    ~Certificate();
    Certificate(const Certificate&) = delete;
    Certificate& operator=(const Certificate&) = delete;

    /// For the server's command line.
    std::vector<std::string> Options() const;
    ssl_ctx_st* Client() const { return _client; }

private:
    TemporaryFolder _folder;
    ssl_ctx_st* _client;
};

} // namespace quendari::hostile
