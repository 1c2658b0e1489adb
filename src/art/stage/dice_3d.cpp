/*
 * Throws two dice along computed paths that end on values chosen beforehand; nothing is simulated.
 * Plan fixes a die's resting pose first and then a start, an axis and a spin that lead to it. Roll
 * advances both throws every frame, and Advance turns elapsed time into progress, has Pose place
 * the die and its shadow, and emits the impacts passed. Lay uses the same plan and pose at full
 * progress, without flight or sound.
 */
#include "art/stage/dice_3d.hpp"

#include "art/models/stage_kit.hpp"
#include "art/models/stage_props.hpp"
#include "art/models/stage_textures.hpp"
#include "art/stage/stage_motion.hpp"
#include "art/stage/stage_sizes.hpp"
#include "base/text.hpp"

namespace quendari {
namespace {

using Stage::DieSize;

/// When a die meets the board, as shares of the throw.
constexpr float Impacts[] = {0.34f, 0.6f, 0.79f, 0.9f};
/// These are in die sizes.
constexpr float Bounces[] = {1.25f, 0.48f, 0.14f};
constexpr float DropHeight = 3.4f;
constexpr float FlightLength = 6.5f;

constexpr float TumbleEnd = 0.93f;
constexpr float SecondDieDelay = 0.05f;
constexpr float ShortestAudibleThrow = 0.1f;

/// In die sizes.
float Height(float progress) {
    // The fall speeds up as under gravity: at progress 0.17, half the way to the first impact, the
    // die is still at 2.55 of its 3.4 sizes.
    if (progress < Impacts[0]) return DropHeight * (1 - (progress / Impacts[0]) * (progress / Impacts[0]));
    for (int bounce = 0; bounce < Count(Bounces); ++bounce)
        if (progress < Impacts[bounce + 1])
            return Stage::ArcHeight(Bounces[bounce], InverseLerp(Impacts[bounce], Impacts[bounce + 1], progress));
    return 0;
}

/// What is left of a motion that spends most of itself early.
float Remaining(float progress) {
    // Halfway only about 22% is left. The clamp matters: Pose passes values above 1, and a
    // negative base with this exponent would give NaN.
    return std::pow(1 - Clamp01(progress), 2.2f);
}

/// How far a turned unit cube reaches below its centre.
float LowestCorner(Quat rotation) {
    // This is the world's up in the die's own axes; half the sum of its parts is the reach. A flat
    // die gives 0.5, one balanced on an edge about 0.71.
    const Vec3 down = glm::abs(glm::conjugate(rotation) * gfx::Up);
    return (down.x + down.y + down.z) / 2;
}

} // namespace

Dice3D::Dice3D(gfx::Node& parent, const Decals& decals, const DiceSkin& skin, const Clock& clock, StageRandom& random)
    : _root(parent.AddChild("Dice")), _clock(clock), _random(random) {
    const gfx::MeshPtr mesh = gfx::Share(StageKit::Die("Die"));
    const gfx::Material material = StageKit::Lit(Colour::White, skin.gloss, StageKit::DieAtlas(128, skin));
    for (int die = 0; die < 2; ++die) {
        _dice[die] = &_root.AddChild(Cat("Die", die + 1), mesh, {material});
        _dice[die]->scale = Vec3{DieSize};
        _blobs[die] = &decals.AddBlob(_root, Cat("DieBlob", die + 1), 1.9f * DieSize);
    }
    ApplyVisibility();
}

void Dice3D::SetVisible(bool on) {
    _hidden = !on;
    ApplyVisibility();
}

Task Dice3D::Roll(int a, int b, Vec3 landA, Vec3 landB, float duration) {
    const Hold rolling = _rolling.Take();
    _everRolled = true;
    ApplyVisibility();

    const Vec3 direction = gfx::Normalised({_random.Range(-0.55f, -0.2f), 0, 1});
    Throw first = Plan(a, landA, direction, 0);
    Throw second = Plan(b, landB, Stage::Yaw(_random.Range(-10, 10)) * direction, SecondDieDelay);
    const Stage::Moment start(_clock.Now());
    while (true) {
        Advance(0, first, start.Since(_clock), duration);
        // Only the second die ends the roll, since its delay makes it finish last: a throw of 2
        // seconds takes 2.1.
        if (Advance(1, second, start.Since(_clock), duration)) co_return;
        co_await NextFrame();
    }
}

void Dice3D::Lay(int a, int b, Vec3 landA, Vec3 landB) {
    _everRolled = true;
    ApplyVisibility();
    // At full progress the spin and the distance left are zero, so the direction given here has no
    // effect.
    Pose(0, Plan(a, landA, gfx::Forward, 0), 1);
    Pose(1, Plan(b, landB, gfx::Forward, 0), 1);
}

Dice3D::Throw Dice3D::Plan(int value, Vec3 land, Vec3 direction, float delay) {
    const Quat faceUp = gfx::FromToRotation(StageKit::DieNormal(Clamp(value, 1, 6)), gfx::Up);
    // The yaw is applied after the face has been turned up, so it varies the die's heading and
    // leaves the value on top.
    const Quat resting = Stage::Yaw(_random.Range(-35, 35)) * faceUp;
    // Level and square to the path, so the die rolls the way it travels; the random part makes it
    // wobble.
    const Vec3 axis = gfx::Normalised(glm::cross(gfx::Up, direction) + 0.35f * _random.InsideBall());
    return {land - direction * (DieSize * FlightLength), land, axis, resting, _random.Range(600, 860), delay};
}

bool Dice3D::Advance(int die, Throw& plan, float elapsed, float duration) {
    // The delay is a share of the throw, not seconds. Until it has passed, the die waits at its
    // starting point.
    const float progress = Clamp01(elapsed / duration - plan.delay);
    Pose(die, plan, progress);
    // A loop, because one slow frame can pass several impacts: from 0.3 to 0.65 it emits the first
    // two. Very short throws count them silently.
    for (; plan.impacts < Count(Impacts) && progress >= Impacts[plan.impacts]; ++plan.impacts)
        if (duration > ShortestAudibleThrow) Impact.Emit(die, plan.impacts);
    return progress >= 1;
}

void Dice3D::Pose(int die, const Throw& plan, float progress) {
    const Vec3 over = glm::mix(plan.to, plan.from, Remaining(progress));
    // The spin is unwound towards zero, so the die ends exactly in its resting pose, shortly
    // before it stops sliding.
    const Quat rotation = gfx::AngleAxis(-plan.spin * Remaining(progress / TumbleEnd), plan.axis) * plan.resting;
    const float height = Height(progress) * DieSize;

    // Raising the centre by the lowest corner's reach keeps a tumbling die from sinking into the
    // board.
    _dice[die]->position = {over.x, Stage::SurfaceY + height + LowestCorner(rotation) * DieSize, over.z};
    _dice[die]->rotation = rotation;
    Decals::Lay(*_blobs[die], over, 0.003f);
    // The shadow fades with height: at 0.4 above the board it has half its full strength.
    _blobs[die]->materials[0].colour.a = Decals::BlobAlpha / (1 + 2.5f * height);
}

} // namespace quendari
