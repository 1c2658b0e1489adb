#pragma once

#include "support/server/running_server.hpp"

namespace quendari::hostile {

/// Whose device cookie for the player's name a stranger holds.
enum class KeptCookie {
    Left,   ///< One the owner left on a device the stranger has, where he signed in once.
    Former, ///< One the stranger was given for the name when it was his, before he deleted it and the player took it.
    Taken,  ///< The one the owner's own device holds as the attack begins.
};

/// Wrong passwords for the player's name, each showing the cookie with its hexadecimal written in a new mix of upper
/// and lower case (and one in 64 as it was issued), from 16 connections at a time, each from an IPv4 /24 of its own,
/// for 30 s; beside the same workers' plain guesses at another name, and the owner signing in again from his own
/// device.
void GuessingWithCookie(const ServerLaunch& launch, KeptCookie kept);

} // namespace quendari::hostile
