#pragma once

#include "art/stage/decals.hpp"
#include "art/stage/stage_motion.hpp"
#include "art/stage/stage_random.hpp"
#include "base/signal.hpp"

namespace quendari {

class Chibi;
class AvatarLook;

/// One player's piece: a chibi figure that hops from square to square, faces its way and then the camera, and topples
/// when its player goes bankrupt.
class Piece3D {
public:
    Piece3D(gfx::Node& parent, std::string name, const AvatarLook& look, Colour seat, const Decals& decals,
            const Clock& clock, StageRandom& random);
    Piece3D(const Piece3D&) = delete;
    Piece3D& operator=(const Piece3D&) = delete;
    ~Piece3D();

    /// A move ended; with the height of its arc.
    Signal<float> Landed;

    [[nodiscard]] Vec3 Target() const { return _to; }
    [[nodiscard]] Vec3 Position() const { return _root.position; }
    [[nodiscard]] bool Visible() const { return _root.active; }

    /// The first move, and one without a duration, puts the piece there at once.
    void MoveTo(Vec3 target, float duration, float arc);
    void SetVisible(bool on) { _root.active = _blob.active = on; }
    /// It falls over in any direction and is gone for good. One that does not show is gone at once.
    void Retire();
    void Shake() { _shaken = Now(); }
    void Cheer() { _cheered = Now(); }
    void Wave() { _waved = Now(); }

    /// `viewer` is where the camera stands. True while the piece does more than breathe.
    bool Tick(Vec3 viewer, float seconds);

private:
    [[nodiscard]] Stage::Moment Now() const { return Stage::Moment(_clock.Now()); }
    [[nodiscard]] bool IsMoving() const { return _duration > 0; }
    [[nodiscard]] bool IsGesturing() const;
    void Travel();
    void Apply(Vec3 position, float lift);
    /// True until the figure faces where it wants to.
    bool Turn(Vec3 viewer, float seconds);
    void Animate(Vec3 viewer, float seconds);
    [[nodiscard]] float LookUp(Vec3 viewer) const;
    void Topple();

    const Clock& _clock;
    StageRandom& _random;
    gfx::Node& _root;
    gfx::Node& _facing;
    gfx::Node& _blob; ///< Beside the root, so that it neither rises nor tilts.
    std::unique_ptr<Chibi> _chibi;

    bool _placed = false;
    Vec3 _from{0};
    Vec3 _to{0};
    float _duration = 0;
    float _arc = 0;
    Vec3 _heading{0, 0, -1};
    float _yaw = 0;
    float _yawVelocity = 0;
    Vec3 _toppleAxis{0};
    Stage::Moment _started, _stopped, _landed, _shaken, _cheered, _waved, _retired;
};

} // namespace quendari
