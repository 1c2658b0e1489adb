/*
 * Holds the interface zoom as an index into ZoomLevels. Every change ends in ApplyTextSize, which
 * clamps the index and resizes the panel's reference.
 */
#include "art/kit/comfort.hpp"

#include "base/environment.hpp"
#include "base/preferences.hpp"
#include "core/data/loc.hpp"
#include "engine/platform/window.hpp"
#include "engine/ui/screen_panel.hpp"

#include <algorithm>

namespace quendari {
namespace {

constexpr std::string_view ZoomPref = "quendari.uizoom";

/// The switch for large text that the zoom replaced. It is only read.
constexpr std::string_view TextSizePref = "quendari.textsize";

} // namespace

void Comfort::InitTextSize(int defaultLevel) {
    const int largeText = _preferences.GetSwitch(TextSizePref, false) ? 1 : 0;
    // The switch raises only the fallback: a default of 1 becomes 2, but a saved zoom wins.
    ApplyTextSize(_preferences.GetInt(ZoomPref, defaultLevel + largeText));
}

void Comfort::InitTextSize(const Environment& environment) {
    _remember = false;
    ApplyTextSize(environment.GetInt("QUENDARI_ZOOM").value_or(environment.Get("QUENDARI_TEXT") == "large" ? 1 : 0));
}

void Comfort::SetZoomLevel(int level) {
    ApplyTextSize(level);
    // Saves the clamped level, so a request for 9 is stored as 3.
    if (_remember) _preferences.SetInt(ZoomPref, _zoomLevel);
}

void Comfort::ApplyTextSize(int level) {
    _zoomLevel = Clamp(level, 0, Count(ZoomLevels) - 1);
    // Level 1 gives 1920 / 1.25 = 1536 by 864.
    const Vec2 reference = BaseResolution / UiZoom();
    _panel.SetReference({std::nearbyint(reference.x), std::nearbyint(reference.y)});
}

std::string Comfort::ZoomLabel(int level) {
    // No clamping here: the level must be from 0 to 3.
    return Loc::Number(RoundToInt(ZoomLevels[level] * 100)) + "%";
}

int Comfort::DefaultZoomLevel(bool isPhone, const platform::WindowMetrics& screen) {
    constexpr float LowestRealDpi = 50;
    if (!isPhone) return 0;
    // Also keeps a zero dpi out of the division below.
    if (screen.dpi < LowestRealDpi) return 2;
    const float shortSideInches = static_cast<float>(std::min(screen.width, screen.height)) / screen.dpi;
    return shortSideInches < 3.6f ? 2 : shortSideInches < 5.5f ? 1 : 0;
}

} // namespace quendari
