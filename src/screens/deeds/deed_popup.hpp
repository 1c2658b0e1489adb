#pragma once

#include "base/signal.hpp"

namespace quendari {

class GameEngine;
class Match;
class Shell;

namespace ui {
class Element;
}

/// One square in detail: its deed, its owner and its rents, and for the owner in their turn what can be done with it.
class DeedPopup {
public:
    DeedPopup(Match& match, Shell& shell) : _match(match), _shell(shell) {}

    /// A button has been to the engine.
    Signal<> acted;

    /// Never covers a question.
    void ShowPropertyPopup(int square);

private:
    using SquareAction = bool (GameEngine::*)(int square);

    ui::Element& Header(int square) const;
    ui::Element& Body(int square) const;
    void AddButtons(ui::Element& card, int square);
    void Act(SquareAction action, int square);

    Match& _match;
    Shell& _shell;
};

} // namespace quendari
