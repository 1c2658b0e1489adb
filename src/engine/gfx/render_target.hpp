#pragma once

#include "engine/gfx/texture.hpp"

namespace quendari::gfx {

/// Something to draw on: the window or a texture.
class Surface {
public:
    virtual ~Surface() = default;

    [[nodiscard]] virtual int Width() const = 0;
    [[nodiscard]] virtual int Height() const = 0;

    /// Directs drawing here, with the viewport covering all of it.
    virtual void Bind() = 0;
    /// Call when a picture is complete, before it is sampled or read.
    virtual void Resolve() {}
    /// The picture as last resolved, with straight alpha. Leaves this surface bound for reading.
    [[nodiscard]] virtual Image ReadBack() = 0;

    /// Binds, then clears colour, depth and stencil.
    void Clear(Colour colour);
};

/// The window's own framebuffer. It reads back opaque.
class WindowSurface final : public Surface {
public:
    WindowSurface(int width, int height) : _width(width), _height(height) {}

    [[nodiscard]] int Width() const override { return _width; }
    [[nodiscard]] int Height() const override { return _height; }
    void Bind() override;
    [[nodiscard]] Image ReadBack() override;

private:
    int _width;
    int _height;
};

struct RenderTargetOptions {
    int samples = 1; ///< More than 1 multisamples, as far as the device can.
    bool depthStencil = false;
    /// Rgba8, HalfFloat or PackedFloat, which fall back as far as the device needs.
    PixelFormat format = PixelFormat::Rgba8;
    TextureOptions texture = {};
};

/// A surface whose picture is a texture. It needs no GL context until it is bound.
class RenderTarget final : public Surface {
public:
    RenderTarget(int width, int height, RenderTargetOptions options = {});

    [[nodiscard]] int Width() const override { return _texture->Width(); }
    [[nodiscard]] int Height() const override { return _texture->Height(); }
    /// As asked for: the device may give fewer samples or a plainer format.
    [[nodiscard]] const RenderTargetOptions& Options() const { return _options; }
    void Bind() override;
    /// Resolves the samples and rebuilds the mipmaps.
    void Resolve() override;
    [[nodiscard]] Image ReadBack() override;

    /// The same texture for as long as the target lives; it may outlive the target. Premultiplied.
    [[nodiscard]] const TexturePtr& ColourTexture() const { return _texture; }

    /// True until it is first bound, and again after a lost context: its owner must draw it.
    [[nodiscard]] bool NeedsRedraw() const { return !_framebuffer.IsAlive(); }

private:
    void Build();
    void AttachRenderbuffer(GlObject& buffer, unsigned format, unsigned attachment, int samples) const;
    void AttachSampledTexture(unsigned format, int samples);
    void ResolveInShader();

    RenderTargetOptions _options;
    TexturePtr _texture;
    GlObject _framebuffer{GlObject::Kind::Framebuffer};
    GlObject _sampledFramebuffer{GlObject::Kind::Framebuffer};
    GlObject _sampledColour{GlObject::Kind::Renderbuffer};
    GlObject _sampledTexture{GlObject::Kind::Texture}; ///< In place of `_sampledColour` where a shader resolves it.
    int _samples = 0;
    GlObject _depthStencil{GlObject::Kind::Renderbuffer};
};

} // namespace quendari::gfx
