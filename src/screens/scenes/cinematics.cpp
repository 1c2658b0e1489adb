/*
 * Runs timed scenes on one layer over the document. RunScene shows that layer, moves a scene clock
 * on with the frames, renders the picture for the time reached and sets off the beats and shots
 * whose times have just passed, then fades the layer out. Skip leaves a flag that the loop reads
 * on its next turn. Sound, Tick and Vibration make beats ahead of time, for a scene to store and
 * RunScene to set off.
 */
#include "screens/scenes/cinematics.hpp"

#include "art/kit/easing.hpp"
#include "art/kit/shell.hpp"
#include "art/sound/game_audio.hpp"
#include "core/match/match.hpp"
#include "screens/diagnostics/snapshots.hpp"
#include "screens/table/pace.hpp"

namespace quendari {
namespace {

constexpr float ShortVersionPace = 0.55f;
// Pace is a divisor in RunScene, so this floor keeps a speed factor of 0 from dividing by zero.
constexpr float LeastSpeedFactor = 0.05f;

/// Shows the layer while it lives, and then takes the scene off it.
class Curtain {
public:
    explicit Curtain(ui::Element& layer) : _layer(layer) { layer.Opacity(1).Display(true); }
    ~Curtain() { _layer->Display(false).Clear(); }
    Curtain(const Curtain&) = delete;
    Curtain& operator=(const Curtain&) = delete;

private:
    ui::Ref<> _layer;
};

} // namespace

Cinematics::Cinematics(Surroundings surroundings) : table(surroundings), _layer(ui::Make()) {
    _layer->Name("cinematics").Fill().CentreChildren().Clip().Display(false).AddTo(table.shell.DocumentRoot());
    _layer->OnPointerDown([this](ui::Event&) { Skip(); });
}

bool Cinematics::CinematicsOn() const {
    return table.pace.Cinematics();
}

bool Cinematics::CanFeature(int player) const {
    return CinematicsOn() && table.match.State().HasPlayer(player);
}

float Cinematics::Pace(bool full) const {
    return (full ? 1 : ShortVersionPace) * std::max(LeastSpeedFactor, table.pace.SpeedFactor());
}

Task Cinematics::RunScene(Scene& scene, bool full) {
    // It lives in the coroutine's frame, so the layer is hidden and cleared even when the task is
    // destroyed halfway.
    const Curtain curtain(*_layer);
    // A sheet opened since the table was built goes under the scene, but a popup stays above it.
    _layer->BringToFront();
    if (table.shell.HasPopupLayer()) table.shell.PopupLayer().BringToFront();
    const float pace = Pace(full);
    _cineSkip = false;
    // Below 0, so that a beat at 0 passes `last < beat.at` on the first frame.
    float last = -1;
    for (float t = 0; t < scene.end + FadeOutSeconds; t += co_await NextFrame() / pace) {
        // Moving `last` along with `t` drops the beats up to the end. A tap during the fade
        // changes nothing.
        if (_cineSkip && t < scene.end) t = last = scene.end;
        scene.Render(t);
        RenderOut(scene, t);
        for (const Beat& beat : scene.beats)
            if (last < beat.at && beat.at <= t) beat.action();
        for (const Shot& shot : scene.shots)
            if (last < shot.at && shot.at <= t) co_await TakeShot(shot.name);
        last = t;
    }
}

Task Cinematics::TakeShot(std::string name) {
    if (!table.shell.PopupOpen() && table.snapshots.FirstTime(name)) co_await table.snapshots.Capture(name);
}

void Cinematics::RenderOut(const Scene& scene, float t) {
    const float k = Clamp01((t - scene.end) / FadeOutSeconds);
    if (k <= 0) return;
    _layer->Opacity(1 - EaseOutCubic(k));
    if (scene.panel) scene.panel->Scale(1 - 0.06f * k);
}

Beat Cinematics::Sound(float at, Sfx sfx, float gain, float pitch) const {
    return {at, [&audio = table.audio, sfx, gain, pitch] { audio.Play(sfx, gain, pitch); }};
}

Beat Cinematics::Tick(float at, Sfx sfx, float gain, float lowPitch, float highPitch, float minGap) {
    // Drawn when the beat is made, not when it sounds.
    const float pitch = random.Range(lowPitch, highPitch);
    return {at, [&audio = table.audio, sfx, gain, pitch, minGap] { audio.Play(sfx, gain, pitch, minGap); }};
}

Beat Cinematics::Vibration(float at, int player, Haptics::Kind kind) const {
    return {at, [this, player, kind] {
                if (table.match.IsHuman(player)) table.haptics.Play(kind);
            }};
}

} // namespace quendari
