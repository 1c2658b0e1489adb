#pragma once

#include "art/models/landmarks.hpp"
#include "art/models/stage_kit.hpp"

#include <initializer_list>

namespace quendari::Landmarks {

/// The height of the ground: the top of a model's plate.
constexpr double G = 0.035;

/// In degrees. A part turns by roll first, then pitch, then yaw.
struct Turn {
    double pitch = 0;
    double yaw = 0;
    double roll = 0;
};

/// A place on the ground.
struct Spot {
    double x;
    double z;
};

struct CoinPile {
    double x;
    double z;
    int coins;
};

/// One pyramid of a tiered roof.
struct Tier {
    double y;
    double halfX;
    double halfZ;
    double height;
};

// In these, `s` scales the whole thing and `dir` is 1 to face +x or -1 to face -x.

struct CarStyle {
    double yaw = 0;
    bool police = false;
    double s = 1;
};

struct PlaneStyle {
    double s = 1;
    double yaw = 0;
    double climb = 0;
    M tail = M::Red;
    bool gear = false;
};

struct BeastStyle {
    double dir = 1;
    double s = 1;
    bool horse = false; ///< Otherwise an ox.
};

struct CartStyle {
    double dir = 1;
    double s = 1;
    bool roof = true;
    M load = M::Bamboo;
};

struct ChestStyle {
    Vec3 box;
    double lidHeight;
    double lidThickness;
    double strapOffset; ///< From the middle to each of its two gold straps.
    double strapWidth = 0.028;
};

/// What a design builds with: unit shapes placed into material slots, and ready-made things made of them.
/// Measures are doubles so that designs read without suffixes.
class Kit {
public:
    class Frame;

    // Shapes. `at` is the middle of the base, except for a ball, where it is the centre.

    /// The ground slab, from y = 0 to G. Nothing of a model with a plate shows below its underside.
    void Plate(M m);
    void Box(M m, Vec3 at, Vec3 size, Turn turn = {});
    void Cyl(M m, Vec3 at, double radius, double height, Turn turn = {});
    /// A cylinder on its side, with `at` the centre of the face towards the front.
    void Disc(M m, Vec3 at, double radius, double thickness);
    void Cone(M m, Vec3 at, double radius, double height, int segments = 14);
    void Pyramid(M m, Vec3 at, double halfX, double halfZ, double height);
    void Ball(M m, Vec3 at, Vec3 semiAxes, Turn turn = {});
    void Ball(M m, Vec3 at, double radius);
    /// A roof with its ridge along x.
    void Gable(M m, Vec3 at, Vec3 size, double yaw = 0);
    /// Stands on its point.
    void Gem(M m, Vec3 at, double radius);
    void Rod(M m, Vec3 from, Vec3 to, double radius);

    // Landscape.

    void Water(double x, double z, double width, double depth, double yaw = 0);
    /// Bare earth across the whole plate.
    void Road(double z, double depth);
    void Rock(double x, double z, double radius, M m = M::Rock);
    void Tree(double x, double z, double s = 1);
    void Pine(double x, double z, double s = 1);
    void Palm(double x, double z, double s = 1, double lean = 8);

    // Buildings and treasure.

    /// Four posts, `dx` and `dz` to either side of `at`.
    void Posts(M m, Vec3 at, double dx, double dz, double radius, double height);
    void Tiers(M m, double x, double z, std::initializer_list<Tier> tiers);
    /// The golden tip of a roof.
    void Spire(Vec3 at, double radius, double height);
    /// The national flag, with `at` the middle of its lower edge.
    void Tricolour(Vec3 at, double width, double stripeHeight);
    void CoinPiles(M m, double radius, double thickness, std::initializer_list<CoinPile> piles);
    /// Six boxes in rows of three, two and one, `spacing` apart.
    void Stack(M m, Vec3 at, Vec3 size, double spacing);
    /// Open and empty, with its lid leaning back.
    void Chest(double x, double z, const ChestStyle& style);

    // Traffic, people and animals.

    void Boat(double x, double z, double length, double yaw = 0, M m = M::Wood);
    void Car(double x, double z, M body, CarStyle style = {});
    void Bus(double x, double z, M body, double yaw = 0, double s = 1);
    void Plane(Vec3 at, PlaneStyle style = {});
    void Balloon(Vec3 at, double s, M m);
    void Cart(double x, double z, CartStyle style = {});
    void Person(double x, double z, M shirt, double s = 1);
    void Beast(double x, double z, M coat, BeastStyle style = {});
    void Elephant(double x, double z, double dir = 1, double s = 1);

    /// One mesh with a submesh for each slot in use, darkened where it nears the ground, and cut off at the plate's
    /// underside when it has one.
    [[nodiscard]] Model Build(std::string name) const;

private:
    void Add(M m, const gfx::Mesh& unit, const Mat4& transform);
    void Wheels(std::initializer_list<double> axles, double halfTrack, double radius);

    StageKit::SlotMeshes _parts;
    Mat4 _frame{1};
    bool _hasPlate = false;
};

/// While it lives, the kit places its parts in the space of one thing: moved to `origin`, turned, and scaled by `s`.
class Kit::Frame {
public:
    Frame(Kit& kit, Vec3 origin, double s, Turn turn = {});
    ~Frame() { _kit._frame = _outer; }
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;

private:
    Kit& _kit;
    Mat4 _outer;
};

} // namespace quendari::Landmarks
