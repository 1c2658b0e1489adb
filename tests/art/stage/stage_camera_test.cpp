/*
 * Checks the board camera by projecting known points to the screen and back, and the orbit input
 * by sending it pointer and wheel events. Input changes the view the camera wants, and the camera
 * approaches it over a number of ticks, so tests that measure positions let it settle first. Tests
 * that only ask for the wanted view can read it at once. Screen sizes and event positions are in
 * pixels, while the area for the board is given in shares of the screen.
 */
#include "art/stage/orbit_input.hpp"
#include "art/stage/stage_camera.hpp"
#include "art/stage/stage_sizes.hpp"

#include <gtest/gtest.h>

namespace quendari {
namespace {

using platform::PointerButton;
using platform::PointerPhase;

/// Returns how many frames the camera moved for.
int Settle(StageCamera& camera, std::optional<Vec3> piece = std::nullopt, bool orbiting = false) {
    // Stops counting when Tick reports no more movement, or at 1000 frames if it never does. The
    // further two seconds of ticks are not counted and give a camera that stirs again the chance
    // to show it.
    int frames = 0;
    while (camera.Tick(1 / 60.f, piece, orbiting) && frames < 1000) ++frames;
    for (int frame = 0; frame < 120; ++frame) camera.Tick(1 / 60.f, piece, orbiting);
    return frames;
}

/// As shares of the screen from its top left corner.
Vec2 OnScreen(const StageCamera& camera, Vec3 point) {
    // Device coordinates run from -1 to 1 with y upwards, so (-1, 1) becomes (0, 0) and y has to
    // be turned over.
    const Vec2 ndc = camera.WorldToNdc(point);
    return {(ndc.x + 1) / 2, (1 - ndc.y) / 2};
}

TEST(StageCamera, FillsTheBoardAreaWithTheWholeBoardOnEveryShapeOfScreen) {
    for (const float aspect : {4 / 3.f, 3 / 2.f, 16 / 9.f, 19.5f / 9, 21 / 9.f, 9 / 16.f}) {
        for (const Rect area : {Rect{0, 0, 0.735f, 1}, Rect{0.06f, 0, 0.66f, 0.95f}, Rect{0, 0.02f, 1, 0.55f}}) {
            StageCamera camera;
            camera.SetFrame(area, aspect);
            camera.FitCamera();
            // The limits start at opposite ends, so corners on the screen can only move them
            // towards the real extent.
            Vec2 low{1, 1};
            Vec2 high{0, 0};
            // The three bits pick x, height and z: corner 5 is binary 101 and gives (5, 0, 5).
            for (int corner = 0; corner < 8; ++corner) {
                const Vec2 at = OnScreen(camera, {corner & 1 ? 5 : -5, corner & 2 ? 0.42f : 0, corner & 4 ? 5 : -5});
                EXPECT_TRUE(area.Contains(at)) << aspect << " corner " << corner;
                low = {std::min(low.x, at.x), std::min(low.y, at.y)};
                high = {std::max(high.x, at.x), std::max(high.y, at.y)};
            }
            EXPECT_NEAR((low.x + high.x) / 2, area.Centre().x, 0.001f);
            // Only the tighter direction has to fill the area, since the board's shape rarely
            // matches it in both.
            EXPECT_GT(std::max((high.x - low.x) / area.width, (high.y - low.y) / area.height), 0.88f) << aspect;
        }
    }
}

TEST(StageCamera, KeepsTheLastUsableFrame) {
    StageCamera camera;
    const Vec3 before = camera.Placed().position;
    // Neither a NaN aspect nor a NaN size may replace the earlier frame, because one NaN would
    // spread through the whole camera position.
    camera.SetFrame({0, 0, 0.01f, 1}, NAN);
    camera.SetFrame({0, 0, NAN, NAN}, 0.1f);
    camera.FitCamera();
    EXPECT_EQ(camera.Placed().position, before);
}

TEST(StageCamera, MapsEveryTileBackFromTheScreenAtAnyOrbit) {
    StageCamera camera;
    camera.SetFrame({0, 0, 0.7f, 1}, 16 / 9.f);
    // The views include a yaw beyond a full turn, a pitch close to straight down and a zoom at the
    // near limit.
    for (const OrbitView view : {OrbitView{0, 54, 1}, {150, 40, 0.9f}, {-75, 28, 0.45f}, {400, 88, 1.5f}}) {
        camera.SetOrbit(view.yaw, view.pitch, view.zoom);
        Settle(camera);
        for (int square = 0; square < BoardLayout::SquareCount; ++square) {
            const Vec2 centre = BoardLayout::TileRect(square).Centre();
            const auto uv = camera.BoardUv(camera.WorldToNdc(Stage::BoardPoint(centre * Stage::Units)));
            ASSERT_TRUE(uv);
            // The v coordinate runs opposite to the layout's y, so it is turned over before
            // comparing. The error is measured in stage units.
            EXPECT_LT(Distance({uv->x, 1 - uv->y}, centre) * Stage::Units, 0.1f);
        }
        // The board ends at 5, so 5.05 is just past its edge and has to give no coordinate.
        EXPECT_FALSE(camera.BoardUv(camera.WorldToNdc({5.05f, Stage::SurfaceY, 0})));
        EXPECT_FALSE(camera.BoardUv({0, 200})) << "the sky";
    }
}

TEST(StageCamera, ResetsToTheNearestWholeTurn) {
    // Yaw is divided by 360 and rounded, with halves going to the even number: 180 is 0.5 turns
    // and goes to 0, while 540 is 1.5 turns and goes to 720.
    for (const auto& [yaw, reset] : {std::pair{350.f, 360.f}, {540, 720}, {180, 0}, {-200, -360}}) {
        StageCamera camera;
        // Both values are out of range and are held at 88 and 0.45.
        camera.SetOrbit(yaw, 100, 0.1f);
        EXPECT_EQ(camera.Wanted().pitch, 88);
        EXPECT_EQ(camera.Wanted().zoom, 0.45f);
        EXPECT_TRUE(camera.ViewChanged());
        camera.Tick(10, std::nullopt, false);
        camera.ResetView();
        EXPECT_EQ(camera.Wanted().yaw, reset);
        EXPECT_FALSE(camera.ViewChanged());
    }
}

TEST(StageCamera, LeansTowardsThePieceExceptUnderThePlayersHandAndThenRests) {
    StageCamera camera;
    const Vec3 piece{4, Stage::SurfaceY, -4};
    const Vec3 home = camera.Placed().position;
    const Vec3 centre{0, Stage::SurfaceY, 0};
    EXPECT_EQ(Settle(camera), 0);

    EXPECT_LT(Settle(camera, piece), 120);
    // The point looked at moves 16 percent of the way to the piece, here to x 0.64 and z -0.64,
    // and the distance shrinks to 93 percent.
    const Vec3 leaning = glm::mix(centre, piece, 0.16f) + (home - centre) * 0.93f;
    EXPECT_LT(glm::distance(camera.Placed().position, leaning), 0.01f);

    // The piece is still passed in, so only the orbiting flag can bring the camera home.
    EXPECT_LT(Settle(camera, piece, true), 120);
    EXPECT_LT(glm::distance(camera.Placed().position, home), 0.001f);
}

class OrbitInputTest : public testing::Test {
protected:
    void Pointer(PointerPhase phase, int id, Vec2 at, PointerButton button = PointerButton::Primary) {
        input.Handle(platform::PointerEvent{phase, id, at.x, at.y, button}, screen);
    }
    void Drag(int id, Vec2 from, Vec2 to, PointerButton button = PointerButton::Primary) {
        Pointer(PointerPhase::Down, id, from, button);
        // The move carries the default button even in a secondary drag, so what the drag does has
        // to be decided by the press.
        Pointer(PointerPhase::Move, id, to);
        Pointer(PointerPhase::Up, id, to, button);
    }
    void Wheel(Vec2 at, float notches) { input.Handle(platform::WheelEvent{at.x, at.y, 0, notches}, screen); }

    // Handed over with every event, so a test can change the size between drags. The clock and
    // camera have to stand before the input that is built on them.
    Vec2 screen{1920, 1080};
    ManualClock clock;
    StageCamera camera;
    OrbitInput input{camera, clock};
};

TEST_F(OrbitInputTest, APressThatHardlyMovesStaysATap) {
    // At height 1080 the limit lies between 12 and 13 pixels. The same share of 500 would be 6 at
    // most, yet 7 is still a tap there, so a lower bound in pixels applies.
    for (const auto& [height, moved, drags] :
         {std::tuple{500.f, 7.f, false}, {500, 8, true}, {1080, 12, false}, {1080, 13, true}}) {
        for (const int pointer : {platform::MousePointerId, 1}) {
            screen.y = height;
            Drag(pointer, {400, 200}, {400 + moved, 200});
            EXPECT_EQ(input.SuppressClick(), drags) << height << " " << moved;
            // Asking does not use up the answer: it holds at 0.24 s after the drag and is gone at
            // 0.26 s.
            clock.Advance(0.24);
            EXPECT_EQ(input.SuppressClick(), drags);
            clock.Advance(0.02);
            EXPECT_FALSE(input.SuppressClick());
        }
    }
}

TEST_F(OrbitInputTest, ADragTurnsAndTiltsAndTheWheelZooms) {
    // Dragging right turns the yaw negative, at 210 degrees per screen height: 540 of 1080 pixels
    // give -105.
    Drag(platform::MousePointerId, {400, 500}, {400 + 540, 500 + 108});
    EXPECT_FLOAT_EQ(camera.Wanted().yaw, -105);
    EXPECT_FLOAT_EQ(camera.Wanted().pitch, 66);
    Wheel({400, 500}, -1);
    EXPECT_FLOAT_EQ(camera.Wanted().zoom, 0.88f);
    // Thirty more notches would go far below the limit, so the zoom stops at 0.45.
    Wheel({400, 500}, -30);
    EXPECT_FLOAT_EQ(camera.Wanted().zoom, 0.45f);
}

TEST_F(OrbitInputTest, APannedBoardFollowsThePointerUpToItsEdge) {
    // The view is turned by 70 degrees first, so the pan has to be converted from screen
    // directions to board directions for the pointer to be followed.
    camera.SetOrbit(70, 60, 0.8f);
    Settle(camera);
    const Vec3 centre{0, Stage::SurfaceY, 0};
    const Vec2 before = OnScreen(camera, centre);
    Drag(platform::MousePointerId, {900, 500}, {960, 460}, PointerButton::Secondary);
    Settle(camera);
    const Vec2 moved = OnScreen(camera, centre) - before;
    EXPECT_NEAR(moved.x * screen.x, 60, 2);
    EXPECT_NEAR(moved.y * screen.y, -40, 2);

    // Both axes stop at 5, half the board's width. The signs depend on the orbit, so only sizes
    // are compared.
    Drag(platform::MousePointerId, {900, 500}, {90000, 500}, PointerButton::Middle);
    EXPECT_EQ(std::abs(camera.Wanted().pan.x), 5);
    EXPECT_EQ(std::abs(camera.Wanted().pan.y), 5);
}

TEST_F(OrbitInputTest, APinchZoomsAndTheFingerThatStaysTakesOverWithoutAJump) {
    Pointer(PointerPhase::Down, 1, {800, 500});
    Pointer(PointerPhase::Down, 2, {1000, 500});
    // The fingers go from 200 to 300 pixels apart, so the zoom becomes 200 / 300. Their midpoint
    // moves to 875 in between but ends at 900 again, so no pan is left.
    Pointer(PointerPhase::Move, 1, {750, 500});
    Pointer(PointerPhase::Move, 2, {1050, 500});
    EXPECT_NEAR(camera.Wanted().zoom, 2 / 3.f, 1e-5);
    EXPECT_LT(camera.Wanted().pan.Length(), 1e-4);

    Pointer(PointerPhase::Up, 1, {750, 500});
    // Only the 36 pixels since the other finger lifted count: 36 / 1080 * 210 = 7. Measured from
    // its first press at 1000 it would have turned by almost 17 degrees.
    Pointer(PointerPhase::Move, 2, {1050 + 36, 500});
    EXPECT_FLOAT_EQ(camera.Wanted().yaw, -7);
    // A cancelled touch ends the orbit without a usable position, and the click is still
    // suppressed because the gesture was a drag.
    Pointer(PointerPhase::Cancel, 2, {});
    EXPECT_FALSE(input.UserOrbiting());
    EXPECT_TRUE(input.SuppressClick());
}

TEST_F(OrbitInputTest, NothingBeginsOutsideTheAreaOrUnderAPopup) {
    // Each gesture ends well inside the board area, so only where it began can rule it out. The
    // second finger even starts inside, but the first one is still held from its press at the
    // given point.
    const auto tryAll = [this](Vec2 at) {
        Drag(platform::MousePointerId, at, {900, 300});
        Wheel(at, 3);
        Pointer(PointerPhase::Down, 1, at);
        Drag(2, {900, 500}, {1200, 300});
        Pointer(PointerPhase::Move, 1, {500, 300});
        Pointer(PointerPhase::Up, 1, {500, 300});
        EXPECT_FALSE(camera.ViewChanged());
        EXPECT_FALSE(input.SuppressClick());
    };
    tryAll({1900, 500});
    // The next point is inside the area, which leaves the block as the only reason to ignore it.
    input.inputBlocked = true;
    tryAll({700, 500});
}

} // namespace
} // namespace quendari
