/*
 * Answers questions about ownership, wealth and building supply by scanning seats and squares
 * afresh on each call; only the supply counters are stored, by RecountSupply. Fixed facts such as
 * prices and groups come from the board file, while owner, houses and mortgage come from the
 * squares list, and the square index joins the two.
 */
#include "core/rules/game_state.hpp"

#include <algorithm>

namespace quendari {
namespace {

// Leaving Players to be deduced lets one body serve both the const and the non-const overload. The
// pointers refer into the player vector, so they dangle once it reallocates.
template <class Player, class Players>
InlineList<Player*, MaxPlayers> Active(Players& players) {
    InlineList<Player*, MaxPlayers> active;
    for (Player& player : players) {
        if (!player.bankrupt) active.push_back(&player);
    }
    return active;
}

bool OwnsAll(const GameState& state, int playerIndex, const std::vector<int>& squares) {
    return std::all_of(squares.begin(), squares.end(),
                       [&](int square) { return state.squares[square].owner == playerIndex; });
}

} // namespace

GameState::GameState(const BoardFile& boardFile, HouseRules houseRules)
    : board(boardFile), squares(boardFile.squares.size()), rules(std::move(houseRules)) {
    // The queries look up the board through square.index, as the recount below does, so each index
    // must match its position first.
    for (int i = 0; i < BoardSize(); ++i) squares[i].index = i;
    RecountSupply();
}

InlineList<PlayerState*, MaxPlayers> GameState::ActivePlayers() {
    return Active<PlayerState>(players);
}

InlineList<const PlayerState*, MaxPlayers> GameState::ActivePlayers() const {
    return Active<const PlayerState>(players);
}

int GameState::ActiveCount() const {
    return static_cast<int>(ActivePlayers().size());
}

int GameState::HumanCount() const {
    return static_cast<int>(
        std::count_if(players.begin(), players.end(), [](const PlayerState& player) { return !player.isBot; }));
}

std::vector<int> GameState::OwnedBy(int playerIndex) const {
    std::vector<int> owned;
    owned.reserve(squares.size());
    for (const SquareState& square : squares) {
        if (square.owner == playerIndex) owned.push_back(square.index);
    }
    return owned;
}

bool GameState::OwnsWholeGroup(int playerIndex, std::string_view groupId) const {
    return !groupId.empty() && OwnsAll(*this, playerIndex, board.SquaresInGroup(groupId));
}

bool GameState::OwnsWholeGroupOf(int playerIndex, int squareIndex) const {
    return !Def(squareIndex).group.empty() && OwnsAll(*this, playerIndex, board.SquaresInGroupOf(squareIndex));
}

int GameState::CountOwnedOfType(int playerIndex, SquareType type) const {
    return static_cast<int>(std::count_if(squares.begin(), squares.end(), [&](const SquareState& square) {
        return square.owner == playerIndex && Def(square.index).Type() == type;
    }));
}

Money GameState::BuildingsCost(int squareIndex) const {
    const int houses = squares.at(squareIndex).houses;
    // Bare squares and squares without a group cost 0. A hotel counts as five buildings: at a
    // house cost of 100 it gives 500.
    const GroupDef* group = houses > 0 ? board.GroupOf(squareIndex) : nullptr;
    return group ? houses * group->houseCost : 0;
}

Money GameState::LiquidationValue(int playerIndex) const {
    Money value = players.at(playerIndex).cash;
    for (const SquareState& square : squares) {
        if (square.owner != playerIndex) continue;
        // Cash 200 and one unmortgaged square with 2 houses refunding 50 each and a mortgage of 60
        // give 200 + 100 + 60 = 360.
        if (const GroupDef* group = board.GroupOf(square.index)) value += square.houses * group->HouseRefund();
        if (!square.mortgaged) value += Def(square.index).mortgage;
    }
    return value;
}

Money GameState::NetWorth(int playerIndex) const {
    Money worth = players.at(playerIndex).cash;
    for (const SquareState& square : squares) {
        if (square.owner != playerIndex) continue;
        const SquareDef& def = Def(square.index);
        worth += (square.mortgaged ? def.mortgage : def.price) + BuildingsCost(square.index);
    }
    return worth;
}

void GameState::RecountSupply() {
    int cities = 0;
    int housesInUse = 0;
    int hotelsInUse = 0;
    for (const SquareState& square : squares) {
        if (Def(square.index).CanBuild()) ++cities;
        // A hotel takes one from the hotel supply and none from the houses, although its level is
        // 5.
        if (square.HasHotel())
            ++hotelsInUse;
        else
            housesInUse += square.houses;
    }
    int houseLimit = board.settings.maxHouses;
    int hotelLimit = board.settings.maxHotels;
    // Here the supply must never block a build, so it covers a full set on each city: 22 cities
    // need at least 88 houses and 22 hotels. A larger board limit still stands.
    if (rules.buildOnLanding) {
        houseLimit = std::max(houseLimit, MaxHousesOnSquare * cities);
        hotelLimit = std::max(hotelLimit, cities);
    }
    housesLeft = std::max(0, houseLimit - housesInUse);
    hotelsLeft = std::max(0, hotelLimit - hotelsInUse);
}

} // namespace quendari
