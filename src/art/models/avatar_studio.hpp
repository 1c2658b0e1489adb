#pragma once

#include "art/models/picture_cache.hpp"

#include <string_view>

namespace quendari {

class AvatarLook;
class AvatarPreview;
class Studio;

/// The pictures that the interface shows of 3D things. Each is rendered within the first call that asks for it, and
/// kept as each says. Each is null when there is nothing to show or this device cannot draw in 3D.
class AvatarStudio {
public:
    /// The app's own, made on first use.
    [[nodiscard]] static AvatarStudio& Instance();

    AvatarStudio();
    AvatarStudio(const AvatarStudio&) = delete;
    AvatarStudio& operator=(const AvatarStudio&) = delete;
    ~AvatarStudio();

    /// Head and shoulders on the seat's colour.
    [[nodiscard]] gfx::TexturePtr Portrait(const AvatarLook& look, Colour seat, int size);

    /// The editor's live figure.
    [[nodiscard]] AvatarPreview& Preview() { return *_preview; }

    /// A square's model on a plain backdrop, for its deed. Only the last few are kept: over hours of play every deed
    /// of both boards is opened on each backdrop, and kept they would hold a megabyte each.
    [[nodiscard]] gfx::TexturePtr LandmarkPicture(std::string_view key, Colour backdrop, int width, int height);
    static constexpr std::size_t DeedPicturesKept = 12;

    /// A cut-out of a square's model, for its tile; as high as the model needs. `fringe` is the colour it will lie on,
    /// and the request that makes the picture decides it. It is kept only while something shows it.
    [[nodiscard]] gfx::TexturePtr LandmarkTile(std::string_view key, Colour fringe, int width);

private:
    static constexpr std::size_t MaxCache = 48;

    std::unique_ptr<Studio> _studio;
    std::unique_ptr<AvatarPreview> _preview;
    PictureCache _portraits{MaxCache};
    PictureCache _deedPictures{DeedPicturesKept};
    ShownPictures _tiles; ///< A board shows all of its own at once, and none while it is in 3D.
};

} // namespace quendari
