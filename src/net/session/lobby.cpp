/*
 * Manages the seats before a game in two parallel arrays: what each seat shows, and which peer
 * holds it. Admit, Release and Cycle change both at the same index, which lets a peer's position
 * in one array find its seat in the other. Copy overwrites only what the seats show.
 */
#include "net/session/lobby.hpp"

#include "base/text.hpp"
#include "core/data/loc.hpp"
#include "core/player/avatar_look.hpp"
#include "net/session/name_filter.hpp"

#include <algorithm>

namespace quendari {

void Lobby::Open(std::string hostName, std::string hostLook) {
    _seats.fill({LobbySeat::Open});
    _seats[0] = {LobbySeat::Host, std::move(hostName), std::move(hostLook)};
}

bool Lobby::Admit(int peer, std::string_view name, const std::optional<std::string>& look) {
    // Starts at 1 because seat 0 belongs to the host.
    for (int seat = 1; seat < Seats; ++seat) {
        if (_seats[seat].kind != LobbySeat::Open) continue;
        // The look goes out to everybody, so it is never the peer's own text.
        const std::string code = AvatarLook::Decode(look.value_or(""), AvatarLook::Default(seat)).Encode();
        // NameFor runs before the assignment, so it compares the name with the seat's previous
        // content and not with itself.
        _seats[seat] = {LobbySeat::Taken, NameFor(seat, name), code};
        _seatPeer[seat] = peer;
        return true;
    }
    return false;
}

std::string Lobby::NameFor(int seat, std::string_view wanted) const {
    std::string name = NameFilter::Clean(wanted);
    // Clean returns an empty text for a blocked name as well as a blank one; in seat 2 either
    // becomes "Player 3" in English.
    if (name.empty()) name = Cat(Loc::T("ကစားသမား ", "Player "), Loc::Number(seat + 1));
    const bool inUse = std::any_of(_seats.begin(), _seats.end(), [&](const LobbySeat& s) { return s.name == name; });
    // A second "Mia", placed in seat 2, becomes "Mia 3".
    return inUse ? Cat(name, ' ', seat + 1) : name;
}

bool Lobby::Release(int peer) {
    const auto held = std::find(_seatPeer.begin(), _seatPeer.end(), peer);
    if (held == _seatPeer.end()) return false;
    *held = NoPeer;
    _seats[held - _seatPeer.begin()] = {LobbySeat::Open};
    return true;
}

// Off and Taken both fall through to Open. Seat 0 would lose its Host kind the same way, so
// callers must pass 1 to 3.
void Lobby::Cycle(int seat) {
    const LobbySeat::Kind kind = _seats[seat].kind;
    _seats[seat] = {kind == LobbySeat::Open  ? LobbySeat::Bot
                    : kind == LobbySeat::Bot ? LobbySeat::Off
                                             : LobbySeat::Open};
    _seatPeer[seat] = NoPeer;
}

void Lobby::Copy(const std::vector<LobbySeat>& seats) {
    // A longer list is cut to the four seats; a shorter one leaves the remaining seats as they
    // were.
    std::copy_n(seats.begin(), std::min(seats.size(), _seats.size()), _seats.begin());
}

bool Lobby::Holds(int peer) const {
    return std::find(_seatPeer.begin(), _seatPeer.end(), peer) != _seatPeer.end();
}

int Lobby::Count(LobbySeat::Kind kind) const {
    const auto matches = [kind](const LobbySeat& seat) { return seat.kind == kind; };
    return static_cast<int>(std::count_if(_seats.begin(), _seats.end(), matches));
}

} // namespace quendari
