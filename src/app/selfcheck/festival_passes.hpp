#pragma once

#include "base/task.hpp"

/// Passes that stage made-up events on the shown state. Both run only with snapshots on.
namespace quendari {

class SelfCheck;

/// The five festival scenes, the flood marks and the calendar.
Task SmokeFestivals(SelfCheck& check);
/// The stamps, the flying deed, the gavel and the flipping tile.
Task SmokeBoardFx(SelfCheck& check);

} // namespace quendari
