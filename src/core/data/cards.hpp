#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/loc_text.hpp"
#include "core/data/money.hpp"

namespace quendari {

enum class CardAction {
    Money,
    MoneyPerHouse,
    CollectFromEach,
    PayEach,
    MoveTo,
    MoveBy,
    MoveToNearest,
    GoToJail,
    JailFree,
    MoneyPerProperty,
    AllMoney,
};

/// One card. Amounts are positive when the seat receives them, except that `PayEach` states what each rival gets.
struct CardDef {
    std::string id; ///< Saves name cards by id, so it never changes.
    std::string textMm;
    std::string textEn;
    std::string action;
    Money amount = 0;
    int square = -1;
    int steps = 0;
    bool collectGo = false;
    std::string target;  ///< `MoveToNearest`: "utility", or anything else for a transport.
    std::string payMode; ///< `MoveToNearest`: "diceMultiplier", or anything else for a multiple of the rent.
    int multiplier = 0;
    Money perHouse = 0;
    Money perHotel = 0;
    Money perProperty = 0;

    /// Throws `FormatError` for an unknown keyword.
    static CardAction ParseAction(std::string_view raw);

    /// Parsed on first use, so a bad keyword throws only when its card is played.
    CardAction Action() const;
    /// Never throws.
    bool IsJailFree() const;
    LocText Text() const { return {textMm, textEn}; }

private:
    bool TryParse() const;

    mutable std::optional<CardAction> _action;
};

/// A board's two decks, read-only once loaded.
struct CardsFile {
    std::vector<CardDef> chance;
    std::vector<CardDef> chest;
};

} // namespace quendari
