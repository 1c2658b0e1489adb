#pragma once

#include "base/task.hpp"

namespace quendari {

class SelfCheck;

/// These play the scenes for made-up events, and pass only when every picture of them was written. They do nothing
/// while snapshots or scenes are off.
Task SmokeJailScenes(SelfCheck& check);
/// Bankruptcy, the jackpot, a drawn card and the win.
Task SmokeMomentScenes(SelfCheck& check);

} // namespace quendari
