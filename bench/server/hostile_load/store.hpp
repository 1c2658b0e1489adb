#pragma once

#include "support/server/running_server.hpp"

namespace quendari::hostile {

// A stranger's attacks on the store: rewrites that never grow, races that grow past what each save alone would, a
// drip within every player's own allowance, and games left behind. Each runs a server of its own and the player of
// neighbour.hpp beside it, measured first without the attack and then beside it. The runs on PostgreSQL give it a
// server of its own, and are skipped where none is installed.

/// 16 guests save their own 1 MiB of records again and again at the same size, two connections each, for 60 s.
void RewritesOnSqlite(const ServerLaunch& launch);
void RewritesOnPostgres(const ServerLaunch& launch);
/// Pairs of saves of one player sent at once, each emptying one 64 KiB record and filling another, by 24 guests once
/// the hour's growth is spent.
void RacingOnSqlite(const ServerLaunch& launch);
void RacingOnPostgres(const ServerLaunch& launch);
/// With --stored-per-hour 2, as many guests as the hour allows, each record growing by 200 B a minute, beside a new
/// guest every 20 s.
void Drip(const ServerLaunch& launch);
/// With --stored-per-hour 2, rooms made, locked for a game and left, from 4,096 /24s × 128 connections for 30 s.
void Churn(const ServerLaunch& launch);

} // namespace quendari::hostile
