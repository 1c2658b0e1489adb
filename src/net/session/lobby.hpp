#pragma once

#include "net/session/link.hpp"

#include <array>
#include <string>

namespace quendari {

/// The four seats before a game starts and, on the host, which peer sits where. Seat 0 is the host's own.
class Lobby {
public:
    static constexpr int Seats = 4;
    using SeatList = std::array<LobbySeat, Seats>;

    /// Seats the host and opens the other three.
    void Open(std::string hostName, std::string hostLook);

    /// Gives a peer the first open seat, under a clean name that nobody else has. False when none is open.
    bool Admit(int peer, std::string_view name, const std::optional<std::string>& look);

    /// Opens the seat of a peer; false when it had none.
    bool Release(int peer);

    /// Open, Bot, Off and round again; a taken seat becomes open.
    void Cycle(int seat);

    /// A client's copy of the host's seats.
    void Copy(const std::vector<LobbySeat>& seats);

    const SeatList& List() const { return _seats; }
    int PeerAt(int seat) const { return _seatPeer[seat]; }
    bool Holds(int peer) const;
    int Count(LobbySeat::Kind kind) const;

private:
    std::string NameFor(int seat, std::string_view wanted) const;

    SeatList _seats;
    std::array<int, Seats> _seatPeer{NoPeer, NoPeer, NoPeer, NoPeer};
};

} // namespace quendari
