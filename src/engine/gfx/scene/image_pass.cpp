/*
 * Runs a fragment shader over every pixel of a surface by drawing a single oversized triangle,
 * whose corners the vertex shader derives from the vertex number alone. Draw binds the target and
 * program, hands over textures and values by name, and afterwards releases the texture units and
 * turns blending off.
 */
#include "engine/gfx/scene/image_pass.hpp"

#include "base/text.hpp"
#include "engine/gfx/gl_internal.hpp"

namespace quendari::gfx {
namespace {

/// One triangle that covers the surface.
constexpr const char* CoveringTriangle = R"glsl(
out vec2 vUv;

void main() {
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
)glsl";

} // namespace

bool CanDrawHalfFloats() {
    return HasHalfFloatTargets();
}

ImagePass::ImagePass(std::string_view fragmentSource)
    : _program(CoveringTriangle, Cat("in vec2 vUv;\nout vec4 oColour;\n", fragmentSource)) {}

bool ImagePass::IsUsable() {
    Use();
    return _linked;
}

void ImagePass::Use() {
    if (!_program.Use()) return;
    // Locations belong to one build of the program, so they are looked up afresh whenever Use
    // reports true.
    _locations.clear();
    _linked = _program.IsLinked();
}

int ImagePass::Location(const char* name) {
    for (const auto& [known, location] : _locations)
        if (known == name) return location;
    // The cache keeps a view of the name, not a copy, so the characters must outlive the pass.
    return _locations.emplace_back(name, _program.Uniform(name)).second;
}

void ImagePass::Draw(Surface& target, std::initializer_list<Sampler> samplers, std::initializer_list<Value> values,
                     Blend blend) {
    target.Bind();
    Use();
    for (int unit = 0; const Sampler& sampler : samplers) {
        sampler.texture.Bind(unit);
        glUniform1i(Location(sampler.name), unit++);
    }
    for (const auto& [name, value] : values) glUniform4f(Location(name), value.x, value.y, value.z, value.w);

    for (GLenum feature : {GL_BLEND, GL_DEPTH_TEST, GL_SCISSOR_TEST, GL_STENCIL_TEST}) glDisable(feature);
    if (blend == Blend::Add) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE);
    }
    _noVertices.Create();
    glBindVertexArray(_noVertices.Name());
    // The corners fall at (-1, -1), (3, -1) and (-1, 3), so the visible square is covered and vUv
    // runs from 0 to 1 across it.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    CountDrawCall();

    // A source that stayed bound could not be drawn into next.
    for (int unit = Count(samplers) - 1; unit >= 0; --unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

} // namespace quendari::gfx
