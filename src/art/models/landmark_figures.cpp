// The landmark kit's traffic, people and animals. Each is built facing +x in a frame of its own.

#include "art/models/landmark_kit.hpp"

namespace quendari::Landmarks {

// An ellipsoid whose lower part lies below G and is hidden by the water. Length sets the beam, at
// 0.24 of it, but not the height.
void Kit::Boat(double x, double z, double length, double yaw, M m) {
    Ball(m, {x, 0.041, z}, {0.5 * length, 0.022, 0.12 * length}, {.yaw = yaw});
}

// Expects the caller's frame to be in place, with the ground at y = 0. A disc grows towards +z, so
// the far wheel starts a Width early: for 0.037 the wheels fill -0.037 to -0.031 and 0.031 to
// 0.037.
void Kit::Wheels(std::initializer_list<double> axles, double halfTrack, double radius) {
    constexpr double Width = 0.006;
    for (double x : axles)
        for (double z : {-halfTrack, halfTrack - Width}) Disc(M::Dark, {x, radius, z}, radius, Width);
}

void Kit::Car(double x, double z, M body, CarStyle style) {
    // From here on coordinates are the car's own: y = 0 is the top of the plate, +x is ahead, and
    // style.s scales the lot.
    const Frame car(*this, {x, G, z}, style.s, {.yaw = style.yaw});
    Box(body, {0, 0.016, 0}, {0.16, 0.036, 0.07});
    Box(body, {-0.012, 0.052, 0}, {0.09, 0.032, 0.064});
    // Slightly longer and wider than the cabin but less tall, so it shows as a band of glass all
    // round.
    Box(M::Dark, {-0.012, 0.056, 0}, {0.094, 0.02, 0.066});
    if (style.police) {
        Box(M::Blue, {0, 0.03, 0}, {0.162, 0.01, 0.072});
        Box(M::Red, {-0.012, 0.084, -0.012}, {0.03, 0.012, 0.024});
        Box(M::Blue, {-0.012, 0.084, 0.012}, {0.03, 0.012, 0.024});
    }
    Wheels({-0.05, 0.05}, 0.037, 0.017);
}

void Kit::Bus(double x, double z, M body, double yaw, double s) {
    const Frame bus(*this, {x, G, z}, s, {.yaw = yaw});
    Box(body, {0, 0.014, 0}, {0.25, 0.075, 0.076});
    Box(M::Dark, {0, 0.05, 0}, {0.225, 0.024, 0.079});
    // Reaches x = 0.126, just past the body's front at 0.125, and so forms the windscreen.
    Box(M::Dark, {0.116, 0.044, 0}, {0.02, 0.032, 0.066});
    Box(M::White, {0, 0.089, 0}, {0.14, 0.008, 0.05});
    Wheels({-0.075, 0.08}, 0.04, 0.018);
}

// The origin is the middle of the fuselage, not the ground. Climb is a roll about z, which lifts
// the nose at +x; the lowest points of the gear are 0.045 * s below at.
void Kit::Plane(Vec3 at, PlaneStyle style) {
    const Frame plane(*this, at, style.s, {.yaw = style.yaw, .roll = style.climb});
    Ball(M::White, {0, 0, 0}, {0.17, 0.026, 0.026});
    Box(M::Dark, {0.118, 0.004, 0}, {0.03, 0.012, 0.032});
    for (double side : {-1, 1}) {
        // The yaw changes sign with the side, so both wings sweep back towards -x. With one sign
        // for both, one wing would point forward.
        Box(M::White, {-0.02, -0.01, 0.075 * side}, {0.055, 0.006, 0.16}, {.yaw = -22 * side});
        // Rolled by -90, the cylinder lies along x and the engine runs forward from -0.012 to
        // 0.033.
        Cyl(M::Metal, {-0.012, -0.022, 0.065 * side}, 0.011, 0.045, {.roll = -90});
    }
    Box(style.tail, {-0.135, 0.012, 0}, {0.05, 0.058, 0.006}, {.roll = 25});
    Box(M::White, {-0.15, 0.008, 0}, {0.035, 0.005, 0.11});
    if (!style.gear) return;
    Box(M::Dark, {0.1, -0.045, 0}, {0.008, 0.024, 0.008});
    for (double z : {-0.035, 0.035}) Box(M::Dark, {-0.03, -0.045, z}, {0.012, 0.024, 0.012});
}

void Kit::Balloon(Vec3 at, double s, M m) {
    // Dividing by s cancels the frame's scale: at s = 2 the radius is 0.00075 here and 0.0015 once
    // placed. It follows that s must not be zero.
    const double ropeRadius = 0.0015 / s; // The same on a balloon of any size.
    const Frame balloon(*this, at, s);
    Ball(m, {0, 0, 0}, {0.07, 0.085, 0.07});
    Ball(M::White, {0, 0.01, 0}, {0.072, 0.012, 0.072});
    Ball(m, {0, -0.06, 0}, {0.042, 0.045, 0.042});
    Box(M::Wood, {0, -0.14, 0}, {0.03, 0.025, 0.03});
    for (double side : {-1, 1}) Rod(M::Dark, {0.013 * side, -0.115, 0}, {0.03 * side, -0.085, 0}, ropeRadius);
}

// Bed, load and wheels are the same at both ends, so dir, as 1 or -1, only moves the shaft and the
// cart needs no turn.
void Kit::Cart(double x, double z, CartStyle style) {
    const Frame cart(*this, {x, G, z}, style.s);
    Box(M::Wood, {0, 0.04, 0}, {0.14, 0.014, 0.07});
    Box(style.load, {0, 0.054, 0}, {0.12, 0.035, 0.06});
    if (style.roof) Gable(M::Bamboo, {0, 0.089, 0}, {0.13, 0.035, 0.075});
    for (double wheel : {-0.043, 0.037}) {
        Disc(M::Wood, {0, 0.04, wheel}, 0.04, 0.006);
        // The hub starts 0.001 before the wheel and is 0.002 thicker, so it shows on both faces.
        Disc(M::Dark, {0, 0.04, wheel - 0.001}, 0.012, 0.008);
    }
    Rod(M::Wood, {0.07 * style.dir, 0.047, 0}, {0.19 * style.dir, 0.08, 0}, 0.004);
}

void Kit::Person(double x, double z, M shirt, double s) {
    const Frame person(*this, {x, G, z}, s);
    Cyl(M::Dark, {0, 0, 0}, 0.014, 0.06);
    Cyl(shirt, {0, 0.06, 0}, 0.02, 0.07);
    Ball(M::Skin, {0, 0.148, 0}, {0.018, 0.019, 0.018});
    // The hair is a second ball moved up and towards +z, which leaves the face bare on the -z
    // side.
    Ball(M::Dark, {0, 0.157, 0.005}, {0.019, 0.015, 0.018});
}

// The leg height is fixed first and the rest is measured from it, so a horse is taller throughout:
// its poll is at 0.14, that of the other beast at 0.093.
void Kit::Beast(double x, double z, M coat, BeastStyle style) {
    const double legs = style.horse ? 0.06 : 0.045;
    const Vec3 shoulder{0.042, legs + 0.03, 0};
    const Vec3 poll = shoulder + Vec3{0.03, style.horse ? 0.05 : 0.018, 0};

    const Frame beast(*this, {x, G, z}, style.s, {.yaw = style.dir < 0 ? 180.0 : 0.0});
    Posts(coat, {0, 0, 0}, 0.035, 0.014, 0.007, legs);
    Ball(coat, {0, legs + 0.022, 0}, {0.058, 0.028, 0.026});
    Rod(coat, shoulder, poll, 0.012);
    Ball(coat, poll + Vec3{0.014, 0.004, 0}, {0.022, 0.014, 0.013});
    if (style.horse) {
        const Vec3 mane{-0.006, 0.014, 0};
        Rod(M::Dark, shoulder + mane, poll + mane, 0.005);
        Rod(M::Dark, {-0.055, legs + 0.035, 0}, {-0.078, legs - 0.012, 0}, 0.005);
        // A horse ends with its mane and tail; the hump and horns below are for the other beast.
        return;
    }
    Ball(coat, {0.02, legs + 0.05, 0}, {0.02, 0.012, 0.016});
    for (double side : {-1, 1})
        Rod(M::White, poll + Vec3{0.008, 0.012, 0.008 * side}, poll + Vec3{0.002, 0.036, 0.02 * side}, 0.003);
}

void Kit::Elephant(double x, double z, double dir, double s) {
    // Shared by both parts of the trunk, so that they join, and by the tusks, which end at the
    // same x.
    const Vec3 trunkBend{0.245, 0.08, 0};

    // A negative dir turns the animal round; zero and above leave it facing +x.
    const Frame elephant(*this, {x, G, z}, s, {.yaw = dir < 0 ? 180.0 : 0.0});
    Posts(M::Rock, {-0.005, 0, 0}, 0.065, 0.04, 0.026, 0.1);
    Ball(M::Rock, {0, 0.15, 0}, {0.14, 0.085, 0.075});
    Ball(M::Rock, {0.15, 0.185, 0}, {0.062, 0.065, 0.058});
    for (double side : {-1, 1}) {
        Ball(M::Rock, {0.12, 0.19, 0.06 * side}, {0.012, 0.05, 0.04}, {.yaw = -20 * side});
        Rod(M::White, {0.19, 0.15, 0.025 * side}, {trunkBend.x, 0.13, 0.0325 * side}, 0.006);
    }
    Rod(M::Rock, {0.2, 0.17, 0}, trunkBend, 0.017);
    Rod(M::Rock, trunkBend, {0.28, 0.05, 0}, 0.013);
    Rod(M::Rock, {-0.135, 0.17, 0}, {-0.155, 0.08, 0}, 0.005);
}

} // namespace quendari::Landmarks
