#pragma once

#include <cstdint>
#include <string>

#include "core/rules/game_state.hpp"
#include "core/rules/inline_list.hpp"

namespace quendari {

enum class GameEventKind {
    Info,
    TurnStart,
    Roll,
    Doubles,
    Move,
    PassGo,
    Land,
    Buy,
    Decline,
    AuctionStart,
    Bid,
    AuctionPass,
    AuctionWon,
    AuctionNoBids,
    Rent,
    Tax,
    Payment,
    Card,
    GoToJail,
    InJail,
    LeaveJail,
    Build,
    SellBuilding,
    Mortgage,
    Unmortgage,
    Trade,
    Debt,
    DebtPaid,
    Bankrupt,
    Win,
    FreeParking,
    FirstLap,
    Festival,
};

/// One event of a game, with the table as it stood just then. Views step through these snapshots one by one, long
/// after the engine has moved on.
struct LogEntry {
    int turn = 0;
    int player = 0; ///< -1 for an event of no seat.
    std::string mm;
    std::string en;
    GameEventKind kind = GameEventKind::Info;
    int square = -1;
    Money amount = 0;
    int other = -1; ///< The creditor, owner or trade partner.
    int die1 = 0;   ///< Every entry carries the latest dice.
    int die2 = 0;
    int steps = 0;      ///< Squares walked, negative when backwards.
    bool quiet = false; ///< Heard and counted, but kept out of the visible log and the banner.
    std::string cardMm;
    std::string cardEn;

    int current = 0;
    InlineList<Money, MaxPlayers> cash;
    InlineList<int, MaxPlayers> position;
    InlineList<bool, MaxPlayers> inJail;
    InlineList<int, MaxPlayers> jailTurns;
    InlineList<bool, MaxPlayers> bankrupt;
    InlineList<std::int16_t, MaxSquares> owner;
    InlineList<std::int16_t, MaxSquares> houses;
    InlineList<bool, MaxSquares> mortgaged;
    Money freeParkingPot = 0;
    Festival festival = Festival::None;
    std::string floodGroup;

    /// Fills the snapshot, from `current` on.
    void Capture(const GameState& state);
    LocText Text() const { return {mm, en}; }
    LocText CardText() const { return {cardMm, cardEn}; }
    std::string ToString() const;
};

} // namespace quendari
