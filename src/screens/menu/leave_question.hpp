#pragma once

#include <functional>

namespace quendari {

class Match;
class Pace;
class Shell;

/// What leaving would mean for the game.
enum class GameRole { Local, Host, Guest };

/// Asks before `leave` runs, and holds the presentation for as long as the question is up. A finished game is left
/// unasked; while a popup waits for a decision nothing happens.
void ConfirmExitToMenu(Shell& shell, Pace& pace, const Match& match, GameRole role, std::function<void()> leave);

} // namespace quendari
