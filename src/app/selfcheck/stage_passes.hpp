#pragma once

#include "base/task.hpp"

/// The passes over the 3D board. All but the view switch do nothing in 2D.
namespace quendari {

class SelfCheck;

Task SmokeAvatarsClose(SelfCheck& check);
/// Goes to the other board and back.
Task SmokeViewSwitch(SelfCheck& check);
Task SmokeEffectsToggle(SelfCheck& check);
/// Buildings, coins and landmarks from near by, and whether taps still find their tiles on a turned board.
Task SmokeBuildingsAndOrbit(SelfCheck& check);
Task SmokeBottomRow(SelfCheck& check);
/// Full trays, money in the air, and the banknote's print.
Task SmokeCashAndDeeds(SelfCheck& check);

} // namespace quendari
