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

    /// For a screen that the key simply closes: `Add(BackLayer::Guide, guide, &Guide::IsOpen, &Guide::Close)`.
    template <class Screen, class IsOpen, class Close>
    void Add(BackLayer layer, Screen& screen, IsOpen isOpen, Close close) {
        Add(layer, [&screen, isOpen, close] {
            if (!std::invoke(isOpen, screen)) return false;
            std::invoke(close, screen);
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
