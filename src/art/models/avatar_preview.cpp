/*
 * Keeps one figure on a stand of its own, animates it and renders it into a square texture.
 * ShowPreview swaps the figure, Tick advances the clock, the turn and the cheer, and Draw renders
 * the result. PreviewTexture makes the target, so Draw does nothing until that has been called.
 * Clock and yaw outlast the figure, so a new look appears at the angle the last one had.
 */
#include "art/models/avatar_preview.hpp"

#include "art/models/studio.hpp"
#include "base/smooth_damp.hpp"

namespace quendari {
namespace {

constexpr float FullTurn = 360;
constexpr float SpinSmoothing = 0.12f;
constexpr float SwayDegrees = 8;
constexpr float SwayRate = 0.6f;
constexpr float CheerTime = 0.9f;
constexpr float HopTime = 0.45f;
constexpr float HopHeight = 0.08f;
constexpr float FieldOfView = 24;

/// Rises from 0 to 1 and falls back within `length`.
float Arch(float elapsed, float length) {
    // Past the end the sine would turn negative and sink the figure below its stand.
    return elapsed < length ? std::sin(Pi * elapsed / length) : 0;
}

} // namespace

gfx::TexturePtr AvatarPreview::PreviewTexture(int size) {
    if (!_target || _target->Width() != size) _target.emplace(size, size, Studio::TargetOptions);
    return _target->ColourTexture();
}

void AvatarPreview::ShowPreview(const AvatarLook& look, Colour seat, bool celebrate) {
    HidePreview();
    _figure.emplace(_stand, look, seat, "Preview");
    if (celebrate) _cheerAt = _time;
    Tick(0);
}

void AvatarPreview::HidePreview() {
    // The nodes belong to the stand, so dropping the handle alone would leave them there to be
    // drawn.
    if (_figure) _figure->Destroy();
    _figure.reset();
}

void AvatarPreview::ResetSpin() {
    // A yaw of 350 rounds to one full turn, so the figure eases on to 360 instead of back to 0.
    _targetYaw = FullTurn * RoundToInt(_yaw / FullTurn);
}

void AvatarPreview::Draw() {
    if (!_figure || !_target) return;
    _studio.Render(_stand, Studio::Aim({0, 0.95, -3.1}, {0, 0.53, 0}, FieldOfView, 1, Colour::Clear), *_target);
}

void AvatarPreview::Tick(float deltaTime) {
    if (!_figure) return;
    _time += deltaTime;
    if (deltaTime > 0) _yaw = SmoothDamp(_yaw, _targetYaw, _yawVelocity, SpinSmoothing, deltaTime);
    const float sinceCheer = _time - _cheerAt;
    gfx::Node& root = _figure->Root();
    root.rotation = gfx::Euler(0, _yaw + SwayDegrees * std::sin(SwayRate * _time), 0);
    root.position.y = HopHeight * Arch(sinceCheer, HopTime);
    _figure->Pose(_time, deltaTime, {.cheer = Arch(sinceCheer, CheerTime)});
}

} // namespace quendari
