#pragma once

#include "core/data/board.hpp"

namespace quendari {

class GameEngine;
class Match;
struct GameState;

/// "Utility" or "Transport"; empty for any other type.
std::string KindName(SquareType type);

/// The Burmese name stands in for a missing English one.
std::string RegionName(const SquareDef& square);

/// What a visitor would pay now, in a few words. For a square that is owned and not mortgaged.
std::string RentLine(const GameEngine& engine, int square);

/// Why a building on the square cannot be sold now; empty when it can.
std::string SellBlocked(const GameState& state, int square);

/// The lines under a deed's table: a mortgage, a bank out of buildings, a festival.
std::vector<std::string> DeedNotes(const GameEngine& engine, int square);

/// The square belongs to a human at this device, whose turn it is and who is free to build, sell or mortgage.
bool MayManage(const Match& match, int square);

} // namespace quendari
