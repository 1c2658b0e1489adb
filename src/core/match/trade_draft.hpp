#pragma once

#include "core/rules/trade_offer.hpp"

#include <optional>
#include <string_view>

namespace quendari {

class GameEngine;
struct BoardFile;

/// The step of the cash buttons and the slider.
Money TradeCashStep(const BoardFile& board);
/// The next multiple of `step` above or below `amount`.
Money StepTradeCash(Money amount, Money step, int direction);
/// The Latin and Burmese digits of a typed amount; everything else is skipped.
Money ParseCash(std::string_view text);

/// The offer that the current seat is putting together.
class TradeDraft {
public:
    enum class Side { Give, Get };

    struct Note {
        std::string text;
        bool warns = true; ///< Otherwise it is only a hint.
    };

    explicit TradeDraft(const GameEngine& engine) : _engine(engine) {}

    /// Why the last proposal failed. Every edit clears it.
    std::string message;

    /// Starts an empty offer, to the last partner if that one is still possible. False when there is nobody to ask.
    bool Begin();
    /// The active seats but the current one.
    std::vector<int> Candidates() const;
    /// Empties the side of what to get.
    void SetPartner(int partner);
    int Owner(Side side) const { return side == Side::Give ? _offer.from : _offer.to; }

    bool Ticked(Side side, int square) const;
    void Toggle(Side side, int square);
    Money Cash(Side side) const { return side == Side::Give ? _offer.giveCash : _offer.receiveCash; }
    Money MaxCash(Side side) const;
    /// Held to what that side can pay.
    void SetTradeCash(Side side, Money amount);

    const TradeOffer& Offer() const { return _offer; }
    bool CanPropose() const;
    std::optional<Note> Status() const;

private:
    const GameEngine& _engine;
    TradeOffer _offer{.to = -1};
};

/// "Thura declined — try a better offer."
std::string DeclinedText(const std::string& partnerName);

} // namespace quendari
