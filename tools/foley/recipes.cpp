/*
 * Builds the sound effects by striking, bouncing and rubbing model objects into a Take. Mode
 * tables say how a shape rings, a Body adds pitch, decay and hardness, and the functions place the
 * blows in time. Times are seconds from the start of the take. Loudness counts only relative to
 * the rest of the same take, because Finish scales the whole to the recipe's peak. Strikes and
 * rubs draw random numbers, so adding or moving one changes the variation of those after it.
 */
#include "recipes.hpp"

namespace quendari::foley {
namespace {

// How shapes ring. A free bar and a thin disc have textbook ratios; the others are plausible.
constexpr Mode Block[] = {{1, 1, 1}, {1.58f, 0.7f, 1.3f}, {2.31f, 0.55f, 1.7f}, {3.43f, 0.35f, 2.3f}, {4.9f, 0.2f, 3}};
// The columns are ratio, loudness and decay, relative to the lowest mode. On Table, at 165 Hz and
// a decay of 42, the second mode rings near 282 Hz and fades at about 50 per second.
constexpr Mode Plate[] = {{1, 1, 1},           {1.71f, 0.85f, 1.2f}, {2.49f, 0.7f, 1.5f}, {3.62f, 0.6f, 1.9f},
                          {5.13f, 0.5f, 2.4f}, {7.4f, 0.35f, 3.1f},  {10.6f, 0.25f, 4}};
// The close pairs beat against each other, as real bars do. At Gate's 196 Hz the first two lie
// about 2.4 Hz apart, before Strike detunes each a little.
constexpr Mode Bar[] = {{1, 1, 1},
                        {1.012f, 0.5f, 0.9f},
                        {2.756f, 0.9f, 1.3f},
                        {2.78f, 0.5f, 1.2f},
                        {5.404f, 0.7f, 1.8f},
                        {8.933f, 0.5f, 2.5f},
                        {13.34f, 0.35f, 3.4f},
                        {18.64f, 0.2f, 4.5f}};
constexpr Mode Disc[] = {
    {1, 1, 1}, {1.007f, 0.6f, 1.1f}, {1.73f, 0.7f, 1.3f}, {2.33f, 0.8f, 1.5f}, {2.35f, 0.4f, 1.6f}};
/// The air in a tube that is closed at one end, and the split wall around it.
constexpr Mode Tube[] = {{1, 1, 1},           {1.83f, 0.55f, 2.2f}, {3, 0.5f, 1.8f},
                         {3.71f, 0.4f, 3.2f}, {5, 0.25f, 2.6f},     {6.6f, 0.2f, 4.5f}};

// The values after the modes are pitch in hertz, decay per second and contact in milliseconds.
// Table and FeltedTable share their modes and differ mostly in contact: Strike halves a mode near
// 1100 Hz on the first, but already near 450 Hz on the second.
constexpr Body Table{Plate, 165, 42, 0.9f};
constexpr Body FeltedTable{Plate, 140, 55, 2.2f};
constexpr Body HeavyBeam{Plate, 92, 20, 1.5f};
constexpr Body SoundBlock{Plate, 340, 34, 0.3f};
constexpr Body Mallet{Block, 1050, 95, 0.2f};
constexpr Body Die{Block, 2350, 170, 0.12f};
constexpr Body Cup{Tube, 430, 85, 0.7f};
constexpr Body Pawn{Block, 760, 75, 0.4f};
constexpr Body Plank{Block, 520, 60, 0.3f};
constexpr Body Bead{Block, 1250, 150, 0.45f};
constexpr Body Bamboo{Tube, 880, 58, 0.16f};
constexpr Body BambooSlat{Block, 1900, 190, 0.12f};
constexpr Body Silver{Disc, 3900, 19, 0.06f};
constexpr Body Copper{Disc, 3050, 34, 0.08f};
// The slowest decay of these bodies, which lets the gate ring on after the other parts of a slam
// have died.
constexpr Body Gate{Bar, 196, 6.5f, 0.2f};
constexpr Body Grille{Bar, 331, 9, 0.15f};
constexpr Body Bolt{Bar, 820, 55, 0.1f};
constexpr Body CardEdge{Block, 1500, 380, 0.3f};

// Works on a copy, so the shared constants keep their pitch. Decay and contact stay as they are: a
// lower pawn is no softer.
Body Tuned(Body body, float factor) {
    body.hz *= factor;
    return body;
}

/// A thing and what it falls on ring together.
void Knock(Take& take, float at, const Body& thing, const Body& ground, float amp, float groundShare) {
    // `groundShare` is relative to `amp` and may exceed 1, as in JailSlam, where the beam
    // outweighs the gate.
    take.Strike(at, thing, amp);
    take.Strike(at, ground, amp * groundShare);
}

void DiceHit(Take& take) {
    Knock(take, 0, Die, Table, 1, 0.55f);
    take.Strike(take.Between(0.012f, 0.024f), Die, 0.3f);
}

void DiceShake(Take& take) {
    // Each swing throws four clicks within 55 ms. The next swing comes at least 105 ms after the
    // last, so a gap remains and the shakes are heard apart.
    for (const float swing : {0.0f, 0.105f, 0.215f, 0.32f}) {
        take.Strike(swing, Cup, 0.45f);
        for (int click = 0; click < 4; ++click) {
            const float at = swing + take.Between(0, 0.055f);
            const Body die = Tuned(Die, take.Between(0.8f, 1.15f));
            take.Strike(at, die, take.Between(0.3f, 0.9f));
        }
    }
}

void DiceRoll(Take& take) {
    // Two dice with slightly different pitch, start and gaps, so their bounces drift apart instead
    // of falling together. A count of 8 gives nine strikes, the first included.
    take.Bounce(0, Die, 1, 0.105f, 0.76f, 8);
    take.Bounce(0.04f, Tuned(Die, 0.88f), 0.85f, 0.115f, 0.77f, 9);
    // The table sounds twice, at 0 and about 40 ms, the second time at 0.35.
    take.Bounce(0, Table, 0.5f, 0.04f, 0.7f, 1);
    take.Rub(0.1f, {.seconds = 0.4f, .fromHz = 700, .toHz = 450, .peakAt = 0.2f, .grain = 0.9f}, 0.12f);
}

void Hop(Take& take) {
    Knock(take, 0, Pawn, FeltedTable, 1, 0.4f);
}

void Land(Take& take) {
    Knock(take, 0, Tuned(Pawn, 0.72f), Table, 1, 0.9f);
    take.Bounce(0.055f, Pawn, 0.22f, 0.03f, 0.55f, 1);
}

void Topple(Take& take) {
    Knock(take, 0, Tuned(Pawn, 0.85f), Table, 1, 0.8f);
    take.Bounce(0.13f, Pawn, 0.65f, 0.095f, 0.72f, 8);
    take.Rub(0.25f, {.seconds = 0.3f, .fromHz = 520, .toHz = 330, .grain = 0.8f}, 0.1f);
}

void Coin(Take& take) {
    // Drawn once, so that all three strikes belong to one coin; Strike adds just a few percent of
    // its own.
    const Body coin = Tuned(Silver, take.Between(0.88f, 1.12f));
    take.Bounce(0, coin, 1, take.Between(0.04f, 0.07f), 0.45f, 2);
    take.Strike(0, Table, 0.12f);
}

void Coins(Take& take) {
    constexpr int Handful = 15;
    for (int coin = 0; coin < Handful; ++coin) {
        // The jitter grows with the time, so later coins spread more and neighbours may change
        // places. The last one, number 14, lands between about 0.22 and 0.35 seconds.
        const float at = 0.022f * coin * take.Between(0.7f, 1.15f);
        const Body body = Tuned(coin % 3 == 0 ? Silver : Copper, take.Between(0.85f, 1.25f));
        // Falls from full loudness to 0.44 for the last coin, so the handful trails off.
        take.Strike(at, body, take.Between(0.5f, 1) * (1 - 0.04f * coin));
    }
    take.Strike(0, Table, 0.25f);
}

/// Three notes counted off, and the change.
void Cash(Take& take) {
    for (const float note : {0.0f, 0.075f, 0.15f}) {
        take.Rub(note, {.seconds = 0.075f, .fromHz = 2200, .toHz = 4600, .peakAt = 0.65f, .grain = 0.75f}, 0.8f);
    }
    // Follows the third note, which ends at 0.225 seconds.
    take.Bounce(0.23f, Copper, 0.6f, 0.045f, 0.55f, 2);
}

void CardDraw(Take& take) {
    const float seconds = take.Between(0.13f, 0.17f);
    take.Rub(0, {.seconds = seconds, .fromHz = 1700, .toHz = 4800, .peakAt = 0.7f, .grain = 0.35f}, 1);
    // The edge snaps 15 ms before the slide ends, so the two join without a gap.
    take.Strike(seconds - 0.015f, CardEdge, 0.7f);
}

void CardPlace(Take& take) {
    take.Rub(0, {.seconds = 0.035f, .fromHz = 1100, .toHz = 2200, .peakAt = 0.85f, .grain = 0.1f}, 0.35f);
    // The card lands while the short slide before it is still fading, and the puff of air below
    // starts with it.
    Knock(take, 0.028f, CardEdge, FeltedTable, 1, 0.45f);
    take.Rub(0.028f, {.seconds = 0.07f, .fromHz = 3000, .toHz = 2000, .peakAt = 0.05f}, 0.6f);
}

void CardAway(Take& take) {
    take.Strike(0, CardEdge, 0.4f);
    take.Rub(0, {.seconds = 0.26f, .fromHz = 3900, .toHz = 1000, .peakAt = 0.25f, .grain = 0.3f}, 1);
}

void CardFan(Take& take) {
    constexpr int Cards = 13;
    float at = 0;
    for (int card = 0; card < Cards; ++card) {
        take.Strike(at, Tuned(CardEdge, 1 + 0.035f * card), take.Between(0.45f, 0.9f));
        // Gaps shrink by 1.1 ms a card, so the fan speeds up. Even the shortest after the last
        // card is 26 - 13.2 = 12.8 ms; many more cards would turn the gaps negative.
        at += take.Between(0.026f, 0.032f) - 0.0011f * card;
    }
    // Comes after the loop because its length depends on where the last card fell.
    take.Rub(0, {.seconds = at + 0.04f, .fromHz = 2400, .toHz = 4400, .grain = 0.6f}, 0.4f);
}

void JailSlam(Take& take) {
    Knock(take, 0, Gate, HeavyBeam, 1, 1.3f);
    // The grille answers 4 ms after the gate and rattles twice more before the bolt falls at 0.21
    // seconds.
    take.Bounce(0.004f, Grille, 0.7f, 0.07f, 0.5f, 2);
    take.Strike(0.21f, Bolt, 0.7f);
}

/// The key turns, the bolt slides, the hinge complains.
void JailOpen(Take& take) {
    take.Bounce(0, Tuned(Bolt, 1.7f), 0.45f, 0.05f, 0.9f, 2);
    take.Rub(0.13f, {.seconds = 0.09f, .fromHz = 2300, .toHz = 3300, .peakAt = 0.8f, .grain = 0.7f}, 0.3f);
    Knock(take, 0.22f, Bolt, Table, 1, 0.5f);
    // A creak is a run of tiny slips, too fast to hear singly.
    constexpr Body Hinge{Tube, 1100, 150, 0.2f};
    constexpr int Slips = 44;
    float at = 0.32f;
    for (int slip = 0; slip < Slips; ++slip) {
        const float swing = static_cast<float>(slip) / Slips;
        // Silent at the first slip, loudest at 0.225 halfway, and nearly silent again at the end,
        // while the pitch climbs by about a third.
        take.Strike(at, Tuned(Hinge, 1 + 0.35f * swing), 0.9f * swing * (1 - swing));
        // The gap shrinks from 11 ms to about 5 ms, so the creak quickens as it rises.
        at += 0.011f - 0.006f * swing;
    }
}

void Build(Take& take) {
    for (int blow = 0; blow < 3; ++blow) {
        const float at = 0.105f * blow;
        // Each blow is 7 percent of the plank's pitch higher than the last, as a nail sounds when
        // it goes in, and the third is the loudest.
        Knock(take, at, Tuned(Plank, 1 + 0.07f * blow), Table, blow == 2 ? 1 : 0.7f, 0.55f);
        take.Strike(at, Tuned(Bolt, 3), 0.12f);
    }
}

void Hotel(Take& take) {
    Knock(take, 0, HeavyBeam, Tuned(Plank, 0.6f), 1, 0.7f);
    take.Bounce(0.085f, Plank, 0.25f, 0.05f, 0.6f, 2);
    take.Rub(0.01f, {.seconds = 0.25f, .fromHz = 1300, .toHz = 500, .peakAt = 0.1f, .grain = 0.8f}, 0.12f);
}

void Demolish(Take& take) {
    take.Rub(0, {.seconds = 0.07f, .fromHz = 2600, .toHz = 1200, .peakAt = 0.15f, .grain = 1}, 0.8f);
    take.Strike(0.02f, Table, 0.7f);
    for (int plank = 0; plank < 5; ++plank) {
        const Body body = Tuned(Plank, take.Between(0.7f, 1.8f));
        // Planks start 45 ms apart, each softer than the one before, and each strikes three times,
        // so the falls overlap.
        take.Bounce(0.03f + 0.045f * plank, body, 0.8f - 0.1f * plank, take.Between(0.06f, 0.1f), 0.5f, 2);
    }
    take.Rub(0.05f, {.seconds = 0.4f, .fromHz = 1500, .toHz = 600, .peakAt = 0.2f, .grain = 0.9f}, 0.2f);
}

// Every part scales with `amp`, so a softer blow keeps the same balance of mallet, block and beam.
void GavelBlow(Take& take, float at, float amp) {
    Knock(take, at, Mallet, SoundBlock, amp, 1);
    take.Strike(at, HeavyBeam, 0.3f * amp);
}

void GavelDouble(Take& take) {
    // The first blow is the weaker, so the second sounds final.
    GavelBlow(take, 0, 0.85f);
    GavelBlow(take, 0.19f, 1);
}

void GavelSingle(Take& take) {
    GavelBlow(take, 0, 1);
    take.Strike(0.03f, Mallet, 0.15f);
}

/// A counter pushed onto the pile: two clicks, the second higher.
void Bid(Take& take) {
    constexpr Body Counter{Disc, 1450, 75, 0.15f};
    Knock(take, 0, Counter, FeltedTable, 0.8f, 0.35f);
    take.Strike(take.Between(0.055f, 0.07f), Tuned(Counter, 1.33f), 1);
}

void Stamp(Take& take) {
    Knock(take, 0, FeltedTable, Tuned(Plank, 0.75f), 1, 0.5f);
    take.Rub(0, {.seconds = 0.05f, .fromHz = 2200, .toHz = 1200, .peakAt = 0.05f}, 0.55f);
    take.Rub(0.13f, {.seconds = 0.05f, .fromHz = 2600, .toHz = 4200, .grain = 0.9f}, 0.1f);
}

void Tap(Take& take) {
    // The second bead stands in for the ground at 1250 × 0.42 = 525 Hz, which gives the click some
    // body.
    Knock(take, 0, Bead, Tuned(Bead, 0.42f), 1, 0.5f);
}

/// The bamboo clapper: its two halves meet a hair apart.
void Wa(Take& take) {
    take.Strike(0, BambooSlat, 0.5f);
    Knock(take, take.Between(0.003f, 0.006f), Bamboo, BambooSlat, 1, 0.6f);
}

// The columns are effect, number of variants, peak and function. Clip names and seeds come from
// the effect itself, so the order of the rows does not matter.
constexpr Recipe All[] = {
    {Sfx::Clack, 3, 0.85f, DiceHit},
    {Sfx::DiceShake, 2, 0.8f, DiceShake},
    {Sfx::Rattle, 2, 0.85f, DiceRoll},
    {Sfx::Tock, 3, 0.8f, Hop},
    {Sfx::Land, 2, 0.85f, Land},
    {Sfx::Topple, 1, 0.85f, Topple},
    {Sfx::Coin, 3, 0.75f, Coin},
    {Sfx::Coins, 2, 0.75f, Coins},
    {Sfx::Cash, 2, 0.7f, Cash},
    {Sfx::Card, 3, 0.6f, CardDraw},
    {Sfx::CardPlace, 2, 0.75f, CardPlace},
    {Sfx::CardAway, 1, 0.6f, CardAway},
    {Sfx::CardFan, 2, 0.7f, CardFan},
    {Sfx::Jail, 1, 0.9f, JailSlam},
    {Sfx::Unlock, 1, 0.8f, JailOpen},
    {Sfx::Build, 2, 0.85f, Build},
    {Sfx::HotelThud, 1, 0.9f, Hotel},
    {Sfx::Sell, 1, 0.85f, Demolish},
    {Sfx::Gavel, 1, 0.9f, GavelDouble},
    {Sfx::GavelSingle, 1, 0.9f, GavelSingle},
    {Sfx::Bid, 2, 0.75f, Bid},
    {Sfx::Stamp, 1, 0.9f, Stamp},
    {Sfx::Tap, 3, 0.7f, Tap},
    {Sfx::Wa, 3, 0.85f, Wa},
};

} // namespace

std::span<const Recipe> Recipes() {
    // The span points at a constant array with static storage, so callers may keep it.
    return All;
}

} // namespace quendari::foley
