/*
 * Holds one trade offer while the current seat edits it, and turns typed or stepped amounts into
 * cash. Begin fixes both seats and empties the offer; the edits that follow change it and clear
 * `message`. The engine is only read here, through its state and CanExecuteTrade. Begin has to
 * succeed before the partner's cash is used, since the partner starts as -1 and `players.at`
 * throws on that.
 */
#include "core/match/trade_draft.hpp"

#include "base/maths.hpp"
#include "base/utf8.hpp"
#include "core/data/loc.hpp"
#include "core/rules/game_engine.hpp"

#include <algorithm>

namespace quendari {

Money TradeCashStep(const BoardFile& board) {
    return board.Scaled(10'000);
}

// Integer division rounds down to a multiple. With a step of 10'000, 25'000 goes up to 30'000 and
// down to 20'000. Taking 1 off first makes an exact 20'000 go down to 10'000 instead of staying,
// and the max keeps 0 at 0. The step must not be 0.
Money StepTradeCash(Money amount, Money step, int direction) {
    return direction > 0 ? (amount / step + 1) * step : std::max<Money>(amount - 1, 0) / step * step;
}

Money ParseCash(std::string_view text) {
    constexpr Money Enough = 999'999'999'999;
    Money amount = 0;
    for (const char32_t character : Utf8::Decode(text)) {
        for (const char32_t zero : {U'0', U'၀'})
            if (character >= zero && character <= zero + 9) amount = amount * 10 + (character - zero);
        // Checked after each character, so a long run of digits stops at 13 of them instead of
        // overflowing. The result can still exceed `Enough`; SetTradeCash later holds it to the
        // payer's cash.
        if (amount > Enough) break;
    }
    return amount;
}

bool TradeDraft::Begin() {
    const std::vector<int> candidates = Candidates();
    if (candidates.empty()) return false;
    const bool stillPossible = std::count(candidates.begin(), candidates.end(), _offer.to) > 0;
    // The old partner is read before the assignment replaces the whole offer, lists and cash
    // included.
    _offer = {.from = _engine.state.current, .to = stillPossible ? _offer.to : candidates.front()};
    message.clear();
    return true;
}

std::vector<int> TradeDraft::Candidates() const {
    std::vector<int> seats;
    for (const PlayerState* player : _engine.state.ActivePlayers())
        if (player->index != _engine.state.current) seats.push_back(player->index);
    return seats;
}

void TradeDraft::SetPartner(int partner) {
    // The partner changes first because SetTradeCash clamps against the cash of whoever owns that
    // side. The giving side is kept.
    _offer.to = partner;
    _offer.receive.clear();
    SetTradeCash(Side::Get, 0);
}

bool TradeDraft::Ticked(Side side, int square) const {
    const std::vector<int>& squares = side == Side::Give ? _offer.give : _offer.receive;
    return std::count(squares.begin(), squares.end(), square) > 0;
}

void TradeDraft::Toggle(Side side, int square) {
    std::vector<int>& squares = side == Side::Give ? _offer.give : _offer.receive;
    // An erase count of 0 means that the square was not ticked, so it is added.
    if (std::erase(squares, square) == 0) squares.push_back(square);
    message.clear();
}

Money TradeDraft::MaxCash(Side side) const {
    return _engine.state.players.at(Owner(side)).cash;
}

void TradeDraft::SetTradeCash(Side side, Money amount) {
    (side == Side::Give ? _offer.giveCash : _offer.receiveCash) = Clamp(amount, 0, MaxCash(side));
    message.clear();
}

bool TradeDraft::CanPropose() const {
    return !_offer.IsEmpty() && _engine.CanExecuteTrade(_offer);
}

// The first matching note wins: a failed proposal, then no ticked square on either side, then
// nothing in return. An offer that passes all three has no note.
std::optional<TradeDraft::Note> TradeDraft::Status() const {
    const GameState& state = _engine.state;
    if (!message.empty()) return Note{message};
    if (_offer.give.empty() && _offer.receive.empty()) {
        if (state.OwnedBy(_offer.from).empty() && state.OwnedBy(_offer.to).empty())
            return Note{Loc::T("နှစ်ဦးစလုံး မြေကွက် မပိုင်သေး၍ ကုန်သွယ်၍ မရသေးပါ။",
                               "Neither of you owns a property yet, so there is nothing to trade."),
                        false};
        return Note{Loc::T("လဲလှယ်လိုသော မြေကွက်ကို နှိပ်၍ အမှန်ခြစ် ရွေးပါ — ငွေချည်း ကမ်းလှမ်း၍ မရပါ။",
                           "Tap a property to tick it — a cash-only offer is not allowed."),
                    false};
    }
    if (!_offer.receive.empty() || _offer.receiveCash != 0) return std::nullopt;
    return Note{Loc::Format("{0} ထံမှ ဘာမှ ပြန်မရပါ — ယူမည့် မြေကွက် သို့မဟုတ် ငွေကို ရွေးပါ။",
                            "You get nothing back from {0} — pick a property or cash to receive.",
                            state.players[_offer.to].name)};
}

std::string DeclinedText(const std::string& partnerName) {
    return Loc::Format("{0} က ငြင်းလိုက်သည် — ပိုကောင်းသော ကမ်းလှမ်းချက် ပေးကြည့်ပါ။", "{0} declined — try a better offer.",
                       partnerName);
}

} // namespace quendari
