#include "server/hostile_load/certificate.hpp"

#include "base/text.hpp"

#include <cstdlib>
#include <openssl/ssl.h>
#include <stdexcept>

namespace quendari::hostile {

Certificate::Certificate() : _client(SSL_CTX_new(TLS_client_method())) {
    const std::string command = Cat("openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=localhost -keyout '",
                                    _folder.Path(), "key.pem' -out '", _folder.Path(), "cert.pem' 2>/dev/null");
    if (!_client || std::system(command.c_str()) != 0) throw std::runtime_error("could not make a certificate");
    SSL_CTX_set_verify(_client, SSL_VERIFY_NONE, nullptr);
    SSL_CTX_set_session_cache_mode(_client, SSL_SESS_CACHE_OFF);
    // A swarm's connections write what the socket takes, and take up the rest later from where it stopped.
    SSL_CTX_set_mode(_client, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
}

Certificate::~Certificate() {
    SSL_CTX_free(_client);
}

std::vector<std::string> Certificate::Options() const {
    return {"--tls-cert", _folder.Path() + "cert.pem", "--tls-key", _folder.Path() + "key.pem"};
}

} // namespace quendari::hostile
