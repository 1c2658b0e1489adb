#pragma once

#include "server/services/call.hpp"
#include "server/services/growth.hpp"
#include "server/services/write_limit.hpp"

/// Each player's own texts, by key. No request can name another player.
namespace quendari::server::Cloud {

/// A key that was never stored is missing from the answer.
Json Load(const Call& call);
/// Stores all the records or none, on disk before it answers. One that names a revision (0 for "not stored yet") is
/// refused when the stored revision differs, and a save that stores more than before is refused as `TooManyRequests`
/// beyond what `growth` allows, and beyond what `written` allows whether or not it stores more. A player's first save
/// has `FirstSaveBytes` set aside by its account.
Json Save(Growth& growth, WriteLimit& written, const Call& call);

} // namespace quendari::server::Cloud
