/*
 * Joins the two square lists of an offer and prints it as one line, with the seats first and then
 * what each side hands over.
 */
#include "core/rules/trade_offer.hpp"

namespace quendari {
namespace {

// Squares 1 and 3 with 200 in cash give "[1,3]+200"; no squares and no cash give "[—]+0".
std::string Side(const std::vector<int>& squares, Money cash) {
    std::string list;
    for (const int square : squares) {
        if (!list.empty()) list += ',';
        list += std::to_string(square);
    }
    return "[" + (list.empty() ? "—" : list) + "]+" + std::to_string(cash);
}

} // namespace

std::vector<int> TradeOffer::AllSquares() const {
    std::vector<int> all = give;
    all.insert(all.end(), receive.begin(), receive.end());
    return all;
}

std::string TradeOffer::ToString() const {
    return "P" + std::to_string(from) + " → P" + std::to_string(to) + ": ပေး" + Side(give, giveCash) + " / ယူ" +
           Side(receive, receiveCash);
}

} // namespace quendari
