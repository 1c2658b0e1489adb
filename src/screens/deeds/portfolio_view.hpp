#pragma once

#include "base/signal.hpp"

namespace quendari {

class Match;
class Shell;

namespace ui {
class Element;
}

/// One seat's position at a glance, with a small deed for each square it owns.
class PortfolioView {
public:
    PortfolioView(const Match& match, Shell& shell) : _match(match), _shell(shell) {}

    Signal<int> deedTapped;

    /// Never covers a question.
    void ShowPortfolio(int player);

private:
    ui::Element& Header(int player) const;
    ui::Element& Holdings(int player);
    ui::Element& PortfolioCard(int square);

    const Match& _match;
    Shell& _shell;
};

} // namespace quendari
