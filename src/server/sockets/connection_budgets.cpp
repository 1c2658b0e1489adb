#include "server/sockets/connection_budgets.hpp"

#include <algorithm>
#include <climits>
#include <sys/resource.h>

namespace quendari::server {
namespace {

constexpr std::int64_t Kib = 1024;
/// For each address. Each TLS handshake costs a handshake thread a key exchange and a signature.
constexpr std::int64_t HandshakesPerSecond = 8;
/// Files the server keeps for its database, its log and its site, and a spare one.
constexpr rlim_t ReservedFiles = 64;
/// No address may take more than this share of the connections.
constexpr int AddressShare = 4;

/// Calls `visit` with the key and the share of each budget that a connection from `origin` is counted in, the
/// address's first, and whether its parts take turns: an IPv6 /48's, the widest of two prefixes; false as soon as
/// `visit` is.
template <typename Visit>
bool EachBudget(const Origin& origin, int prefixShare, Visit visit) {
    if (!visit(origin.address, 1, false)) return false;
    for (std::size_t wider = 0; wider < origin.prefixes.size(); ++wider)
        if (!visit(origin.prefixes[wider], ShareOf(wider, prefixShare), wider > 0)) return false;
    return true;
}

/// How many connections the heaviest part of a network holds.
std::size_t HeaviestPart(const AddressBudget& network) {
    return network.parts.empty() ? 0 : network.parts.begin()->first;
}

} // namespace

AddressBudget::AddressBudget(const ConnectionLimits& limits, int share, Millis now)
    : share(share), readBytes(2 * Kib * limits.readKibPerAddress * share, Kib * limits.readKibPerAddress * share, now),
      readMessages(2 * limits.readKibPerAddress * share, limits.readKibPerAddress * share, now),
      handshakeStarts(2 * HandshakesPerSecond * share, HandshakesPerSecond * share, now) {}

std::size_t MostConnections() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return SIZE_MAX;
    return limit.rlim_cur > ReservedFiles ? limit.rlim_cur - ReservedFiles : 0;
}

int PerAddress(const ConnectionLimits& limits) {
    return std::min(limits.perAddress,
                    static_cast<int>(std::min<std::size_t>(INT_MAX, MostConnections() / AddressShare)));
}

bool HeavyPart(TokenBucket& part, Millis heaviest, Millis now) {
    return 2 * (part.FullAt(now) - now) >= heaviest - now;
}

bool AddressBudgets::HasRoom(const Origin& origin, const AddressBudget** heaviest) const {
    if (heaviest) *heaviest = nullptr;
    std::size_t part = 0; // What the newcomer's part of the network next wider holds.
    return EachBudget(origin, _limits.prefixShare, [&](const std::string& key, int share, bool byParts) {
        const auto found = _byKey.find(key);
        const std::size_t held = found == _byKey.end() ? 0 : found->second.members.size();
        const std::size_t inPart = std::exchange(part, held);
        if (std::cmp_less(held, MostHeldBy(share))) return true;
        // Closing one of the heaviest part's makes room only where that leaves it as heavy as the newcomer's.
        if (!byParts || !heaviest || inPart + 1 >= HeaviestPart(found->second)) return false;
        *heaviest = found->second.parts.begin()->second;
        return true;
    });
}

Budgets AddressBudgets::Enter(const Origin& origin, Millis now) {
    Budgets budgets;
    EachBudget(origin, _limits.prefixShare, [&](const std::string& key, int share, bool byParts) {
        AddressBudget& budget = _byKey.try_emplace(key, _limits, share, now).first->second;
        budget.byParts = byParts;
        if (!budgets.empty()) budgets.back()->above = &budget;
        budgets.push_back(&budget);
        return true;
    });
    return budgets;
}

std::optional<Budgets> AddressBudgets::RoomAt(const Origin& origin, Millis now, const std::function<bool()>& roomInAll,
                                              const std::function<void(const AddressBudget&)>& drop) {
    const AddressBudget* heaviest = nullptr;
    if (!HasRoom(origin, drop ? &heaviest : nullptr) || (roomInAll && !roomInAll())) return std::nullopt;
    // Making room in all may have made room here too.
    if (heaviest && !HasRoom(origin)) drop(*heaviest);
    return Enter(origin, now);
}

void AddressBudgets::Join(const Budgets& budgets, Connection* connection, bool quiet) {
    for (AddressBudget* budget : budgets) {
        Change(*budget, connection, true);
        if (quiet) budget->quiet.insert(connection);
    }
}

void AddressBudgets::Leave(const Budgets& budgets, Connection* connection) {
    for (AddressBudget* budget : budgets) {
        budget->quiet.erase(connection);
        Change(*budget, connection, false);
    }
}

void AddressBudgets::Spoke(const Budgets& budgets, Connection* connection) {
    for (AddressBudget* budget : budgets) budget->quiet.erase(connection);
}

AddressBudget* AddressBudgets::Fullest() const {
    if (_byHeld.empty()) return nullptr;
    AddressBudget* fullest = _byHeld.begin()->second;
    while (fullest->byParts && !fullest->parts.empty()) fullest = fullest->parts.begin()->second;
    return fullest;
}

void AddressBudgets::Forget() {
    std::erase_if(_byKey, [](const auto& entry) { return entry.second.members.empty(); });
}

int AddressBudgets::MostHeldBy(int share) const {
    const int one = PerAddress(_limits);
    if (share == 1) return one;
    const std::size_t half = std::min<std::size_t>(INT_MAX, MostConnections() / 2);
    return static_cast<int>(std::min(std::int64_t{one} * share, static_cast<std::int64_t>(half)));
}

void AddressBudgets::Change(AddressBudget& budget, Connection* connection, bool joins) {
    const std::size_t before = budget.members.size();
    if (joins ? !budget.members.insert(connection).second : budget.members.erase(connection) == 0) return;
    const std::size_t after = budget.members.size();
    Reorder(_byHeld, budget, before, after);
    if (budget.above && budget.above->byParts) Reorder(budget.above->parts, budget, before, after);
}

void AddressBudgets::Reorder(std::set<std::pair<std::size_t, AddressBudget*>, std::greater<>>& order,
                             AddressBudget& budget, std::size_t before, std::size_t after) {
    if (before != 0) order.erase({before, &budget});
    if (after != 0) order.emplace(after, &budget);
}

} // namespace quendari::server
