/*
 * Assembles a figure from four merged meshes and animates it by moving their nodes. Head and arms
 * hang from the body, so they follow its breathing and lean. Pose and Snap both go through
 * MoveTowards and differ only in how much of the way they cover. Arm angles and head tilt are
 * stored and eased between calls, while the body's lean and the nod follow the mood at once.
 */
#include "art/models/chibi/chibi.hpp"

#include "art/models/chibi/chibi_parts.hpp"

#include <algorithm>

namespace quendari {
namespace {

using namespace chibi;

constexpr float NeckY = 0.52f;
const Vec3 ShoulderL{-0.125, 0.455, 0};
const Vec3 ShoulderR{0.125, 0.455, 0};
constexpr float EasingRate = 14;

gfx::Node& AddPart(gfx::Node& parent, const std::string& name, Vec3 position, const Kit& kit,
                   const MaterialSet& materials, Ground ground) {
    StageKit::SlotMeshes::Merged merged = kit.Build(name, ground);
    gfx::Node& part = parent.AddChild(name, gfx::Share(std::move(merged.mesh)), {});
    // Materials go in the order of the merged mesh's slot list, not in that of the full set.
    for (int slot : merged.slots) part.materials.push_back(materials[slot]);
    part.position = position;
    return part;
}

} // namespace

Chibi::Chibi(gfx::Node& parent, const AvatarLook& look, Colour seat, std::string name, float phase)
    : _root(parent.AddChild(std::move(name))), _phase(phase) {
    const MaterialSet materials = Materials(look, seat);
    _body = &AddPart(_root, "Body", Vec3{0}, BuildBody(look), materials, Ground::Near);
    _head = &AddPart(*_body, "Head", {0, NeckY, 0}, BuildHead(look), materials, Ground::Far);
    _leftArm = &AddPart(*_body, "ArmL", ShoulderL, BuildArm(look, -1), materials, Ground::Far);
    _rightArm = &AddPart(*_body, "ArmR", ShoulderR, BuildArm(look, 1), materials, Ground::Far);
    Snap(0, {});
}

void Chibi::Pose(float time, float deltaTime, const Mood& mood) {
    // The exponential keeps the easing independent of the frame rate. A step of 1/60 s covers 1 -
    // exp(-0.233), about 0.21 of the way, and a step of 0 covers none.
    MoveTowards(time, mood, Clamp01(1 - std::exp(-EasingRate * deltaTime)));
}

void Chibi::Snap(float time, const Mood& mood) {
    MoveTowards(time, mood, 1);
}

void Chibi::MoveTowards(float time, const Mood& mood, float share) {
    const auto swing = [own = time + _phase](float rate) { return std::sin(rate * own); };

    const float breath = swing(2.2f);
    _body->scale = Vec3{1} + Vec3{-0.008, 0.012, -0.008} * breath;
    _body->rotation = gfx::Euler(0.3f * mood.lookUp, 0, 0);

    // The larger one counts, not the sum, so a hop during a cheer adds nothing. A full cheer
    // swings between 136 and 164 degrees.
    const float raised = std::max(70 * mood.hop, (150 + 14 * swing(16)) * mood.cheer);
    const float left = 10 + 2 * breath + raised - 6 * mood.sad;
    // A wave lifts this arm alone, and a faint one cannot pull it below the left.
    const float right = std::max(left, (140 + 24 * swing(13)) * mood.wave);
    _armL = Lerp(_armL, left, share);
    _armR = Lerp(_armR, right, share);
    _leftArm->rotation = gfx::Euler(0, 0, -_armL);
    _rightArm->rotation = gfx::Euler(0, 0, _armR);

    _headTilt = Lerp(_headTilt, 6 * mood.wave + 4 * swing(0.9f) + 8 * mood.cheer * swing(10), share);
    const float nod = 6 * mood.hop + 0.7f * mood.lookUp * (1 - mood.sad) + 2.5f * swing(1.3f) - 16 * mood.sad;
    _head->rotation = gfx::Euler(nod, 0, _headTilt);
}

void Chibi::Destroy() {
    _root.Parent()->RemoveChild(_root);
}

} // namespace quendari
