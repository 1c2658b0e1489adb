#pragma once

#include "base/signal.hpp"
#include "core/match/turn_choices.hpp"

namespace quendari {

class Shell;
class SidePanel;

/// The buttons of the human who must act. A click only records the choice; the game loop runs it at its own pace.
class ActionBar {
public:
    /// Fills the panel's button bar, which starts disabled.
    ActionBar(SidePanel& panel, const Match& match, Shell& shell);

    Signal<> tradeRequested;
    Signal<> raiseCashRequested;
    /// The buttons are new.
    Signal<> rebuilt;

    /// Shows the choices of the live game.
    void RefreshButtons() { Show(TurnChoices(_match)); }
    void Show(const std::vector<TurnChoice>& choices);
    void SetButtonsEnabled(bool on);

    /// Records a choice in place of any that the loop has not taken yet. An empty call only has the loop go round,
    /// which presents what was done outside it.
    void Act(EngineCall call) { _pendingHumanAction = std::move(call); }
    bool HumanActed() const { return _pendingHumanAction.has_value(); }
    std::optional<EngineCall> TakeAction() { return std::exchange(_pendingHumanAction, std::nullopt); }

private:
    void AddButton(const TurnChoice& choice);
    void Choose(const TurnChoice& choice);

    SidePanel& _panel;
    const Match& _match;
    Shell& _shell;
    std::optional<EngineCall> _pendingHumanAction;
};

} // namespace quendari
