#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "core/rules/game_engine.hpp"

/// A small board with round numbers, so that tests of the rules do not depend on how the shipped boards are tuned.
///
///      0 Go        1 Ash 100    2 chest      3 Birch 120   4 income tax   5 Ferry 200   6 Cedar 200   7 chance
///      8 Dale 200  9 Elm 240   10 jail      11 Fir 300    12 Power 150   13 Grove 400  14 parking    15 Coach 200
///     16 house tax 17 Water 150 18 go to jail 19 Tram 200
///
/// Prices are in thousands and mortgages half of them. The groups are "low" (1, 3; a house costs 50), "mid" (6, 8, 9;
/// 100) and "high" (11, 13; 200). A city's bare rent is a tenth of its price, times 5, 10, 20, 30 and 40 with
/// buildings. Transports earn 25, 50 and 100; utilities 4 or 10 a pip. Income tax is nothing on the first million,
/// 10 % on the second and 20 % above; house tax is 10 a house and 50 a hotel. The settings are the defaults.
namespace quendari::fixture {

enum Square {
    Go,
    Ash,
    Chest,
    Birch,
    IncomeTax,
    Ferry,
    Cedar,
    Chance,
    Dale,
    Elm,
    Jail,
    Fir,
    Power,
    Grove,
    Parking,
    Coach,
    HouseTax,
    Water,
    GoToJail,
    Tram
};

const BoardFile& Board();
/// Every card action, and a get-out-of-jail card in each deck.
const CardsFile& Cards();

/// A started game of Normal, Balanced bots named "A", "B", "C"…, with seat 0 to roll.
std::unique_ptr<GameEngine> NewGame(int players = 2, const HouseRules& rules = HouseRules::Standard(),
                                    const CardsFile& cards = Cards(), const BoardFile& board = Board());

/// Hands squares to a seat for nothing, each with so many buildings.
void Give(GameEngine& engine, int seat, std::initializer_list<int> squares, int houses = 0);

/// Sets the generator so that the next roll shows these dice. Works on any board.
void LoadDice(GameEngine& engine, int die1, int die2);
RollResult Roll(GameEngine& engine, int die1, int die2);
/// Puts the current seat three squares short of `square` and rolls it there. Squares 0 to 2 are reached past Go.
void LandOn(GameEngine& engine, int square);

/// The kinds of the events since the latest roll, that roll not included.
std::vector<GameEventKind> EventsSinceRoll(const GameEngine& engine);

} // namespace quendari::fixture
