/*
 * Numbers the actions of an engine, queues received ones and compares state hashes to notice
 * drift. A received entry passes through Queue, Take and Apply, and an action signalled by the
 * engine leaves through Applied, whether local or received. Restart detaches the engine, so Attach
 * must follow before the next Apply.
 */
#include "net/session/action_relay.hpp"

#include "core/rules/game_engine.hpp"

namespace quendari {
namespace {

/// Echoes come back within a few actions; this only bounds what a host that never echoes can cost.
constexpr std::size_t SentHashesKept = 256;

} // namespace

void ActionRelay::Attach(GameEngine& engine) {
    _engine = &engine;
    _onAction = engine.OnAction.Connect([this](const GameAction& action) { OnAction(action); });
}

void ActionRelay::Detach() {
    _onAction.reset();
    _engine = nullptr;
}

void ActionRelay::Restart(int base) {
    Detach();
    _base = base;
    _inbox.clear();
    _sentHash.clear();
}

std::int64_t ActionRelay::Running() const {
    // With a base of 40 and 2 actions counted by the engine, this is 42, and Apply accepts only
    // number 43.
    return std::int64_t{_base} + (_engine ? _engine->ActionCount() : 0);
}

ActionRelay::Entry ActionRelay::Take() {
    Entry entry = std::move(_inbox.front());
    _inbox.pop_front();
    return entry;
}

void ActionRelay::DiscardFrom(int peer) {
    std::erase_if(_inbox, [peer](const Entry& entry) { return entry.peer == peer; });
}

ActionRelay::Outcome ActionRelay::Apply(const Entry& entry) {
    if (entry.n != Running() + 1) return Outcome::Refused;
    // Raised only around the engine call, so that OnAction can mark what is signalled during it as
    // received.
    _applyingRemote = true;
    const bool applied = _engine->Apply(entry.action);
    _applyingRemote = false;
    if (!applied) return Outcome::Refused;
    // The engine is tested again because a listener may have detached it during the call; the
    // outcome is then Drifted.
    return _engine && _engine->StateHash() == entry.hash ? Outcome::InStep : Outcome::Drifted;
}

void ActionRelay::RememberSent(int n, std::uint32_t hash) {
    _sentHash[n] = hash;
    // The map is ordered by action number, so the first element is the lowest one.
    if (_sentHash.size() > SentHashesKept) _sentHash.erase(_sentHash.begin());
}

bool ActionRelay::EchoAgrees(int n, std::uint32_t hash) {
    // Extracting removes the hash, so each is compared once; a number with no stored hash counts
    // as agreeing.
    const auto sent = _sentHash.extract(n);
    return sent.empty() || sent.mapped() == hash;
}

void ActionRelay::OnAction(const GameAction& action) {
    const int n = static_cast<int>(Running());
    Applied.Emit({.t = "act", .n = n, .hash = _engine->StateHash(), .act = action}, _applyingRemote);
}

} // namespace quendari
