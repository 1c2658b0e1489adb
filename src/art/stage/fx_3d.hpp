#pragma once

#include "art/stage/decals.hpp"
#include "art/stage/stage_motion.hpp"
#include "art/stage/stage_random.hpp"
#include "base/signal.hpp"

namespace quendari {

/// Money in motion, and rings of light on the board. Coins and banknotes come from fixed pools: when one runs out, the
/// rest of a burst or a stream is left out.
class Fx3D {
public:
    /// Without `noteFace` the board's money is coins, and streams of banknotes are coins too.
    Fx3D(gfx::Node& parent, const Decals& decals, const gfx::TexturePtr& noteFace, const Clock& clock,
         StageRandom& random);

    /// A stream's coin arrived, or a burst's coin fell hard on the board.
    Signal<Vec3> CoinLanded;
    Signal<Vec3> NoteLanded;

    /// Coins jump up from a point and bounce.
    void Burst(Vec3 at, int count);
    /// They fly one after another, and the last one lands after `duration`.
    void Stream(Vec3 from, Vec3 to, int count, float duration, float maxArc, bool notes);
    /// A ring grows on the board under `at` and fades.
    void Pulse(Vec3 at, Colour colour, float fromSize, float toSize, float life);

    /// `glow` brightens the rings. True while anything is under way.
    bool Tick(float seconds, float glow);

private:
    /// A coin or a banknote.
    struct Coin {
        gfx::Node* node = nullptr;
        bool note = false;
        bool active = false;
        bool stream = false; ///< It flies from a point to a point; otherwise it falls freely.
        Vec3 velocity{0};
        Vec3 from{0};
        Vec3 to{0};
        float arc = 0;
        Stage::Moment start{};
        float life = 0;
        Vec3 spinAxis{0};
        float spin = 0; ///< Degrees a second.
        float size = 0;
    };

    struct Wave {
        gfx::Node* node{};
        Colour colour;
        Stage::Moment start;
        float life{};
        float from{};
        float to{};
    };

    void FillPool(int count, const gfx::MeshPtr& mesh, const gfx::Material& material, bool notes);
    /// Null when the pool is spent.
    Coin* Launch(bool note, float size, double start, float life);
    void Fly(Coin& coin, float elapsed);
    void Fall(Coin& coin, float elapsed, float seconds);
    static void Show(const Coin& coin, float elapsed, float sizeShare);
    static void Stop(Coin& coin);
    void TickWaves(float glow);

    gfx::Node& _root;
    const Decals& _decals;
    const Clock& _clock;
    StageRandom& _random;
    bool _hasNotes;
    std::vector<Coin> _pool;
    std::vector<Wave> _waves;
};

} // namespace quendari
