/*
 * Has openssl write a self-signed certificate for one IP address, which Trust then names to
 * OpenSSL through the environment of this process.
 */
#include "support/server/test_certificate.hpp"

#include "support/server/child_process.hpp"

#include <cstdlib>

namespace quendari {

TestCertificate::TestCertificate(const std::string& address) {
    // Waiting here lets openssl finish writing before the constructor returns.
    ChildProcess({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=test", "-addext",
                  "subjectAltName=IP:" + address, "-keyout", key, "-out", file},
                 {folder.Path() + "openssl.log"})
        .Wait();
}

TestCertificate::~TestCertificate() {
    unsetenv("SSL_CERT_FILE");
}

void TestCertificate::Trust() const {
    setenv("SSL_CERT_FILE", file.c_str(), 1);
}

} // namespace quendari
