#pragma once

#include <memory>
#include <span>
#include <vector>

#include "core/bots/bot_brain.hpp"
#include "core/rules/game_engine.hpp"

namespace quendari {

/// A game with a bot in every seat and no screen: what the simulator, the soak and the benchmarks play.
///
/// The bots draw from generators of their own, seeded from `seed`. So a seed always gives the same game, and the
/// actions alone are enough to replay it.
class BotGame {
public:
    /// Starts a game with one seat for each level. The seats take the four temperaments in turn.
    BotGame(const BoardFile& board, const CardsFile& cards, const HouseRules& rules, std::span<const BotLevel> levels,
            int seed);
    /// Takes over a game that is under way.
    BotGame(std::unique_ptr<GameEngine> engine, int seed);

    GameEngine& Engine() { return *_engine; }
    const GameEngine& Engine() const { return *_engine; }

    /// Lets the bot whose move it is decide. False once the game is over.
    bool Step();
    /// Needs a round limit: careful bots can outlast each other for ever.
    void PlayToEnd();

private:
    std::unique_ptr<GameEngine> _engine;
    std::vector<BotBrain> _brains;
};

} // namespace quendari
