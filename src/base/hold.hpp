#pragma once

#include <memory>

namespace quendari {

/// One claim on a Holds. It ends when its last copy is destroyed or `reset()`, and may outlive the Holds.
using Hold = std::shared_ptr<void>;

/// A flag that is up while anybody holds it: a paused presentation, a busy service.
class Holds {
public:
    [[nodiscard]] Hold Take() {
        Hold hold = _shared.lock();
        if (!hold) _shared = hold = std::make_shared<char>();
        return hold;
    }

    bool Held() const { return !_shared.expired(); }

private:
    std::weak_ptr<void> _shared;
};

} // namespace quendari
