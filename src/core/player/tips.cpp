/*
 * Picks at most one hint for the human who has to act and remembers which were seen. `RefreshTip`
 * asks `PickTip` for the tip that fits the phase, drops it if seen, and otherwise swaps it in; the
 * tip it replaces is marked as seen and saved. Seen tips are kept as text ids, so the stored list
 * does not depend on the order of the enum.
 */
#include "core/player/tips.hpp"

#include "base/preferences.hpp"
#include "base/text.hpp"
#include "core/match/match.hpp"

namespace quendari {
namespace {

constexpr std::string_view TipsPref = "quendari.tips";
constexpr std::string_view TipsSeenPref = "quendari.tips.seen";

/// The stored form.
std::string_view IdOf(Tip tip) {
    // In the order of `Tip`, whose value is the index. A new tip needs its id at the same place,
    // or `at` throws or another tip's id is used.
    constexpr std::array<std::string_view, 10> Ids{"roll", "doubles", "jail",     "buy",  "auction",
                                                   "debt", "build",   "firstlap", "rent", "endturn"};
    return Ids.at(static_cast<std::size_t>(tip));
}

} // namespace

Tips::Tips(Preferences* preferences) : _preferences(preferences) {
    if (!preferences) return;
    _tipsOn = preferences->GetSwitch(TipsPref, true);
    const std::string seen = preferences->GetString(TipsSeenPref);
    for (const std::string_view id : Split(seen, ','))
        if (!id.empty()) _tipsSeen.emplace(id);
}

void Tips::RefreshTip(const Match& match) {
    std::optional<Tip> tip = _tipsOn ? PickTip(match) : std::nullopt;
    if (tip && Seen(*tip)) tip.reset();
    // A tip on show is not yet in the seen set, so repeated calls in the same situation keep it.
    if (tip == _tipShown) return;
    DismissTip();
    _tipShown = tip;
}

void Tips::DismissTip() {
    if (_tipShown && _tipsSeen.emplace(IdOf(*_tipShown)).second) SaveTips();
    _tipShown.reset();
}

void Tips::SetTips(bool on) {
    _tipsOn = on;
    // Switching off clears the tip on show without marking it as seen.
    if (on)
        _tipsSeen.clear();
    else
        _tipShown.reset();
    SaveTips();
}

std::optional<Tip> Tips::PickTip(const Match& match) const {
    const int actor = match.Engine().Actor();
    if (!match.IsHuman(actor)) return std::nullopt;

    const PlayerState& player = match.State().players[actor];
    switch (match.State().phase) {
    case Phase::AwaitRoll:
        if (player.inJail) return Tip::Jail;
        // Once the doubles tip is seen, a repeated roll falls back to the ordinary roll tip.
        return player.doublesInARow > 0 && !Seen(Tip::Doubles) ? Tip::Doubles : Tip::Roll;
    case Phase::AwaitJailChoice: return Tip::Jail;
    case Phase::AwaitBuyDecision: return Tip::Buy;
    case Phase::Auction: return Tip::Auction;
    case Phase::AwaitDebt: return Tip::Debt;
    case Phase::AwaitEndTurn: return PickEndOfTurnTip(match.Engine(), actor);
    case Phase::GameOver: break;
    }
    return std::nullopt;
}

Tip Tips::PickEndOfTurnTip(const GameEngine& engine, int actor) const {
    const PlayerState& player = engine.state.players[actor];
    const SquareState& square = engine.state.squares[player.position];
    const bool forSale = engine.state.Def(player.position).IsOwnable() && !square.Owned();

    // The chance to build comes first, and a tip already seen gives way to the next one that fits.
    if (engine.buildSquare >= 0 && engine.CanBuildHouse(actor, engine.buildSquare) && !Seen(Tip::Build))
        return Tip::Build;
    if (engine.Rules().firstLapNoBuy && !player.lapDone && forSale && !Seen(Tip::FirstLap)) return Tip::FirstLap;
    if (square.Owned() && square.owner != actor && !square.mortgaged && !Seen(Tip::Rent)) return Tip::Rent;
    return Tip::EndTurn;
}

bool Tips::Seen(Tip tip) const {
    return _tipsSeen.contains(IdOf(tip));
}

void Tips::SaveTips() {
    if (!_preferences) return;
    _preferences->SetSwitch(TipsPref, _tipsOn);
    _preferences->SetString(TipsSeenPref, Join(std::vector<std::string>(_tipsSeen.begin(), _tipsSeen.end()), ","));
}

} // namespace quendari
