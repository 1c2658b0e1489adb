#pragma once

#include <string>
#include <vector>

#include "core/data/money.hpp"

namespace quendari {

/// What seat `from` hands to seat `to`, and what it gets back.
struct TradeOffer {
    int from = 0;
    int to = 0;
    std::vector<int> give;
    std::vector<int> receive;
    Money giveCash = 0;
    Money receiveCash = 0;

    bool IsEmpty() const { return give.empty() && receive.empty() && giveCash == 0 && receiveCash == 0; }
    /// The same trade as the other seat would propose it.
    TradeOffer Reversed() const { return {to, from, receive, give, receiveCash, giveCash}; }
    /// `give`, then `receive`.
    std::vector<int> AllSquares() const;
    /// For debugging.
    std::string ToString() const;
    bool operator==(const TradeOffer&) const = default;
};

} // namespace quendari
