#pragma once

#include "server/hostile_load/stage.hpp"
#include "support/server/running_server.hpp"

#include <functional>
#include <string_view>
#include <vector>

namespace quendari::hostile {

// A stranger's crowds: thousands of networks at once, or a whole provider's IPv6 /32, each connection asking for what
// costs the server most. Each runs a server of its own and the player of neighbour.hpp beside it, with new relay
// games, measured first without the crowd and then beside it.

// ---- What a crowd is, for crowds of other files ------------------------------------------------------------------

/// Long enough for the player's fifteen sign-ins beside the crowd.
constexpr auto CrowdTime = 24s;

enum class Move { Guest, BigSave, NewKey, SignUp, WrongPassword, NewRoom };

/// What each connection of a crowd asks for, in turn, one request at a time.
struct Plan {
    std::vector<Move> moves;
    bool hangsUp = false; ///< After its first answer, so that each connection makes one request.
};

/// Guests, 256 KiB saves, sign-ups, wrong passwords and new rooms in turn.
extern const Plan Mix;

struct Crowd {
    std::vector<Address> from;
    const Plan& plan;
    int threads = 16; ///< For each swarm.
    std::size_t mostOpen = 0;
    std::chrono::seconds time = CrowdTime;
    /// Swarms of their own threads, each opening its share of the connections, as that many machines would.
    int swarms = 1;
    /// When given, where connection `index` of the whole crowd opens from each time, as `Script::fresh`; and then each
    /// opens again at once once the server has closed it.
    std::function<Address(std::size_t index)> fresh;
};

struct Besieged {
    Neighbour::Figures without, with;
    double admittedWithout = 0, admitted = 0;
};

/// Runs the crowd beside the player and new relay games.
Besieged Besiege(Stage& stage, Crowd crowd);
/// What every crowd must leave the players already playing.
void ReportPlaying(std::string_view run, const Besieged& figures);
/// Beside the crowd, the player's sign-ins: at most one in fifteen not signed in, and quick.
void ReportSignIns(std::string_view run, const Besieged& figures);
void Print(const Besieged& figures);

// ---- The crowds ---------------------------------------------------------------------------------------------------

/// `account.guest` only, one request from each of 50,000 IPv4 /24s, some 900 connections at a time.
void GuestsFromEverywhere(const ServerLaunch& launch);
/// Guests, sign-ups, wrong passwords, 256 KiB saves and new rooms from a /32, a /48 for each of 4,096 connections.
void MixFromProvider(const ServerLaunch& launch);
/// The same over TLS.
void MixFromProviderOverTls(const ServerLaunch& launch);
/// The same mix from 4,096 IPv4 /24s that no /16 holds more than a few of.
void MixFromEverywhere(const ServerLaunch& launch);
/// 256 KiB saves and one-byte new keys from 4,096 /24s, beside new players' first saves and a record that grows.
void GrowthFromThousands(const ServerLaunch& launch);
/// Guests from 1,024 /24s for 20 s against a server that lets the records grow by 2 MiB an hour.
void AccountsGrowth(const ServerLaunch& launch);
/// Guests over TLS from a /32, one request from each of its 65,536 /48s.
void GuestsFromProviderOverTls(const ServerLaunch& launch);

} // namespace quendari::hostile
