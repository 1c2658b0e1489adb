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

    /// The square picture that Tick draws into.
    [[nodiscard]] gfx::TexturePtr PreviewTexture(int size);

    /// Replaces the figure, and draws the new one at once.
    void ShowPreview(const AvatarLook& look, Colour seat, bool celebrate);
    void HidePreview();

    void SpinPreview(float degrees) { _targetYaw += degrees; }
    /// Eases the figure back to face the viewer, the short way round from where it has got to.
    void ResetSpin();

    /// Moves the figure on and draws it. False when there is nothing to draw, or this device cannot.
    bool Tick(float deltaTime);

    [[nodiscard]] const Chibi* Figure() const { return _figure ? &*_figure : nullptr; }

private:
    static constexpr float LongAgo = -10;

    void Move(float deltaTime);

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
