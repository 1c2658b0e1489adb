#pragma once

#include "net/session/net_message.hpp"

#include <map>

namespace quendari {

/// The host's record of which trades a human partner has agreed to. A player has one ask open at a time.
class TradeConsent {
public:
    /// Notes an ask, an answer or a cancel on its way from player `n` to player `seat`.
    void Observe(const NetMessage& note);

    /// Whether the partner said yes to exactly this trade. A yes is good for one trade.
    bool Take(const GameAction& trade);

    /// Whether `answer` is about `trade`. An answer that does not repeat its offer is about the latest one.
    static bool Concerns(const NetMessage& answer, const GameAction& trade);

private:
    struct Ask {
        GameAction trade;
        bool agreed = false;
    };

    std::map<int, Ask> _askOf;
};

} // namespace quendari
