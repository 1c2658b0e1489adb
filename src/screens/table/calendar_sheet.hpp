#pragma once

namespace quendari {

class Match;
class Shell;

/// The coming year of rounds with their months and festivals, as a popup. Does nothing in a game without festivals, or
/// while a popup waits for a decision.
void ShowCalendarSheet(Shell& shell, const Match& match);

} // namespace quendari
