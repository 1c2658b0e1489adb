#pragma once

#include "server/origin.hpp"
#include "server/server_clock.hpp"
#include "server/sockets/listener.hpp"
#include "server/token_bucket.hpp"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace quendari::server {

class Connection;

/// What the connections from one address (an IPv4 address or an IPv6 /64) share, or those from one of the wider
/// networks that hold it, which share what `share` addresses would.
struct AddressBudget {
    AddressBudget(const ConnectionLimits& limits, int share, Millis now);

    int share;
    /// Both change only through `AddressBudgets`, which keeps the budgets ordered by how many they hold.
    std::unordered_set<Connection*> members;
    /// Those of them still in their handshake, or that have said nothing since they connected.
    std::unordered_set<Connection*> quiet;
    /// Bytes queued for all of them.
    std::size_t queued = 0;
    TokenBucket readBytes;
    TokenBucket readMessages;
    /// TLS handshakes under way, and those it may start.
    int handshakes = 0;
    TokenBucket handshakeStarts;
    /// The budget of the network next wider that holds this one; null for the widest.
    AddressBudget* above = nullptr;
    /// Those next narrower that hold any connection, by how many they hold, most first. Kept only where the parts
    /// take turns.
    std::set<std::pair<std::size_t, AddressBudget*>, std::greater<>> parts;
    /// An IPv6 /48, whose /56s take turns at its limits: each is a home of its own at many providers, and a few of
    /// them must not shut out the rest.
    bool byParts = false;
    /// Where the parts take turns: when the part that has read most lately will have its own budget of it full again.
    Millis heaviestReadBytes{}, heaviestReadMessages{};
};

/// The budgets that a connection is counted in: its address's, then those of its networks, narrowest first.
using Budgets = std::vector<AddressBudget*>;

/// Whether a part of a network whose parts take turns is held to the network's limit of one rate: whether it has
/// spent at least half as much of its own budget of it lately as the heaviest part, which will have its own full again
/// at `heaviest`; and so every part, once none has anything left to pay off. A light part then spends as if the network
/// had room, so that the heavy pay for what the network spends and are refused once it is spent; an even spread is held
/// as one network. Each part is still held to its own limits, so that a few heavy parts and many light ones spend no
/// more than the light ones may beside the network.
bool HeavyPart(TokenBucket& part, Millis heaviest, Millis now);

/// How many connections the file limit leaves room for, beside what the server needs for itself. The limit is read
/// each time: a host may raise it while the server runs.
std::size_t MostConnections();
/// How many of them one address may hold.
int PerAddress(const ConnectionLimits& limits);

/// The budgets of the addresses and networks that hold connections, by address or network. One that holds none keeps
/// what it has spent until `Forget`, so that whoever closes its connections and opens them again finds its budget as
/// it left it. Each change of a budget's members costs a logarithm of the number of budgets. Network thread only.
class AddressBudgets {
public:
    explicit AddressBudgets(const ConnectionLimits& limits) : _limits(limits) {}

    /// Whether the address and each network of it may hold one more connection. Makes no budget. Where a network whose
    /// parts take turns is full and the newcomer's part is lighter than its heaviest, there is room once a connection
    /// of that part is closed: `heaviest` is then set to it.
    bool HasRoom(const Origin& origin, const AddressBudget** heaviest = nullptr) const;
    /// The budgets of the address and its networks, made where there are none yet.
    Budgets Enter(const Origin& origin, Millis now);
    /// `Enter`, or none when there is no room: a refused newcomer leaves no budget behind. `roomInAll` is asked only
    /// once the address and its networks have room, so that nobody is dropped to make room for a newcomer who would be
    /// refused anyway, and says whether all the connections together have room for one more. Where a network whose
    /// parts take turns is full but the newcomer's part is lighter than its heaviest, `drop` is asked last to close a
    /// connection of the heaviest part; without it, the newcomer is refused.
    std::optional<Budgets> RoomAt(const Origin& origin, Millis now, const std::function<bool()>& roomInAll = {},
                                  const std::function<void(const AddressBudget&)>& drop = {});

    void Join(const Budgets& budgets, Connection* connection, bool quiet);
    void Leave(const Budgets& budgets, Connection* connection);
    /// The connection has said something.
    static void Spoke(const Budgets& budgets, Connection* connection);

    /// Where to make room in all: the heaviest part, all the way down, of the budget that holds the most connections;
    /// null when none holds any.
    AddressBudget* Fullest() const;
    /// Forgets the budgets that hold no connection.
    void Forget();
    std::size_t Size() const { return _byKey.size(); }

private:
    /// How many connections a budget of this share may hold.
    int MostHeldBy(int share) const;
    /// Adds or takes away one member, and moves the budget in the orders.
    void Change(AddressBudget& budget, Connection* connection, bool joins);
    static void Reorder(std::set<std::pair<std::size_t, AddressBudget*>, std::greater<>>& order, AddressBudget& budget,
                        std::size_t before, std::size_t after);

    ConnectionLimits _limits;
    std::unordered_map<std::string, AddressBudget> _byKey;
    /// Those that hold any connection, by how many they hold, most first.
    std::set<std::pair<std::size_t, AddressBudget*>, std::greater<>> _byHeld;
};

} // namespace quendari::server
