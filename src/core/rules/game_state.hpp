#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/data/board.hpp"
#include "core/rules/calendar.hpp"
#include "core/rules/house_rules.hpp"
#include "core/rules/inline_list.hpp"
#include "core/rules/player_state.hpp"

namespace quendari {

/// What the engine is waiting for.
enum class Phase { AwaitRoll, AwaitJailChoice, AwaitBuyDecision, Auction, AwaitDebt, AwaitEndTurn, GameOver };

inline constexpr int MaxHousesOnSquare = 4;
/// The building count that stands for a hotel.
inline constexpr int HotelLevel = 5;

struct SquareState {
    int index = 0;
    int owner = -1;
    int houses = 0; ///< 0 to 4 houses, or `HotelLevel`.
    bool mortgaged = false;

    bool Owned() const { return owner >= 0; }
    bool HasHotel() const { return houses > MaxHousesOnSquare; }
};

/// The seats, squares and counters of one game. Only the engine changes it during play. A query given a seat or a
/// square that does not exist throws `std::out_of_range`.
struct GameState {
    /// `boardFile` must outlive the state.
    GameState(const BoardFile& boardFile, HouseRules houseRules);

    const BoardFile& board;
    std::vector<PlayerState> players;
    std::vector<SquareState> squares;
    Phase phase = Phase::AwaitRoll;
    int current = 0;
    int turnNumber = 0; ///< The extra roll after doubles is not a new turn.
    int round = 0;
    int firstPlayer = 0;
    int winner = -1;
    bool endedByRoundLimit = false;
    int lastDie1 = 0;
    int lastDie2 = 0;
    int rollCount = 0;
    HouseRules rules;
    Money freeParkingPot = 0;
    Festival festival = Festival::None;
    std::string floodGroup; ///< Empty when nothing is flooded.
    int housesLeft = 0;
    int hotelsLeft = 0;

    int LastRoll() const { return lastDie1 + lastDie2; }
    bool LastWasDouble() const { return lastDie1 == lastDie2; }
    PlayerState& Current() { return players.at(current); }
    const PlayerState& Current() const { return players.at(current); }
    int PlayerCount() const { return static_cast<int>(players.size()); }
    bool HasPlayer(int playerIndex) const { return playerIndex >= 0 && playerIndex < PlayerCount(); }
    int BoardSize() const { return static_cast<int>(squares.size()); }
    const SquareDef& Def(int squareIndex) const { return board.squares.at(squareIndex); }

    /// The seats that are not bankrupt, in seat order.
    InlineList<PlayerState*, MaxPlayers> ActivePlayers();
    InlineList<const PlayerState*, MaxPlayers> ActivePlayers() const;
    int ActiveCount() const;
    /// Seats that a person plays, on this device or another, bankrupt or not.
    int HumanCount() const;

    /// The seat's squares in board order; for -1, the unowned ones.
    std::vector<int> OwnedBy(int playerIndex) const;
    /// False for an empty id; true for an id that no property has.
    bool OwnsWholeGroup(int playerIndex, std::string_view groupId) const;
    /// `OwnsWholeGroup` of a square's group.
    bool OwnsWholeGroupOf(int playerIndex, int squareIndex) const;
    int CountOwnedOfType(int playerIndex, SquareType type) const;
    /// What was paid for the buildings on a square.
    Money BuildingsCost(int squareIndex) const;
    /// The cash the seat would have after selling every building and mortgaging every square.
    Money LiquidationValue(int playerIndex) const;
    /// Cash, squares at their price (their mortgage value when mortgaged) and buildings at cost.
    Money NetWorth(int playerIndex) const;

    /// Works out `housesLeft` and `hotelsLeft` from the buildings on the board.
    void RecountSupply();
};

} // namespace quendari
