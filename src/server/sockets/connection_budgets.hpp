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
};

/// The budgets that a connection is counted in: its address's, then those of its networks, narrowest first.
using Budgets = std::vector<AddressBudget*>;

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

    /// Whether the address and each network of it may hold one more connection. Makes no budget.
    bool HasRoom(const Origin& origin) const;
    /// The budgets of the address and its networks, made where there are none yet.
    Budgets Enter(const Origin& origin, Millis now);
    /// `Enter`, or none when there is no room: a refused newcomer leaves no budget behind. `roomInAll` is asked only
    /// once the address and its networks have room, so that nobody is dropped to make room for a newcomer who would be
    /// refused anyway, and says whether all the connections together have room for one more.
    std::optional<Budgets> RoomAt(const Origin& origin, Millis now, const std::function<bool()>& roomInAll = {});

    void Join(const Budgets& budgets, Connection* connection, bool quiet);
    void Leave(const Budgets& budgets, Connection* connection);
    /// The connection has said something.
    static void Spoke(const Budgets& budgets, Connection* connection);

    /// The budget that holds the most connections; null when none holds any.
    AddressBudget* Fullest() const;
    /// Forgets the budgets that hold no connection.
    void Forget();
    std::size_t Size() const { return _byKey.size(); }

private:
    /// How many connections a budget of this share may hold.
    int MostHeldBy(int share) const;
    /// Adds or takes away one member, and moves the budget in the order.
    void Change(AddressBudget& budget, Connection* connection, bool joins);

    ConnectionLimits _limits;
    std::unordered_map<std::string, AddressBudget> _byKey;
    /// Those that hold any connection, by how many they hold, most first.
    std::set<std::pair<std::size_t, AddressBudget*>, std::greater<>> _byHeld;
};

} // namespace quendari::server
