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
/// address's first; false as soon as `visit` is.
template <typename Visit>
bool EachBudget(const Origin& origin, int prefixShare, Visit visit) {
    if (!visit(origin.address, 1)) return false;
    for (std::size_t wider = 0; wider < origin.prefixes.size(); ++wider)
        if (!visit(origin.prefixes[wider], ShareOf(wider, prefixShare))) return false;
    return true;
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

bool AddressBudgets::HasRoom(const Origin& origin) const {
    return EachBudget(origin, _limits.prefixShare, [&](const std::string& key, int share) {
        const auto found = _byKey.find(key);
        return found == _byKey.end() || std::cmp_less(found->second.members.size(), MostHeldBy(share));
    });
}

Budgets AddressBudgets::Enter(const Origin& origin, Millis now) {
    Budgets budgets;
    EachBudget(origin, _limits.prefixShare, [&](const std::string& key, int share) {
        budgets.push_back(&_byKey.try_emplace(key, _limits, share, now).first->second);
        return true;
    });
    return budgets;
}

std::optional<Budgets> AddressBudgets::RoomAt(const Origin& origin, Millis now,
                                              const std::function<bool()>& roomInAll) {
    if (!HasRoom(origin) || (roomInAll && !roomInAll())) return std::nullopt;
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
    return _byHeld.empty() ? nullptr : _byHeld.begin()->second;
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
    if (before == 0) {
        _byHeld.emplace(after, &budget);
        return;
    }
    auto entry = _byHeld.extract({before, &budget});
    if (after == 0) return;
    entry.value().first = after;
    _byHeld.insert(std::move(entry));
}

} // namespace quendari::server
