#pragma once

#include "core/data/money.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quendari {

class GameEngine;
class Match;

/// A human's decision, kept until the game loop is ready to run it.
using EngineCall = std::function<void(GameEngine&)>;

/// One button of the action bar.
struct TurnChoice {
    enum class Weight { Secondary, Primary, Ruinous };
    enum class Screen { None, RaiseCash, Trade };
    struct Confirmation {
        std::string question;
        std::string detail;
    };

    std::string label;
    Weight weight = Weight::Secondary;
    EngineCall call;
    /// Asked before the call is made.
    std::optional<Confirmation> confirmation;
    /// Opened at once, in place of a call.
    Screen screen = Screen::None;
};

/// What the human who must act may do, in the order of the buttons. Empty while anybody else acts.
std::vector<TurnChoice> TurnChoices(const Match& match);

TurnChoice BankruptcyChoice();

/// Whether a cost takes more than half of the cash.
constexpr bool Costly(Money cost, Money cash) {
    return cost > 0 && cash < 2 * cost;
}

} // namespace quendari
