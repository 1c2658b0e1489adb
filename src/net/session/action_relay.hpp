#pragma once

#include "base/signal.hpp"
#include "net/session/link.hpp"

#include <cstdint>
#include <deque>
#include <map>

namespace quendari {

class GameEngine;

/// Keeps this device's engine in step with the others: numbers its actions, and holds received ones until the table
/// is ready to show them.
class ActionRelay {
public:
    /// An action waiting its turn.
    struct Entry {
        GameAction action;
        int n = 0;
        std::uint32_t hash = 0;
        /// On the host, the client that sent it; `NoPeer` for what a host has already decided.
        int peer = NoPeer;
        /// For a trade: its human partner said yes.
        bool agreed = false;
    };

    enum class Outcome {
        InStep,
        Drifted, ///< applied, but the sender's game is not ours
        Refused,
    };

    /// The engine applied an action: its "act" message, and whether it came out of the inbox.
    Signal<const NetMessage&, bool> Applied;

    void Attach(GameEngine& engine);
    void Detach();
    GameEngine* Engine() const { return _engine; }

    /// Lets go of the engine; the next one attached was saved after `base` actions.
    void Restart(int base);

    /// The number of actions applied since the game began, and the number the next received one must have.
    std::int64_t Running() const;
    std::int64_t Expected() const { return Running() + static_cast<std::int64_t>(_inbox.size()) + 1; }

    const Entry* Next() const { return _inbox.empty() ? nullptr : &_inbox.front(); }
    void Queue(Entry entry) { _inbox.push_back(std::move(entry)); }
    Entry Take();
    void DiscardFrom(int peer);
    void DiscardAll() { _inbox.clear(); }

    /// Refuses an entry that is not the very next action.
    Outcome Apply(const Entry& entry);

    /// A client keeps the hash after each action of its own until the host's echo confirms it.
    void RememberSent(int n, std::uint32_t hash);
    bool EchoAgrees(int n, std::uint32_t hash);

private:
    void OnAction(const GameAction& action);

    GameEngine* _engine = nullptr;
    Subscription _onAction;
    std::deque<Entry> _inbox;
    std::map<int, std::uint32_t> _sentHash;
    int _base = 0;
    bool _applyingRemote = false;
};

} // namespace quendari
