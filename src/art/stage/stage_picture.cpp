#include "art/stage/stage_picture.hpp"

#include "art/stage/stage_sizes.hpp"
#include "engine/platform/system.hpp"

#include <stdexcept>
#include <utility>

namespace quendari {
namespace {

/// Reaches the board's corners and the trays beside them.
constexpr float ShadowRadius = 7.8f;

gfx::Lighting WarmLight() {
    gfx::Lighting lighting;
    lighting.lights[0] = {gfx::Euler(52, 28, 0), {1, 0.94f, 0.84f}, 0.86f};
    // The sun is behind the player, so it is this lamp across the table that the lacquer mirrors.
    lighting.lights[1] = {gfx::Euler(50, 168, 0), {1, 0.9f, 0.76f}, 0.2f};
    // A low fill from the player's side keeps faces and the fronts of dice from going dull beside the bright board.
    lighting.lights[2] = {gfx::Euler(8, -20, 0), {1, 0.97f, 0.94f}, 0.17f};
    lighting.ambient = {
        .sky = {0.37f, 0.39f, 0.44f}, .equator = {0.36f, 0.34f, 0.32f}, .ground = {0.17f, 0.13f, 0.11f}};
    lighting.shadows = gfx::Shadows{.centre = {0, Stage::SurfaceY, 0}, .radius = ShadowRadius, .strength = 0.74f};
    return lighting;
}

/// The multisampled picture that a board let go of last, taken up again by the next picture of that size. When the
/// software renderer falls behind, it can hold on to a deleted picture's memory for minutes, so a board that made a new
/// one for each game, or after each change of effects, would need room for two.
std::optional<gfx::RenderTarget>& Spare() {
    static std::optional<gfx::RenderTarget> spare;
    return spare;
}

} // namespace

StagePicture::StagePicture(bool effects) : _lighting(WarmLight()), _hdrSupported(gfx::CanDrawHalfFloats()) {
    if (const std::optional<std::string> why = _renderer.WhyItCannotDraw(_lighting)) throw std::runtime_error(*why);
    Apply(effects);
}

StagePicture::~StagePicture() {
    KeepAsSpare();
}

void StagePicture::DropSparePicture() {
    Spare().reset();
}

bool StagePicture::HoldsSparePicture() {
    return Spare().has_value();
}

void StagePicture::SetEffects(bool on) {
    // The driver makes each shader anew for every kind of picture that it draws into, and keeps them all while the
    // program lives: a new renderer lets go of those for the kind that is no longer drawn.
    if (on != _effects) _renderer = gfx::Renderer();
    Apply(on);
}

void StagePicture::Apply(bool on) {
    _effects = on;
    _lighting.shadows->resolution = on ? 2048 : 1024;
    Release();
}

void StagePicture::KeepAsSpare() {
    if (_picture && _picture->Options().samples > 1) Spare() = std::exchange(_picture, std::nullopt);
}

void StagePicture::Release() {
    KeepAsSpare();
    _picture.reset();
    _post.ReleaseChain();
    platform::ReturnFreeMemory();
    Invalidate(Change::Shadows);
}

void StagePicture::FitTarget(int width, int height) {
    const auto fits = [&](const std::optional<gfx::RenderTarget>& picture) {
        return picture && picture->Width() == width && picture->Height() == height;
    };
    if (fits(_picture)) return;
    const gfx::RenderTargetOptions options{.samples = AntiAliasing(),
                                           .depthStencil = true,
                                           .format = Glow() > 1 ? BoardPost::HdrFormat : gfx::PixelFormat::Rgba8};
    std::optional<gfx::RenderTarget>& spare = Spare();
    // A spare of another size will not be wanted again; one of another kind may be, after the next change of effects.
    if (spare && !fits(spare)) spare.reset();
    if (spare && spare->Options().samples == options.samples && spare->Options().format == options.format) {
        _picture = std::exchange(spare, std::nullopt);
    } else {
        _picture.emplace(width, height, options);
    }
}

void StagePicture::Draw(const gfx::Node& scene, const gfx::Camera& camera, gfx::Surface& target) {
    FitTarget(target.Width(), target.Height());
    gfx::Texture& picture = *_picture->ColourTexture();
    if (IsStale() || _picture->NeedsRedraw()) {
        _lighting.shadows->unchanged = _change != Change::Shadows;
        _renderer.Draw(scene, _lighting, camera, *_picture);
        if (_effects) _post.Bloom(picture);
        _change = Change::Nothing;
    }
    if (_effects)
        _post.Composite(picture, target);
    else
        _post.Copy(picture, target);
}

} // namespace quendari
