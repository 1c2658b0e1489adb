#pragma once

#include "art/stage/board_post.hpp"
#include "engine/gfx/scene/renderer.hpp"

namespace quendari {

/// Lights and photographs the 3D board at the chosen level of effects. It keeps its last picture, so a frame in which
/// only the interface has changed does not draw the scene again.
class StagePicture {
public:
    /// What has changed since the last picture. Each includes the one before it.
    enum class Change : std::uint8_t {
        Nothing,
        Looks, ///< Colours, the camera, or moves too small to show in a shadow.
        Shadows,
    };

    /// Needs the GL context. Throws when the device cannot draw the scene.
    explicit StagePicture(bool effects);
    StagePicture(const StagePicture&) = delete;
    StagePicture& operator=(const StagePicture&) = delete;
    /// Leaves its multisampled picture to the next one that is drawn at the same size.
    ~StagePicture();

    /// With effects the picture is multisampled, has finer shadows and is post-processed.
    void SetEffects(bool on);
    [[nodiscard]] bool Effects() const { return _effects; }
    [[nodiscard]] int AntiAliasing() const { return _effects ? 4 : 1; }
    /// The factor for colours that should bloom; 1 where nothing can.
    [[nodiscard]] float Glow() const { return _effects && _hdrSupported ? BoardPost::Glow : 1; }

    void Invalidate(Change change) { _change = std::max(_change, change); }
    [[nodiscard]] bool IsStale() const { return _change != Change::Nothing; }

    /// Lets the picture go until it is next drawn. A multisampled one is kept as the spare picture.
    void Release();
    /// Frees the spare picture; call when no 3D board will be drawn soon. The heap's pages go back with the next
    /// platform::ReturnFreeMemory.
    static void DropSparePicture();
    [[nodiscard]] static bool HoldsSparePicture();
    /// Covers all of `target`.
    void Draw(const gfx::Node& scene, const gfx::Camera& camera, gfx::Surface& target);

private:
    void Apply(bool on);
    void KeepAsSpare();
    void FitTarget(int width, int height);

    gfx::Renderer _renderer;
    gfx::Lighting _lighting;
    BoardPost _post;
    std::optional<gfx::RenderTarget> _picture;
    Change _change = Change::Shadows;
    bool _effects = false;
    bool _hdrSupported;
};

} // namespace quendari
