#pragma once

#include "engine/platform/input.hpp"
#include "engine/ui/keyboard_focus.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/pointer_router.hpp"
#include "engine/ui/timer_queue.hpp"

namespace quendari::ui {

/// The panel that fills the window, and the one the program drives: a frame is Handle for each event, the game's own
/// updates, Update, and Draw if NeedsDraw. It needs no GL context unless it is drawn.
class ScreenPanel final : public Panel {
public:
    static constexpr Vec2 DefaultReference{1920, 1080};

    /// The keyboard must outlive the panel. Without one text fields still take text events, but have no clipboard.
    ScreenPanel(int pixelWidth, int pixelHeight, platform::Keyboard* keyboard = nullptr);
    ScreenPanel(const ScreenPanel&) = delete;
    ScreenPanel& operator=(const ScreenPanel&) = delete;
    /// Frees every loose element, so let it die before the GL context and after its off-screen panels.
    ~ScreenPanel() override;

    void Resize(int pixelWidth, int pixelHeight);
    /// The size in panel units of a screen of the same shape; other shapes keep its area. Smaller zooms in.
    void SetReference(Vec2 reference);
    [[nodiscard]] Vec2 Reference() const { return _reference; }

    /// Takes pointer, wheel, key and text events. True when the event landed on an element of this panel; where the
    /// pointer hits none, it goes on to the off-screen panels and the answer is false.
    bool Handle(const platform::Event& event);
    /// Runs timers and transitions, lays out this panel and its off-screen panels, and frees the elements that were
    /// removed. Never call it from a handler or a timer.
    void Update(double elapsedSeconds);
    /// Draws over what the surface holds, or over `clear`.
    void Draw(gfx::Canvas& canvas, gfx::Surface& surface, std::optional<Colour> clear = std::nullopt);

    /// How long the program may sleep before a timer is due: 0 while anything moves, infinite when nothing waits.
    [[nodiscard]] double SecondsUntilWake() const { return _timers.SecondsUntilDue(); }

    /// This panel and then its off-screen panels, in the order the pointer meets them.
    [[nodiscard]] std::span<Panel* const> Panels() const { return _panels; }

private:
    friend class Panel;
    friend class OffscreenPanel;

    void LayoutAll();

    Vec2 _reference = DefaultReference;
    std::vector<Panel*> _panels{this};
    TimerQueue _timers;
    PointerRouter _pointers{*this};
    KeyboardFocus _focus;
};

} // namespace quendari::ui
