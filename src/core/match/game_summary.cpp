/*
 * Turns a finished game's state and statistics into what the last screen shows: a ranking, the
 * scale of the net-worth chart and a few highlight cards. The functions only read their arguments
 * and keep nothing between calls. Money on the axis is shortened by rounding down in Burmese and
 * to two decimals in English.
 */
#include "core/match/game_summary.hpp"

#include "base/text.hpp"
#include "core/data/loc.hpp"
#include "core/rules/game_state.hpp"
#include "core/rules/game_stats.hpp"

#include <algorithm>
#include <limits>
#include <numeric>

namespace quendari::GameSummary {
namespace {

constexpr Money AxisStep = 500'000;

std::string Lakhs(Money amount) {
    // Integer division cuts the rest off: 259,999 gives 2 whole lakhs and 25 % 10 = 5 tenths, so
    // "2.5". Zero tenths are left out.
    const Money tenths = amount / 10'000 % 10;
    return Cat(Loc::Number(amount / 100'000), tenths != 0 ? "." + Loc::Number(tenths) : "", " သိန်း");
}

std::string Millions(Money amount) {
    std::string text = Fixed(static_cast<double>(amount) / 1e6, 2);
    // The zeros go first and then a bare point: "2.50" becomes "2.5", and "10.00" becomes "10."
    // and then "10". The point keeps the zeros of the whole part from being erased.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text + "M";
}

std::string PlayerName(const GameState& state, int player) {
    return state.HasPlayer(player) ? state.players[player].name : Loc::T(state.board.Bank());
}

std::string SquareName(const GameState& state, int square) {
    return state.board.HasSquare(square) ? Loc::T(state.Def(square).Name()) : "";
}

} // namespace

std::vector<int> Ranking(const GameState& state) {
    const auto standing = [&state](int player) {
        // A bankrupt player counts as -1, below a net worth of zero. The second half of the pair
        // matters only between equal amounts, where true ranks the winner higher.
        return std::pair(state.players[player].bankrupt ? Money{-1} : state.NetWorth(player), player == state.winner);
    };
    std::vector<int> order(state.players.size());
    std::iota(order.begin(), order.end(), 0);
    // The swapped arguments sort from high to low, and the stable sort keeps equals in seat order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return standing(b) < standing(a); });
    return order;
}

std::optional<WorthAxis> AxisFor(const std::vector<std::vector<Money>>& worth, const BoardFile& board) {
    if (worth.size() < 2) return std::nullopt;
    // Starting at 1 lifts the top to at least one step even when every value is zero, so the axis
    // never has zero height.
    Money highest = 1;
    Money lowest = std::numeric_limits<Money>::max();
    for (const auto& round : worth) {
        for (const Money value : round) {
            highest = std::max(highest, value);
            lowest = std::min(lowest, value);
        }
    }
    const Money step = board.Scaled(AxisStep);
    const Money top = (highest + step - 1) / step * step;
    // The axis spans at least two steps unless that would take it below zero. With a step of
    // 500,000 and values from 1,600,000 to 1,720,000, the top rounds up to 2,000,000; the lowest
    // value rounds down to 1,500,000, but two steps under the top is 1,000,000, and that becomes
    // the bottom.
    return WorthAxis{std::max<Money>(0, std::min(lowest / step * step, top - 2 * step)), top};
}

std::string AxisMoney(Money amount, const BoardFile& board) {
    if (amount == 0 || board.MoneyScale() < 0.5) return Loc::Number(amount);
    return Loc::IsMm() ? Lakhs(amount) : Millions(amount);
}

std::vector<Highlight> BuildHighlights(const GameState& state, const GameStats& stats) {
    std::vector<Highlight> cards;
    // `unit` picks the word that follows the leader's count.
    const auto addLeader = [&](LocText title, const auto& values, const auto& unit) {
        // A negative index means that nobody leads, so no card is added. The result tells the
        // caller, which can then offer another card.
        const int leader = GameStats::ArgMax(values);
        if (leader >= 0)
            cards.push_back({Loc::T(title), PlayerName(state, leader),
                             Loc::Number(values[leader]) + Loc::T(unit(values[leader])), leader});
        return leader >= 0;
    };
    const auto none = [](auto) { return LocText{}; };
    const auto times = [](auto count) { return LocText{" ကြိမ်", count == 1 ? " time" : " times"}; };
    const auto built = [](auto) { return LocText{" လုံး", " built"}; };

    if (const int square = stats.TopRentSquare(); state.board.HasSquare(square))
        cards.push_back({Loc::T("လခ အများဆုံး ကောက်ရသော ကွက်", "Top-earning square"), SquareName(state, square),
                         Loc::MoneyShort(stats.squareRent[square]), state.squares[square].owner});
    if (stats.biggestRent > 0)
        cards.push_back({Loc::T("တစ်ကြိမ်တည်း အကြီးဆုံး လခ", "Biggest single rent"), Loc::MoneyShort(stats.biggestRent),
                         Loc::Format("{0} က {1} တွင်", "{0} at {1}", PlayerName(state, stats.biggestRentPayer),
                                     SquareName(state, stats.biggestRentSquare)),
                         stats.biggestRentPayer});
    addLeader({"လခ အများဆုံး ရသူ", "Top landlord"}, stats.rentReceived, none);
    addLeader({state.board.JailShortMm() + " အကျဆုံး", "Most time in jail"}, stats.jailVisits, times);
    addLeader({"အိမ် အများဆုံး ဆောက်သူ", "Top builder"}, stats.built, built);
    // Doubles only stand in when the jackpot has no leader. The two share one place, which holds
    // the total to six.
    if (!addLeader({"ရန်ပုံငွေ ဆုကြီး အများဆုံး", "Biggest jackpot haul"}, stats.jackpot, none))
        addLeader({"နှစ်လုံးတူ အများဆုံး", "Most doubles"}, stats.doubles, times);
    return cards;
}

} // namespace quendari::GameSummary
