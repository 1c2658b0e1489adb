/*
 * Seats one bot per level in a new engine, starts it, then runs the game by asking the seat that
 * the engine names to take its step. The engine is complete and on the heap before any brain is
 * made, as every brain is built on a reference to it. A game under way joins at the second
 * constructor, which only adds the brains.
 */
#include "core/bots/bot_game.hpp"

#include <limits>

#include "base/maths.hpp"
#include "base/text.hpp"

namespace quendari {
namespace {

struct SeatLook {
    BotStyle style;
    const char* colour;
};

constexpr SeatLook Seats[MaxPlayers] = {
    {BotStyle::Balanced, "#E4572E"}, {BotStyle::Buyer, "#2E86AB"},    {BotStyle::Saver, "#3FA34D"},
    {BotStyle::Builder, "#E0A526"},  {BotStyle::Balanced, "#8E5BB5"}, {BotStyle::Buyer, "#D1608F"},
};

std::unique_ptr<GameEngine> StartedEngine(const BoardFile& board, const CardsFile& cards, const HouseRules& rules,
                                          std::span<const BotLevel> levels, int seed) {
    auto engine = std::make_unique<GameEngine>(board, cards, seed, rules);
    for (int seat = 0; seat < Count(levels); ++seat) {
        const SeatLook& look = Seats[seat % MaxPlayers];
        engine->AddPlayer(Cat("Bot ", seat + 1), true, levels[seat], "", look.colour, look.style);
    }
    engine->Start();
    return engine;
}

} // namespace

BotGame::BotGame(const BoardFile& board, const CardsFile& cards, const HouseRules& rules,
                 std::span<const BotLevel> levels, int seed)
    : BotGame(StartedEngine(board, cards, rules, levels, seed), seed) {}

BotGame::BotGame(std::unique_ptr<GameEngine> engine, int seed) : _engine(std::move(engine)) {
    // The complement starts this generator from another number than the engine's: seed 5 gives -6.
    // Seeds are drawn in seat order, so a seat's generator depends on `seed` and its index alone.
    Rng seeds(~seed);
    for (int seat = 0; seat < _engine->state.PlayerCount(); ++seat) {
        _brains.emplace_back(*_engine, seat, Rng(seeds.Next(std::numeric_limits<int>::max())));
    }
}

bool BotGame::Step() {
    const int actor = _engine->Actor();
    // A negative actor means that nobody is left to move, and must be ruled out before it is used
    // as an index.
    return actor >= 0 && _brains[actor].Step();
}

void BotGame::PlayToEnd() {
    while (Step()) {
    }
}

} // namespace quendari
