#pragma once

#include "art/stage/decals.hpp"
#include "art/stage/stage_random.hpp"
#include "base/hold.hpp"
#include "base/signal.hpp"
#include "base/task.hpp"

#include <array>

namespace quendari {

struct DiceSkin;

/// The two dice. The rules have decided the roll already, so each die follows a script that only looks like a throw
/// and ends with the right face up. They stay hidden until the first throw, and then lie where they fell.
class Dice3D {
public:
    Dice3D(gfx::Node& parent, const Decals& decals, const DiceSkin& skin, const Clock& clock, StageRandom& random);

    /// Which die met the board, and for which of its four times. A throw of 0.1 seconds or less is silent.
    Signal<int, int> Impact;

    /// Takes a twentieth longer than `duration`, since the second die leaves later. The dice must outlive the task.
    Task Roll(int a, int b, Vec3 landA, Vec3 landB, float duration);
    /// Lays the dice down as such a throw would leave them.
    void Lay(int a, int b, Vec3 landA, Vec3 landB);
    void SetVisible(bool on);
    [[nodiscard]] bool IsRolling() const { return _rolling.Held(); }

    [[nodiscard]] const gfx::Node& Die(int index) const { return *_dice.at(index); }

private:
    struct Throw {
        Vec3 from;
        Vec3 to;
        Vec3 axis;
        Quat resting;
        float spin;  ///< The degrees of tumble that are still to come at the start.
        float delay; ///< As a share of the duration.
        int impacts = 0;
    };

    Throw Plan(int value, Vec3 land, Vec3 direction, float delay);
    /// True once the die has come to rest.
    bool Advance(int die, Throw& plan, float elapsed, float duration);
    void Pose(int die, const Throw& plan, float progress);
    void ApplyVisibility() { _root.active = !_hidden && _everRolled; }

    gfx::Node& _root;
    const Clock& _clock;
    StageRandom& _random;
    std::array<gfx::Node*, 2> _dice{};
    std::array<gfx::Node*, 2> _blobs{};
    Holds _rolling;
    bool _hidden = false;
    bool _everRolled = false;
};

} // namespace quendari
