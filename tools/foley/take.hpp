#pragma once

#include "art/sound/synth.hpp"
#include "core/rules/rng.hpp"

#include <span>

namespace quendari::foley {

/// One way in which an object rings, relative to its lowest.
struct Mode {
    float ratio;
    float amp;
    float decay;
};

struct Body {
    std::span<const Mode> modes;
    float hz;    ///< Of the lowest mode.
    float decay; ///< Of the lowest mode, per second.
    /// How long a blow lasts, in milliseconds: 0.1 for metal on metal, 2 for felt. A long one leaves the high modes
    /// cold.
    float contactMs;
};

/// Something sliding: noise in a band that moves from one centre to another.
struct Friction {
    float seconds{};
    float fromHz{};
    float toHz{};
    float peakAt = 0.5f; ///< When it is loudest, as a share of its length.
    float grain = 0.5f;  ///< 0 is a smooth hiss, 1 a crackle.
};

/// One recording in the making. No two blows in it are quite alike, and the seed decides how they differ.
class Take {
public:
    explicit Take(int seed);

    void Strike(float at, const Body& body, float amp);
    /// A dropped thing: each bounce is sooner and softer than the last by the factor `restitution`.
    void Bounce(float at, const Body& body, float amp, float firstGap, float restitution, int bounces);
    void Rub(float at, const Friction& friction, float amp);

    float Between(float low, float high);

    /// In a small room, normalised, and without the silence at its end.
    synth::Samples Finish(float peak) const;

private:
    void AddContactNoise(float at, const Body& body, float amp);

    Rng _rng;
    synth::Samples _sound;
};

} // namespace quendari::foley
