#pragma once

#include <string>
#include <string_view>

/// One-line pictures of the app for a harness or the hosting page. Both only read.
namespace quendari {

class QuendariGame;

std::string DescribeForSmokeTest(QuendariGame& game);

/// Logs what the interface shows at "x,y", in screen pixels from the top left, and the top of its tree.
void WebProbe(QuendariGame& game, std::string_view point);

} // namespace quendari
