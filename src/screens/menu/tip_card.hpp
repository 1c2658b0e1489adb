#pragma once

#include "art/kit/ui.hpp"
#include "core/player/tips.hpp"

namespace quendari {

/// The slip of paper in the side panel that tells a newcomer what to do next.
class TipCard {
public:
    /// Builds the card, hidden, into `slot`. See `Tips` for `preferences`.
    TipCard(ui::Element& slot, const Match& match, Preferences* preferences);
    TipCard(const TipCard&) = delete;
    TipCard& operator=(const TipCard&) = delete;
    ~TipCard() = default;

    /// Call it whenever the player's choices have changed.
    void RefreshTip();
    bool TipsOn() const { return _tips.On(); }
    void SetTips(bool on);
    /// Draws any tip, or none, without counting it as seen.
    void ShowTip(std::optional<Tip> tip);

private:
    void DismissTip();

    const Match& _match;
    Tips _tips;
    ui::Ref<> _card;
    ui::Ref<SafeLabel> _title;
    ui::Ref<SafeLabel> _text;
};

} // namespace quendari
