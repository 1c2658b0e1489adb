#pragma once

#include <array>
#include <functional>

namespace quendari {

/// What the back key can close, in the order in which it is asked.
enum class BackLayer { Guide, Records, Challenges, Network, AvatarEditor, Menu, Settings, Scene, Popup, Table };

/// The one place that decides what the back key does: it goes to the first layer that is open.
class BackRouter {
public:
    /// `back` takes one step back in that layer, or returns false when the layer is not open.
    void Add(BackLayer layer, std::function<bool()> back) { _layers[static_cast<int>(layer)] = std::move(back); }

    void Add(BackLayer layer, std::function<bool()> isOpen, std::function<void()> close) {
        Add(layer, [isOpen = std::move(isOpen), close = std::move(close)] {
            if (!isOpen()) return false;
            close();
            return true;
        });
    }

    void HandleBack() const {
        for (const auto& back : _layers)
            if (back && back()) return;
    }

private:
    std::array<std::function<bool()>, static_cast<int>(BackLayer::Table) + 1> _layers;
};

} // namespace quendari
