#pragma once

#include "core/player/result_recorder.hpp"
#include "screens/menu/tip_card.hpp"

namespace quendari {

class QuendariGame;
class RunningGame;

/// The menus' share of a running game: the guide and the tips, a challenge's goal, the way out, and the result.
class TableMenus {
    QuendariGame& _game;
    RunningGame& _table;

public:
    TableMenus(QuendariGame& game, RunningGame& table);

    TipCard tips;

    void ConfirmExitToMenu();
    /// Opens the guide in the first game that a human plays on this device.
    void MaybeShowFirstGuide();

private:
    void WireGuideAndTips();
    void WireExits();
    void WireResult();
    void RecordIfOver();
    void AnnounceChallenge(const Challenge& challenge);
    void ShowGameOver();

    ResultRecorder _recorder;
    Subscription _actions;
};

} // namespace quendari
