#pragma once

#include "base/colour.hpp"
#include "core/data/money.hpp"
#include "engine/gfx/scene/space.hpp"

namespace quendari {

class BoardStage;
class Match;
class Pace;
struct BoardFile;
struct LogEntry;

/// How many coins or notes fly for an amount, 3 to 12.
[[nodiscard]] int CoinCount(Money amount, double moneyScale);
/// How many bundles worth `bundle` each a tray shows: at least one for any money at all.
[[nodiscard]] int BundleCount(Money amount, Money bundle);
/// Shows money changing hands on the 3D board. It compares an event with the shown state, so give it the event before
/// its snapshot is applied.
class StageMoney {
public:
    StageMoney(BoardStage& stage, const Match& match, const Pace& pace) : _stage(stage), _match(match), _pace(pace) {}

    /// Also flies the fine of a player who leaves jail, and a festival's payouts.
    void Effects3D(const LogEntry& event);
    /// Banknotes for `amount`, or coins on a board that has none.
    void Stream(Vec3 from, Vec3 to, Money amount);

    /// The bank's tray, or the board's centre while there is none.
    [[nodiscard]] Vec3 Bank() const;

private:
    void Bought(const LogEntry& event);
    void Paid(const LogEntry& event);
    void FestivalMoney3D(const LogEntry& event);
    /// Streams what the event took from its player to the pot, if that grew, or else to the bank.
    void PaidIn(const LogEntry& event);
    [[nodiscard]] Money CashChange(const LogEntry& event) const;
    [[nodiscard]] Vec3 Pot() const;
    [[nodiscard]] float Duration() const;

    BoardStage& _stage;
    const Match& _match;
    const Pace& _pace;
};

} // namespace quendari
