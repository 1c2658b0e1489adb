#pragma once

#include <vector>

#include "core/rules/log_entry.hpp"

namespace quendari {

/// The numbers behind the game-over summary, the records and the challenges, fed by the engine's events. Rent and tax
/// count when they are announced, whether or not they are ever paid.
struct GameStats {
    // By seat. Empty until the first event.
    std::vector<Money> rentPaid;
    std::vector<Money> rentReceived;
    std::vector<Money> taxPaid;
    std::vector<Money> salary;
    std::vector<Money> jackpot;
    std::vector<int> jailVisits;
    std::vector<int> bought;
    std::vector<int> built;
    std::vector<int> cards;
    std::vector<int> doubles;

    // By square. Empty until the first event.
    std::vector<Money> squareRent;
    std::vector<int> squareLandings;

    Money biggestRent = 0;
    int biggestRentPayer = -1;
    int biggestRentOwner = -1;
    int biggestRentSquare = -1;
    std::vector<int> bankruptOrder;
    /// Every seat's net worth, once a round and once more at the end.
    std::vector<std::vector<Money>> worth;
    int lastWorthRound = 0;
    bool finalWorthRecorded = false;

    void Record(const LogEntry& entry, const GameState& state);
    /// Makes statistics from outside safe to index and add to: sizes every array to the game, drops seats and squares
    /// that the game does not have, and brings impossible totals back into range.
    void FitTo(const GameState& state);

    /// The square that earned the most rent, or -1.
    int TopRentSquare() const { return ArgMax(squareRent); }
    /// The first index of the largest positive value, or -1.
    static int ArgMax(const std::vector<Money>& values);
    static int ArgMax(const std::vector<int>& values);

    bool operator==(const GameStats&) const = default;

private:
    void Ensure(const GameState& state);
    void RecordRent(const LogEntry& entry);
};

} // namespace quendari
