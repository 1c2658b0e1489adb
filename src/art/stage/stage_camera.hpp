#pragma once

#include "engine/gfx/scene/camera.hpp"

#include <optional>

namespace quendari {

/// How the player has turned, tilted, zoomed and moved the view. Angles are in degrees.
struct OrbitView {
    float yaw = 0;
    float pitch = 0;
    float zoom = 1; ///< A factor on the fitted distance.
    Vec2 pan{};     ///< The view's centre on the board, in world x and z.
};

/// Where the 3D board is seen from. The default view is fitted so that the board fills the board area and sits in its
/// middle; the player's orbit and the lean towards a followed piece go on top of that.
class StageCamera {
public:
    static constexpr float MinPitch = 28;
    static constexpr float MaxPitch = 88;
    static constexpr float MinZoom = 0.45f;
    static constexpr float MaxZoom = 1.5f;

    StageCamera();

    float pitch = 54;       ///< Of the default view, below the horizon.
    float fieldOfView = 30; ///< Vertical.
    bool follow = true;
    float followZoom = 0.07f; ///< The share by which the distance shrinks at full focus.
    float followPan = 0.16f;  ///< The share of the way that the view's centre moves towards the focus.

    /// `area` is the board area as shares of the screen, from its top left corner; `aspect` is the screen's width over
    /// its height. A value that is not usable leaves the last one in place.
    void SetFrame(Rect area, float aspect);
    [[nodiscard]] Rect Area() const { return _area; }

    /// The view eases to what these ask for.
    void SetOrbit(float yaw, float tilt, float zoom);
    void ResetView();
    /// `drag` is in screen heights, with y upwards.
    void Orbit(Vec2 drag);
    void Pan(Vec2 drag);
    void Zoom(float factor);
    /// The wanted view is not the default one.
    [[nodiscard]] bool ViewChanged() const;
    [[nodiscard]] const OrbitView& Wanted() const { return _wanted; }

    /// -1 stops following.
    void FocusPiece(int index) { _focusPiece = index; }
    [[nodiscard]] int FocusedPiece() const { return _focusPiece; }
    /// A point to follow in place of the piece, or none.
    void FocusAt(std::optional<Vec3> point) { _focusOverride = point; }

    /// Moves on by one frame. `piece` is where the focused piece stands, if it shows. True while the view is moving.
    bool Tick(float seconds, std::optional<Vec3> piece, bool userOrbiting);
    /// Places the camera for the present frame, orbit and focus.
    void FitCamera();

    [[nodiscard]] const gfx::Camera& Placed() const { return _camera; }
    [[nodiscard]] Vec2 WorldToNdc(Vec3 point) const { return _camera.WorldToNdc(point); }
    /// Where the ray through a point in device coordinates meets the board's face: 0 to 1, with v away from the player.
    [[nodiscard]] std::optional<Vec2> BoardUv(Vec2 ndc) const;

private:
    /// These two are true until what is left of their move is about a pixel.
    bool SmoothOrbit(float seconds);
    bool UpdateFocus(float seconds, std::optional<Vec3> point);

    gfx::Camera _camera;
    Rect _area{0.05f, 0.05f, 0.9f, 0.9f};
    float _aspect = 16.f / 9;
    float _baseDistance = 0;
    OrbitView _now;
    OrbitView _wanted;

    int _focusPiece = -1;
    std::optional<Vec3> _focusOverride;
    float _focus = 0; ///< How far the camera leans towards the focus point, 0 to 1.
    float _focusVelocity = 0;
    Vec3 _focusPoint{0};
    Vec3 _focusPointVelocity{0};
};

} // namespace quendari
