/*
 * Settles how games are shown from environment variables, saved preferences and defaults, and
 * holds the outcome in memory. Speed, cinematics and effects are settled once in the constructor,
 * while the board view is worked out at each call. The setters change the value in memory in
 * either mode, but write preferences only outside the self-check.
 */
#include "core/player/display_options.hpp"

#include "base/maths.hpp"
#include "base/preferences.hpp"

namespace quendari {
namespace {

constexpr std::string_view SpeedPref = "quendari.speed";
constexpr std::string_view CinematicsPref = "quendari.cinematics";
constexpr std::string_view EffectsPref = "quendari.effects";
constexpr std::string_view BoardModePref = "quendari.board3d";

// "1" forces the option on and "0" forces it off; with other text, such as "yes", `saved` decides.
bool Overridden(bool saved, const std::string& variable) {
    return variable == "1" || (saved && variable != "0");
}

} // namespace

// A stored speed outside the enum is pulled into range, so 7 becomes `Fast`. The self-check starts
// with cinematics on whatever was saved, unless the variable is "0".
DisplayOptions::DisplayOptions(const GameSettings& settings, Preferences& preferences, const Environment& environment,
                               bool weakDevice)
    : _settings(settings), _preferences(preferences), _environment(environment),
      _speed(static_cast<GameSpeed>(Clamp(preferences.GetInt(SpeedPref, 1), 0, 2))),
      _cinematics(Overridden(Smoke(environment) || preferences.GetSwitch(CinematicsPref, true),
                             environment.Get("QUENDARI_CINEMATICS"))),
      _effects(Overridden(preferences.GetSwitch(EffectsPref, !weakDevice), environment.Get("QUENDARI_EFFECTS"))) {}

bool DisplayOptions::WantsBoard3D() const {
    const std::string view = _environment.Get("QUENDARI_BOARD");
    if (view == "2d" || view == "3d") return view == "3d";
    return _board3D.value_or(_preferences.GetSwitch(BoardModePref, _settings.board3D));
}

void DisplayOptions::SetSpeed(GameSpeed speed) {
    _speed = speed;
    if (!Smoke(_environment)) _preferences.SetInt(SpeedPref, static_cast<int>(speed));
}

void DisplayOptions::SetCinematics(bool on, bool remember) {
    _cinematics = on;
    if (remember && !Smoke(_environment)) _preferences.SetSwitch(CinematicsPref, on);
}

void DisplayOptions::SetEffects(bool high, bool remember) {
    if (remember && !Smoke(_environment)) _preferences.SetSwitch(EffectsPref, high);
    // The new value is in place before the signal goes out, so a listener that calls `Effects`
    // reads it. Setting the same value again emits nothing.
    if (std::exchange(_effects, high) != high) effectsChanged.Emit(high);
}

void DisplayOptions::RememberBoard3D(bool on) {
    _board3D = on;
    if (!Smoke(_environment)) _preferences.SetSwitch(BoardModePref, on);
}

} // namespace quendari
