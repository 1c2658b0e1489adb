#pragma once

#include "art/kit/safe_text.hpp"
#include "base/task.hpp"
#include "core/data/money.hpp"

namespace quendari {

class Match;
class Pace;
class SidePanel;

/// Shows a change of cash on a player's card: the amount floats beside the name while the figure counts to its new
/// value. Both run by themselves, and ignore an index that is no player.
class MoneyFloats {
public:
    MoneyFloats(SidePanel& panel, const Match& match, const Pace& pace, Scheduler& scheduler);

    /// A second change while the first still floats takes over its label.
    void SpawnMoneyFloat(int player, Money delta);
    void TweenCash(int player, Money from, Money to);

private:
    struct Float {
        ui::Handle<SafeLabel> label;
        float age = 0;
    };

    void PlaceFloat(int player, Money amount);
    Task FloatUp(int player);
    Task CountCash(int player, Money from, Money to);

    SidePanel& _panel;
    const Match& _match;
    const Pace& _pace;
    std::vector<Float> _floats; ///< By player.
    TaskScope _tasks;
};

} // namespace quendari
