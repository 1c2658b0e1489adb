#pragma once

#include "net/online/wire/relay_frame.hpp"
#include "server/channel.hpp"
#include "server/relay/relay_directory.hpp"
#include "server/token_bucket.hpp"

#include <unordered_map>
#include <vector>

namespace quendari::server {

/// Carries packets between each room's host and its clients. Network thread only. It outlives its endpoints.
class Relay {
public:
    /// What may wait for one reader, for each device that sends to it: two and a half bursts of 400 packets.
    static constexpr std::size_t MaxBacklog = std::size_t{1} << 20;
    /// What a client may send to its host, and its host to it, at once and each second. The burst holds the longest
    /// message, 400 packets, with room to spare, and a sender is dropped before its reader's backlog could reach
    /// `MaxBacklog`; an honest game sends a few hundred bytes a second beside its bursts.
    static constexpr std::int64_t SenderBurstBytes = std::int64_t{512} << 10;
    static constexpr std::int64_t SenderBytesPerSecond = std::int64_t{128} << 10;

    Relay(RelayDirectory& directory, const ServerClock& clock);

    std::shared_ptr<Endpoint> Open(Channel& channel);
    /// Sends heartbeats and drops the silent. Call it several times a second: each call looks at the members whose turn
    /// has come since the last, so that each is seen about once a second.
    void Tick();
    /// Drops those whom the room list no longer knows: they left, or their room or account was deleted.
    void Sweep();

private:
    struct Member;

    /// One room's star. Clients who come before their host wait in it.
    struct Allocation {
        Member* host = nullptr;
        std::vector<Member*> clients;
        std::uint32_t lastPeer = 0;

        Member* Client(std::uint32_t peer) const;
    };

    void Check(Member& member);
    void Receive(Member& member, std::string_view message);
    void Attach(Member& member, std::string_view ticket);
    void Seat(Member& member, Admission admission);
    void SeatHost(Member& host);
    void SeatClient(Member& client);
    void Introduce(Member& client);
    void Forward(Member& sender, const wire::RelayFrame& packet);
    void Send(Member& member, const wire::RelayFrame& frame);
    void Drop(Member& member, wire::EndReason reason);
    void Unseat(Member& member, wire::EndReason reason);
    /// Takes the member off the room list; one whom the host kicked is kept there as put out, and as sent away unless
    /// the host said that they had left.
    void Strike(const Admission& admission, const std::string& ticketHash, wire::EndReason reason,
                bool saidToHaveLeft = false);

    RelayDirectory& _directory;
    const ServerClock& _clock;
    std::vector<Member*> _members;
    std::size_t _nextChecked = 0;
    std::unordered_map<std::string, Allocation> _allocations;
    std::string _frame;
    Millis _now;
    /// Counts sweeps, so that one does not judge those who were seated after it had read the list.
    std::uint64_t _sweeps = 0;
    bool _sweeping = false;
};

} // namespace quendari::server
