/*
 * Turns log entries into running totals by seat and by square, along with net-worth snapshots over
 * the game. Record picks the total from the event kind and sizes the arrays when they do not match
 * the game; FitTo applies the same sizing to loaded statistics and then clamps their contents.
 * Both need the state of the game the numbers belong to, because seat and square numbers index the
 * arrays directly.
 */
#include "core/rules/game_stats.hpp"

#include <algorithm>
#include <utility>

#include "core/rules/limits.hpp"

namespace quendari {
namespace {

// An index outside the array, such as -1 for no seat, is ignored. Spelling the amount as
// value_type keeps it out of deduction, so a plain 1 converts to the vector's own type.
template <class T>
void Add(std::vector<T>& totals, int index, typename std::vector<T>::value_type amount) {
    if (index >= 0 && index < static_cast<int>(totals.size())) totals[index] += amount;
}

void AddOnce(std::vector<int>& seats, int seat, const GameState& state) {
    if (state.HasPlayer(seat) && std::find(seats.begin(), seats.end(), seat) == seats.end()) seats.push_back(seat);
}

// Bankrupt seats keep a slot holding 0, so that a seat has the same position in each snapshot.
std::vector<Money> Snapshot(const GameState& state) {
    std::vector<Money> worth(state.players.size());
    for (const PlayerState* player : state.ActivePlayers()) worth[player->index] = state.NetWorth(player->index);
    return worth;
}

template <class T>
int FirstLargest(const std::vector<T>& values) {
    const auto best = std::max_element(values.begin(), values.end());
    return best != values.end() && *best > 0 ? static_cast<int>(best - values.begin()) : -1;
}

template <class T>
void ClampAll(std::vector<T>& values, T limit) {
    for (T& value : values) value = std::clamp<T>(value, 0, limit);
}

} // namespace

void GameStats::Record(const LogEntry& entry, const GameState& state) {
    // Two arrays stand in for all of them, since Ensure sizes the seat arrays together and the
    // square arrays together.
    if (rentPaid.size() != state.players.size() || squareRent.size() != state.squares.size()) Ensure(state);
    switch (entry.kind) {
    case GameEventKind::TurnStart:
        // The exchange stores the current round and returns the previous one, so only the first
        // turn start of a round adds a snapshot: rounds 1, 1, 2 add two.
        if (std::exchange(lastWorthRound, state.round) != state.round) worth.push_back(Snapshot(state));
        break;
    case GameEventKind::Win:
        if (!std::exchange(finalWorthRecorded, true)) worth.push_back(Snapshot(state));
        break;
    case GameEventKind::Roll:
        if (entry.die1 > 0 && entry.die1 == entry.die2) Add(doubles, entry.player, 1);
        break;
    case GameEventKind::Move: Add(squareLandings, entry.square, 1); break;
    case GameEventKind::PassGo: Add(salary, entry.player, entry.amount); break;
    case GameEventKind::Buy:
    case GameEventKind::AuctionWon: Add(bought, entry.player, 1); break;
    case GameEventKind::Rent: RecordRent(entry); break;
    case GameEventKind::Tax: Add(taxPaid, entry.player, entry.amount); break;
    case GameEventKind::Card: Add(cards, entry.player, 1); break;
    case GameEventKind::GoToJail: Add(jailVisits, entry.player, 1); break;
    case GameEventKind::Build: Add(built, entry.player, 1); break;
    case GameEventKind::Bankrupt: AddOnce(bankruptOrder, entry.player, state); break;
    case GameEventKind::FreeParking: Add(jackpot, entry.player, entry.amount); break;
    default: break;
    }
}

void GameStats::FitTo(const GameState& state) {
    Ensure(state);
    for (auto* totals : {&rentPaid, &rentReceived, &taxPaid, &salary, &jackpot, &squareRent}) {
        ClampAll(*totals, Limits::MaxMoney);
    }
    for (auto* counts : {&jailVisits, &bought, &built, &cards, &doubles, &squareLandings}) {
        ClampAll(*counts, Limits::MaxCount);
    }
    for (std::vector<Money>& snapshot : worth) {
        snapshot.resize(state.players.size());
        ClampAll(snapshot, Limits::MaxMoney);
    }
    // The list is emptied and then refilled in order, which drops unknown seats and repeats: with
    // four seats, {2, 7, 2, 0} becomes {2, 0}.
    for (const int seat : std::exchange(bankruptOrder, {})) AddOnce(bankruptOrder, seat, state);

    biggestRent = std::clamp<Money>(biggestRent, 0, Limits::MaxMoney);
    // Amount, payer, owner and square describe one event, so a single unknown part resets all
    // four, and the next positive rent sets the record anew.
    if (!state.HasPlayer(biggestRentPayer) || !state.HasPlayer(biggestRentOwner) ||
        !state.board.HasSquare(biggestRentSquare)) {
        biggestRent = 0;
        biggestRentPayer = biggestRentOwner = biggestRentSquare = -1;
    }
}

int GameStats::ArgMax(const std::vector<Money>& values) {
    return FirstLargest(values);
}

int GameStats::ArgMax(const std::vector<int>& values) {
    return FirstLargest(values);
}

void GameStats::Ensure(const GameState& state) {
    for (auto* totals : {&rentPaid, &rentReceived, &taxPaid, &salary, &jackpot}) totals->resize(state.players.size());
    for (auto* counts : {&jailVisits, &bought, &built, &cards, &doubles}) counts->resize(state.players.size());
    squareRent.resize(state.squares.size());
    squareLandings.resize(state.squares.size());
}

void GameStats::RecordRent(const LogEntry& entry) {
    Add(rentPaid, entry.player, entry.amount);
    Add(rentReceived, entry.other, entry.amount);
    Add(squareRent, entry.square, entry.amount);
    // A tie keeps the earlier record: after 200, another 200 changes nothing, while 201 replaces
    // all four fields.
    if (entry.amount <= biggestRent) return;
    biggestRent = entry.amount;
    biggestRentPayer = entry.player;
    biggestRentOwner = entry.other;
    biggestRentSquare = entry.square;
}

} // namespace quendari
