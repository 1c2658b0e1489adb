/*
 * Turns the player's chosen game speed into times for the table's animations and pauses.
 * SpeedFactor combines the speed's factor with the compression, and Scaled puts a lower bound on
 * that product. Duration gives plain seconds at normal speed, which a caller passes to Wait to
 * have the speed applied.
 */
#include "screens/table/pace.hpp"

#include "core/rules/log_entry.hpp"

#include <algorithm>

namespace quendari {
namespace {

// Hops have their own times because they do not shrink in step with the factor: the fastest takes
// 0.08 / 0.15, about 0.53 of the normal hop, against a factor of 0.45.
struct Tempo {
    float factor;
    float stepSeconds;
};

/// Indexed by GameSpeed.
constexpr Tempo Tempos[] = {{1.6f, 0.24f}, {1, 0.15f}, {0.45f, 0.08f}};

struct EventTime {
    GameEventKind kind;
    float seconds;
};

using Kind = GameEventKind;
constexpr float UsualDuration = 0.6f;
constexpr EventTime EventTimes[] = {
    {Kind::TurnStart, 0.65f}, {Kind::Roll, 0.4f},         {Kind::Doubles, 0.9f},      {Kind::Move, 0.35f},
    {Kind::PassGo, 0.9f},     {Kind::Land, 0.8f},         {Kind::Buy, 1.3f},          {Kind::Decline, 0.8f},
    {Kind::AuctionStart, 1},  {Kind::Bid, 0.55f},         {Kind::AuctionPass, 0.45f}, {Kind::AuctionWon, 1.3f},
    {Kind::AuctionNoBids, 1}, {Kind::Rent, 1.2f},         {Kind::Tax, 1.1f},          {Kind::Payment, 0.55f},
    {Kind::Card, 0.6f},       {Kind::GoToJail, 1.2f},     {Kind::InJail, 1},          {Kind::LeaveJail, 1},
    {Kind::Build, 0.9f},      {Kind::SellBuilding, 0.8f}, {Kind::Mortgage, 0.8f},     {Kind::Unmortgage, 0.8f},
    {Kind::Trade, 1.8f},      {Kind::Debt, 1.2f},         {Kind::DebtPaid, 1},        {Kind::Bankrupt, 1.8f},
    {Kind::Win, 0.2f},        {Kind::FreeParking, 1.3f},  {Kind::FirstLap, 1},        {Kind::Festival, 1.4f},
};

} // namespace

float Pace::SpeedFactor() const {
    return timeCompression * Tempos[static_cast<int>(_display.Speed())].factor;
}

float Pace::StepSeconds() const {
    return timeCompression * Tempos[static_cast<int>(_display.Speed())].stepSeconds;
}

float Pace::JailEntryTime() const {
    return Scaled(0.6f, 0.6f);
}

// The floor bounds the multiplier, not the seconds: Scaled(1.6, 0.6) at factor 0.45 gives 1.6 ×
// 0.6 = 0.96 s. It holds against the compression too.
float Pace::Scaled(float base, float floor) const {
    return base * std::max(floor, SpeedFactor());
}

// A kind missing from the table gets UsualDuration.
float Pace::Duration(GameEventKind kind) {
    for (const EventTime& time : EventTimes)
        if (time.kind == kind) return time.seconds;
    return UsualDuration;
}

} // namespace quendari
