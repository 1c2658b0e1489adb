/*
 * Plays a bot's part by turning the engine's current phase into calls on the engine. `Step` picks
 * the handler, and the handlers weigh values, reserves and traits before acting. The engine has
 * the last word: where it refuses a purchase, bid or fine, the handler falls back to declining,
 * passing or rolling. The Easy level adds chance through `Whim`, so the order and number of its
 * draws affect how a game unfolds.
 */
#include "core/bots/bot_brain.hpp"

#include <algorithm>
#include <tuple>

#include "core/bots/bot_trading.hpp"
#include "core/bots/bot_traits.hpp"
#include "core/bots/valuation.hpp"
#include "core/rules/game_engine.hpp"

namespace quendari {
namespace {

// An Easy bot's whims, as chances.
constexpr double EasyIgnoresSquare = 0.22;
constexpr double EasyForgetsToBuild = 0.35;
constexpr double EasyPaysFine = 0.6;
constexpr double EasyLowestEstimate = 0.9;
constexpr double EasyEstimateSpread = 0.2;

constexpr double BargainFactor = 1.25;
constexpr Money SmallestBidStep = 10'000;
constexpr int BidStepsInPrice = 20;
// Holds for one call of `DevelopIfWorthwhile`, which a turn can reach both before the roll and
// before its end.
constexpr int MaxBuildsAtOnce = 8;
constexpr int HouseShortage = 6;
constexpr int HeavyRentHouses = 3;
constexpr int JailIsSaferFromTurn = 26;

bool OpponentsHaveHeavyRent(const GameState& state, int me) {
    return std::any_of(state.squares.begin(), state.squares.end(), [&](const SquareState& square) {
        return square.Owned() && square.owner != me && square.houses >= HeavyRentHouses;
    });
}

// One square short of the full number of houses is enough, provided its owner holds the whole
// group.
bool OpponentHasUndevelopedGroup(const GameState& state, int me) {
    return std::any_of(state.squares.begin(), state.squares.end(), [&](const SquareState& square) {
        return square.Owned() && square.owner != me && square.houses < MaxHousesOnSquare &&
               state.OwnsWholeGroupOf(square.owner, square.index);
    });
}

/// A hotel hands four houses back to the bank, which a Hard bot will not do while a rival is waiting for them.
bool HoardsHouses(const GameState& state, BotLevel level, const SquareState& city) {
    // Full houses without a hotel mean that the next build is the hotel. Six houses left in the
    // bank count as a shortage, seven do not.
    return level == BotLevel::Hard && city.houses == MaxHousesOnSquare && state.housesLeft <= HouseShortage &&
           OpponentHasUndevelopedGroup(state, city.owner);
}

} // namespace

// `Me()` reads `_engine` and `_me`, so both must be initialised before the level and style, which
// are copied here and not refreshed by this code.
BotBrain::BotBrain(GameEngine& engine, int playerIndex, std::optional<Rng> rng)
    : _engine(&engine), _me(playerIndex), _level(Me().botLevel), _style(Me().botStyle), _rng(rng) {}

// Handles one decision and returns false only once the game is over. True does not mean that the
// bot acted: in an auction it may be another player's turn to bid.
bool BotBrain::Step() {
    switch (State().phase) {
    case Phase::AwaitRoll:
        if (Me().inJail) {
            HandleJail();
            break;
        }
        // Trading comes first, so the mortgages and building that follow see the cash and squares
        // it leaves.
        TryTrade();
        RedeemMortgages();
        DevelopIfWorthwhile();
        _engine->Roll();
        break;
    case Phase::AwaitJailChoice: HandleJail(); break;
    case Phase::AwaitBuyDecision: DecideBuy(); break;
    case Phase::Auction: DecideAuction(); break;
    case Phase::AwaitDebt: HandleDebt(); break;
    case Phase::AwaitEndTurn:
        RedeemMortgages();
        DevelopIfWorthwhile();
        _engine->EndTurn();
        break;
    case Phase::GameOver: return false;
    }
    return true;
}

Money BotBrain::ValueFor(const GameState& state, BotLevel level, int forPlayer, int square) {
    return bots::ValueFor(state, level, forPlayer, square);
}

std::optional<TradeOffer> BotBrain::FindOfferFor(int targetIndex) const {
    if (!Trades() || targetIndex == _me || State().players.at(targetIndex).bankrupt) return std::nullopt;
    // The target is passed as a Normal bot whatever it is, whereas `TryTrade` passes the other
    // bot's own level.
    return bots::FindBeneficialTrade(*_engine, {_me, _level}, {targetIndex, BotLevel::Normal}, SpareCash());
}

bool BotBrain::WouldAccept(const TradeOffer& offer) const {
    return offer.to == _me && Me().isBot && _engine->CanExecuteTrade(offer) &&
           bots::RespondentAccepts(State(), offer, Me().botLevel);
}

bool BotBrain::WouldAcceptCounter(const TradeOffer& counter) const {
    // Spare cash can be negative. The floor of zero still lets through a counter that asks this
    // bot for no cash.
    return counter.from == _me && counter.giveCash <= std::max<Money>(0, SpareCash()) &&
           _engine->CanExecuteTrade(counter) && bots::ProposerGains(State(), counter, _level);
}

const GameState& BotBrain::State() const {
    return _engine->state;
}

const PlayerState& BotBrain::Me() const {
    return State().players.at(_me);
}

double BotBrain::Whim() {
    // Draws from the bot's own generator if it was given one, and otherwise from the engine's,
    // which then moves on.
    return (_rng ? *_rng : _engine->rng).NextDouble();
}

Money BotBrain::CashReserve() const {
    return bots::CashReserve(State(), _level, _style, _me);
}

Money BotBrain::BuildReserve() const {
    // Multiplying first matters in whole numbers: a reserve of 1,000 at 75 percent gives 750,
    // while 75 / 100 alone would give 0.
    return CashReserve() * bots::TraitsOf(_style).buildReservePercent / 100;
}

double BotBrain::BidCeilingFactor() const {
    return bots::TraitsOf(_level).bidFactor * bots::TraitsOf(_style).bidFactor;
}

// Negative when cash is below the reserve, which callers use to refuse spending.
Money BotBrain::SpareCash() const {
    return Me().cash - CashReserve();
}

Money BotBrain::EstimateValue(int square) {
    const Money value = ValueFor(State(), _level, _me, square);
    if (_level != BotLevel::Easy) return value;
    return static_cast<Money>(static_cast<double>(value) * (EasyLowestEstimate + EasyEstimateSpread * Whim()));
}

/// Squares of whole groups count as dearer than all others. The keys are worked out once, in board order, because an
/// Easy bot's estimate draws a random number.
std::vector<int> BotBrain::Ranked(std::vector<int> squares, Order order) {
    const int sign = order == Order::CheapestFirst ? 1 : -1;
    std::vector<std::tuple<int, Money, int>> keyed;
    keyed.reserve(squares.size());
    for (const int square : squares) {
        // The sign turns the ascending sort round. With the dearest first, values 300 and 500
        // become -300 and -500, so 500 leads, and a whole group's -1 goes ahead of 0. Equal keys
        // fall back on the lower square number.
        keyed.emplace_back(State().OwnsWholeGroupOf(_me, square) ? sign : 0, sign * EstimateValue(square), square);
    }
    std::sort(keyed.begin(), keyed.end());
    std::transform(keyed.begin(), keyed.end(), squares.begin(), [](const auto& key) { return std::get<2>(key); });
    return squares;
}

std::vector<int> BotBrain::RankedForLiquidation() {
    return Ranked(State().OwnedBy(_me), Order::CheapestFirst);
}

bool BotBrain::Trades() const {
    return State().rules.trading && _level != BotLevel::Easy;
}

/// Only with other bots: a human is asked on screen, through `FindOfferFor`.
void BotBrain::TryTrade() {
    if (!Trades() || _lastTradeTurn == State().turnNumber) return;
    // Set before the search, so a fruitless attempt also uses up this turn's one try.
    _lastTradeTurn = State().turnNumber;
    const Money budget = SpareCash();
    for (const PlayerState* other : State().ActivePlayers()) {
        if (other->index == _me || !other->isBot) continue;
        const auto offer = bots::FindBeneficialTrade(*_engine, {_me, _level}, {other->index, other->botLevel}, budget);
        if (offer && _engine->ExecuteTrade(*offer)) return;
    }
}

void BotBrain::RedeemMortgages() {
    std::vector<int> mortgaged;
    for (const SquareState& square : State().squares) {
        if (square.owner == _me && square.mortgaged) mortgaged.push_back(square.index);
    }
    for (const int square : Ranked(std::move(mortgaged), Order::DearestFirst)) {
        // Spare cash is read anew after each redemption. A square that costs too much is skipped
        // in favour of cheaper ones further on, but a refusal by the engine ends the round.
        if (State().Def(square).UnmortgageCost() <= SpareCash() && !_engine->Unmortgage(square)) return;
    }
}

void BotBrain::DevelopIfWorthwhile() {
    if (_level == BotLevel::Easy && Whim() < EasyForgetsToBuild) return;
    for (int built = 0; built < MaxBuildsAtOnce; ++built) {
        // The site is chosen again after each house, since building changes both the cash and the
        // scores.
        const int site = BestBuildingSite();
        if (site < 0 || !_engine->BuildHouse(site)) return;
    }
}

// Gives -1 when nothing is worth building. A score must be above zero to count, and on a tie the
// earlier square stays.
int BotBrain::BestBuildingSite() const {
    const GameState& state = State();
    if (state.rules.buildOnLanding && _engine->buildSquare < 0) return -1;
    std::optional<Money> budget;
    int best = -1;
    double bestScore = 0;
    for (const SquareState& city : state.squares) {
        if (city.owner != _me || city.HasHotel() || !_engine->CanBuildHouse(_me, city.index)) continue;
        // Worked out at the first square that can be built on, then kept for the rest of the
        // search.
        if (!budget) budget = Me().cash - BuildReserve();
        if (state.board.GroupOf(city.index)->houseCost > *budget || HoardsHouses(state, _level, city)) continue;
        if (const double score = bots::BuildScore(state, _level, city.index); score > bestScore) {
            best = city.index;
            bestScore = score;
        }
    }
    return best;
}

void BotBrain::DecideBuy() {
    // A purchase that the engine refuses is declined too, so the decision does not stay open.
    if (!WantsToBuy(_engine->pendingBuySquare) || !_engine->Buy()) _engine->DeclineBuy();
}

bool BotBrain::WantsToBuy(int square) {
    // An Easy bot draws for the estimate before it draws for ignoring the square. Swapping the two
    // would change its play for a given seed.
    const Money value = EstimateValue(square);
    const Money price = State().Def(square).price;
    const bool easy = _level == BotLevel::Easy;
    if (easy && Whim() < EasyIgnoresSquare) return false;
    if (price > Me().cash) return false;
    // Dipping into the reserve takes a bargain: a price of 100,000 needs a value of at least
    // 125,000. The late-game rule below is not consulted then.
    if (!easy && price > SpareCash()) return static_cast<double>(price) * BargainFactor <= static_cast<double>(value);
    const int lateGameTurn = bots::TraitsOf(_level).lateGameTurn * bots::TraitsOf(_style).lateGamePercent / 100;
    // Up to that turn any square that got this far is bought, even above its value. A late turn of
    // 40 at 75 percent becomes 30.
    return State().turnNumber <= lateGameTurn || value >= price;
}

void BotBrain::DecideAuction() {
    if (_engine->auctionCurrentBidder != _me) return;
    const int square = _engine->auctionSquare;
    const auto worthBidding = static_cast<Money>(BidCeilingFactor() * static_cast<double>(EstimateValue(square)));
    // An auction may eat half the reserve: with cash of 500 and a reserve of 200 the bot stops at
    // 400.
    const Money ceiling = std::min(worthBidding, Me().cash - CashReserve() / 2);
    // Raises by a twentieth of the price or the scaled minimum, whichever is more. At a price of
    // 400,000 that is 20,000 if the minimum is 10,000, so a high bid of 100,000 is answered with
    // 120,000.
    const Money step = std::max(State().board.Scaled(SmallestBidStep), State().Def(square).price / BidStepsInPrice);
    const Money bid = _engine->auctionHighBid + step;
    if (bid > ceiling || !_engine->Bid(bid)) _engine->PassBid();
}

void BotBrain::HandleJail() {
    // Late in the game, or among costly houses, sitting in jail spares the bot rent, so it keeps
    // its card.
    const bool stay = State().turnNumber >= JailIsSaferFromTurn || OpponentsHaveHeavyRent(State(), _me);
    if (!stay && _engine->UseJailFreeCard()) return;
    const Money fine = State().board.settings.jailFine;
    // An Easy bot weighs only its cash and a whim here, so it may pay even when `stay` holds. The
    // others pay out of spare cash alone.
    const bool pay =
        _level == BotLevel::Easy ? Me().cash >= fine && Whim() < EasyPaysFine : !stay && fine <= SpareCash();
    if (!pay || !_engine->PayJailFine()) _engine->Roll();
}

// Raises cash in the order that costs least: mortgages, then buildings, then mortgages on squares
// the sales have freed. The loop ends when the debt is covered or a sweep sells nothing, and
// bankruptcy follows only if the engine will not settle the debt.
void BotBrain::HandleDebt() {
    const Money debt = _engine->pendingDebt;
    MortgageUpTo(debt);
    // Even selling lets one sweep take only the top of each group, so sweep for as long as it frees anything.
    for (bool progress = true; progress && Me().cash < debt;) {
        progress = SellBuildingsUpTo(debt);
        if (Me().cash < debt) MortgageUpTo(debt);
    }
    if (!_engine->ResolveDebt()) _engine->DeclareBankruptcy();
}

void BotBrain::MortgageUpTo(Money debt) {
    // Whole groups come last in this ranking, so they are broken into only when single squares do
    // not suffice.
    for (const int square : RankedForLiquidation()) {
        if (Me().cash >= debt) return;
        // The result is ignored on purpose: a square that cannot be mortgaged is passed over and
        // the next one tried.
        _engine->Mortgage(square);
    }
}

/// True when it sold anything.
bool BotBrain::SellBuildingsUpTo(Money debt) {
    bool sold = false;
    for (const int square : RankedForLiquidation()) {
        while (Me().cash < debt && _engine->SellHouse(square)) sold = true;
    }
    return sold;
}

} // namespace quendari
