#pragma once

#include "base/task.hpp"
#include "core/rules/log_entry.hpp"

namespace quendari {

class BoardMode;
class Cinematics;

/// A trophy rises among light rays and confetti, while the winner's piece cheers on the 3D board. It has no short
/// version, and sets `Cinematics::winCelebrated`.
Task PlayWinScene(Cinematics& cinematics, const BoardMode& boardMode, LogEntry event);

} // namespace quendari
