#pragma once

#include "support/base/temporary_folder.hpp"

#include <string>
#include <vector>

namespace quendari {

/// A self-signed certificate for one address, and its key.
struct TestCertificate {
    explicit TestCertificate(const std::string& address);
    ~TestCertificate();
    TestCertificate(const TestCertificate&) = delete;
    TestCertificate& operator=(const TestCertificate&) = delete;

    /// Makes this process's clients believe it, until the certificate is gone.
    void Trust() const;
    /// What the server is given.
    std::vector<std::string> Options() const { return {"--tls-cert", file, "--tls-key", key}; }

    TemporaryFolder folder;
    std::string file = folder.Path() + "certificate.pem";
    std::string key = folder.Path() + "key.pem";
};

} // namespace quendari
