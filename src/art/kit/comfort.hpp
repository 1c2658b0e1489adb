#pragma once

#include "base/geometry.hpp"

#include <array>
#include <string>

namespace quendari {

class Environment;
class Preferences;
namespace platform {
struct WindowMetrics;
}
namespace ui {
class ScreenPanel;
}

inline constexpr std::array<float, 4> ZoomLevels{1, 1.25f, 1.5f, 1.75f};

/// The canvas at zoom 1, on a screen of this shape.
inline constexpr Vec2 BaseResolution{1920, 1080};

/// The interface zoom, which enlarges every screen by shrinking the panel's reference resolution.
class Comfort {
public:
    Comfort(ui::ScreenPanel& panel, Preferences& preferences) : _panel(panel), _preferences(preferences) {}

    /// Applies the saved level, or `defaultLevel` when there is none.
    void InitTextSize(int defaultLevel);
    /// For the self-check: the level comes from `QUENDARI_ZOOM` or `QUENDARI_TEXT`, and nothing is ever saved.
    void InitTextSize(const Environment& environment);

    [[nodiscard]] int ZoomLevel() const { return _zoomLevel; }
    [[nodiscard]] float UiZoom() const { return ZoomLevels[_zoomLevel]; }
    /// Applies the level at once and saves it.
    void SetZoomLevel(int level);

    /// "125%", in the digits of the shown language.
    static std::string ZoomLabel(int level);
    /// The smaller a phone's screen, the larger the zoom.
    static int DefaultZoomLevel(bool isPhone, const platform::WindowMetrics& screen);

private:
    void ApplyTextSize(int level);

    ui::ScreenPanel& _panel;
    Preferences& _preferences;
    int _zoomLevel = 0;
    bool _remember = true;
};

} // namespace quendari
