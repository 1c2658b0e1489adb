#pragma once

#include <optional>
#include <set>
#include <string>

namespace quendari {

class GameEngine;
class Match;
class Preferences;

enum class Tip { Roll, Doubles, Jail, Buy, Auction, Debt, Build, FirstLap, Rent, EndTurn };

struct TipText {
    std::string title;
    std::string text;
};

/// With the numbers, words and rules of that game.
TipText TipContent(Tip tip, const GameEngine& engine);

/// Chooses the hint for a human's situation. Each is shown once on a device: it counts as seen when it is dismissed or
/// when the situation moves on.
class Tips {
public:
    /// Without preferences, as in the self-check mode, tips start off and nothing is saved.
    explicit Tips(Preferences* preferences);

    bool On() const { return _tipsOn; }
    std::optional<Tip> Shown() const { return _tipShown; }

    void RefreshTip(const Match& match);
    void DismissTip();
    /// Switching them on starts over with nothing seen.
    void SetTips(bool on);

private:
    std::optional<Tip> PickTip(const Match& match) const;
    Tip PickEndOfTurnTip(const GameEngine& engine, int actor) const;
    bool Seen(Tip tip) const;
    void SaveTips();

    Preferences* _preferences;
    bool _tipsOn = false;
    std::set<std::string, std::less<>> _tipsSeen;
    std::optional<Tip> _tipShown;
};

} // namespace quendari
