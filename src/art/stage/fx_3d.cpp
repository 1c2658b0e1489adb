/*
 * Carries coins, banknotes and rings of light through short lives measured against the clock.
 * Burst and Stream take idle slots from a pool that the constructor fills, and Pulse adds a ring.
 * Tick then moves them on, with Fly for streams, Fall for bursts and TickWaves for rings. Launch
 * only reserves a slot, and the node stays hidden until Show, so no coin appears before the next
 * Tick. The landing signals go out from inside Tick.
 */
#include "art/stage/fx_3d.hpp"

#include "art/kit/easing.hpp"
#include "art/models/stage_kit.hpp"
#include "art/models/stage_props.hpp"
#include "art/stage/stage_sizes.hpp"

#include <algorithm>

namespace quendari {
namespace {

using Stage::CoinSize;

constexpr int PoolSize = 48;
constexpr int NotePoolSize = 24;
constexpr float Gravity = 9.5f;
/// A coin that falls faster than this is heard.
constexpr float AudibleFall = 1.5f;
/// The share of a stream's time that each item spends in the air.
constexpr float FlightShare = 0.6f;
/// The size of a coin that flies in a banknote's place, against the banknote's.
constexpr float CoinForNote = 0.45f;

} // namespace

Fx3D::Fx3D(gfx::Node& parent, const Decals& decals, const gfx::TexturePtr& noteFace, const Clock& clock,
           StageRandom& random)
    : _root(parent.AddChild("Fx")), _decals(decals), _clock(clock), _random(random), _hasNotes(noteFace != nullptr) {
    FillPool(PoolSize, gfx::Share(StageKit::Coin("Coin")), StageKit::Lit({1, 0.8f, 0.32f}, 0.85f, {}, 0.5f), false);
    if (_hasNotes)
        FillPool(NotePoolSize, gfx::Share(StageKit::NoteSheet("Bill")), StageKit::Lit(Colour::White, 0.12f, noteFace),
                 true);
}

// Runs only in the constructor. After that the vector never grows, so the pointers from Launch and
// the loop in Tick stay valid even when a landing listener launches more money.
void Fx3D::FillPool(int count, const gfx::MeshPtr& mesh, const gfx::Material& material, bool notes) {
    for (int i = 0; i < count; ++i) {
        gfx::Node& node = _root.AddChild(mesh->Source().Name(), mesh, {material});
        node.receiveShadows = node.active = false;
        _pool.push_back({.node = &node, .note = notes});
    }
}

Fx3D::Coin* Fx3D::Launch(bool note, float size, double start, float life) {
    // A slot serves its own kind only, so idle notes do not help out when the coins are spent.
    // Taking one resets every field but the node, which clears what the last flight left behind,
    // `stream` included.
    const auto idle =
        std::find_if(_pool.begin(), _pool.end(), [&](const Coin& c) { return c.note == note && !c.active; });
    if (idle == _pool.end()) return nullptr;

    *idle = {
        .node = idle->node, .note = note, .active = true, .start = Stage::Moment(start), .life = life, .size = size};
    // Paper flutters about a flat axis, more slowly than a coin spins.
    idle->spinAxis = note ? gfx::Normalised({_random.Range(-1, 1), _random.Range(-0.25f, 0.25f), _random.Range(-1, 1)})
                          : _random.Direction();
    idle->spin = note ? _random.Range(240, 420) : _random.Range(540, 900);
    idle->spin *= _random.Sign();
    return &*idle;
}

void Fx3D::Burst(Vec3 at, int count) {
    for (int i = 0; i < count; ++i) {
        Coin* coin = Launch(false, CoinSize, _clock.Now(), _random.Range(1, 1.35f));
        if (!coin) return;
        coin->node->position = at + gfx::Up * (CoinSize / 2);
        coin->velocity = 1.1f * _random.InsideDisc();
        // A coin thrown at 4.6 rises for 4.6 / 9.5 = 0.48 seconds and is back at its starting
        // height after about 0.97, within even the shortest life of 1 second.
        coin->velocity.y = _random.Range(3.2f, 4.6f);
    }
}

void Fx3D::Stream(Vec3 from, Vec3 to, int count, float duration, float maxArc, bool notes) {
    const float size = !notes ? CoinSize : Stage::NoteSize * (_hasNotes ? 1 : CoinForNote);
    // The starts are spread over the 40% of the time that a flight leaves free. With 5 items over
    // 2 seconds they are 0.4 * 2 / 4 = 0.2 apart and each flies for 1.2, so the last starts at 0.8
    // and lands at 2. The lower bound of 1 avoids a division by zero for a single item.
    const double interval = (1 - FlightShare) * duration / static_cast<float>(std::max(count - 1, 1));
    const float arc = std::min(std::max(0.28f * glm::distance(from, to), 0.8f), maxArc);
    for (int i = 0; i < count; ++i) {
        Coin* coin = Launch(notes && _hasNotes, size, _clock.Now() + i * interval, FlightShare * duration);
        if (!coin) return;
        coin->stream = true;
        coin->from = from + gfx::Up * size;
        coin->to = to + gfx::Up * size;
        coin->arc = arc * _random.Range(0.85f, 1.1f);
    }
}

void Fx3D::Pulse(Vec3 at, Colour colour, float fromSize, float toSize, float life) {
    gfx::Node& node = _decals.AddRing(_root, "Wave", fromSize, colour);
    Decals::Lay(node, at, 0.008f);
    _waves.push_back({&node, colour, Stage::Moment(_clock.Now()), life, fromSize, toSize});
}

bool Fx3D::Tick(float seconds, float glow) {
    // Taken before anything ends, so the tick in which the last item goes still counts as busy.
    bool busy = !_waves.empty();
    for (Coin& coin : _pool) {
        if (!coin.active) continue;
        busy = true;
        if (coin.stream)
            Fly(coin, coin.start.Since(_clock));
        else
            Fall(coin, coin.start.Since(_clock), seconds);
    }
    TickWaves(glow);
    return busy;
}

void Fx3D::Fly(Coin& coin, float elapsed) {
    // A later item of a stream holds its slot, hidden, until its start comes.
    if (elapsed < 0) return;
    if (elapsed >= coin.life) {
        // The slot is freed before the signal, so that a listener can launch into it.
        Stop(coin);
        return (coin.note ? NoteLanded : CoinLanded).Emit(coin.to);
    }
    const float progress = elapsed / coin.life;
    coin.node->position = glm::mix(coin.from, coin.to, progress) + gfx::Up * Stage::ArcHeight(coin.arc, progress);
    Show(coin, elapsed, InverseLerp(1, 0.8f, progress));
}

void Fx3D::Fall(Coin& coin, float elapsed, float seconds) {
    if (elapsed >= coin.life) return Stop(coin);
    Vec3& position = coin.node->position;
    coin.velocity.y -= Gravity * seconds;
    position += coin.velocity * seconds;

    const float ground = Stage::SurfaceY + 0.07f * coin.size;
    if (position.y < ground) {
        if (coin.velocity.y < -AudibleFall) CoinLanded.Emit(position);
        // A bounce keeps half the sideways speed and 0.3 of the fall. A coin thrown up at 4.6 from
        // the board leaves it again at about 1.38, which is under AudibleFall, so its next landing
        // is silent.
        coin.velocity = {coin.velocity.x / 2, 0.3f * std::abs(coin.velocity.y), coin.velocity.z / 2};
        position.y = ground;
        coin.spin *= 0.6f;
    }
    Show(coin, elapsed, InverseLerp(coin.life, coin.life - 0.25f, elapsed));
}

void Fx3D::Show(const Coin& coin, float elapsed, float sizeShare) {
    coin.node->active = true;
    coin.node->rotation = gfx::AngleAxis(elapsed * coin.spin, coin.spinAxis);
    coin.node->scale = Vec3{std::max(sizeShare, 0.05f) * coin.size};
}

void Fx3D::Stop(Coin& coin) {
    coin.active = coin.node->active = false;
}

void Fx3D::TickWaves(float glow) {
    // Backwards, since erasing shifts only the later rings, which are done by then. The node has
    // to be removed before the erase, because `wave` refers into the vector.
    for (int index = Count(_waves) - 1; index >= 0; --index) {
        const Wave& wave = _waves[index];
        const float progress = wave.start.Since(_clock) / wave.life;
        if (progress < 1) {
            wave.node->scale = Vec3{Lerp(wave.from, wave.to, EaseOutQuad(progress))};
            wave.node->materials[0].colour = wave.colour.Shaded(glow).WithAlpha(0.95f * (1 - progress));
        } else {
            _root.RemoveChild(*wave.node);
            _waves.erase(_waves.begin() + index);
        }
    }
}

} // namespace quendari
