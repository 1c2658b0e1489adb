#pragma once

#include "support/server/running_server.hpp"

namespace quendari::hostile {

// Crowds from one provider's widest network, an IPv6 /32 or an IPv4 /16, beside a player who is the provider's
// customer too: in another /48 of the /32, or in the one /24 of the /16 that the crowd leaves out. The provider's
// network counts in no limit, so its other customers must keep playing.

/// Over TLS, guests, sign-ups, wrong passwords, 256 KiB saves and new rooms from a /56 of its own for each of 1,024
/// connections, all of one /32; the player in another /48 of it.
void MixInsideProviderOverTls(const ServerLaunch& launch, bool postgres);
/// Over TLS, wrong passwords from a /56 of its own for each of 256 connections, all of one /32; the player in another
/// /48 of it.
void GuessingInsideProviderOverTls(const ServerLaunch& launch, bool postgres);
/// Wrong passwords from 1,024 connections spread over every /24 of one IPv4 /16 but one, where the player is. Each on
/// PostgreSQL where `postgres` says so.
void GuessingInsideNetwork(const ServerLaunch& launch, bool postgres);

// Strangers spread thinly: each connection hangs up once it has its answer and opens again at once, each time from
// a network that none of the others holds.

/// Over TLS, the mix from 1,024 connections in four swarms, each opening from a fresh random /56 anywhere in one /32
/// but the /40 of the player's /48, and again at once whenever the server closes it.
void MixSpreadOverProviderOverTls(const ServerLaunch& launch);
/// Over TLS, wrong passwords from 256 connections spread in the same way.
void GuessingSpreadOverProviderOverTls(const ServerLaunch& launch);
/// Over TLS, the mix from 512 connections, each opening from a fresh /64 of one of sixteen /56s of the player's /48;
/// the player has a /56 of its own there, as a provider that gives each home a /56 has it.
void MixBesidePlayers56OverTls(const ServerLaunch& launch);
/// Wrong passwords from 512 connections of the same sixteen /56s, plainly through a proxy that names each client.
void GuessingBesidePlayers56Proxied(const ServerLaunch& launch);
/// Over TLS, the mix from 1,024 connections, half as those of `MixBesidePlayers56OverTls` and half as those of
/// `MixSpreadOverProviderOverTls` but anywhere in the /32 but the player's /48: the stranger holds all but his /56.
/// No target: what the player gets is printed.
void MixAroundPlayers56OverTls(const ServerLaunch& launch);

} // namespace quendari::hostile
