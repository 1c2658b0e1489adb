/*
 * Builds actions and renders them as short text.
 */
#include "core/rules/game_action.hpp"

#include "core/rules/enum_names.hpp"

namespace quendari {

GameAction GameAction::Of(ActionKind kind, int square, Money amount) {
    GameAction action;
    action.kind = kind;
    action.square = square;
    action.amount = amount;
    return action;
}

GameAction GameAction::Of(const TradeOffer& offer) {
    // Fills the members by position, so a change to their order in GameAction must be repeated
    // here.
    return {ActionKind::Trade, -1, 0, offer.from, offer.to, offer.give, offer.receive, offer.giveCash,
            offer.receiveCash};
}

std::string GameAction::ToString() const {
    std::string text = NameOf(kind);
    // Square 0 is a real square and is printed; -1 means none.
    if (square >= 0) text += " sq" + std::to_string(square);
    if (amount != 0) text += " " + std::to_string(amount);
    return text;
}

} // namespace quendari
