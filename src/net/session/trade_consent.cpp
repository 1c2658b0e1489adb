/*
 * Follows asks, answers and cancels between players and holds, per asking player, the latest trade
 * put to a partner. Observe marks that trade agreed on a yes, and Take spends the yes once. An ask
 * must be observed before its answer, and the answer before Take.
 */
#include "net/session/trade_consent.hpp"

#include <algorithm>

namespace quendari {
namespace {

// Order does not matter but repeats count: {3, 5} matches {5, 3}, while {3, 3, 5} does not match
// {3, 5, 5}.
bool SameSquares(const std::vector<int>& a, const std::vector<int>& b) {
    return std::is_permutation(a.begin(), a.end(), b.begin(), b.end());
}

bool SameTrade(const GameAction& a, const GameAction& b) {
    if (a.kind != ActionKind::Trade || b.kind != ActionKind::Trade) return false;
    return a.from == b.from && a.to == b.to && a.giveCash == b.giveCash && a.receiveCash == b.receiveCash &&
           SameSquares(a.give, b.give) && SameSquares(a.receive, b.receive);
}

} // namespace

void TradeConsent::Observe(const NetMessage& note) {
    const int sender = note.n;
    const int addressee = note.seat;
    if (note.name == NoteKind::Ask) {
        // Dropped before the check, so even an ask that fails it ends the sender's earlier one and
        // any yes that had.
        _askOf.erase(sender);
        if (note.act && note.act->from == sender && note.act->to == addressee) _askOf[sender] = {*note.act};
    } else if (note.name == NoteKind::Cancel) {
        const auto ask = _askOf.find(sender);
        if (ask != _askOf.end() && ask->second.trade.to == addressee) _askOf.erase(ask);
    } else if (note.name == NoteKind::Answer) {
        const auto ask = _askOf.find(addressee);
        if (ask == _askOf.end() || ask->second.trade.to != sender || !Concerns(note, ask->second.trade)) return;
        if (note.text == "yes")
            ask->second.agreed = true;
        else
            _askOf.erase(ask);
    }
}

bool TradeConsent::Take(const GameAction& trade) {
    const auto ask = _askOf.find(trade.from);
    if (ask == _askOf.end() || !ask->second.agreed || !SameTrade(ask->second.trade, trade)) return false;
    // Erased on success, so a second Take needs a new ask and a new yes. A mismatch leaves the
    // record as it was.
    _askOf.erase(ask);
    return true;
}

bool TradeConsent::Concerns(const NetMessage& answer, const GameAction& trade) {
    return !answer.act || SameTrade(*answer.act, trade);
}

} // namespace quendari
