/*
 * Puts the free rule functions behind one object and counts the actions that complete. A method
 * for a player's action describes it as a GameAction and hands it to Run together with the rule;
 * Run counts and announces it if it is the outermost one. Apply takes the same path through
 * Dispatch for an action that arrives as data. AddPlayer and Start bypass Run, so they are neither
 * counted nor announced, and the queries go straight to the rules.
 */
#include "core/rules/game_engine.hpp"

#include "core/rules/auction.hpp"
#include "core/rules/building.hpp"
#include "core/rules/debt.hpp"
#include "core/rules/festivals.hpp"
#include "core/rules/jail.hpp"
#include "core/rules/purchase.hpp"
#include "core/rules/saving.hpp"
#include "core/rules/setup.hpp"
#include "core/rules/state_hash.hpp"
#include "core/rules/trading.hpp"
#include "core/rules/turn_flow.hpp"

namespace quendari {
namespace {

/// Counts one running action for as long as it lives, also when the action throws.
class Nesting {
public:
    explicit Nesting(int& depth) : _depth(++depth) {}
    ~Nesting() { --_depth; }
    // A copy would lower the counter a second time for a single increment.
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

private:
    int& _depth;
};

} // namespace

GameEngine::GameEngine(const BoardFile& board, const CardsFile& cards, std::optional<int> seed,
                       std::optional<HouseRules> houseRules)
    : Game(board, cards, seed, std::move(houseRules).value_or(HouseRules::Standard(board.settings))) {}

void GameEngine::AddPlayer(std::string name, bool isBot, BotLevel level, std::string avatarId, std::string colorHex,
                           BotStyle style) {
    rules::AddPlayer(*this, {.name = std::move(name),
                             .avatarId = std::move(avatarId),
                             .colorHex = std::move(colorHex),
                             .isBot = isBot,
                             .botLevel = level,
                             .botStyle = style});
}

void GameEngine::Start() {
    rules::Start(*this);
}

/// `body` takes the game. It refuses the action by returning false; one that returns nothing always completes.
template <class Body>
bool GameEngine::Run(const GameAction& action, Body body) {
    {
        // The inner block ends this object's life before the depth is read below. If a subscriber
        // calls Buy while Roll is running, the depth is 1 after Buy and 0 after Roll, so Roll
        // alone is counted.
        const Nesting nesting(_commandDepth);
        Game& game = *this;
        // Decided at compile time by what the rule returns: a rule without a result can stop the
        // action only by throwing, which skips the count as well.
        if constexpr (std::is_void_v<decltype(body(game))>)
            body(game);
        else if (!body(game))
            return false;
    }
    if (_commandDepth == 0) {
        // Raised before the signal, so a subscriber that asks ActionCount finds this action
        // included. The depth is already 0 here, so an action started from OnAction is an
        // outermost one and gets its own announcement.
        ++_actionCount;
        OnAction.Emit(action);
    }
    return true;
}

RollResult GameEngine::Roll() {
    RollResult result;
    // Run reports only success, so the roll's result leaves through the captured variable.
    Run(GameAction::Of(ActionKind::Roll), [&](Game& game) { result = rules::Roll(game); });
    return result;
}

bool GameEngine::PayJailFine() {
    return Run(GameAction::Of(ActionKind::PayJailFine), rules::PayJailFine);
}

bool GameEngine::UseJailFreeCard() {
    return Run(GameAction::Of(ActionKind::UseJailFreeCard), rules::UseJailFreeCard);
}

void GameEngine::EndTurn() {
    // Tested outside Run, so that a call after the end of the game is not counted or announced.
    if (state.phase != Phase::GameOver) Run(GameAction::Of(ActionKind::EndTurn), rules::EndTurn);
}

bool GameEngine::Buy() {
    return Run(GameAction::Of(ActionKind::Buy), rules::Buy);
}

void GameEngine::DeclineBuy() {
    Run(GameAction::Of(ActionKind::DeclineBuy), rules::DeclineBuy);
}

bool GameEngine::Bid(Money amount) {
    // Run passes nothing but the game to the body, so a rule with further arguments is wrapped in
    // a lambda. The action carries no square, only the amount.
    return Run(GameAction::Of(ActionKind::Bid, -1, amount), [&](Game& game) { return rules::Bid(game, amount); });
}

void GameEngine::PassBid() {
    Run(GameAction::Of(ActionKind::PassBid), rules::PassBid);
}

bool GameEngine::ResolveDebt() {
    return Run(GameAction::Of(ActionKind::ResolveDebt), rules::ResolveDebt);
}

void GameEngine::DeclareBankruptcy() {
    Run(GameAction::Of(ActionKind::DeclareBankruptcy), rules::DeclareBankruptcy);
}

bool GameEngine::BuildHouse(int square) {
    return Run(GameAction::Of(ActionKind::BuildHouse, square),
               [&](Game& game) { return rules::BuildHouseCore(game, square); });
}

bool GameEngine::SellHouse(int square) {
    return Run(GameAction::Of(ActionKind::SellHouse, square),
               [&](Game& game) { return rules::SellHouseCore(game, square); });
}

bool GameEngine::Mortgage(int square) {
    return Run(GameAction::Of(ActionKind::Mortgage, square),
               [&](Game& game) { return rules::MortgageCore(game, square); });
}

bool GameEngine::Unmortgage(int square) {
    return Run(GameAction::Of(ActionKind::Unmortgage, square),
               [&](Game& game) { return rules::UnmortgageCore(game, square); });
}

bool GameEngine::ExecuteTrade(const TradeOffer& offer) {
    // The action keeps its own copy of the offer for the announcement, while the rule works on the
    // caller's.
    return Run(GameAction::Of(offer), [&](Game& game) { return rules::ExecuteTradeCore(game, offer); });
}

bool GameEngine::Apply(const GameAction& action) {
    const int before = _actionCount;
    try {
        Dispatch(action);
    } catch (const std::exception&) {
        // An action in the wrong phase throws from its rule and ends here as a plain refusal.
        return false;
    }
    // Dispatch returns nothing, so success is read off the counter. A refusal, an EndTurn after
    // the game is over and an unknown kind all leave it where it was.
    return _actionCount == before + 1;
}

// Drops the results of the methods and lets their exceptions through to Apply. A new ActionKind
// needs a case here, or Apply will refuse it.
void GameEngine::Dispatch(const GameAction& action) {
    switch (action.kind) {
    case ActionKind::Roll: Roll(); break;
    case ActionKind::Buy: Buy(); break;
    case ActionKind::DeclineBuy: DeclineBuy(); break;
    case ActionKind::Bid: Bid(action.amount); break;
    case ActionKind::PassBid: PassBid(); break;
    case ActionKind::ResolveDebt: ResolveDebt(); break;
    case ActionKind::DeclareBankruptcy: DeclareBankruptcy(); break;
    case ActionKind::BuildHouse: BuildHouse(action.square); break;
    case ActionKind::SellHouse: SellHouse(action.square); break;
    case ActionKind::Mortgage: Mortgage(action.square); break;
    case ActionKind::Unmortgage: Unmortgage(action.square); break;
    case ActionKind::PayJailFine: PayJailFine(); break;
    case ActionKind::UseJailFreeCard: UseJailFreeCard(); break;
    case ActionKind::EndTurn: EndTurn(); break;
    case ActionKind::Trade: ExecuteTrade(action.ToOffer()); break;
    }
}

int GameEngine::Actor() const {
    if (state.phase == Phase::GameOver) return -1;
    // During an auction the seat to act can differ from the one whose turn it is.
    return state.phase == Phase::Auction ? auctionCurrentBidder : state.current;
}

std::uint32_t GameEngine::StateHash() const {
    return rules::StateHash(*this);
}

bool GameEngine::CanBuildHouse(int playerIndex, int square) const {
    return rules::CanBuildHouse(*this, playerIndex, square);
}

bool GameEngine::CanSellHouse(int playerIndex, int square) const {
    return rules::CanSellHouse(state, playerIndex, square);
}

bool GameEngine::CanMortgage(int playerIndex, int square) const {
    return rules::CanMortgage(state, playerIndex, square);
}

bool GameEngine::CanUnmortgage(int playerIndex, int square) const {
    return rules::CanUnmortgage(*this, playerIndex, square);
}

bool GameEngine::CanDeclareBankruptcy() const {
    return rules::CanDeclareBankruptcy(*this);
}

bool GameEngine::CanExecuteTrade(const TradeOffer& offer, std::string* reason) const {
    const rules::Refusal refusal = rules::CheckTrade(*this, offer);
    // The reason may be null. The answer depends on whether a refusal is present, not on its text.
    if (reason) *reason = refusal.value_or("");
    return !refusal;
}

bool GameEngine::CanTradeSquare(int square) const {
    return rules::CanTradeSquare(state, square);
}

Money GameEngine::CalculateRent(int square, int diceTotal) const {
    return rules::CalculateRent(state, square, diceTotal);
}

Money GameEngine::CalculateTax(int playerIndex, int square) const {
    return rules::CalculateTax(state, playerIndex, square);
}

bool GameEngine::IsFlooded(int square) const {
    return rules::IsFlooded(state, square);
}

Money GameEngine::FestivalGift() const {
    return rules::FestivalGift(state.board);
}

Money GameEngine::HarvestPerSquare() const {
    return rules::HarvestPerSquare(state.board);
}

GameSave GameEngine::CaptureSave(std::vector<int> botTradeTurn, std::vector<int> botOfferTurn) const {
    // The rules see only the game, so the bots' memory is added to the save afterwards.
    GameSave save = rules::CaptureSave(*this);
    save.botTradeTurn = std::move(botTradeTurn);
    save.botOfferTurn = std::move(botOfferTurn);
    return save;
}

std::unique_ptr<GameEngine> GameEngine::Restore(const BoardFile& board, const CardsFile& cards, const GameSave& save) {
    // A seed is needed just to construct the engine; the save brings its own generator state.
    constexpr int AnySeed = 0;
    // Works on a new object, so the count starts at 0, and if the rules reject the save, the
    // half-filled engine is destroyed and the caller's game is untouched.
    auto engine = std::make_unique<GameEngine>(board, cards, AnySeed, save.rules);
    rules::Restore(*engine, cards, save);
    return engine;
}

} // namespace quendari
