/*
 * Creates textures without touching the device and uploads them when they are first bound. Bind
 * makes the GL object, and a new object gets storage, sampling and then pixels, in that order. The
 * upload may replace the pixel format with one the device can draw into, so Format can change at
 * that point. The source image is dropped after the upload unless copies are kept for a lost
 * context.
 */
#include "engine/gfx/texture.hpp"

#include "engine/gfx/gl_internal.hpp"

#include <algorithm>
#include <cassert>

namespace quendari::gfx {
namespace {

constexpr GLenum TextureMaxAnisotropy = 0x84FE;
constexpr GLenum DeviceMaxAnisotropy = 0x84FF;

// Counts the full-size level too: a side of 300 goes 300, 150, 75, 37, 18, 9, 4, 2, 1, which makes
// 9 levels.
int MipLevels(int width, int height) {
    int levels = 1;
    for (int size = std::max(width, height); size > 1; size /= 2) {
        ++levels;
    }
    return levels;
}

/// Mesa's software renderer offers it, but can spend seconds on one frame in which a surface is seen edge-on.
bool CanFilterAnisotropically() {
    return !IsSoftwareRenderer() && HasExtension("texture_filter_anisotropic");
}

// Acts on whichever texture is bound to the active unit, so the texture must be bound first.
void SetSampling(const TextureOptions& options) {
    const GLint wrap = options.wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    const GLint filter = options.filter == Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // Only minifying can use mipmaps, and with them it blends linearly even when the filter is
    // Nearest.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : filter);
    if (options.mipmaps && options.anisotropy > 1 && CanFilterAnisotropically()) {
        // Starting at 1 means that a query that writes nothing asks for no extra filtering. A wish
        // for 16 on a device that allows 8 gives 8.
        GLfloat most = 1;
        glGetFloatv(DeviceMaxAnisotropy, &most);
        glTexParameterf(GL_TEXTURE_2D, TextureMaxAnisotropy, std::min(most, static_cast<float>(options.anisotropy)));
    }
}

} // namespace

GLenum StorageOf(PixelFormat format) {
    switch (format) {
    case PixelFormat::HalfFloat: return GL_RGBA16F;
    case PixelFormat::PackedFloat: return GL_R11F_G11F_B10F;
    case PixelFormat::Float: return GL_RGBA32F;
    case PixelFormat::Coverage: return GL_R8;
    case PixelFormat::Rgba8: break;
    }
    return GL_RGBA8;
}

int MaxTextureSize() {
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    return size;
}

// `_premultiplied` looks at the member `_image`, since the parameter has been moved from by then.
// This relies on `_image` being declared before it.
Texture::Texture(int width, int height, PixelFormat format, TextureOptions options, Image image)
    : _width(width), _height(height), _format(format), _options(options), _image(std::move(image)),
      _premultiplied(_image.Pixels().empty()) {
    assert(width > 0 && height > 0);
}

TexturePtr Texture::Create(Image image, TextureOptions options) {
    // The size is read before the call because arguments may be evaluated in any order, and the
    // move could come first.
    const int width = image.Width();
    const int height = image.Height();
    return TexturePtr(new Texture(width, height, PixelFormat::Rgba8, options, std::move(image)));
}

TexturePtr Texture::CreateBlank(int width, int height, PixelFormat format, TextureOptions options) {
    return TexturePtr(new Texture(width, height, format, options, {}));
}

void Texture::Bind(int unit) {
    const bool isNew = _object.Create();
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _object.Name());
    // Upload works on the bound texture, so it has to follow glBindTexture.
    if (isNew) {
        Upload();
    }
}

void Texture::Upload() {
    // The order lets one pass fall two steps, from PackedFloat through HalfFloat to Rgba8.
    if (_format == PixelFormat::PackedFloat && !HasPackedFloatTargets()) {
        _format = PixelFormat::HalfFloat;
    }
    if (_format == PixelFormat::HalfFloat && !HasHalfFloatTargets()) {
        _format = PixelFormat::Rgba8;
    }
    // This storage is immutable: its size and level count are fixed here, and pixels can only be
    // written into it afterwards.
    glTexStorage2D(GL_TEXTURE_2D, _options.mipmaps ? MipLevels(_width, _height) : 1, StorageOf(_format), _width,
                   _height);
    SetSampling(_options);
    if (_image.Pixels().empty()) {
        return;
    }
    UploadPixels();
    if (!KeepsCopiesForLostContext()) {
        _image = {};
    }
}

void Texture::UploadPixels() const {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, _image.Pixels().data());
    if (!_options.mipmaps) {
        return;
    }
    // A software renderer would first compile a shader for this, which costs far more than the filtering itself.
    if (!IsSoftwareRenderer()) {
        glGenerateMipmap(GL_TEXTURE_2D);
        return;
    }
    Image level;
    // Each level is halved from the one before, and the last is 1 by 1. An 8 by 8 image has 4
    // levels, so indexes 1 to 3 are filled here.
    for (int index = 1; index < MipLevels(_width, _height); ++index) {
        level = HalfSize(index == 1 ? _image : level);
        glTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, level.Width(), level.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                        level.Pixels().data());
    }
}

} // namespace quendari::gfx
