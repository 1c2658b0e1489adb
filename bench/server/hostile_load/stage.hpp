#pragma once

#include "base/text.hpp"
#include "server/hostile_load/certificate.hpp"
#include "server/hostile_load/neighbour.hpp"
#include "support/server/running_server.hpp"
#include "support/server/test_database.hpp"

#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace quendari::hostile {

/// How long the player plays before each attack, for the figures without it.
constexpr auto QuietTime = 6s;
constexpr auto AttackTime = 20s;

/// Attackers' IPv4 addresses, as the low 24 bits of 127.x.y.z: `count` of them from `first`, each in a /24 of its own
/// in steps of 0x100, and `each` connections from every one.
std::vector<Address> FourEach(std::uint32_t first, int count, int each = 1);
/// IPv6 ones: 2001:db8:network:n::1 for `count` /64s of one /48.
std::vector<Address> SixEach(std::uint16_t network, int count, int each = 1);
/// 2001:db8:n::1, one address in each of the first `count` /48s of 2001:db8::/32.
std::vector<Address> OneEachOfProvider(int count);
/// `count` IPv4 /24s dealt round over every /16 of 127.0.0.0/8 that no honest player uses, so that none of them holds
/// more than a few of the /24s.
std::vector<Address> SpreadOverNetworks(int count);

/// Refusals by kind, from any thread.
class Faults {
public:
    void Add(const std::string& kind) {
        const std::scoped_lock lock(_mutex);
        ++_kinds[kind];
    }
    std::string Kinds() const {
        const std::scoped_lock lock(_mutex);
        std::string kinds;
        for (const auto& [kind, count] : _kinds) kinds += Cat(kinds.empty() ? "" : ", ", count, " ", kind);
        return kinds.empty() ? "none" : kinds;
    }

private:
    mutable std::mutex _mutex;
    std::map<std::string, int> _kinds;
};

struct Setting {
    bool tls = false;
    bool everyAddress = false; ///< Listens on IPv6 too.
    rlim_t fileLimit = 0;
    bool player = true;
    bool proxied = false; ///< Behind a proxy that does the encrypting, so that IPv6 clients need no TLS.
    bool signsUp = false; ///< The player makes new accounts too.
    /// The server keeps its store in a PostgreSQL server of its own, which PostgresInstalled() must allow.
    bool postgres = false;
    Place place; ///< Where the player and the new games play from, when not where neighbour.hpp says.
    std::vector<std::string> options;
};

/// A fresh server, and the player beside it, who plays for a while before the attack begins.
class Stage {
public:
    Stage(const ServerLaunch& launch, const Setting& setting);

    double Resident() const { return ResidentMegabytes(server.process); }
    /// SQLite's database file with its log, or PostgreSQL's pg_database_size: the database's own files, without the
    /// log that the whole PostgreSQL server shares. PostgreSQL's may be read after StopServer too.
    double DatabaseBytes() const;
    double DatabaseMegabytes() const { return DatabaseBytes() / 1e6; }
    /// The player's figures without the attack, and during `attack`.
    std::pair<Neighbour::Figures, Neighbour::Figures> Finish(const Span& attack);
    /// Asks the server to end as its host would, and waits until it has.
    void StopServer();

private:
    std::vector<std::string> Options(const Setting& setting) const;
    static ServerLaunch Launch(ServerLaunch launch, const Setting& setting);

    TemporaryFolder _data;
    std::unique_ptr<Certificate> _certificate;
    std::unique_ptr<TestDatabase> _postgres;

public:
    RunningServer server;
    const Target target;
    const Place place;
    std::optional<Neighbour> neighbour;
    Span quiet;
    double resting = 0;     ///< The server's resident memory without the attack, in MB.
    double quietGrowth = 0; ///< Of the database while the player played alone, in MB.
};

void PrintBoth(const std::pair<Neighbour::Figures, Neighbour::Figures>& figures);

/// New relay games: one before an attack, and one every 3 s beside it.
class GameWatch {
public:
    explicit GameWatch(const Target& target, const Place& place = {});

    /// Admits games from 2 s after `from` until `until`, while there are players left.
    void During(Clock::time_point from, Clock::time_point until);
    double Without() const { return _without; }
    /// Of the games beside the attack; infinity when one failed.
    double Slowest() const { return _slowest; }
    /// What became of them, for the printout.
    std::string Outcome() const;

private:
    static constexpr int Games = 10;
    GameProbe _games;
    double _without;
    double _slowest = 0;
    int _admitted = 0;
};

} // namespace quendari::hostile
