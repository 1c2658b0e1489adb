/*
 * Carries packets between the host and the clients of a room, and lets a connection in by the
 * ticket it attaches with. A member attaches, waits for the directory's answer, is seated in its
 * room's allocation, and is ready once a host is seated there too. Both ways out, `Drop` and the
 * destructor, go through `Unseat`, which frees the place and tells the directory and whoever stays
 * behind. Only the constructor and `Tick` read the clock; everything else works from `_now`, so
 * silence, budgets and heartbeats advance only as `Tick` is called.
 */
#include "server/relay/relay.hpp"

#include "server/services/secrets.hpp"

#include <algorithm>
#include <utility>

namespace quendari::server {
namespace {

using namespace std::chrono_literals;
using wire::EndReason;
using wire::FrameKind;

constexpr Millis Silence = std::chrono::seconds(wire::SilenceSeconds);
constexpr Millis HeartbeatInterval = 4s;
constexpr Millis CheckRound = 1s;

std::string ReasonBody(EndReason reason) {
    return std::string(1, static_cast<char>(reason));
}

} // namespace

struct Relay::Member final : Endpoint, std::enable_shared_from_this<Member> {
    Member(Relay& owner, Channel& connection)
        : relay(owner), channel(connection), opened(owner._now), lastHeard(opened), lastSent(opened), lastBeat(opened),
          toHost(SenderBurstBytes, SenderBytesPerSecond, opened), fromHost(toHost) {
        relay._members.push_back(this);
    }
    Member(const Member&) = delete;
    Member& operator=(const Member&) = delete;
    ~Member() override {
        dropped = true;
        relay.Unseat(*this, EndReason::Closed);
        // The last member moves into the gap, so its index must follow it: when A leaves A, B, C,
        // then C takes index 0.
        Member* last = relay._members.back();
        relay._members[index] = last;
        last->index = index;
        relay._members.pop_back();
    }

    void Receive(std::string_view message) override { relay.Receive(*this, message); }

    /// Both directions are kept busy, since each end listens for the other's silence.
    bool NeedsHeartbeat(Millis now) const {
        // Counting from `lastBeat` as well spaces out the heartbeats to a quiet member: last heard
        // at 0 s and beaten at 4 s, it is next due at 8 s, not at every check in between.
        return now - lastSent >= HeartbeatInterval || now - std::max(lastHeard, lastBeat) >= HeartbeatInterval;
    }
    bool Ready() const { return (allocation != nullptr) && (allocation->host != nullptr); }

    Relay& relay;
    Channel& channel;
    // Read before the constructor's body adds this member, so the size is the place it is about to
    // take.
    std::size_t index = relay._members.size(); ///< In the relay's list.
    Allocation* allocation = nullptr;
    // Stays 0 for a host; clients are numbered when seated.
    std::uint32_t peer = 0;
    bool dropped = false;
    Millis opened, lastHeard, lastSent, lastBeat;
    std::uint64_t seatedInSweep = 0;
    bool saidToHaveLeft = false; ///< By the host that kicked it.
    /// A client's budgets for what it sends to its host, and for what its host sends to it.
    TokenBucket toHost, fromHost;
    Admission admission;
    std::string ticketHash;
};

Relay::Member* Relay::Allocation::Client(std::uint32_t peer) const {
    const auto found = std::ranges::find(clients, peer, &Member::peer);
    return found == clients.end() ? nullptr : *found;
}

Relay::Relay(RelayDirectory& directory, const ServerClock& clock)
    : _directory(directory), _clock(clock), _now(clock.Steady()) {}

std::shared_ptr<Endpoint> Relay::Open(Channel& channel) {
    return std::make_shared<Member>(*this, channel);
}

void Relay::Tick() {
    const Millis now = _clock.Steady();
    const auto members = static_cast<std::int64_t>(_members.size());
    // Spreads the checks so that everyone is looked at about once per `CheckRound`, however often
    // this is called. The share is rounded up: with 10 members and 250 ms gone by, 2.5 becomes 3.
    // After a long pause it is capped at one check each.
    const std::int64_t due = std::min(members, ((now - _now) * members + CheckRound - Millis(1)) / CheckRound);
    _now = now;
    for (std::int64_t checked = 0; checked < due && !_members.empty(); ++checked) {
        if (++_nextChecked >= _members.size()) _nextChecked = 0;
        Check(*_members[_nextChecked]);
    }
}

void Relay::Check(Member& member) {
    if (member.dropped) return;
    if (!member.Ready()) {
        // Measured from opening, not from the last message, so a connection cannot put this off by
        // sending. One that is seated here lacks only its host, hence the other reason.
        if (_now - member.opened >= Silence) Drop(member, member.allocation ? EndReason::HostGone : EndReason::Silent);
    } else if (_now - member.lastHeard >= Silence) {
        Drop(member, EndReason::Silent);
    } else if (member.NeedsHeartbeat(_now)) {
        member.lastBeat = _now;
        Send(member, {FrameKind::Heartbeat});
    }
}

void Relay::Sweep() {
    if (std::exchange(_sweeping, true)) return;
    // A member seated while the answer is on its way may be absent from it. Such a member carries
    // this sweep's number, say 5, and 5 < 5 spares it until sweep 6. A null answer drops nobody.
    _directory.Sweep([this, sweep = ++_sweeps](const RelayDirectory::Tickets* attached) {
        _sweeping = false;
        if (!attached) return;
        for (Member* member : _members)
            if (member->allocation && member->seatedInSweep < sweep && !attached->contains(member->ticketHash))
                Drop(*member, EndReason::Refused);
    });
}

void Relay::Receive(Member& member, std::string_view message) {
    if (member.dropped) return;
    member.lastHeard = _now;
    const auto frame = wire::RelayFrame::Parse(message);
    if (!frame) return Drop(member, EndReason::Malformed);
    // The hash is set by the first attach, so a second one falls through and ends the connection,
    // as does anything else sent before the member is ready.
    if (frame->kind == FrameKind::Attach && member.ticketHash.empty()) return Attach(member, frame->body);
    if (!member.Ready()) return Drop(member, EndReason::Refused);

    if (frame->kind == FrameKind::Packet) {
        Forward(member, *frame);
    } else if (frame->kind == FrameKind::Kick && member.admission.isHost) {
        if (Member* client = member.allocation->Client(frame->peer)) {
            // Set before the drop, which passes it on to the directory while unseating.
            client->saidToHaveLeft = frame->body == wire::LeftKickBody;
            Drop(*client, EndReason::Kicked);
        }
    } else if (frame->kind != FrameKind::Heartbeat) {
        Drop(member, EndReason::Malformed);
    }
}

void Relay::Attach(Member& member, std::string_view ticket) {
    member.ticketHash = Fingerprint(ticket);
    _directory.Admit(member.ticketHash, [this, weak = member.weak_from_this(),
                                         ticketHash = member.ticketHash](std::optional<Admission> admission) {
        const auto waiting = weak.lock();
        if (!waiting || waiting->dropped) {
            // The directory has admitted someone who is already gone and was never seated, so
            // `Unseat` reported nothing for them; the admission is handed back here.
            if (admission) Strike(*admission, ticketHash, EndReason::Closed);
        } else if (admission) {
            Seat(*waiting, std::move(*admission));
        } else {
            Drop(*waiting, EndReason::Refused);
        }
    });
}

void Relay::Seat(Member& member, Admission admission) {
    member.admission = std::move(admission);
    member.seatedInSweep = _sweeps;
    // A player who comes back may be here before their old connection has been noticed as dead.
    for (Member* client : std::vector(_allocations[member.admission.room].clients))
        if (client->admission.player == member.admission.player) Drop(*client, EndReason::Replaced);

    // Looked up again, since dropping the old connection may have emptied the allocation and
    // erased it.
    member.allocation = &_allocations[member.admission.room];
    if (member.admission.isHost)
        SeatHost(member);
    else
        SeatClient(member);
}

void Relay::SeatHost(Member& host) {
    host.allocation->host = &host;
    Send(host, {FrameKind::Ready});
    // Clients may have been seated before their host; they are introduced now, and later ones as
    // they come.
    for (Member* client : host.allocation->clients) Introduce(*client);
}

void Relay::SeatClient(Member& client) {
    client.peer = ++client.allocation->lastPeer;
    client.allocation->clients.push_back(&client);
    if (client.allocation->host) Introduce(client);
}

void Relay::Introduce(Member& client) {
    const wire::PeerIdentity identity{client.admission.player, client.admission.seat};
    Send(*client.allocation->host, {FrameKind::Joined, client.peer, identity.Bytes()});
    // A waiting client gets no heartbeats and may have been quiet for nearly all of `Silence`, so
    // its count starts afresh here, or the next check could drop it.
    client.lastHeard = _now;
    Send(client, {FrameKind::Ready});
}

void Relay::Forward(Member& sender, const wire::RelayFrame& packet) {
    const bool toHost = !sender.admission.isHost;
    Member* reader = toHost ? sender.allocation->host : sender.allocation->Client(packet.peer);
    // A packet may name a client that has just left; it is discarded without blame.
    if (!reader) return;
    // A sender over its budget floods the room, and is dropped rather than those who cannot keep up with it.
    TokenBucket& budget = toHost ? sender.toHost : reader->fromHost;
    // The header is charged too, so empty packets are not free. What a host sends is charged to
    // the reader's budget, one for each client.
    if (!budget.TrySpend(static_cast<std::int64_t>(wire::RelayFrame::HeaderSize + packet.body.size()), _now))
        return Drop(sender, EndReason::Malformed);
    // The host's backlog holds what all its clients send, so with 3 clients it may reach three
    // times `MaxBacklog`.
    const std::size_t senders = toHost ? sender.allocation->clients.size() : 1;
    if (reader->channel.Backlog() >= senders * MaxBacklog) return Drop(*reader, EndReason::TooSlow);
    Send(*reader, {FrameKind::Packet, sender.peer, packet.body});
}

void Relay::Send(Member& member, const wire::RelayFrame& frame) {
    frame.WriteTo(_frame);
    member.channel.Send(_frame);
    member.lastSent = _now;
}

void Relay::Drop(Member& member, EndReason reason) {
    // Set first, so that messages arriving from here on are ignored.
    member.dropped = true;
    Send(member, {FrameKind::Ended, 0, ReasonBody(reason)});
    member.channel.Close();
    Unseat(member, reason);
}

void Relay::Unseat(Member& member, EndReason reason) {
    // Taking the pointer makes this happen once: a dropped member's destructor finds null and
    // reports nothing again.
    Allocation* allocation = std::exchange(member.allocation, nullptr);
    if (!allocation) return;
    Strike(member.admission, member.ticketHash, reason, member.saidToHaveLeft);
    if (member.admission.isHost) {
        allocation->host = nullptr;
        // The list is emptied and each pointer cleared before dropping, so the nested `Unseat`
        // returns at once, neither touching the list being walked nor reporting each client. The
        // directory hears only that the host is gone.
        for (Member* client : std::exchange(allocation->clients, {})) {
            client->allocation = nullptr;
            Drop(*client, EndReason::HostGone);
        }
    } else {
        std::erase(allocation->clients, &member);
        if (allocation->host) Send(*allocation->host, {FrameKind::Left, member.peer, ReasonBody(reason)});
    }
    // Comes last, as `allocation` points to nothing afterwards.
    if (!allocation->host && allocation->clients.empty()) _allocations.erase(member.admission.room);
}

void Relay::Strike(const Admission& admission, const std::string& ticketHash, EndReason reason, bool saidToHaveLeft) {
    if (admission.isHost)
        _directory.HostGone(admission.room);
    else if (reason == EndReason::Kicked)
        _directory.MemberSentAway(ticketHash, saidToHaveLeft);
    else
        _directory.MemberGone(ticketHash);
}

} // namespace quendari::server
