#pragma once

#include "art/kit/shell.hpp"

namespace quendari {

class Match;
struct GameRewards;

/// Builds the last popup of a game, once: who won, the ranking, the chart, and what the game earned.
class GameOverScreen {
public:
    GameOverScreen(Shell& shell, const Match& match, const GameRewards& rewards)
        : _shell(shell), _match(match), _rewards(rewards) {}

    /// Without `playAgain`, as in a network game, the menu is the only way on.
    void ShowGameOver(Ui::Action toMenu, Ui::Action playAgain) const;

private:
    ui::Element& Header() const;
    ui::Element& Standings() const;
    ui::Element& RankRow(int rank, int player) const;
    void BuildSummaryExtras(ui::Element& parent) const;
    void AddHighlights(ui::Element& parent) const;
    void AddNewAchievements(ui::Element& parent) const;

    Shell& _shell;
    const Match& _match;
    const GameRewards& _rewards;
};

} // namespace quendari
