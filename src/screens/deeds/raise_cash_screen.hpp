#pragma once

#include "base/signal.hpp"
#include "core/match/turn_choices.hpp"
#include "engine/ui/handle.hpp"

namespace quendari {

class Shell;

/// Lets a human in debt sell buildings and mortgage squares one at a time, and shows how much is still missing.
class RaiseCashScreen {
public:
    RaiseCashScreen(Match& match, Shell& shell) : _match(match), _shell(shell) {}

    /// A sale or a mortgage has been made.
    Signal<> acted;
    /// The screen has closed on a choice for the game loop to run: to pay, or to raise the rest automatically.
    Signal<EngineCall> chose;

    /// Only for a human at this device who is in debt, and never over a question.
    void ShowRaiseCash();
    /// Runs a row's action on a square and, when the engine takes it, shows the result.
    void RaiseCashAct(bool (GameEngine::*action)(int), int square);

private:
    bool HumanInDebt() const;
    void Refill();
    void FillList();
    void FillFooter(bool covered);
    ui::Element& RaiseRow(int square);
    ui::Element& RowAction(int square);

    Match& _match;
    Shell& _shell;
    ui::Handle<> _summary;
    ui::Handle<> _list;
    ui::Handle<> _footer;
};

} // namespace quendari
