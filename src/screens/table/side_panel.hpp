#pragma once

#include "engine/ui/scroll_view.hpp"
#include "screens/table/log_view.hpp"
#include "screens/table/player_card.hpp"

namespace quendari {

/// Stands beside the board or below it: the round, the players' cards, the log, and the dock with the status line and
/// the action bar.
class SidePanel {
public:
    /// The style class of the action bar's main button.
    static constexpr const char* PrimaryActionClass = "primary-action";

    SidePanel(Shell& shell, Match& match);
    SidePanel(const SidePanel&) = delete;
    SidePanel& operator=(const SidePanel&) = delete;
    ~SidePanel() = default;

    [[nodiscard]] ui::Element& Root() const { return *_panel; }
    [[nodiscard]] ui::Element& Dock() const { return *_dock; }
    [[nodiscard]] SafeLabel& StatusLabel() const { return *_statusLabel; }
    /// Empty, for the action bar to fill. Call `ScaleButtons` afterwards.
    [[nodiscard]] ui::Element& ButtonBar() const { return *_buttonBar; }
    /// Empty, between the log and the dock, for the tip card.
    [[nodiscard]] ui::Element& TipSlot() const { return *_tipSlot; }
    [[nodiscard]] LogView& Activity() { return _log; }
    /// By player.
    [[nodiscard]] std::vector<PlayerCard>& Cards() { return _cards; }

    void RefreshCards();
    /// The round, the dock and the status line, which follow the live game rather than the shown one.
    void RefreshStatus();
    void ScaleRail();
    /// Sizes the action bar's buttons, and gives the main one the first line to itself.
    void ScaleButtons();

    Signal<> OnBackTapped;
    Signal<> OnRoundTapped;
    Signal<> OnSettingsTapped;
    Signal<int> OnPlayerTapped;
    Signal<> OnCardsRefreshed;

private:
    ui::Element& BuildHeader();
    ui::Element& BuildRoundPill();
    ui::Element& BuildCards();
    ui::Element& BuildDock();
    void FitCards();
    [[nodiscard]] bool Compact() const;
    void RefreshRound();
    void RefreshDock();

    const Shell& _shell;
    const Match& _match;
    LogView _log;
    std::vector<PlayerCard> _cards;
    ui::Ref<> _panel;
    ui::Ref<ui::ScrollView> _cardHolder;
    ui::Ref<> _roundFill;
    ui::Ref<> _tipSlot;
    ui::Ref<> _dock;
    ui::Ref<> _statusFace;
    ui::Ref<> _buttonBar;
    ui::Ref<SafeLabel> _headerTurn;
    ui::Ref<SafeLabel> _statusLabel;
    int _revealed = 0; ///< The player whose card was last brought into view.
};

} // namespace quendari
