/*
 * Turns a game event into coins and deeds that fly between the players' trays, the bank and the
 * pot on the 3D board. Some amounts come from the event itself, others from the difference between
 * the cash in its snapshot and the cash still shown. `Effects3D` must therefore run before the
 * snapshot is applied to the shown state, or those differences would be zero and nothing would
 * fly.
 */
#include "screens/table/stage_money.hpp"

#include "art/kit/palette.hpp"
#include "art/stage/board_stage.hpp"
#include "core/match/match.hpp"
#include "screens/table/board_places.hpp"
#include "screens/table/pace.hpp"
#include "screens/table/tile.hpp"

namespace quendari {

// Grows with the logarithm: ten times the money adds three coins, within 3 to 12. At a scale of 1,
// 50,000 gives 3 × (4.7 − 2.5) ≈ 6.6, so 7 coins. The floor of 1 keeps the logarithm defined for
// zero or negative amounts.
int CoinCount(Money amount, double moneyScale) {
    const double scaled = std::max(static_cast<double>(amount) / moneyScale, 1.0);
    return Clamp(RoundToInt(3 * (std::log10(scaled) - 2.5)), 3, 12);
}

// Rounds to the nearest bundle: 2,600 in bundles of 1,000 is 3,100 / 1,000 = 3. Any cash above
// zero shows at least one. The bundle is raised to 1 to avoid dividing by zero, and the addition
// saturates instead of overflowing.
int BundleCount(Money amount, Money bundle) {
    if (amount <= 0) return 0;
    bundle = std::max<Money>(bundle, 1);
    return static_cast<int>(Clamp(SaturatingAdd(amount, bundle / 2) / bundle, 1, Stage::MaxCashBundles));
}

void StageMoney::Effects3D(const LogEntry& event) {
    using Kind = GameEventKind;
    // Handled before the player check, because a festival can pay several players. The later cases
    // index by `event.player` and rely on that check.
    if (event.kind == Kind::Festival) return FestivalMoney3D(event);
    if (!HasIndex(_match.View().cash, event.player)) return;
    const Vec3 tray = BoardStage::CashPoint(event.player);
    switch (event.kind) {
    case Kind::PassGo:
    case Kind::FreeParking:
        Stream(event.kind == Kind::PassGo ? Bank() : Pot(), tray, event.amount);
        return _stage.CheerPiece(event.player);
    case Kind::Buy:
    case Kind::AuctionWon:
        if (_match.Board().HasSquare(event.square)) Bought(event);
        Stream(tray, Bank(), event.amount);
        return _stage.CheerPiece(event.player);
    case Kind::Payment: return Paid(event);
    case Kind::LeaveJail: return PaidIn(event);
    case Kind::Build:
    case Kind::Unmortgage: return Stream(tray, Bank(), event.amount);
    case Kind::SellBuilding:
    case Kind::Mortgage: return Stream(Bank(), tray, event.amount);
    default: return;
    }
}

void StageMoney::Bought(const LogEntry& event) {
    const std::vector<int>& owner = _match.View().owner;
    // Counts the buyer's squares that come before this one on the board. An owner of squares 1 and
    // 3 who buys 6 gets slot 2, whether or not the shown state already includes the purchase.
    const auto slot = static_cast<int>(std::count(owner.begin(), owner.begin() + event.square, event.player));
    const Vec3 tile = TileWorld(event.square);
    const Colour colour = _match.PlayerColour(event.player);
    _stage.CelebrateTile(tile, colour);
    _stage.FlyDeed(tile, event.player, DeedBand(_match.Board(), event.square), slot, 1.1f * Duration(), colour);
}

// The other party decides first: a different valid player receives the coins. Otherwise a rise in
// the payer's cash means that the bank pays out, and a fall goes to `PaidIn`.
void StageMoney::Paid(const LogEntry& event) {
    const Vec3 tray = BoardStage::CashPoint(event.player);
    if (event.other != event.player && HasIndex(_match.View().cash, event.other))
        Stream(tray, BoardStage::CashPoint(event.other), event.amount);
    else if (CashChange(event) > 0)
        Stream(Bank(), tray, CashChange(event));
    else
        PaidIn(event);
}

// Only gains are drawn, one stream for each player who has more than is shown. The shorter of the
// two cash lists sets the range.
void StageMoney::FestivalMoney3D(const LogEntry& event) {
    const std::vector<Money>& shown = _match.View().cash;
    const bool richestPays = event.festival == Festival::Thadingyut && HasIndex(shown, event.other);
    const Vec3 source = richestPays ? BoardStage::CashPoint(event.other) : Bank();
    for (int player = 0; player < std::min(Count(shown), Count(event.cash)); ++player)
        if (const Money gain = event.cash[player] - shown[player]; gain > 0)
            Stream(source, BoardStage::CashPoint(player), gain);
}

void StageMoney::PaidIn(const LogEntry& event) {
    if (CashChange(event) >= 0) return;
    // The snapshot tells where the money went: a larger pot than the shown one means the pot,
    // anything else the bank.
    const bool potGrew = event.freeParkingPot > _match.View().freeParkingPot;
    Stream(BoardStage::CashPoint(event.player), potGrew ? Pot() : Bank(), -CashChange(event));
}

// Zero when the event carries no cash for the player. The shown cash is indexed unchecked, which
// relies on the check in `Effects3D`.
Money StageMoney::CashChange(const LogEntry& event) const {
    return HasIndex(event.cash, event.player) ? event.cash[event.player] - _match.View().cash[event.player] : 0;
}

void StageMoney::Stream(Vec3 from, Vec3 to, Money amount) {
    _stage.CoinStream(from, to, CoinCount(amount, _match.Board().MoneyScale()), Duration(), 1.1f * Stage::Cell, true);
}

// Without a bank on the stage, coins use the middle of the board; without a pot, they use the
// bank's place.
Vec3 StageMoney::Bank() const {
    return _stage.BankPoint().value_or(FacePoint({0.5f, 0.5f}));
}

Vec3 StageMoney::Pot() const {
    return _stage.PotPoint().value_or(Bank());
}

float StageMoney::Duration() const {
    return _pace.Scaled(0.9f, 0.5f);
}

} // namespace quendari
