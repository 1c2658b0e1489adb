#pragma once

#include "engine/gfx/gl_object.hpp"
#include "engine/gfx/image.hpp"

#include <memory>

namespace quendari::gfx {

enum class Wrap : std::uint8_t { Clamp, Repeat };
enum class Filter : std::uint8_t { Bilinear, Nearest };

/// What a texture's texels hold.
enum class PixelFormat : std::uint8_t {
    Rgba8,
    HalfFloat, ///< Becomes Rgba8 when first bound on a device that cannot draw into it.
    /// Red, green and blue as small floats in 32 bits, with no alpha: half the size of HalfFloat, finer than 8 bits in
    /// the shadows and up to four 8-bit steps apart near white. Becomes HalfFloat when first bound on a device that
    /// cannot draw into it.
    PackedFloat,
    Float,    ///< For tables that shaders read.
    Coverage, ///< One 8-bit channel.
};

/// Whether its colours can go beyond white.
[[nodiscard]] constexpr bool HoldsFloats(PixelFormat format) {
    return format == PixelFormat::HalfFloat || format == PixelFormat::PackedFloat || format == PixelFormat::Float;
}

struct TextureOptions {
    Wrap wrap = Wrap::Clamp;
    Filter filter = Filter::Bilinear;
    bool mipmaps = false;
    int anisotropy = 1; ///< Used with mipmaps, as far as the device can.
};

/// The longest side that the current context allows a texture; 0 without a context.
[[nodiscard]] int MaxTextureSize();

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A picture on the graphics device. Row 0, at v = 0, is the bottom row. It needs no GL context until it is bound.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// Its colours are taken as straight alpha.
    [[nodiscard]] static TexturePtr Create(Image image, TextureOptions options = {});

    /// Storage for its owner to fill. Colours in it are taken as multiplied by their alpha.
    [[nodiscard]] static TexturePtr CreateBlank(int width, int height, PixelFormat format, TextureOptions options = {});

    [[nodiscard]] int Width() const { return _width; }
    [[nodiscard]] int Height() const { return _height; }
    [[nodiscard]] const TextureOptions& Options() const { return _options; }
    [[nodiscard]] PixelFormat Format() const { return _format; }
    [[nodiscard]] bool IsPremultiplied() const { return _premultiplied; }

    /// The pixels it was made from until it is first bound, and after that only while copies are kept for a lost
    /// context. Empty for a blank texture.
    [[nodiscard]] const Image& Source() const { return _image; }

    /// Binds it to a texture unit, uploading it first if need be, and leaves that unit active.
    void Bind(int unit);
    [[nodiscard]] const GlObject& Object() const { return _object; }

private:
    Texture(int width, int height, PixelFormat format, TextureOptions options, Image image);
    void Upload();
    void UploadPixels() const;

    int _width;
    int _height;
    PixelFormat _format;
    TextureOptions _options;
    Image _image;
    bool _premultiplied;
    GlObject _object{GlObject::Kind::Texture};
};

} // namespace quendari::gfx
