/*
 * Runs dice, pieces, buildings, banknotes and effects on a clock that moves only when a test ticks
 * it. A test gives a model its target state or starts its task, then Run advances the scheduler
 * and the model frame by frame. Results are read in two ways: from the scene nodes shown at that
 * moment, and from the moments at which the model's signals fire. The idle beat at the end needs
 * no scene and gets its times as plain numbers.
 */
#include "art/models/stage_props.hpp"
#include "art/stage/banknotes_3d.hpp"
#include "art/stage/buildings_3d.hpp"
#include "art/stage/dice_3d.hpp"
#include "art/stage/fx_3d.hpp"
#include "art/stage/idle_beat.hpp"
#include "art/stage/piece_3d.hpp"
#include "art/stage/stage_sizes.hpp"
#include "core/player/avatar_look.hpp"
#include "core/player/cosmetics.hpp"

#include <gmock/gmock.h>

namespace quendari {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointwise;

// Signals can only fire on these steps, so tests that compare times allow 0.011, one frame and a
// little for rounding.
constexpr float Frame = 0.01f;
const Vec3 Viewer{0, 20, -15};

/// None of this needs GL.
class StageModels : public testing::Test {
protected:
    /// Runs frames for so long, and tells whether the last one still moved.
    bool Run(double seconds, const std::function<bool()>& tick) {
        bool moving = false;
        for (int frame = 0; frame < RoundToInt(seconds / Frame); ++frame) {
            scheduler.Tick(Frame);
            moving = tick();
        }
        return moving;
    }

    // Matches by prefix: a short name also finds nodes with longer ones, and an empty prefix finds
    // every shown node.
    std::vector<const gfx::Node*> Shown(std::string_view namePrefix) const {
        std::vector<const gfx::Node*> nodes;
        scene.ForEachShown(Mat4{1}, [&](const gfx::Node& node, const Mat4&) {
            if (node.name.starts_with(namePrefix)) nodes.push_back(&node);
        });
        return nodes;
    }

    Scheduler scheduler;
    const Clock& clock = scheduler.GameClock();
    gfx::Node scene;
    StageRandom random;
    Decals decals;
    gfx::TexturePtr noteFace = gfx::Texture::Create(gfx::Image(2, 2));
};

float LowestPoint(const gfx::Node& die) {
    float lowest = INFINITY;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the corner number pick x, y and z, and the shift by a half centres the
        // cube: corner 5 is binary 101, which gives (0.5, -0.5, 0.5) before the die's own
        // transform.
        const Vec3 local = Vec3{corner & 1, corner >> 1 & 1, corner >> 2} - 0.5f;
        lowest = std::min(lowest, gfx::TransformPoint(die.WorldMatrix(), local).y);
    }
    return lowest;
}

TEST_F(StageModels, EveryRollComesToRestOnItsPlaceShowingItsFacesAndNeverSinksIn) {
    Dice3D dice(scene, decals, Cosmetics::DiceSkins[0], clock, random);
    TaskScope tasks(scheduler);
    const Vec3 landing[] = {{1, Stage::SurfaceY, 0}, {2, Stage::SurfaceY, 0}};
    for (int roll = 0; roll < 36; ++roll) {
        const int values[] = {roll / 6 + 1, roll % 6 + 1};
        tasks.Start(dice.Roll(values[0], values[1], landing[0], landing[1], 0.5f));
        // The throw lasts 0.5 seconds, so 54 frames leave four to spare. The height is checked in
        // each of them, because a tumbling cube reaches lower with a corner than with a face.
        EXPECT_FALSE(Run(0.54, [&] {
            EXPECT_GT(std::min(LowestPoint(dice.Die(0)), LowestPoint(dice.Die(1))), Stage::SurfaceY - 1e-4f);
            return dice.IsRolling();
        }));
        for (int i = 0; i < 2; ++i) {
            const gfx::Node& die = dice.Die(i);
            EXPECT_NEAR((die.rotation * StageKit::DieNormal(values[i])).y, 1, 1e-5) << "roll " << roll;
            EXPECT_LT(glm::distance(die.position, landing[i] + gfx::Up * (Stage::DieSize / 2)), 1e-4);
        }
    }
}

TEST_F(StageModels, DiceReportTheirImpactsOnTimeUnlessTheThrowIsInstant) {
    Dice3D dice(scene, decals, Cosmetics::DiceSkins[0], clock, random);
    TaskScope tasks(scheduler);
    std::vector<double> times[2];
    dice.Impact.Listen([&](int die, int hit) {
        EXPECT_EQ(hit, Count(times[die]));
        times[die].push_back(clock.Now());
    });
    dice.SetVisible(true);
    EXPECT_THAT(Shown("Die"), IsEmpty());

    // Neither 0 nor 9 is a face of a die, yet the roll must still run and report its impacts.
    tasks.Start(dice.Roll(0, 9, {}, {}, 1));
    Run(1.1, [] { return false; });
    // A throw of 0.02 seconds counts as instant and must add nothing, so the lists below still
    // hold just the four impacts of the first roll.
    tasks.Start(dice.Roll(1, 2, {}, {}, 0.02f));
    Run(0.1, [] { return false; });
    // The one-second throw began with the clock at zero, so these are also fractions of its
    // length. The second die follows 0.05 behind the first.
    EXPECT_THAT(times[0], Pointwise(DoubleNear(0.011), {0.34, 0.6, 0.79, 0.9}));
    EXPECT_THAT(times[1], Pointwise(DoubleNear(0.011), {0.39, 0.65, 0.84, 0.95}));
    EXPECT_EQ(Shown("Die").size(), 4);

    tasks.Start(dice.Roll(1, 2, {}, {}, 1));
    tasks.Cancel();
    EXPECT_FALSE(dice.IsRolling());
    dice.SetVisible(false);
    EXPECT_THAT(Shown("Die"), IsEmpty());
}

TEST_F(StageModels, APieceIsPlacedThenHopsLandsOnceAndTurnsBackToTheCamera) {
    Piece3D piece(scene, "Pawn1", AvatarLook::Default(0), Colour::White, decals, clock, random);
    std::vector<float> landings;
    piece.Landed.Listen([&](float arc) { landings.push_back(arc); });
    const auto tick = [&] { return piece.Tick(Viewer, Frame); };
    const auto faces = [&] {
        // The fourth component is 0, so the matrix turns and scales the direction without moving
        // it; dividing by the height takes the scale out again.
        return Vec3{Shown("Body").at(0)->WorldMatrix() * Vec4{0, 0, -1, 0}} / Stage::PieceHeight;
    };

    // The first move places the piece at once, whatever its duration and arc, and lifts the point
    // to the surface.
    piece.MoveTo({-2, 0, 0}, 5, 1);
    EXPECT_EQ(piece.Position(), (Vec3{-2, Stage::SurfaceY, 0}));
    piece.MoveTo({0, Stage::SurfaceY, 0}, 1, 0.6f);
    EXPECT_TRUE(Run(0.5, tick));
    EXPECT_LT(glm::distance(piece.Position(), {-1, Stage::SurfaceY + 0.6f, 0}), 1e-3);
    EXPECT_GT(faces().x, 0.9f);

    // A second move to the place it is already hopping to must not restart the hop: with 9 seconds
    // it could not land in the 2 that follow, and the landing would report an arc of 2 instead of
    // 0.6.
    piece.MoveTo({0, Stage::SurfaceY, 0}, 9, 2);
    EXPECT_FALSE(Run(2, tick));
    EXPECT_THAT(landings, ElementsAre(0.6f));
    EXPECT_EQ(piece.Position(), (Vec3{0, Stage::SurfaceY, 0}));
    EXPECT_LT(faces().z, -0.9f);
}

TEST_F(StageModels, ARetiredPieceTopplesAwayButOneNeverPlacedIsGoneAtOnce) {
    Piece3D placed(scene, "Pawn1", AvatarLook::Default(0), Colour::White, decals, clock, random);
    Piece3D unplaced(scene, "Pawn2", AvatarLook::Default(1), Colour::White, decals, clock, random);
    // A single bar calls both ticks; with two, the second piece would not be ticked as long as the
    // first one moved.
    const auto tick = [&] { return placed.Tick(Viewer, Frame) | unplaced.Tick(Viewer, Frame); };
    placed.MoveTo({}, 0, 0);
    placed.Retire();
    unplaced.Retire();
    EXPECT_FALSE(unplaced.Visible());

    EXPECT_TRUE(Run(0.8, tick));
    EXPECT_LT((Shown("Body").at(0)->WorldMatrix() * Vec4{0, 1, 0, 0}).y, 0.5f);
    // Retiring again must not start the fall afresh: it still moved after 0.8 seconds, so a new
    // one could not be over 0.45 seconds later.
    placed.Retire();
    EXPECT_FALSE(Run(0.45, tick));
    EXPECT_THAT(Shown(""), IsEmpty());
}

TEST_F(StageModels, BuildingsShowAtOnceAtFirstAndPopInAndOutAfterwards) {
    Buildings3D buildings(scene, true, clock);
    std::vector<std::string> events;
    buildings.Raised.Listen([&](Vec3, bool hotel) { events.push_back(hotel ? "hotel raised" : "house raised"); });
    buildings.Landed.Listen([&](Vec3, bool hotel) { events.push_back(hotel ? "hotel landed" : "house landed"); });
    const auto tick = [&] { return buildings.Tick(); };
    const BuildingPlot plot{{1, Stage::SurfaceY, 2}, gfx::Forward};

    buildings.Set(1, 3, false, plot);
    EXPECT_FALSE(Run(Frame, tick));
    EXPECT_EQ(Shown("House").size(), 3);
    // Nine is cut down to four houses, so only one new house rises and lands.
    buildings.Set(1, 9, false, plot);
    Run(0.25, tick);
    EXPECT_THAT(events, ElementsAre("house raised"));
    EXPECT_FALSE(Run(0.2, tick));
    EXPECT_LT(glm::distance(Shown("House").at(3)->position, plot.centre + gfx::Forward * (0.375f * Stage::Cell)), 1e-5);

    buildings.Set(1, 5, true, plot);
    EXPECT_FALSE(Run(0.5, tick));
    EXPECT_THAT(events, ElementsAre("house raised", "house landed", "hotel raised", "hotel landed"));
    ASSERT_EQ(Shown("").size(), 1);
    EXPECT_EQ(Shown("Hotel").at(0)->mesh->Source().Name(), "Mansion");
    EXPECT_NEAR((Shown("Hotel").at(0)->rotation * gfx::Right).z, 1, 1e-5);
}

TEST_F(StageModels, TraysSpreadTheirBundlesOverThreePiles) {
    Banknotes3D notes(scene, noteFace, clock);
    const auto piles = [&](int bundles) {
        notes.Set(0, bundles, Colour::White);
        std::vector<std::string> meshes;
        for (const gfx::Node* pile : Shown("Pile")) meshes.push_back(pile->mesh->Source().Name());
        return meshes;
    };
    // Bundles are dealt round the three piles, so 5 become 2, 2 and 1. A pile stops at eight,
    // which makes 24 the most that can be shown, and a pile without bundles has no node.
    EXPECT_THAT(piles(5), ElementsAre("Notes2", "Notes2", "Notes1"));
    EXPECT_FALSE(notes.Tick(0, 1)) << "the first fill does not bounce";
    EXPECT_THAT(piles(99), ElementsAre("Notes8", "Notes8", "Notes8"));
    EXPECT_TRUE(notes.Tick(0, 1));
    EXPECT_THAT(piles(1), ElementsAre("Notes1"));
    EXPECT_THAT(piles(-3), IsEmpty());

    notes.Set(-1, 5, Colour::White);
    EXPECT_EQ(Shown("Plate").size(), 1);
    EXPECT_FALSE(notes.BankTop());
    notes.SetBank({-3, 0, 4});
    notes.SetBank({3, 0, 1});
    EXPECT_LT(glm::distance(*notes.BankTop(), {-5.6f, 0.025f + Stage::Cell / 2, 4}), 1e-5);
    EXPECT_LT(glm::distance(Banknotes3D::Top(3), {5.6f, 0.025f + 0.32f * Stage::Cell, 2.7f - 2.3f * Stage::Cell}),
              1e-5);
}

TEST_F(StageModels, ADeedIsMissingFromItsFanUntilItsCardHasFlownThere) {
    Banknotes3D notes(scene, nullptr, clock);
    const auto tick = [&] { return notes.Tick(-1, 1); };
    const Colour red{1, 0, 0};
    int landed = 0;
    notes.CardLanded.Listen([&](Vec3) { ++landed; });
    std::vector<DeedCard> cards(6, {red});

    // The flight starts before the deeds are set, so the fan leaves out the card at index 2 until
    // it has landed.
    notes.FlyDeed({}, 0, red, 2, 0.1f, Colour::White);
    notes.SetDeeds(0, cards, Colour::White);
    Run(0.29, tick);
    EXPECT_THAT(Shown("Deed2"), IsEmpty());
    EXPECT_EQ(Shown("DeedFlight").size(), 1);
    EXPECT_FALSE(Run(0.03, tick));
    EXPECT_EQ(landed, 1);
    // The prefix would also match the flying card, so a count of six shows both that the fan is
    // full and that the flight's node is gone.
    ASSERT_EQ(Shown("Deed").size(), 6);
    EXPECT_NEAR(Shown("Deed")[0]->position.z - Shown("Deed")[5]->position.z, 0.62f * Stage::Cell, 1e-5);

    cards.resize(2);
    cards[1].faceDown = true;
    notes.SetDeeds(0, cards, Colour::White);
    Run(Frame, tick);
    ASSERT_EQ(Shown("Deed").size(), 2);
    EXPECT_EQ(Shown("Deed")[0]->materials[1].colour, red);
    EXPECT_NE(Shown("Deed")[1]->materials[1].colour, red);
}

TEST_F(StageModels, AStreamLandsItsLastNoteOnTimeAndAFullPoolDropsTheRest) {
    Fx3D fx(scene, decals, noteFace, clock, random);
    const auto tick = [&] { return fx.Tick(Frame, 1); };
    std::vector<double> landings;
    fx.NoteLanded.Listen([&](Vec3) { landings.push_back(clock.Now()); });

    // Five notes land 0.2 apart, the last of them just as the two seconds end.
    fx.Stream({}, {10, 0, 0}, 5, 2, 2, true);
    EXPECT_FALSE(Run(2.05, tick));
    EXPECT_THAT(landings, Pointwise(DoubleNear(0.011), {1.2, 1.4, 1.6, 1.8, 2.0}));

    landings.clear();
    // The pool holds 24 notes, so 16 of these 40 are neither shown nor reported.
    fx.Stream({}, {1, 0, 0}, 40, 1, 2, true);
    fx.Pulse({}, Colour::White, 1, 2, 0.5f);
    EXPECT_FALSE(Run(1.1, tick));
    EXPECT_EQ(landings.size(), 24);
    EXPECT_THAT(Shown(""), IsEmpty());
}

TEST_F(StageModels, CoinsStandInForNotesAndABurstIsHeardOnlyAsItFirstComesDown) {
    Fx3D fx(scene, decals, nullptr, clock, random);
    const auto tick = [&] { return fx.Tick(Frame, 1); };
    int heard = 0;
    fx.CoinLanded.Listen([&](Vec3) { ++heard; });
    fx.Stream({}, {1, 0, 0}, 3, 0.5f, 1, true);
    Run(0.6, tick);
    EXPECT_EQ(heard, 3);
    fx.Burst({0, Stage::SurfaceY, 0}, 12);
    EXPECT_FALSE(Run(1.4, tick));
    EXPECT_EQ(heard, 3 + 12);
}

TEST(IdleBeat, LetsASlowDeviceSleepAndShrugsOffOneStumble) {
    IdleBeat beat;
    double now = 7;
    const auto intervalAfter = [&](double frameCost) {
        EXPECT_TRUE(beat.IsDue(now));
        beat.Drew(now);
        EXPECT_EQ(beat.SecondsUntilWake(now), 0);
        beat.Update(now + frameCost);
        // The interval runs from one draw to the next, so it contains the cost of the frame as
        // well as the sleep: a cost of 0.15 in an interval of 0.2 leaves 0.05 to sleep.
        const double interval = frameCost + beat.SecondsUntilWake(now + frameCost);
        EXPECT_FALSE(beat.IsDue(now + interval - 0.01));
        now += interval;
        return interval;
    };
    EXPECT_NEAR(intervalAfter(1.0 / 60), 1.0 / 15, 1e-9);
    EXPECT_NEAR(intervalAfter(0.15), 0.2, 1e-9);
    EXPECT_NEAR(intervalAfter(0.002), 1.0 / 15, 1e-9);
    // A single slow frame was given 0.2 seconds above; after three more in a row, the next one
    // stretches the interval to 4/3.
    for (int frame = 0; frame < 3; ++frame) intervalAfter(0.15);
    EXPECT_NEAR(intervalAfter(0.15), 4.0 / 3, 1e-9);
}

} // namespace
} // namespace quendari
