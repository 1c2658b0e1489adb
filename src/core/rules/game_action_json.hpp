#pragma once

#include "base/json.hpp"
#include "core/rules/game_action.hpp"

namespace quendari {

/// An action as peers exchange it: the kind as a number, and the two lists of squares only for a trade.
Json ToJson(const GameAction& action);

/// Missing members keep their defaults. Throws `JsonError` for a value of the wrong kind; whether the numbers make
/// sense is for `GameEngine::Apply` to say.
GameAction GameActionFromJson(const Json& json);

} // namespace quendari
