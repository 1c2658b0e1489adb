/*
 * Holds the room this device is in and leaves it through `OnlineDrop`, whether for good or on the
 * way to another. `Enter` stores the room first, because the session is then built on its link.
 */
#include "net/online/current_room.hpp"

#include "base/log.hpp"
#include "base/text.hpp"
#include "net/session/net_session.hpp"

namespace quendari {

std::unique_ptr<NetSession> CurrentRoom::Enter(OnlineRoom room, bool isPublic, std::string name, std::string look) {
    const bool host = room.link->IsHost();
    Log::Info(Cat("online: ", host ? "host" : "client", " of session ", room.info.id, " public=", TrueFalse(isPublic),
                  " players=", room.info.playerCount));
    MoveTo(std::move(room));
    _public = isPublic;

    auto session = (host ? NetSession::Host : NetSession::Join)(Link(), std::move(name), std::move(look));
    session->Recover = NetSession::Recovery::Migrate;
    session->SetTurnSeconds(OnlineTurnSeconds);
    return session;
}

void CurrentRoom::MoveTo(OnlineRoom successor) {
    // The old room is abandoned while `_room` still holds it. `_public` is untouched, so a
    // successor stays public or private.
    OnlineDrop();
    _room = std::move(successor);
}

void CurrentRoom::OnlineLockSession() {
    if (!_room || !_room->info.isHost) return;
    _lockWhenSeated = Link()->Seated.Connect([this](const Seating& seating) { _service.Lock(Info().id, seating); });
}

void CurrentRoom::OnlineDrop() {
    // Ended first, since the callback reads `Info()`, which throws without a room.
    _lockWhenSeated.reset();
    if (_room) _service.OnlineAbandon(*_room);
    _room.reset();
}

} // namespace quendari
