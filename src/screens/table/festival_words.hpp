#pragma once

#include "base/colour.hpp"
#include "core/rules/calendar.hpp"

/// How the table names and colours the festivals. Texts are in the shown language, and empty for `Festival::None`.
namespace quendari {

class Match;

/// Whether a festival is spoken of while it lasts, or as a date in the calendar.
enum class When { ThisRound, ThatRound };

bool FestivalsOn(const Match& match);
Colour FestivalColour(Festival festival);
/// Short enough for the round plaque.
std::string FestivalShort(Festival festival);
int FestivalMonth(Festival festival);
/// What the festival does, with the selected board's words and amounts.
std::string FestivalEffect(Festival festival, When when);

/// Puts the running festival, or else the month, before the round's text in a game with festivals.
std::string RoundLabel(const Match& match, std::string roundText);

} // namespace quendari
