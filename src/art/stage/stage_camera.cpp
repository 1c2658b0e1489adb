/*
 * Keeps the board framed in a given part of the screen while the user orbits, zooms and pans, and
 * leans towards a point of interest. Input changes only `_wanted`; Tick eases `_now` after it,
 * then updates the lean, and lets FitCamera build the camera from both, so that has to come last.
 * The fit finds a distance and a sideways shift of the lens, and zoom and lean scale that
 * distance. BoardUv goes the other way, from the screen to a place on the board.
 */
#include "art/stage/stage_camera.hpp"

#include "art/kit/easing.hpp"
#include "art/kit/palette.hpp"
#include "art/stage/stage_motion.hpp"
#include "art/stage/stage_sizes.hpp"
#include "base/smooth_damp.hpp"

namespace quendari {
namespace {

using Stage::BoardHalf;
using Stage::SurfaceY;

constexpr float NearPlane = 0.3f;
constexpr float FarPlane = 120;

/// Degrees for a drag across one screen height.
constexpr float YawPerScreen = -210;
constexpr float PitchPerScreen = -120;
constexpr float OrbitEasing = 12;

constexpr float LeanSeconds = 0.45f;
constexpr float ChaseSeconds = 0.22f;

constexpr float AreaMargin = 0.035f;
constexpr int FitPasses = 6;

const Vec3 FaceCentre{0, SurfaceY, 0};

/// The near edge from the table to the face, and the far edge raised for what stands on the far row.
constexpr float FarRowTop = SurfaceY + 0.7f * Stage::Cell;
const Vec3 BoardOutline[] = {
    {-BoardHalf, 0, -BoardHalf},       {BoardHalf, 0, -BoardHalf},         {-BoardHalf, SurfaceY, -BoardHalf},
    {BoardHalf, SurfaceY, -BoardHalf}, {-BoardHalf, FarRowTop, BoardHalf}, {BoardHalf, FarRowTop, BoardHalf},
};

/// In device coordinates.
Rect ProjectedBounds(const Mat4& viewProjection) {
    constexpr float Largest = std::numeric_limits<float>::max();
    Vec2 low{Largest, Largest};
    Vec2 high{-Largest, -Largest};
    for (const Vec3& point : BoardOutline) {
        const Vec4 clip = viewProjection * Vec4{point, 1};
        // A point beside or behind the eye has no place on the screen, and dividing by its w would
        // mirror or blow it up.
        if (clip.w <= 1e-4f) continue;
        const Vec2 ndc{clip.x / clip.w, clip.y / clip.w};
        low = {std::min(low.x, ndc.x), std::min(low.y, ndc.y)};
        high = {std::max(high.x, ndc.x), std::max(high.y, ndc.y)};
    }
    return Rect::FromCorners(low, high);
}

/// The part of the board area that the board should fill, in device coordinates.
Rect TargetOf(Rect area) {
    const Vec2 margin = area.Size() * AreaMargin;
    // The area counts in shares of the screen with y downwards, and device coordinates run from -1
    // to 1 with y upwards, so the bottom edge gives the low corner. The whole screen becomes -0.93
    // to 0.93 both ways.
    return Rect::FromCorners({2 * (area.x + margin.x) - 1, 1 - 2 * (area.Bottom() - margin.y)},
                             {2 * (area.Right() - margin.x) - 1, 1 - 2 * (area.y + margin.y)});
}

struct Fit {
    float distance{};
    Vec2 shift; ///< Moves the board to the middle of the target.
};

Fit FitBoard(Rect target, float pitch, const Mat4& projection) {
    const Quat rotation = gfx::Euler(pitch, 0, 0);
    const auto boundsAt = [&](float distance) {
        const gfx::Camera camera{FaceCentre - rotation * gfx::Forward * distance, rotation, projection};
        return ProjectedBounds(camera.ViewProjection());
    };
    float distance = 22;
    for (int pass = 0; pass < FitPasses; ++pass) {
        const Rect bounds = boundsAt(distance);
        const float excess = std::max(bounds.width / target.width, bounds.height / target.height);
        if (!(excess > 0)) break;
        // Size on screen falls roughly as distance grows, so a board 1.2 times too large at 22 is
        // tried next at 26.4. Perspective makes that inexact, hence the several passes. An excess
        // that is not above zero, or not a number, ends them with the distance reached so far.
        distance = Clamp(distance * excess, 4, 90);
    }
    return {distance, target.Centre() - boundsAt(distance).Centre()};
}

float NearestWholeTurn(float yaw) {
    return 360.f * static_cast<float>(RoundToInt(yaw / 360));
}

} // namespace

StageCamera::StageCamera() : _now{.pitch = pitch}, _wanted(_now) {
    _camera.background = Design::Backdrop;
    FitCamera();
}

void StageCamera::SetFrame(Rect area, float aspect) {
    // A frame too small to fit anything into is ignored and the last usable one stays, which keeps
    // FitBoard from dividing by a target of no size.
    if (area.width > 0.01f && area.height > 0.01f) _area = area;
    if (aspect > 0.1f) _aspect = aspect;
}

void StageCamera::SetOrbit(float yaw, float tilt, float zoom) {
    _wanted = {yaw, Clamp(tilt, MinPitch, MaxPitch), Clamp(zoom, MinZoom, MaxZoom), _wanted.pan};
}

void StageCamera::ResetView() {
    // The yaw goes to the nearest whole turn and not to 0, so a view at 350 degrees goes on by 10
    // to 360 instead of swinging all the way back.
    _wanted = {.yaw = NearestWholeTurn(_now.yaw), .pitch = pitch};
}

void StageCamera::Orbit(Vec2 drag) {
    // Adds to the wanted view and not to the eased one, so quick drags lose nothing that is still
    // to be caught up. Half a screen to the right turns the yaw by -105 degrees.
    SetOrbit(_wanted.yaw + drag.x * YawPerScreen, _wanted.pitch + drag.y * PitchPerScreen, _wanted.zoom);
}

void StageCamera::Zoom(float factor) {
    SetOrbit(_wanted.yaw, _wanted.pitch, _wanted.zoom * factor);
}

void StageCamera::Pan(Vec2 drag) {
    const float worldPerScreen = _baseDistance * _now.zoom * 2 * std::tan(Radians(fieldOfView / 2));
    // Seen at a slant, depth on the board looks shorter, so a drag up or down has to move further:
    // at a pitch of 30 degrees the sine is 0.5 and the move doubles. The floor of 0.35 keeps a
    // flat view from racing off.
    const float foreshortening = std::max(std::sin(Radians(_now.pitch)), 0.35f);
    const Vec3 moved = Stage::Yaw(_now.yaw) * Vec3{drag.x, 0, drag.y / foreshortening} * worldPerScreen;
    _wanted.pan = {Clamp(_wanted.pan.x - moved.x, -BoardHalf, BoardHalf),
                   Clamp(_wanted.pan.y - moved.z, -BoardHalf, BoardHalf)};
}

bool StageCamera::ViewChanged() const {
    return std::abs(_wanted.yaw - NearestWholeTurn(_wanted.yaw)) > 2 || std::abs(_wanted.pitch - pitch) > 2 ||
           std::abs(_wanted.zoom - 1) > 0.03f || _wanted.pan.Length() > 0.2f;
}

bool StageCamera::Tick(float seconds, std::optional<Vec3> piece, bool userOrbiting) {
    const bool follows = follow && !userOrbiting;
    const bool orbiting = SmoothOrbit(seconds);
    // While the user orbits, or with `follow` off, there is no point and the lean eases out.
    // Otherwise the override goes before the piece.
    const bool leaning = UpdateFocus(seconds, !follows ? std::nullopt : _focusOverride ? _focusOverride : piece);
    FitCamera();
    return orbiting || leaning;
}

bool StageCamera::SmoothOrbit(float seconds) {
    // The exponential makes the easing independent of the frame rate: one step of 1/30 second
    // covers 0.33 of the way, the same as two steps of 1/60 that cover 0.18 each of what is left.
    const float share = 1 - std::exp(-OrbitEasing * seconds);
    _now = {Lerp(_now.yaw, _wanted.yaw, share), Lerp(_now.pitch, _wanted.pitch, share),
            Lerp(_now.zoom, _wanted.zoom, share), Lerp(_now.pan, _wanted.pan, share)};
    const float degreesLeft = std::abs(_wanted.yaw - _now.yaw) + std::abs(_wanted.pitch - _now.pitch);
    return degreesLeft > 0.05f || std::abs(_wanted.zoom - _now.zoom) > 0.001f ||
           Distance(_wanted.pan, _now.pan) > 0.005f;
}

bool StageCamera::UpdateFocus(float seconds, std::optional<Vec3> point) {
    // A lean that begins from rest begins at its point, however long the first frame is.
    if (point && _focus <= 0.001f) _focusPoint = *point;
    _focus = SmoothDamp(_focus, point ? 1 : 0, _focusVelocity, LeanSeconds, seconds);
    if (_focus < 0.0005f) _focus = 0;
    // `_focusPoint` stays where it was, so the view eases back from there while the lean fades.
    if (!point) return _focus > 0.02f;
    for (int axis = 0; axis < 3; ++axis)
        _focusPoint[axis] =
            SmoothDamp(_focusPoint[axis], (*point)[axis], _focusPointVelocity[axis], ChaseSeconds, seconds);
    return _focus < 0.98f || glm::distance(_focusPoint, *point) > 0.02f;
}

void StageCamera::FitCamera() {
    const Mat4 projection = gfx::Perspective(fieldOfView, _aspect, NearPlane, FarPlane);
    // Fitted to the standard pitch and not to the current one, so the distance and shift do not
    // wander while the user orbits.
    const Fit fit = FitBoard(TargetOf(_area), pitch, projection);
    _baseDistance = fit.distance;

    const float lean = EaseInOut(_focus);
    const Vec2 centre = Lerp(_now.pan, Vec2{_focusPoint.x, _focusPoint.z}, followPan * lean);
    const float distance = fit.distance * _now.zoom * (1 - lean * followZoom);
    _camera.rotation = gfx::Euler(_now.pitch, _now.yaw, 0);
    _camera.position = Vec3{centre.x, SurfaceY, centre.y} - _camera.rotation * gfx::Forward * distance;
    _camera.projection = gfx::OffCentre(projection, fit.shift);
}

std::optional<Vec2> StageCamera::BoardUv(Vec2 ndc) const {
    // Undoing the projection by hand keeps the digits that inverting it loses to the far plane.
    const Mat4& lens = _camera.projection;
    const Vec3 ray = _camera.rotation * Vec3{(ndc.x + lens[2][0]) / lens[0][0], (ndc.y + lens[2][1]) / lens[1][1], 1};
    // A level or rising ray is turned away before the division by its y below.
    if (!(ray.y < -1e-6f)) return std::nullopt;

    // The ray is stretched until it reaches the face: from 10 above it, a ray with y = -0.5 is
    // taken 20 times.
    const Vec3 hit = _camera.position + ray * ((SurfaceY - _camera.position.y) / ray.y);
    if (std::abs(hit.x) > BoardHalf || std::abs(hit.z) > BoardHalf) return std::nullopt;
    return Vec2{hit.x, hit.z} / Stage::BoardWorld + Vec2{0.5f, 0.5f};
}

} // namespace quendari
