#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/rules/game.hpp"
#include "core/rules/game_action.hpp"
#include "core/rules/game_save.hpp"
#include "core/rules/rent_and_tax.hpp"

namespace quendari {

/// The one door through which humans, bots and peers change a game.
///
/// An action in the wrong phase throws `InvalidOperation`; an action that the rules refuse returns false. Either way
/// nothing changes. Subscribers may start actions of their own, but only the outermost action is counted and
/// announced, so that `OnAction` carries exactly what a peer has to repeat. Main thread only.
class GameEngine : private rules::Game {
public:
    static constexpr int ThingyanTransportFactor = rules::ThingyanTransportFactor;

    /// The board and the cards must outlive the engine. Without rules, it plays the board's standard ones.
    GameEngine(const BoardFile& board, const CardsFile& cards, std::optional<int> seed = std::nullopt,
               std::optional<HouseRules> houseRules = std::nullopt);

    using Game::chanceDeck;
    using Game::chestDeck;
    using Game::log;
    using Game::rng;
    using Game::state;
    using Game::stats;

    using Game::auctionCurrentBidder;
    using Game::auctionHighBid;
    using Game::auctionHighBidder;
    using Game::auctionSquare;
    using Game::buildSquare;
    using Game::pendingBuySquare;
    using Game::pendingCreditor;
    using Game::pendingDebt;

    using Game::OnLog;
    using Game::OnPhaseChanged;
    Signal<const GameAction&> OnAction;

    /// Throws `InvalidOperation` for a seventh seat. A human's level and style are ignored.
    void AddPlayer(std::string name, bool isBot, BotLevel level = BotLevel::Normal, std::string avatarId = {},
                   std::string colorHex = {}, BotStyle style = BotStyle::Balanced);
    /// Throws `InvalidOperation` with fewer than two seats.
    void Start();

    // The turn.
    RollResult Roll();
    bool PayJailFine();
    bool UseJailFreeCard();
    /// Also passes a turn without rolling. Does nothing once the game is over.
    void EndTurn();

    // What a landing leaves to decide.
    bool Buy();
    void DeclineBuy();
    bool Bid(Money amount);
    void PassBid();
    bool ResolveDebt();
    /// Does not ask `CanDeclareBankruptcy`: a seat may always give up a debt.
    void DeclareBankruptcy();

    // In any phase, for the current seat; a trade is for the seats it names.
    bool BuildHouse(int square);
    bool SellHouse(int square);
    bool Mortgage(int square);
    bool Unmortgage(int square);
    /// A refusal is logged with its reason.
    bool ExecuteTrade(const TradeOffer& offer);

    /// Runs an action from anywhere, however malformed. True when it completed; never throws.
    bool Apply(const GameAction& action);

    const HouseRules& Rules() const { return state.rules; }
    /// The seat that must act now: the bidder in an auction, -1 once the game is over.
    int Actor() const;
    /// The actions completed by this object; 0 after a restore.
    int ActionCount() const { return _actionCount; }
    /// What peers compare after every action.
    std::uint32_t StateHash() const;

    bool CanBuildHouse(int playerIndex, int square) const;
    bool CanSellHouse(int playerIndex, int square) const;
    bool CanMortgage(int playerIndex, int square) const;
    bool CanUnmortgage(int playerIndex, int square) const;
    /// True when the debtor has no way left to raise the debt.
    bool CanDeclareBankruptcy() const;
    /// A refusal's reason is in the shown language; it is emptied on success.
    bool CanExecuteTrade(const TradeOffer& offer, std::string* reason = nullptr) const;
    bool CanTradeSquare(int square) const;

    /// What the square earns now, festivals included.
    Money CalculateRent(int square, int diceTotal) const;
    Money CalculateTax(int playerIndex, int square) const;
    bool IsFlooded(int square) const;
    Money FestivalGift() const;
    Money HarvestPerSquare() const;

    /// The two lists are the bots' memory, stored as given.
    GameSave CaptureSave(std::vector<int> botTradeTurn = {}, std::vector<int> botOfferTurn = {}) const;
    /// Throws `FormatError` when the save is not a possible game on this board.
    static std::unique_ptr<GameEngine> Restore(const BoardFile& board, const CardsFile& cards, const GameSave& save);

private:
    template <class Body>
    bool Run(const GameAction& action, Body body);
    void Dispatch(const GameAction& action);

    int _actionCount = 0;
    int _commandDepth = 0;
};

} // namespace quendari
