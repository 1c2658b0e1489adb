#pragma once

#include "core/player/avatar_look.hpp"
#include "engine/gfx/scene/node.hpp"

namespace quendari {

/// The figure of a look: about one unit tall, facing -z, on a disc in the seat's colour. Its four parts become nodes of
/// the parent, which owns them and must outlive this.
class Chibi {
public:
    /// Each weight runs from 0 to 1.
    struct Mood {
        float hop = 0;
        float cheer = 0;
        float wave = 0;
        float sad = 0;
        float lookUp = 0; ///< Degrees.
    };

    /// Figures that stand together draw their `phase` below this many seconds, so as not to breathe in step.
    static constexpr float PhaseRange = 10;

    Chibi(gfx::Node& parent, const AvatarLook& look, Colour seat, std::string name, float phase = 0);

    /// For the caller to move and turn.
    [[nodiscard]] gfx::Node& Root() const { return _root; }
    [[nodiscard]] gfx::Node& Body() const { return *_body; }
    [[nodiscard]] gfx::Node& Head() const { return *_head; }
    [[nodiscard]] gfx::Node& ArmL() const { return *_leftArm; }
    [[nodiscard]] gfx::Node& ArmR() const { return *_rightArm; }

    /// One frame of easing towards the mood. Allocates nothing.
    void Pose(float time, float deltaTime, const Mood& mood);
    /// Takes the pose at once.
    void Snap(float time, const Mood& mood);

    /// Takes the figure out of a parent that lives on. Nothing may be called afterwards.
    void Destroy();

private:
    void MoveTowards(float time, const Mood& mood, float share);

    gfx::Node& _root;
    gfx::Node* _body;
    gfx::Node* _head;
    gfx::Node* _leftArm;
    gfx::Node* _rightArm;
    float _phase;
    float _armL = 0;
    float _armR = 0;
    float _headTilt = 0;
};

} // namespace quendari
