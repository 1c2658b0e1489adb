/*
 * Animates one figure from the moments at which things last happened to it. MoveTo, Retire and the
 * gesture calls mostly just note a time, and Tick works out the pose from the clock. Travel comes
 * first and sets the root afresh through Apply; Turn and Animate then work on the facing node and
 * the figure inside it, and use the position that Travel has just set. Topple comes last and
 * overrides the root.
 */
#include "art/stage/piece_3d.hpp"

#include "art/kit/easing.hpp"
#include "art/models/chibi/chibi.hpp"
#include "art/stage/stage_sizes.hpp"
#include "base/smooth_damp.hpp"

namespace quendari {
namespace {

constexpr float Height = Stage::PieceHeight;

constexpr float LandTime = 0.16f;
constexpr float ShakeTime = 0.6f;
constexpr float ToppleTime = 0.75f;
constexpr float SinkTime = 0.45f;
constexpr float CheerTime = 1.3f;
constexpr float WaveTime = 1.6f;
/// How long a piece that has stopped keeps facing its way.
constexpr float LingerTime = 0.4f;
/// How long the figure takes to ease out of a pose.
constexpr float RelaxTime = 0.3f;

/// The weight of a gesture: it rises over the first sixth and falls over the last quarter.
float Pulse(float elapsed, float length) {
    const float progress = Clamp01(elapsed / length);
    return std::min({1.f, 6 * progress, 4 * (1 - progress)});
}

Vec3 Level(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

bool HasDirection(Vec3 vector) {
    return glm::length(vector) > 0.01f;
}

/// The shorter turn from `yaw` that points a figure, which looks along -z, along `heading`.
float TurnTowards(float yaw, Vec3 heading) {
    // The result runs from -180 up to 180, across the seam if that is shorter. From a yaw of 170
    // to a heading at -170 the sum is -160, which wraps to 200 and gives a turn of 20 instead of
    // -340.
    return Repeat(Degrees(std::atan2(-heading.x, -heading.z)) - yaw + 180, 360) - 180;
}

} // namespace

Piece3D::Piece3D(gfx::Node& parent, std::string name, const AvatarLook& look, Colour seat, const Decals& decals,
                 const Clock& clock, StageRandom& random)
    : _clock(clock), _random(random), _root(parent.AddChild(std::move(name))), _facing(_root.AddChild("Facing")),
      _blob(decals.AddBlob(parent, "Blob", 0.7f * Height)),
      _chibi(std::make_unique<Chibi>(_facing, look, seat, "Chibi", random.Range(0, Chibi::PhaseRange))) {
    _facing.scale = Vec3{Height};
}

// Defined here because the header only declares Chibi, and the unique_ptr needs the whole type to
// delete it.
Piece3D::~Piece3D() = default;

void Piece3D::MoveTo(Vec3 target, float duration, float arc) {
    if (_placed && glm::distance(target, _to) < 0.001f) return;
    _from = {Position().x, Stage::SurfaceY, Position().z};
    _to = target;
    _started = Now();
    _arc = arc;
    // A duration above zero is what marks a piece as moving. The first move finds `_placed` false
    // and gets 0, so the piece is put down at once and Travel reports no landing for it.
    _duration = std::exchange(_placed, true) ? std::max(duration, 0.f) : 0;
    if (!IsMoving()) Apply(target, 0);
}

void Piece3D::Retire() {
    if (_retired.Happened()) return;
    if (!_placed) SetVisible(false);
    // For a hidden piece the moment is set 0.75 + 0.45 = 1.2 seconds back, so that Topple finds
    // the fall already over and hides it at each tick. One that was never placed is hidden above,
    // since Tick leaves before it reaches Topple.
    _retired = Stage::Moment(_clock.Now() - (Visible() ? 0 : ToppleTime + SinkTime));
    _toppleAxis = gfx::Normalised(_random.InsideDisc());
}

bool Piece3D::Tick(Vec3 viewer, float seconds) {
    if (!_placed) return false;
    const bool wasVisible = Visible();
    Travel();
    const bool turning = Turn(viewer, seconds);
    Animate(viewer, seconds);
    // Must follow Travel: it replaces the rotation and scale set there and adds to the height,
    // which does not build up because Apply resets it in every tick.
    if (_retired.Happened()) Topple();
    return wasVisible && (IsMoving() || turning || IsGesturing() || _retired.Happened());
}

bool Piece3D::IsGesturing() const {
    const auto within = [this](Stage::Moment moment, float length) {
        return moment.Since(_clock) < length + RelaxTime;
    };
    return within(_landed, LandTime) || within(_shaken, ShakeTime) || within(_cheered, CheerTime) ||
           within(_waved, WaveTime);
}

void Piece3D::Travel() {
    if (!IsMoving()) return Apply(_to, 0);
    const float progress = Clamp01(_started.Since(_clock) / _duration);
    Apply(glm::mix(_from, _to, EaseInOut(progress)), Stage::ArcHeight(_arc, progress));
    if (progress < 1) return;
    // Cleared before the signal, so that a listener may call MoveTo for the next hop without
    // having its duration wiped.
    _duration = 0;
    if (_arc <= 0.01f) return;
    _landed = Now();
    Landed.Emit(_arc);
}

void Piece3D::Apply(Vec3 position, float lift) {
    // Half a sine wave, deepest after 0.08 seconds: the height is then 0.86 and the width 1 + 0.6
    // * 0.14 = 1.084, which keeps the volume nearly the same. Once LandTime is over, the clamp
    // holds it at zero.
    const float squash = 0.14f * std::sin(Pi * Clamp01(_landed.Since(_clock) / LandTime));
    const float shaken = Clamp01(_shaken.Since(_clock) / ShakeTime);
    const float tilt = 14 * (1 - shaken) * std::sin(7 * Pi * shaken);
    _root.position = {position.x, Stage::SurfaceY + lift, position.z};
    _root.scale = {1 + 0.6f * squash, 1 - squash, 1 + 0.6f * squash};
    _root.rotation = gfx::Euler(0.4f * tilt, 0, tilt);

    Decals::Lay(_blob, position, 0.004f);
    _blob.materials[0].colour.a = Decals::BlobAlpha / (1 + 3 * lift);
}

bool Piece3D::Turn(Vec3 viewer, float seconds) {
    const bool walking = IsMoving() && HasDirection(Level(_to - _from));
    if (walking) {
        _heading = Level(_to - _from);
        // The planned end of the move, noted ahead because in the tick of arrival IsMoving is
        // already false. A move of 0.5 seconds that starts at 10 gives 10.5, and the figure turns
        // to the viewer after 10.9.
        _stopped = Stage::Moment(_clock.Now() - _started.Since(_clock) + _duration);
    } else if (_stopped.Since(_clock) > LingerTime && HasDirection(Level(viewer - Position()))) {
        _heading = Level(viewer - Position());
    }
    const float turn = TurnTowards(_yaw, _heading);
    // The goal is given relative to `_yaw`, so the damping takes the shorter way round and never
    // sees a jump of 360 degrees.
    _yaw = SmoothDamp(_yaw, _yaw + turn, _yawVelocity, walking ? 0.07f : 0.18f, seconds);
    _facing.rotation = Stage::Yaw(_yaw);
    return std::abs(turn) > 1;
}

void Piece3D::Animate(Vec3 viewer, float seconds) {
    const float hop = IsMoving() && _arc > 0.3f * Height ? Clamp01((Position().y - Stage::SurfaceY) / _arc) : 0;
    const float cheering = std::min(_cheered.Since(_clock), CheerTime);
    const float cheer = Pulse(cheering, CheerTime);
    const bool sad = _retired.Happened() || _shaken.Since(_clock) < ShakeTime;
    _facing.position.y = 0.09f * Height * cheer * std::abs(std::sin(2.6f * Pi * cheering));
    _chibi->Pose(static_cast<float>(_clock.Now()), seconds,
                 {.hop = hop,
                  .cheer = cheer,
                  .wave = Pulse(_waved.Since(_clock), WaveTime),
                  .sad = sad ? 1.f : 0.f,
                  .lookUp = LookUp(viewer)});
}

/// In degrees. A figure looks up at the camera only as far as it faces it.
float Piece3D::LookUp(Vec3 viewer) const {
    const Vec3 toViewer = viewer - Vec3{Position().x, Stage::SurfaceY + 0.75f * Height, Position().z};
    const float elevation = Degrees(std::atan2(toViewer.y, std::max(glm::length(Level(toViewer)), 0.01f))) - 8;
    // An elevation of 32 degrees is used in full when the figure faces the viewer, halved to 16
    // when it is turned 45 degrees away, and dropped from 90 degrees on.
    return Clamp(elevation, 0, 38) * Clamp01(1 - std::abs(TurnTowards(_yaw, toViewer)) / 90);
}

void Piece3D::Topple() {
    const float elapsed = _retired.Since(_clock);
    if (elapsed >= ToppleTime + SinkTime) return SetVisible(false);
    const float fallen = Clamp01(elapsed / ToppleTime);
    const float angle = 90 * fallen * fallen;
    const float sunk = Clamp01((elapsed - ToppleTime) / SinkTime);
    _root.rotation = gfx::AngleAxis(angle, _toppleAxis);
    // The root rises by a fifth of the height as the figure comes to lie, and then sinks by half
    // of it, to 0.3 of the height below where it stood.
    _root.position.y += Height * (0.2f * std::sin(Radians(angle)) - 0.5f * sunk);
    _root.scale = Vec3{1 - sunk};
}

} // namespace quendari
