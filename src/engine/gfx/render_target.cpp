/*
 * Lets drawing go to the window or to a texture, and reads either back as an image. A RenderTarget
 * builds its framebuffers on the first Bind. If samples are wanted and offered, drawing goes to a
 * second, multisampled framebuffer, and Resolve averages that into the texture by a shader or a
 * blit. So the order is Bind, draw, Resolve, then use the texture or ReadBack.
 */
#include "engine/gfx/render_target.hpp"

#include "base/log.hpp"
#include "engine/gfx/gl_internal.hpp"

#include <GLES3/gl31.h>
#include <dlfcn.h>

#include <algorithm>

namespace quendari::gfx {
namespace {

Image ReadBytes(int width, int height) {
    Image image(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    return image;
}

Image ReadFloats(int width, int height) {
    std::vector<Colour> colours(static_cast<std::size_t>(width) * height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_FLOAT, colours.data());
    return Image::Generate(width, height, [&](int x, int y) { return colours[y * width + x]; });
}

void Unpremultiply(Image& image) {
    for (Rgba8& pixel : image.Pixels()) {
        // Alpha 0 would divide by zero, and full alpha changes nothing. At alpha 51, which is 0.2,
        // a red of 51 is multiplied by 5 and becomes 255.
        if (pixel.a > 0 && pixel.a < UINT8_MAX) {
            const Colour colour = pixel.ToColour();
            pixel = Rgba8::From(colour.Shaded(1 / colour.a));
        }
    }
}

/// The most samples, up to `wanted`, that the device offers for a format.
int UsableSamples(GLenum format, int wanted) {
    GLint most = 0;
    if (wanted > 1) {
        // GL lists sample counts from the highest down, so asking for one value gives the maximum.
        // Wanting 8 where 4 is the most gives 4, and a result of 0 means no multisampling.
        glGetInternalformativ(GL_RENDERBUFFER, format, GL_SAMPLES, 1, &most);
    }
    return most > 1 ? std::min(wanted, most) : 0;
}

using TexStorage2DMultisample = void (*)(GLenum, GLsizei, GLenum, GLsizei, GLsizei, GLboolean);

/// Looked up when first needed, because not every host has it.
TexStorage2DMultisample MultisampledStorage() {
    static const auto function =
        reinterpret_cast<TexStorage2DMultisample>(dlsym(RTLD_DEFAULT, "glTexStorage2DMultisample"));
    return function;
}

/// The software renderer resolves samples with a shader of its own that no cache keeps, and compiling that is most of
/// what the first picture costs. One of ours is cached between runs like any other.
bool ResolvesInShader() {
    GLint major = 0;
    GLint minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    // Multisampled textures and the 310 es shader both need GL ES 3.1. A true result also means
    // that the function pointer is there, so AttachSampledTexture calls it unchecked.
    return IsSoftwareRenderer() && (major > 3 || (major == 3 && minor >= 1)) && MultisampledStorage() != nullptr;
}

/// Averages the samples, as resolving does: one triangle covers the whole target.
ShaderProgram& ResolveProgram() {
    // Vertex ids 0, 1 and 2 give (-1, -1), (3, -1) and (-1, 3), a triangle that contains the whole
    // of clip space.
    static ShaderProgram program(R"(
void main() {
    gl_Position = vec4(vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0, 0.0, 1.0);
}
)",
                                 R"(
uniform highp sampler2DMS uSamples;
uniform int uSampleCount;
out vec4 oColour;

void main() {
    ivec2 at = ivec2(gl_FragCoord.xy);
    vec4 sum = vec4(0.0);
    for (int i = 0; i < uSampleCount; ++i) sum += texelFetch(uSamples, at, i);
    oColour = sum / float(uSampleCount);
}
)",
                                 "310 es");
    return program;
}

} // namespace

void Surface::Clear(Colour colour) {
    Bind();
    // glClear obeys the scissor and the write masks, so state left by earlier drawing would keep
    // parts from being cleared.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClearColor(colour.r * colour.a, colour.g * colour.a, colour.b * colour.a, colour.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void WindowSurface::Bind() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, _width, _height);
}

Image WindowSurface::ReadBack() {
    Bind();
    Image image = ReadBytes(_width, _height);
    for (Rgba8& pixel : image.Pixels()) {
        pixel.a = UINT8_MAX;
    }
    return image;
}

RenderTarget::RenderTarget(int width, int height, RenderTargetOptions options)
    : _options(options), _texture(Texture::CreateBlank(width, height, options.format, options.texture)) {}

void RenderTarget::Bind() {
    if (_framebuffer.Create()) {
        Build();
    }
    // Comes after Build, which leaves a binding of its own behind.
    glBindFramebuffer(GL_FRAMEBUFFER, (_sampledFramebuffer.IsAlive() ? _sampledFramebuffer : _framebuffer).Name());
    glViewport(0, 0, Width(), Height());
}

void RenderTarget::Build() {
    // A texture name must have been bound before it can be attached. Unbinding it then keeps unit
    // 0 from reading a texture that is about to be drawn into.
    _texture->Bind(0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture->Object().Name(), 0);

    const GLenum format = StorageOf(_texture->Format());
    const int samples = UsableSamples(format, _options.samples);
    _samples = samples;
    if (samples > 0) {
        _sampledFramebuffer.Create();
        glBindFramebuffer(GL_FRAMEBUFFER, _sampledFramebuffer.Name());
        if (ResolvesInShader())
            AttachSampledTexture(format, samples);
        else
            AttachRenderbuffer(_sampledColour, format, GL_COLOR_ATTACHMENT0, samples);
    }
    // Goes to whichever framebuffer was bound last, the sampled one if there is one, and with the
    // same sample count, because GL wants the attachments to agree.
    if (_options.depthStencil) {
        AttachRenderbuffer(_depthStencil, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT, samples);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("The device cannot draw into a texture of " + std::to_string(Width()) + " x " +
                   std::to_string(Height()));
    }
}

void RenderTarget::AttachRenderbuffer(GlObject& buffer, unsigned format, unsigned attachment, int samples) const {
    buffer.Create();
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    // Zero samples gives ordinary storage.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, Width(), Height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
}

void RenderTarget::AttachSampledTexture(unsigned format, int samples) {
    _sampledTexture.Create();
    glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, _sampledTexture.Name());
    MultisampledStorage()(GL_TEXTURE_2D_MULTISAMPLE, samples, format, Width(), Height(), GL_TRUE);
    glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D_MULTISAMPLE, _sampledTexture.Name(), 0);
}

void RenderTarget::ResolveInShader() {
    static GlObject noVertices{GlObject::Kind::VertexArray};
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    glViewport(0, 0, Width(), Height());
    // The average has to replace every pixel, so nothing may blend with it or reject it.
    for (const GLenum feature : {GL_BLEND, GL_DEPTH_TEST, GL_STENCIL_TEST, GL_SCISSOR_TEST, GL_CULL_FACE}) {
        glDisable(feature);
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    ShaderProgram& program = ResolveProgram();
    if (program.Use()) {
        glUniform1i(program.Uniform("uSamples"), 0);
    }
    // Set every time, as targets with different sample counts share the program.
    glUniform1i(program.Uniform("uSampleCount"), _samples);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, _sampledTexture.Name());
    // An empty vertex array is enough, since the vertices come from their ids alone.
    noVertices.Create();
    glBindVertexArray(noVertices.Name());
    glDrawArrays(GL_TRIANGLES, 0, 3); // Not counted as a draw call, no more than the blit that it stands for.
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, 0);
}

void RenderTarget::Resolve() {
    // Without samples the drawing went straight into the texture, and at most the mipmaps are left
    // to make. They come last because they are made from the resolved picture. Resolving leaves
    // the framebuffer binding changed, so Bind again before drawing more.
    if (_sampledTexture.IsAlive()) {
        ResolveInShader();
    } else if (_sampledFramebuffer.IsAlive()) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _sampledFramebuffer.Name());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffer.Name());
        glBlitFramebuffer(0, 0, Width(), Height(), 0, 0, Width(), Height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    if (_options.texture.mipmaps) {
        _texture->Bind(0);
        glGenerateMipmap(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
}

Image RenderTarget::ReadBack() {
    if (NeedsRedraw()) {
        return {Width(), Height()};
    }
    // Reads the resolved framebuffer, as GL ES cannot read pixels from a multisampled one, so
    // Resolve has to come first when there are samples.
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    Image image = HoldsFloats(_texture->Format()) ? ReadFloats(Width(), Height()) : ReadBytes(Width(), Height());
    Unpremultiply(image);
    return image;
}

} // namespace quendari::gfx
