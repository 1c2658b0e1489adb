#pragma once

#include "art/models/chibi/chibi.hpp"
#include "engine/gfx/render_target.hpp"

#include <optional>

namespace quendari {

class Studio;

/// A live figure that sways, can be turned by hand, and cheers for each new look. Times are in unscaled seconds.
class AvatarPreview {
public:
    explicit AvatarPreview(Studio& studio) : _studio(studio) {}

    /// The square picture that Draw fills.
    [[nodiscard]] gfx::TexturePtr PreviewTexture(int size);

    void ShowPreview(const AvatarLook& look, Colour seat, bool celebrate);
    void HidePreview();

    void SpinPreview(float degrees) { _targetYaw += degrees; }
    /// Eases the figure back to face the viewer, the short way round from where it has got to.
    void ResetSpin();

    /// Both do nothing while no figure is shown.
    void Tick(float deltaTime);
    void Draw();

    [[nodiscard]] const Chibi* Figure() const { return _figure ? &*_figure : nullptr; }

private:
    static constexpr float LongAgo = -10;

    Studio& _studio;
    gfx::Node _stand{"Preview Stand"};
    std::optional<Chibi> _figure;
    std::optional<gfx::RenderTarget> _target;
    float _time = 0;
    float _cheerAt = LongAgo;
    float _yaw = 0;
    float _yawVelocity = 0;
    float _targetYaw = 0;
};

} // namespace quendari
