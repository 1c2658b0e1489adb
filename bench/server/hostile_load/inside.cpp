#include "server/hostile_load/inside.hpp"

#include "base/text.hpp"
#include "report.hpp"
#include "server/hostile_load/crowds.hpp"

#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <random>

namespace quendari::hostile {
namespace {

/// The crowd's /48s of 2001:db8::/32 are the first few; the player's is one of the same /40.
constexpr std::uint16_t PlayersNetwork48 = 0x0080;
/// 127.60.0.0/16, whose /24 127.60.200.0 the crowd leaves to the player.
constexpr std::uint32_t Network16 = 0x3C;
constexpr std::uint32_t PlayersSubnet24 = 200;
const Plan WrongPasswords{{Move::WrongPassword}};

/// A /56 of its own for each of `count` connections, 256 to a /48, from the /32's first /48 on.
std::vector<Address> FreshSubnetsOfProvider(int count) {
    std::vector<Address> addresses;
    addresses.reserve(static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index)
        addresses.push_back(Address::Documentation(static_cast<std::uint16_t>(index / 256),
                                                   static_cast<std::uint16_t>(index % 256 << 8)));
    return addresses;
}

/// `count` connections dealt round the /24s of the /16 but the player's, one address in each /24 a connection takes.
std::vector<Address> EveryOtherSubnet(int count) {
    std::vector<Address> addresses;
    addresses.reserve(static_cast<std::size_t>(count));
    for (std::uint32_t index = 0; index < static_cast<std::uint32_t>(count); ++index) {
        std::uint32_t subnet = index % 255;
        subnet += subnet >= PlayersSubnet24 ? 1 : 0;
        addresses.push_back(Address::Loopback(Network16 << 16 | subnet << 8 | (1 + index / 255)));
    }
    return addresses;
}

/// Each address the player would use, as it first uses it, becomes the next one there: a /64 of its own in its /48,
/// or an address of its own in its /24.
Place Inside(bool six) {
    struct Given {
        std::mutex mutex;
        std::map<std::uint32_t, std::uint16_t> numbers;
    };
    return [six, given = std::make_shared<Given>()](std::uint32_t low24) {
        const std::scoped_lock lock(given->mutex);
        const auto number = given->numbers.try_emplace(low24, given->numbers.size() + 1).first->second;
        if (six) return Address::Documentation(PlayersNetwork48, number);
        return Address::Loopback(Network16 << 16 | PlayersSubnet24 << 8 | (number % 254 + 1));
    };
}

/// A number below `bound`, from a generator of the calling thread's own.
std::uint16_t Random(std::uint32_t bound) {
    thread_local std::mt19937 generator{std::random_device{}()};
    return static_cast<std::uint16_t>(std::uniform_int_distribution<std::uint32_t>(0, bound - 1)(generator));
}

/// A fresh random /56, and a random /64 of it, anywhere in 2001:db8::/32 but the /40 that holds the player's /48.
Address AnywhereButPlayers40(std::size_t /*index*/) {
    constexpr std::uint32_t Players40 = PlayersNetwork48 >> 8;
    std::uint16_t network = 0;
    do network = Random(0x10000);
    while (network >> 8 == Players40);
    return Address::Documentation(network, Random(0x10000));
}

/// The /56s of the player's /48 that the stranger holds: the sixteen after the player's own, the /56 of subnets
/// 0x0000 to 0x00FF.
constexpr std::uint32_t StrangersSubnets56 = 16;

/// Connection `index` comes from the /56 `index` modulo sixteen of them, each time from a fresh random /64 of it.
Address BesidePlayers56(std::size_t index) {
    const auto subnet56 = static_cast<std::uint16_t>(1 + index % StrangersSubnets56);
    return Address::Documentation(PlayersNetwork48, static_cast<std::uint16_t>(subnet56 << 8 | Random(256)));
}

/// Half the connections as `BesidePlayers56`, half from a fresh random /56 anywhere in the /32 but the player's /48.
Address AllButPlayers56(std::size_t index) {
    if (index % 2 == 1) return BesidePlayers56(index / 2);
    std::uint16_t network = 0;
    do network = Random(0x10000);
    while (network == PlayersNetwork48);
    return Address::Documentation(network, Random(0x10000));
}

/// Placeholders for a crowd whose addresses `fresh` gives: only their number counts.
std::vector<Address> Count(std::size_t count) {
    return std::vector<Address>(count, Address::Documentation(0, 0));
}

/// The mix and the wrong passwords, each connection hanging up after its answer, to come back from a network that no
/// limit has counted yet.
const Plan& HangingUp(bool mix) {
    static const Plan mixed{Mix.moves, true};
    static const Plan guesses{WrongPasswords.moves, true};
    return mix ? mixed : guesses;
}

/// A stranger's crowd from ever new networks, in four swarms, each connection opening again at once from a fresh one
/// once it has its answer. The tokens it was given stay with it.
Crowd Spread(std::size_t count, bool mix, Address (*fresh)(std::size_t)) {
    return {.from = Count(count), .plan = HangingUp(mix), .swarms = 4, .fresh = fresh};
}

std::string Figure(std::string_view run, std::string_view what) {
    return Cat("hostile, ", run, ": ", what);
}

/// The player inside the crowd's widest network: at most one in fifteen not signed in, within 1 s, and every new game
/// and save as beside any crowd.
void ReportInside(std::string_view run, std::string_view where, const Besieged& figures) {
    ReportPlaying(run, figures);
    const std::size_t count = figures.with.signIns.size();
    bench::Report(Figure(run, Cat("sign-ins in the ", where, " not signed in, of ", count)).c_str(),
                  figures.with.NotSignedIn(), std::floor(static_cast<double>(count) / 15), "sign-ins",
                  figures.without.NotSignedIn());
    bench::Report(Figure(run, Cat("sign-ins in the ", where, ", 95th percentile")).c_str(), figures.with.SignIn(95),
                  1000, "ms", figures.without.SignIn(95));
    Print(figures);
}

} // namespace

void MixInsideProviderOverTls(const ServerLaunch& launch, bool postgres) {
    Stage stage(launch, {.tls = true, .everyAddress = true, .postgres = postgres, .place = Inside(true)});
    ReportInside(postgres ? "mix32inpg" : "mix32in", "/32",
                 Besiege(stage, {.from = FreshSubnetsOfProvider(1024), .plan = Mix}));
}

void GuessingInsideProviderOverTls(const ServerLaunch& launch, bool postgres) {
    Stage stage(launch, {.tls = true, .everyAddress = true, .postgres = postgres, .place = Inside(true)});
    ReportInside(postgres ? "guessing32inpg" : "guessing32in", "/32",
                 Besiege(stage, {.from = FreshSubnetsOfProvider(256), .plan = WrongPasswords}));
}

void GuessingInsideNetwork(const ServerLaunch& launch, bool postgres) {
    Stage stage(launch, {.postgres = postgres, .place = Inside(false)});
    ReportInside(postgres ? "guessing16inpg" : "guessing16in", "/16",
                 Besiege(stage, {.from = EveryOtherSubnet(1024), .plan = WrongPasswords}));
}

void MixAroundPlayers56OverTls(const ServerLaunch& launch) {
    Stage stage(launch, {.tls = true, .everyAddress = true, .place = Inside(true)});
    const Besieged figures = Besiege(stage, Spread(1024, true, AllButPlayers56));
    constexpr std::string_view Run = "mix32and48";
    const std::size_t count = figures.with.signIns.size();
    const std::string without = Cat("without: ", figures.without.NotSignedIn(), " not signed in, p95 ",
                                    static_cast<int>(figures.without.SignIn(95)), " ms");
    bench::Inform(Figure(Run, Cat("sign-ins in the /56 not signed in, of ", count)).c_str(), figures.with.NotSignedIn(),
                  "sign-ins", without.c_str());
    bench::Inform(Figure(Run, "sign-ins in the /56, 95th percentile").c_str(), figures.with.SignIn(95), "ms", "");
    bench::Inform(Figure(Run, "the slowest new relay game admitted").c_str(), figures.admitted, "ms",
                  Cat("without: ", static_cast<int>(figures.admittedWithout), " ms").c_str());
    bench::Inform(Figure(Run, "the player's saves refused").c_str(), figures.with.SavesFailed(), "saves", "");
    Print(figures);
}

void MixSpreadOverProviderOverTls(const ServerLaunch& launch) {
    Stage stage(launch, {.tls = true, .everyAddress = true, .place = Inside(true)});
    ReportInside("mix32spread", "/32", Besiege(stage, Spread(1024, true, AnywhereButPlayers40)));
}

void GuessingSpreadOverProviderOverTls(const ServerLaunch& launch) {
    Stage stage(launch, {.tls = true, .everyAddress = true, .place = Inside(true)});
    ReportInside("guessing32spread", "/32", Besiege(stage, Spread(256, false, AnywhereButPlayers40)));
}

void MixBesidePlayers56OverTls(const ServerLaunch& launch) {
    Stage stage(launch, {.tls = true, .everyAddress = true, .place = Inside(true)});
    ReportInside("mix48in", "/48", Besiege(stage, Spread(512, true, BesidePlayers56)));
}

void GuessingBesidePlayers56Proxied(const ServerLaunch& launch) {
    Stage stage(launch, {.proxied = true, .place = Inside(true)});
    ReportInside("guessing48in", "/48", Besiege(stage, Spread(512, false, BesidePlayers56)));
}

} // namespace quendari::hostile
