/*
 * Draws a single subject under fixed lighting, either into a surface of the caller's or into an
 * image that is read back. Aim and AimFlat make the camera, Render checks that the device can draw
 * before it does, and Photograph wraps Render with a target of its own. Only the renderer and the
 * warning flag last from one picture to the next.
 */
#include "art/models/studio.hpp"

#include "base/log.hpp"
#include "base/text.hpp"

#include <algorithm>

namespace quendari {
namespace {

// Both kinds of camera share these limits, so a subject must lie between 0.3 and 20 units from the
// eye.
constexpr float NearPlane = 0.3f;
constexpr float FarPlane = 20;

gfx::Lighting StudioLighting() {
    const gfx::DirectionalLight key{gfx::Euler(38, 32, 0), {1, 0.95f, 0.86f}, 0.95f};
    const gfx::DirectionalLight fill{gfx::Euler(12, -50, 0), {0.78f, 0.86f, 1}, 0.32f};
    const gfx::DirectionalLight back{gfx::Euler(20, 175, 0), {1, 0.92f, 0.78f}, 0.55f};
    return {
        .lights = {key, fill, back},
        .ambient = {.sky = {0.46f, 0.47f, 0.52f}, .equator = {0.42f, 0.4f, 0.38f}, .ground = {0.22f, 0.18f, 0.16f}}};
}

// Looks at alpha alone, so opaque black is not blank. A subject out of view on a clear background
// is, and Photograph then returns nothing.
bool IsBlank(const gfx::Image& picture) {
    return std::all_of(picture.Pixels().begin(), picture.Pixels().end(), [](gfx::Rgba8 pixel) { return pixel.a == 0; });
}

} // namespace

gfx::Camera Studio::Aim(Vec3 eye, Vec3 target, float fieldOfView, float aspect, Colour background) {
    return {eye, gfx::LookRotation(target - eye), gfx::Perspective(fieldOfView, aspect, NearPlane, FarPlane),
            background};
}

gfx::Camera Studio::AimFlat(Vec3 eye, Vec3 target, float halfHeight, float aspect) {
    return {eye, gfx::LookRotation(target - eye), gfx::Orthographic(halfHeight, aspect, NearPlane, FarPlane)};
}

bool Studio::Render(const gfx::Node& subject, const gfx::Camera& camera, gfx::Surface& target) {
    const gfx::Lighting lighting = StudioLighting();
    if (const std::optional<std::string> why = _renderer.WhyItCannotDraw(lighting)) {
        // The exchange sets the flag as it tests it, so later failures return false without
        // filling the log.
        if (!std::exchange(_warned, true)) Log::Warning(Cat("ရုပ်ပုံ ဆွဲ၍ မရပါ: ", *why));
        return false;
    }
    _renderer.Draw(subject, lighting, camera, target);
    return true;
}

std::optional<gfx::Image> Studio::Photograph(const gfx::Node& subject, const gfx::Camera& camera, int width,
                                             int height) {
    gfx::RenderTarget target(width, height, TargetOptions);
    if (!Render(subject, camera, target)) return std::nullopt;
    gfx::Image picture = target.ReadBack();
    // A browser reports a lost context only later. Until then it reads back nothing, which must not be kept.
    if (IsBlank(picture)) return std::nullopt;
    return picture;
}

} // namespace quendari
