#pragma once

#include "art/kit/ui.hpp"

/// The three places that show the player's level.
namespace quendari {

struct Profile;
struct XpGain;

SafeButton& HomeProfileChip(const Profile& profile, Ui::Action onClick);
/// The top of the records sheet.
ui::Element& ProfileHeader(const Profile& profile, bool compact);
/// A strip of the game-over summary.
ui::Element& XpBlock(const XpGain& gain);

} // namespace quendari
