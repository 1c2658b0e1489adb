#pragma once

#include "base/task.hpp"

#include <optional>
#include <string>

/// The self-check of network play: several instances on one machine play each other unattended.
namespace quendari {

class Environment;
class QuendariGame;
class SelfCheck;

/// "host" hosts and any other text joins. None when the instance plays no local-network game.
std::optional<std::string> NetSmokeRole(const Environment& environment);

/// From the menu into a game with the other instances.
Task SmokeNet(SelfCheck& check);

/// For any network game, online too: lets a bot play this device's seat, and starts the chat check and the fault.
void NetPrepareSmoke(SelfCheck& check);

/// The network piece of the state report.
std::string NetDescribe(QuendariGame& game);

} // namespace quendari
