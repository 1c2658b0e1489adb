/*
 * Checks a loaded save against the board, one group of fields at a time, and throws `FormatError`
 * at the first value that cannot belong to a game. It changes nothing. The order counts:
 * `CheckBoard` proves that the save and the board have equally many squares, and later checks use
 * one index for both.
 */
#include "core/rules/save_checks.hpp"

#include <algorithm>
#include <cmath>

#include "base/maths.hpp"
#include "core/data/errors.hpp"
#include "core/rules/enum_names.hpp"
#include "core/rules/limits.hpp"

namespace quendari::rules {
namespace {

constexpr const char* BadSeat = "ကစားသမား data မမှန်ပါ။";
constexpr const char* BadSquare = "ကွက် data မမှန်ပါ။";
constexpr const char* BadTurn = "လက်ရှိ ကစားသမား မမှန်ပါ။";
constexpr const char* BadAuction = "လေလံ အခြေအနေ မမှန်ပါ။";

// The scales are floating-point numbers, so a tiny difference still counts as equal.
constexpr double MoneyScaleTolerance = 1e-9;
constexpr int DieFaces = 6;
constexpr int MaxJailFreeCards = 1000;

void Expect(bool sound, const char* complaint) {
    if (!sound) throw FormatError(complaint);
}

bool Between(std::int64_t value, std::int64_t low, std::int64_t high) {
    return value >= low && value <= high;
}

bool IsMoney(Money amount) {
    return Between(amount, 0, Limits::MaxMoney);
}

bool IsCount(int count) {
    return Between(count, 0, Limits::MaxCount);
}

bool IsActiveSeat(const GameSave& save, int seat) {
    // The range test comes first and guards the index after it.
    return HasIndex(save.players, seat) && !save.players[seat].bankrupt;
}

bool IsForSale(const BoardFile& board, const GameSave& save, int square) {
    // `HasSquare` covers only the board; reading `save.squares` with the same index relies on
    // `CheckBoard` having passed.
    return board.HasSquare(square) && board.squares[square].IsOwnable() && !save.squares[square].Owned();
}

void CheckBoard(const BoardFile& board, const GameSave& save) {
    Expect(save.squareCount == Count(board.squares) && save.squares.size() == board.squares.size(),
           "ဘုတ်ပြင် ကွက် အရေအတွက် ပြောင်းသွားပြီ။");
    // The ids are compared only when both sides have one, so a save or a board without an id is
    // not refused for that.
    Expect(save.boardId.empty() || board.meta.id.empty() || save.boardId == board.meta.id,
           "သိမ်းထားသော ပွဲက အခြား ဘုတ်ပြင်အတွက် ဖြစ်သည်။");
    // A scale of 0 or less is read as 1.
    const double moneyScale = save.moneyScale > 0 ? save.moneyScale : 1;
    Expect(std::abs(moneyScale - board.MoneyScale()) <= MoneyScaleTolerance, "သိမ်းထားသော ပွဲ၏ ငွေ အချိုး ပြောင်းသွားပြီ။");
}

void CheckSeats(const BoardFile& board, const GameSave& save) {
    Expect(Between(Count(save.players), MinPlayers, MaxPlayers), "ကစားသမား အရေအတွက် မမှန်ပါ။");
    for (int i = 0; i < Count(save.players); ++i) {
        const PlayerState& seat = save.players[i];
        // Tested ahead of the position check below, so that a null entry gets its own message.
        Expect(seat.index != GameSave::NullEntry, "ကစားသမား data ပျက်နေသည်။");
        // Seats are looked up by index throughout, so the stored index must match the place in the
        // list: the third seat has to say 2.
        Expect(seat.index == i && board.HasSquare(seat.position), BadSeat);
        Expect(IsNamed(seat.botLevel) && IsNamed(seat.botStyle) && IsMoney(seat.cash), BadSeat);
        Expect(IsCount(seat.jailTurns) && IsCount(seat.doublesInARow), BadSeat);
        Expect(Between(seat.jailFreeCards, 0, MaxJailFreeCards), BadSeat);
    }
}

void CheckSquares(const GameSave& save) {
    for (int i = 0; i < Count(save.squares); ++i) {
        const SquareState& square = save.squares[i];
        // Rents are read by building level, which runs from 0 for a bare square to `HotelLevel`.
        Expect(square.index == i && Between(square.houses, 0, HotelLevel), BadSquare);
        Expect(square.owner == -1 || HasIndex(save.players, square.owner), BadSquare);
    }
}

void CheckTurn(const GameSave& save) {
    Expect(HasIndex(save.players, save.current) && HasIndex(save.players, save.firstPlayer), BadTurn);
    // A number read from a file can lie outside an enum's named values, and the switches and
    // comparisons in the rules expect a named one. The rules are optional, so their set is checked
    // only when present.
    Expect(IsNamed(save.phase) && IsNamed(save.festival) && (!save.rules || IsNamed(save.rules->set)), BadTurn);
    // A winner may stand only in a finished game, but a finished game may also have none.
    Expect(save.winner == -1 || (save.phase == Phase::GameOver && HasIndex(save.players, save.winner)), BadTurn);
    Expect(IsCount(save.turnNumber) && IsCount(save.round) && IsCount(save.rollCount) && IsCount(save.turnMoveCount),
           BadTurn);
    // 0 is allowed besides the faces, as the value of a die not rolled yet.
    Expect(Between(save.lastDie1, 0, DieFaces) && Between(save.lastDie2, 0, DieFaces), BadTurn);
    Expect(IsMoney(save.freeParkingPot), BadTurn);
    for (const SavedLogLine& line : save.recentLog) Expect(IsNamed(line.kind), BadTurn);
}

void CheckPendingSquares(const BoardFile& board, const GameSave& save) {
    const int offered = save.pendingBuySquare;
    // The phase and the square must agree both ways: a decision needs a square that `Buy` can
    // sell, and any other phase needs -1.
    Expect(save.phase == Phase::AwaitBuyDecision ? IsForSale(board, save, offered) : offered == -1, BadSquare);
    if (save.buildSquare == -1) return;
    Expect(board.HasSquare(save.buildSquare) && board.squares[save.buildSquare].CanBuild(), BadSquare);
    // An open building offer does not hold a phase of its own; it may stand only while the turn
    // waits to end or after the game is over.
    Expect(save.phase == Phase::AwaitEndTurn || save.phase == Phase::GameOver, BadSquare);
}

void CheckDebt(const GameSave& save) {
    const int creditor = save.pendingCreditor;
    if (save.phase != Phase::AwaitDebt) {
        // Outside `AwaitDebt`, a leftover amount or creditor is refused, so a stale debt cannot
        // come in with a save.
        Expect(save.pendingDebt == 0 && creditor == -1, BadSeat);
        return;
    }
    Expect(IsMoney(save.pendingDebt), BadSeat);
    // The current seat is the debtor, so it cannot be its own creditor, and a bankrupt seat cannot
    // be paid. -1 stands for the bank.
    Expect(creditor == -1 || (IsActiveSeat(save, creditor) && creditor != save.current), BadSeat);
}

void CheckAuction(const BoardFile& board, const GameSave& save) {
    const std::vector<int>& bidders = save.auctionIn;
    const int leader = save.auctionHighBidder;
    // Both halves must be unset together: a leader with a bid of 0, or a bid without a leader, is
    // not "no bid" and fails the range or seat check below.
    const bool noBid = leader == -1 && save.auctionHighBid == 0;
    if (save.phase != Phase::Auction) {
        Expect(noBid && save.auctionSquare == -1 && save.auctionCurrentBidder == -1 && bidders.empty(), BadAuction);
        return;
    }
    Expect(IsForSale(board, save, save.auctionSquare), BadAuction);
    for (const int seat : bidders) Expect(IsActiveSeat(save, seat), BadAuction);
    // The seat to bid must be among the bidders, which also refuses an auction with an empty list.
    Expect(std::find(bidders.begin(), bidders.end(), save.auctionCurrentBidder) != bidders.end(), BadAuction);
    // The leader must be able to pay: with 300 in cash, a bid of 300 passes and 301 fails.
    // `SpendableCash` therefore never starts below 0 for the leader.
    Expect(noBid || (IsActiveSeat(save, leader) && Between(save.auctionHighBid, 1, save.players[leader].cash)),
           BadAuction);
}

} // namespace

void CheckSave(const BoardFile& board, const GameSave& save) {
    // Comes first, because the fields of another version need not mean the same.
    Expect(save.version == GameSave::CurrentVersion, "save version မကိုက်ပါ။");
    CheckBoard(board, save);
    CheckSeats(board, save);
    CheckSquares(save);
    CheckTurn(save);
    CheckAuction(board, save);
    CheckPendingSquares(board, save);
    CheckDebt(save);
}

} // namespace quendari::rules
