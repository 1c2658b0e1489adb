/*
 * Reads the server's settings from the command line and the environment, prepares the process, and
 * runs the server until its listener returns. `main` binds each option to a field of one `Options`
 * object, which is filled during parsing and then moved into `Serve`. The file limit, the heap
 * settings and the ignored SIGPIPE hold for the whole process, so they are set before `Serve`
 * builds anything. `Serve` then builds the parts in order of dependence: listener, site, database,
 * workers, server. An exception thrown on the way ends up in `main`, which logs it and exits with
 * 1.
 */
#include "base/log.hpp"
#include "base/text.hpp"
#include "server/server.hpp"
#include "server/site/static_site.hpp"
#include "server/sockets/listener.hpp"
#include "server/store/schema.hpp"
#include "server/worker_threads.hpp"

#include <CLI/CLI.hpp>
#include <csignal>
#include <malloc.h>
#include <sys/resource.h>

namespace quendari::server {
namespace {

struct Options {
    std::string listen = "127.0.0.1:47812";
    std::string database = "quendari-server.db";
    std::string web;
    std::string publicUrl;
    ListenOptions listener;
    std::int64_t storedMibPerHour = DefaultStoredMibPerHour;
};

// Binds options to fields of `options` by reference, so `options` must stay in place until
// `command` has been parsed. A field keeps its initial value when neither the command line nor the
// environment names it.
void Declare(CLI::App& command, Options& options) {
    command.add_option("--listen", options.listen, "ADDRESS:PORT; port 0 picks a free one")->capture_default_str();
    command
        .add_option("--database", options.database, "A SQLite file, or a postgresql:// URL to share with other servers")
        ->envname("QUENDARI_DATABASE")
        ->capture_default_str();
    command.add_option("--web", options.web, "The folder of the browser build")->check(CLI::ExistingDirectory);
    command.add_option("--public-url", options.publicUrl, "The ws:// or wss:// address of this very server");
    auto* certificate = command.add_option("--tls-cert", options.listener.tlsCertificate, "A PEM certificate chain");
    auto* key = command.add_option("--tls-key", options.listener.tlsKey, "Its PEM private key");
    // Each of the two needs the other, so a certificate without a key, or a key without one,
    // already fails at parsing. `Serve` can therefore tell TLS from the certificate alone.
    certificate->check(CLI::ExistingFile)->needs(key);
    key->check(CLI::ExistingFile)->needs(certificate);
    command.add_flag("--behind-proxy", options.listener.behindProxy,
                     "Only a proxy can reach the port: it does the encrypting and sets X-Forwarded-For");
    ConnectionLimits& limits = options.listener.limits;
    command
        .add_option("--connections-per-address", limits.perAddress,
                    "Connections that one address (an IPv6 /64) may hold at once")
        ->envname("QUENDARI_CONNECTIONS_PER_ADDRESS")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    command
        .add_option("--read-per-address", limits.readKibPerAddress,
                    "KiB, and as many messages, read each second from one address")
        ->envname("QUENDARI_READ_PER_ADDRESS")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    command
        .add_option(
            "--prefix-share", limits.prefixShare,
            "Addresses' worth of connections, reading and output that an IPv4 /24 or IPv6 /56 may cost; a /48 twice that")
        ->envname("QUENDARI_PREFIX_SHARE")
        ->check(CLI::Range(1, 64))
        ->capture_default_str();
    // The limit is held in bytes but given in MiB, so a function converts it: 64 becomes 64 << 20
    // = 67108864. The default shown is shifted back by the same 20 bits.
    command
        .add_option_function<std::size_t>(
            "--queued-output", [&limits](std::size_t mib) { limits.queuedTotal = mib << 20; },
            "MiB of output that may wait for all connections together; whoever holds most is dropped beyond it")
        ->envname("QUENDARI_QUEUED_OUTPUT")
        ->check(CLI::PositiveNumber)
        ->default_str(std::to_string(limits.queuedTotal >> 20));
    command
        .add_option_function<std::size_t>(
            "--held-input", [&limits](std::size_t mib) { limits.heldInputTotal = mib << 20; },
            "MiB of unfinished requests and messages that may be held for all connections together; whoever holds most "
            "is dropped beyond it")
        ->envname("QUENDARI_HELD_INPUT")
        ->check(CLI::PositiveNumber)
        ->default_str(std::to_string(limits.heldInputTotal >> 20));
    command
        .add_option(
            "--stored-per-hour", options.storedMibPerHour,
            "MiB that the players' records, accounts, tokens, rooms and games together may grow by in an hour; beyond "
            "it, a new account, room or save that grows them by more than a network's own small allowance is refused "
            "as busy")
        ->envname("QUENDARI_STORED_PER_HOUR")
        ->check(CLI::Range(std::int64_t{1}, std::int64_t{1} << 20))
        ->capture_default_str();
}

/// Gives the host as a URL writes it: an IPv6 address keeps its brackets.
std::string SplitListenAddress(Options& options) {
    // The last colon parts host from port, since an IPv6 address has colons of its own:
    // `[::1]:47812` gives the host `[::1]`, the address `::1` and the port 47812. A missing colon
    // and an unreadable port both become -1 and fail the one check below.
    const std::size_t colon = options.listen.rfind(':');
    const int port = colon == std::string::npos ? -1 : ParseInt(options.listen.substr(colon + 1)).value_or(-1);
    if (port < 0 || port > UINT16_MAX) throw std::invalid_argument("--listen needs ADDRESS:PORT");
    std::string host = options.listen.substr(0, colon);
    options.listener.address = ReplaceAll(ReplaceAll(host, "[", ""), "]", "");
    options.listener.port = static_cast<std::uint16_t>(port);
    return host;
}

/// Every connection is a file, and the usual soft limit is about a thousand.
void RaiseFileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    // A process may raise its soft limit up to the hard one without privileges. If either call
    // fails, the server goes on with the limit it had.
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

/// Each password hash maps and unmaps 19 MiB, which holds the process's memory map for writing, and the network
/// thread waited behind it each time the heap grew or shrank: beside a crowd whose sign-ups kept both password threads
/// busy, the relay's round trips took a second. The heap grows in large steps and shrinks only when the listener gives
/// back what an attack took, and requests of a few hundred KiB come from it rather than from maps of their own, so that
/// the network thread seldom asks the kernel for memory.
void SteadyHeap() {
    // Setting these by hand also turns off glibc's own adjustment of the mapping threshold, which
    // would otherwise move as large blocks are freed.
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
    mallopt(M_TOP_PAD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
}

void Serve(Options options) {
    const std::string host = SplitListenAddress(options);
    // After `SplitListenAddress`, which fills in the address and port, and before `place`, which
    // needs the port really bound when port 0 was asked for.
    Listener listener(options.listener);
    const std::string scheme = options.listener.tlsCertificate.empty() ? "" : "s";
    const std::string place = Cat(scheme, "://", host, ':', listener.Port());

    const StaticSite site(options.web);
    const auto database = OpenDatabase(options.database);
    // Before the workers are made, since they are given the database's name rather than this
    // connection.
    Migrate(*database);
    database->WarnOfSettings();
    const SystemClock clock;
    // Completions are handed to the listener through `Post`. The lambda holds the listener by
    // reference, which works because the listener is declared earlier and so destroyed later.
    WorkerThreads workers(options.database, clock, [&](Workers::Completion done) { listener.Post(std::move(done)); });
    const bool named = !options.publicUrl.empty();
    Server server(*database, workers, clock, named ? options.publicUrl : "ws" + place, named, options.storedMibPerHour);

    Log::Info(Cat("server: listening on http", place, " with ",
                  IsPostgresUrl(options.database) ? "PostgreSQL" : "SQLite", " and ", site.FileCount(),
                  " files of the browser build"));
    listener.Run(server, site);
    // The workers are stopped before the server retires, while the database and the listener that
    // they refer to still exist.
    workers.Stop();
    server.Retire(*database);
    Log::Info("server: stopped");
}

} // namespace
} // namespace quendari::server

int main(int argc, char** argv) {
    using namespace quendari;
    try {
        // Declared before `command`, which refers to its fields, and so outlives it.
        server::Options options;
        CLI::App command("Quendari's accounts, rooms, relay and cloud records, and the game for browsers.");
        server::Declare(command, options);
        // On a parse error or `--help`, this macro returns from `main` itself with CLI11's exit
        // code, so nothing below runs.
        CLI11_PARSE(command, argc, argv);

        // Writing to a connection that the other side has closed then fails with EPIPE instead of
        // ending the process.
        std::signal(SIGPIPE, SIG_IGN);
        server::RaiseFileLimit();
        server::SteadyHeap();
        server::Serve(std::move(options));
    } catch (const std::exception& error) {
        Log::Error(Cat("server: ", error.what()));
        return 1;
    }
}
