#pragma once

#include <string>
#include <string_view>

/// Pictures of the app in text, for a harness or the hosting page. They only read.
namespace quendari {

class QuendariGame;

std::string DescribeForSmokeTest(QuendariGame& game);

/// Logs what the interface shows at "x,y", in screen pixels from the top left, and the top of its tree.
void WebProbe(QuendariGame& game, std::string_view point);

/// A line "x y words" for each button and text field that a finger could use just now, in screen pixels. The words are
/// its texts and its tooltip, with " | " between them.
std::string ListControls(QuendariGame& game);

/// Logs the state report. With `QUENDARI_PROBE=1` a line of JSON follows, for a harness that plays with a real mouse:
/// the controls, the texts on the screen and the game's hash.
void LogStateReport(QuendariGame& game);

} // namespace quendari
