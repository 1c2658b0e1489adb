#pragma once

#include <string>

#include "core/rules/game_engine.hpp"

namespace quendari::fixture {

/// The first law of the game that the engine's state breaks; empty when it keeps them all.
std::string BrokenInvariant(const GameEngine& engine, const CardsFile& cards);

/// Any action at all, as a careless or hostile peer might send it. Now and then it is even legal.
GameAction RandomAction(Rng& rng, const GameState& state);

} // namespace quendari::fixture
