#pragma once

#include "screens/table/card_overlay.hpp"

namespace quendari {

class Cinematics;

/// A drawn card's entrance while scenes are on: it arrives face down, turns edge-on and flips over.
class CardFlip {
public:
    CardFlip(Cinematics& cinematics, CardOverlay& overlay) : _cinematics(cinematics), _overlay(overlay) {}

    /// The overlay is filled and displayed already.
    Task FlipCardIn(DeckLook deck, bool full);

private:
    void EnsureCardBack();
    void DressBack(const DeckLook& deck);
    void Pose(float t);

    Cinematics& _cinematics;
    CardOverlay& _overlay;
    ui::Ref<> _cardBack;
    ui::Ref<> _cardBackEmblem;
    ui::Ref<SafeLabel> _cardBackTitle;
};

} // namespace quendari
