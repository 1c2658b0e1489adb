#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace quendari {

/// Keeps a handler connected to a Signal. Either of the two may die first.
using Subscription = std::shared_ptr<void>;

/// Calls its handlers in the order they were connected. A handler may connect, disconnect and emit again; one
/// connected during an emission is first called by the next.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    Signal(Signal&&) noexcept = default;
    Signal& operator=(Signal&&) noexcept = default;
    ~Signal() = default;

    [[nodiscard]] Subscription Connect(Handler handler) {
        if (_emitting == 0) std::erase_if(_handlers, [](const auto& weak) { return weak.expired(); });
        auto shared = std::make_shared<Handler>(std::move(handler));
        _handlers.push_back(shared);
        return shared;
    }

    /// Connects for the signal's whole life: for wiring done by whoever owns both ends.
    void Listen(Handler handler) { _owned.push_back(Connect(std::move(handler))); }

    /// The signal must outlive the call.
    void Emit(Args... args) {
        const Emission emission(_emitting);
        for (std::size_t i = 0, count = _handlers.size(); i < count; ++i)
            if (const auto handler = _handlers[i].lock()) (*handler)(args...);
    }

private:
    struct Emission {
        explicit Emission(int& counter) : depth(++counter) {}
        Emission(const Emission&) = delete;
        Emission& operator=(const Emission&) = delete;
        ~Emission() { --depth; }
        int& depth;
    };

    std::vector<std::weak_ptr<Handler>> _handlers;
    std::vector<Subscription> _owned;
    int _emitting = 0;
};

} // namespace quendari
