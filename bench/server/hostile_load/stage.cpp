#include "server/hostile_load/stage.hpp"

#include "base/text.hpp"

#include <algorithm>
#include <csignal>
#include <filesystem>

namespace quendari::hostile {
namespace {

/// The /16s of 127.0.0.0/8 that the honest players' addresses come from (neighbour.hpp).
constexpr std::uint32_t HonestNetworks[] = {0x00, 0xC8, 0xC9, 0xCA, 0xCB};

} // namespace

std::vector<Address> FourEach(std::uint32_t first, int count, int each) {
    std::vector<Address> addresses;
    addresses.reserve(static_cast<std::size_t>(count * each));
    for (int index = 0; index < count * each; ++index)
        addresses.push_back(Address::Loopback(first + (static_cast<std::uint32_t>(index / each) << 8)));
    return addresses;
}

std::vector<Address> SixEach(std::uint16_t network, int count, int each) {
    std::vector<Address> addresses;
    addresses.reserve(static_cast<std::size_t>(count * each));
    for (int index = 0; index < count * each; ++index)
        addresses.push_back(Address::Documentation(network, static_cast<std::uint16_t>(index / each),
                                                   static_cast<std::uint16_t>(1 + index % each)));
    return addresses;
}

std::vector<Address> OneEachOfProvider(int count) {
    std::vector<Address> addresses;
    addresses.reserve(static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index)
        addresses.push_back(Address::Documentation(static_cast<std::uint16_t>(index), 0));
    return addresses;
}

std::vector<Address> SpreadOverNetworks(int count) {
    std::vector<std::uint32_t> networks;
    for (std::uint32_t network = 0; network < 256; ++network)
        if (std::ranges::count(HonestNetworks, network) == 0) networks.push_back(network);
    std::vector<Address> addresses;
    addresses.reserve(static_cast<std::size_t>(count));
    for (std::size_t index = 0; index < static_cast<std::size_t>(count); ++index) {
        const auto subnet = static_cast<std::uint32_t>(index / networks.size());
        addresses.push_back(Address::Loopback(networks[index % networks.size()] << 16 | subnet << 8 | 1));
    }
    return addresses;
}

Stage::Stage(const ServerLaunch& launch, const Setting& setting)
    : _certificate(setting.tls ? std::make_unique<Certificate>() : nullptr),
      _postgres(setting.postgres ? std::make_unique<TestDatabase>(DatabaseKind::Postgres) : nullptr),
      server(Options(setting), Launch(launch, setting)), target{server.port,
                                                                _certificate ? _certificate->Client() : nullptr,
                                                                setting.proxied},
      place(setting.place) {
    if (!setting.player) return;
    neighbour.emplace(target, setting.signsUp, place);
    std::this_thread::sleep_for(1s);
    quiet = Span{};
    const double databaseBefore = DatabaseMegabytes();
    std::vector<double> resident;
    for (const auto until = Clock::now() + QuietTime; Clock::now() < until; std::this_thread::sleep_for(100ms))
        resident.push_back(Resident());
    quiet.End();
    resting = Percentile(resident, 50);
    quietGrowth = DatabaseMegabytes() - databaseBefore;
}

double Stage::DatabaseBytes() const {
    if (_postgres) {
        ChildProcess size({PostgresProgram("psql"), "--no-psqlrc", "--tuples-only", "--no-align", "--dbname",
                           _postgres->Location(), "--command", "SELECT pg_database_size(current_database())"},
                          {.logFile = _data.Path() + "size.log"});
        if (size.Wait() != 0) throw std::runtime_error("psql could not tell the database's size: " + size.Output());
        return std::stod(size.Output());
    }
    double bytes = 0;
    for (const char* suffix : {"", "-wal"}) {
        std::error_code error;
        const auto size = std::filesystem::file_size(_data.Path() + "bench.db" + suffix, error);
        if (!error) bytes += static_cast<double>(size);
    }
    return bytes;
}

std::pair<Neighbour::Figures, Neighbour::Figures> Stage::Finish(const Span& attack) {
    auto figures = neighbour->Finish({quiet, attack});
    neighbour.reset();
    return {std::move(figures[0]), std::move(figures[1])};
}

void Stage::StopServer() {
    server.process.End(SIGTERM);
}

std::vector<std::string> Stage::Options(const Setting& setting) const {
    std::vector<std::string> options = setting.options;
    options.insert(options.end(), {"--database", _postgres ? _postgres->Location() : _data.Path() + "bench.db"});
    if (setting.proxied) options.emplace_back("--behind-proxy");
    if (_certificate) std::ranges::copy(_certificate->Options(), std::back_inserter(options));
    return options;
}

ServerLaunch Stage::Launch(ServerLaunch launch, const Setting& setting) {
    if (setting.everyAddress) launch.listen = "[::]:0";
    if (setting.fileLimit != 0) launch.fileLimit = setting.fileLimit;
    return launch;
}

void PrintBoth(const std::pair<Neighbour::Figures, Neighbour::Figures>& figures) {
    figures.second.Print("under the attack");
    figures.first.Print("without it");
}

GameWatch::GameWatch(const Target& target, const Place& place)
    : _games(target, Games, place), _without(_games.Admit()) {}

void GameWatch::During(Clock::time_point from, Clock::time_point until) {
    std::this_thread::sleep_until(from + 2s);
    for (int game = 1; game < Games && Clock::now() < until; ++game) {
        const Clock::time_point next = Clock::now() + 3s;
        _slowest = std::max(_slowest, _games.Admit());
        ++_admitted;
        std::this_thread::sleep_until(std::min(next, until));
    }
    std::this_thread::sleep_until(until);
}

std::string GameWatch::Outcome() const {
    return _games.Failure().empty() ? Cat("every one of ", _admitted, " new games admitted")
                                    : Cat("a new game failed: ", _games.Failure());
}

} // namespace quendari::hostile
