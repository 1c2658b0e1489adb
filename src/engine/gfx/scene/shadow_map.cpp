/*
 * Renders depth into a texture that the lit shader then samples with comparison. BeginDrawing
 * creates or resizes what it needs, so it has to run before BindTexture has a map to offer.
 */
#include "engine/gfx/scene/shadow_map.hpp"

#include "engine/gfx/scene/camera.hpp"

#include <GLES3/gl3.h>

namespace quendari::gfx {

// The camera stands at the centre, so the near plane is negative: a radius of 10 covers depths
// from -20 to 20.
Mat4 ShadowMap::ViewProjection(const DirectionalLight& light, const Shadows& shadows) {
    // Twice as deep as wide, for the ground that slants away under a low light.
    const float reach = 2 * shadows.radius;
    const Camera camera{shadows.centre, light.rotation, Orthographic(shadows.radius, 1, -reach, reach)};
    return camera.ViewProjection();
}

void ShadowMap::BeginDrawing(int resolution) {
    _framebuffer.Create();
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    // glTexStorage2D fixes the size for good, so a new resolution needs a new texture.
    if (std::exchange(_resolution, resolution) != resolution) _depth.Release();
    if (_depth.Create()) Allocate();
    glViewport(0, 0, resolution, resolution);
    // glClear obeys the depth mask, so depth writes must be on by now.
    glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::BindTexture(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _depth.Name());
}

// Attaches to the bound framebuffer, which BeginDrawing must therefore bind first.
void ShadowMap::Allocate() {
    glBindTexture(GL_TEXTURE_2D, _depth.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, _resolution, _resolution);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // sampler2DShadow needs this mode; without it the lookup is undefined.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth.Name(), 0);
}

} // namespace quendari::gfx
