#pragma once

#include "art/kit/safe_text.hpp"
#include "base/hold.hpp"

namespace quendari {

class Match;

/// One player's line in the side panel, drawn from the shown state.
class PlayerCard {
public:
    PlayerCard(const Match& match, int player);

    [[nodiscard]] ui::Element& Root() const { return *_root; }
    [[nodiscard]] SafeLabel& Name() const { return *_name; }
    [[nodiscard]] SafeLabel& Cash() const { return *_cash; }
    [[nodiscard]] SafeLabel& Worth() const { return *_worth; }

    /// `leads` marks the highest net worth at the table.
    void Refresh(bool leads);
    void Scale(bool compact);

    /// While the cash is being counted up or down, `Refresh` leaves the figure alone.
    Holds cashAnimating;

private:
    ui::Element& BuildInfo();
    void RefreshFrame(bool current, bool bankrupt);
    void RefreshTag(bool current, bool jailed);
    void RefreshOwnedDots();

    const Match& _match;
    int _player;
    ui::Ref<> _root;
    ui::Ref<> _accent;
    ui::Ref<> _jailBars;
    ui::Ref<> _info;
    ui::Ref<> _dots;
    ui::Ref<SafeLabel> _name;
    ui::Ref<SafeLabel> _tag;
    ui::Ref<SafeLabel> _cash;
    ui::Ref<SafeLabel> _worth;
};

} // namespace quendari
