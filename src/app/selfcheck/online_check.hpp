#pragma once

#include "base/task.hpp"

#include <optional>
#include <string>

/// The self-check of online play, against whichever server the environment names.
namespace quendari {

class Environment;
class SelfCheck;

/// "cloud" adds the cloud round trip, "match" plays a public game, and any other text only walks the screens.
/// None when the instance does not go online.
std::optional<std::string> OnlineSmokeRole(const Environment& environment);

/// From the menu through the online screens.
Task SmokeOnline(SelfCheck& check);

/// In an online game: the host quits or dies, or a client drops its link, as `QUENDARI_ONLINE_TEST` says.
Task OnlineSmokeFault(SelfCheck& check);

} // namespace quendari
