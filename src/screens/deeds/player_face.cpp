/*
 * Draws a player's portrait in a clipped disc of the player's colour that takes no pointer input
 * itself.
 */
#include "screens/deeds/player_face.hpp"

#include "art/models/portrait.hpp"
#include "core/match/match.hpp"

namespace quendari {

ui::Element& PlayerFace(const Match& match, int player, float size) {
    return Ui::Disc(size, match.PlayerColour(player))
        .Border(2, Colour::White.WithAlpha(0.25f))
        .IgnorePointer()
        .Clip()
        .MarginRight(12)
        .With(SetPortrait, match.PlayerLook(player), match.PlayerColour(player));
}

} // namespace quendari
