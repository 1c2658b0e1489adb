#pragma once

#include "support/server/running_server.hpp"

namespace quendari::hostile {

// A stranger's attacks: from many addresses of one network or of many, or over TLS. Each runs a server of its own and
// the player of neighbour.hpp beside it, measured first without the attack and then under it.

/// Wrong passwords for many names from 1,000 /64s of one /48, over TLS.
void GuessingFromPrefix(const ServerLaunch& launch);
/// The same from 1,000 IPv4 addresses in as many /24s, more than one server's hashing can take.
void GuessingFromEverywhere(const ServerLaunch& launch);
/// Cloud loads of 1 MiB in a loop, from one address × 256 connections.
void LoadsFromOne(const ServerLaunch& launch);
/// The same from 64 addresses × 16.
void LoadsFromMany(const ServerLaunch& launch);
/// ClientHellos from one address × 8, each connection closed once the server has answered it.
void HelloFlood(const ServerLaunch& launch);
/// TLS handshakes stalled after the server's first flight, 8 addresses × 200.
void StalledHandshakes(const ServerLaunch& launch);
/// WebSockets that fill the connection table under a file limit of 1,024, from 8 /64s of one /48 × 240.
void TableFromPrefix(const ServerLaunch& launch);
/// The same under a file limit of 2,048, from 16 IPv4 addresses × 256.
void TableFromEverywhere(const ServerLaunch& launch);
/// 400 KB frames on /services left unfinished, 40 addresses × 100.
void UnfinishedFrames(const ServerLaunch& launch);
/// New guests filling their records for 20 s, from 64 /64s of one /48 × 4, over TLS.
void GrowthFromPrefix(const ServerLaunch& launch);
/// The same from 64 IPv4 addresses in as many /24s × 4.
void GrowthFromEverywhere(const ServerLaunch& launch);
/// Behind --behind-proxy: last hops written ip:port and [v6]:port, and some that cannot be read.
void ProxyHops(const ServerLaunch& launch);

} // namespace quendari::hostile
