#pragma once

#include "core/data/money.hpp"

#include <string>
#include <string_view>

/// What the table says, in the shown language.
namespace quendari {

class Match;
struct GameState;
struct LogEntry;
struct SquareDef;

/// An event's text without the name that begins it, for the banner, which shows the name apart.
std::string StripActor(std::string_view text, std::string_view name);
std::string BannerText(const LogEntry& event, const GameState& state);

/// "Thura's turn".
std::string TurnOf(const std::string& name);
/// What the live game is waiting for.
std::string StatusText(const Match& match);
/// The badge of a player who is shown in jail.
std::string JailBadge(const Match& match, int player);
/// What a tax square takes.
std::string TaxDetail(const SquareDef& tax);

/// `GameState::NetWorth` of the game as it is shown.
Money ViewNetWorth(const Match& match, int player);

} // namespace quendari
