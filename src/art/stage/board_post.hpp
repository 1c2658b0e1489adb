#pragma once

#include "engine/gfx/scene/image_pass.hpp"

namespace quendari {

/// "Quendari/Post": reworks the 3D board's picture on its way to the screen. Glowing colours bleed light, shadows turn
/// cool and highlights warm, and the edges darken.
class BoardPost {
public:
    /// By how much glowing colours are brightened so that they bloom, in a picture that can hold more than white.
    static constexpr float Glow = 1.8f;
    /// For a picture that can, and for its bloom: nothing reads their alpha, and steps of a few levels near white do
    /// not show in a lit, graded and dithered picture.
    static constexpr gfx::PixelFormat HdrFormat = gfx::PixelFormat::PackedFloat;

    BoardPost();

    float threshold = 1.15f; ///< The brightness above which light blooms.
    float knee = 0.12f;      ///< The softness of that threshold.
    float bloomIntensity = 0.9f;
    Colour bloomTint{1, 0.9f, 0.72f};
    int iterations = 5; ///< How often the bloom's picture is halved.
    Colour shadowTint{0.96f, 0.985f, 1.04f};
    Colour highlightTint{1.025f, 1, 0.965f};
    float saturation = 1.16f;
    float contrast = 1.1f;
    float vignette = 0.32f;

    /// Gathers the bloom of a new picture. An 8-bit picture has none.
    void Bloom(gfx::Texture& picture);
    /// Draws that picture, graded and with its bloom, over all of `target`; where the device cannot run the shader,
    /// as it is.
    void Composite(gfx::Texture& picture, gfx::Surface& target);
    void Copy(gfx::Texture& picture, gfx::Surface& target);

    /// Frees the bloom's pictures.
    void ReleaseChain() { _chain.clear(); }
    [[nodiscard]] int BloomLevels() const { return Count(_chain); }

private:
    bool EnsureShader();
    void FitChain(int width, int height);

    gfx::ImagePass _prefilter;
    gfx::ImagePass _down;
    gfx::ImagePass _up;
    gfx::ImagePass _final;
    gfx::ImagePass _copy;
    std::vector<std::unique_ptr<gfx::RenderTarget>> _chain;
    bool _failed = false;
};

} // namespace quendari
