/*
 * Draws a scene into a surface in up to three passes: shadow casters into a depth map, then lit
 * solids, then blended unlit surfaces. Draw has the list of batches built once and uploads all
 * instances together, and each pass picks its own batches from that list. Materials travel in a
 * float texture that shaders index, so a batch needs only its mesh, its texture and its place in
 * the instance buffer. The order of steps in Draw matters, as later passes rely on GL state that
 * earlier steps leave.
 */
#include "engine/gfx/scene/renderer.hpp"

#include "engine/gfx/scene/shaders.hpp"

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>

namespace quendari::gfx {
namespace {

// Both the sampler uniforms and the texture bindings use these numbers, so the two agree.
enum TextureUnit : int { SurfaceUnit, MaterialUnit, ShadowUnit };

// Three, as a packed material is three Vec4 and each fills one RGBA texel.
constexpr int TexelsPerMaterial = sizeof(DrawList::PackedMaterial) / sizeof(Vec4);

Vec3 Rgb(Colour colour) {
    return {colour.r, colour.g, colour.b};
}

/// Dims the lights, where they are brighter, until level ground shows just its own colour.
float Exposure(const Lighting& lighting) {
    // Level ground faces straight up, so of the ambient light it gets the sky's part.
    Vec3 onGround = Rgb(lighting.ambient.sky);
    for (const DirectionalLight& light : lighting.lights)
        onGround += Rgb(light.colour) * light.intensity * std::max(-(light.rotation * Forward).y, 0.f);
    // A grey sky of 0.5 and a white light of 1.5 from overhead add up to 2, which gives 0.5. The
    // floor of 1 keeps dim scenes from being brightened.
    return 1 / std::max({onGround.r, onGround.g, onGround.b, 1.f});
}

// Sets all the state that the solid passes need, whatever was drawn before. It also serves the
// clearing of the target, since a scissor or a closed depth mask would limit that too.
void BeginSolidDrawing() {
    for (GLenum feature : {GL_BLEND, GL_SCISSOR_TEST, GL_STENCIL_TEST}) glDisable(feature);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
}

void EndDrawing() {
    for (GLenum feature : {GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE}) glDisable(feature);
    // DrawUnlit closes the depth mask, and a later clear of the depth would then do nothing.
    glDepthMask(GL_TRUE);
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
    // A depth texture left on a unit would break the next program that samples colours there.
    for (int unit : {ShadowUnit, MaterialUnit, SurfaceUnit}) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
}

} // namespace

void Renderer::Program::Use(const Mat4& matrix) {
    // A true result calls for fresh uniform locations. Sampler units are stored in the program
    // itself, so setting them here once is enough.
    if (shader.Use()) {
        viewProjection = shader.Uniform("uViewProjection");
        eye = shader.Uniform("uEye");
        toLight = shader.Uniform("uToLight");
        lightColour = shader.Uniform("uLightColour");
        ambient = shader.Uniform("uAmbient");
        shadowMatrix = shader.Uniform("uShadowMatrix");
        shadow = shader.Uniform("uShadow");
        glUniform1i(shader.Uniform("uTexture"), SurfaceUnit);
        glUniform1i(shader.Uniform("uMaterials"), MaterialUnit);
        glUniform1i(shader.Uniform("uShadowMap"), ShadowUnit);
    }
    glUniformMatrix4fv(viewProjection, 1, GL_FALSE, glm::value_ptr(matrix));
}

Renderer::Renderer()
    : _lit{shaders::Lit(false)}, _litWithShadows{shaders::Lit(true)}, _unlit{shaders::Unlit()},
      _depthOnly{shaders::DepthOnly()}, _noTexture(Texture::Create(Image(1, 1))) {}

std::optional<std::string> Renderer::WhyItCannotDraw(const Lighting& lighting) {
    if (!glGetString(GL_VERSION)) return "there is no 3D drawing context";
    Program& program = LitProgram(lighting);
    program.Use(Mat4{1});
    // GL gives -1 for a uniform that the program does not have, so this one location tells whether
    // the lit shader works.
    if (program.viewProjection < 0) return "the device cannot run the 3D shaders";
    return std::nullopt;
}

void Renderer::Draw(const Node& scene, const Lighting& lighting, const Camera& camera, Surface& target) {
    const auto& shadows = lighting.shadows;
    // Old shadows serve again only if the caller vouches for them and the map still holds this
    // resolution. The list then leaves the casters out.
    const bool drawsShadows = shadows && !(shadows->unchanged && _shadowMap.Holds(shadows->resolution));
    _list.Build(scene, camera.position, drawsShadows);
    BeginSolidDrawing();
    // Every pass reads this buffer, the shadow pass first of all.
    _instances.Upload(std::as_bytes(_list.Instances()));
    if (drawsShadows) DrawShadows(lighting);

    // Clear also binds the target for the passes that follow, so the shadow map must be finished
    // by now.
    target.Clear(camera.background);
    UploadMaterials();
    DrawLit(lighting, camera);
    DrawUnlit(camera);
    EndDrawing();
    target.Resolve();
}

void Renderer::UploadMaterials() {
    // The extra row takes the remainder and keeps the table from being empty. The list is padded
    // to whole rows because glTexImage2D reads full ones.
    const int rows = Count(_list.Materials()) / shaders::MaterialsPerRow + 1;
    _materialRows.resize(static_cast<std::size_t>(rows) * shaders::MaterialsPerRow);
    std::copy(_list.Materials().begin(), _list.Materials().end(), _materialRows.begin());

    const bool isNew = _materialTable.Create();
    glActiveTexture(GL_TEXTURE0 + MaterialUnit);
    glBindTexture(GL_TEXTURE_2D, _materialTable.Name());
    if (isNew) {
        // Shaders need exact entries, not blends of neighbours, and the default minifying filter
        // would require mipmaps that this table lacks.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, shaders::MaterialsPerRow * TexelsPerMaterial, rows, 0, GL_RGBA, GL_FLOAT,
                 _materialRows.data());
}

void Renderer::DrawShadows(const Lighting& lighting) {
    _shadowMap.BeginDrawing(lighting.shadows->resolution);
    _depthOnly.Use(ShadowMap::ViewProjection(lighting.lights[0], *lighting.shadows));
    DrawPass(DrawList::Pass::Shadow);
}

void Renderer::DrawLit(const Lighting& lighting, const Camera& camera) {
    Program& program = LitProgram(lighting);
    program.Use(camera.ViewProjection());

    const float exposure = Exposure(lighting);
    Vec3 toLight[Lighting::MaxLights];
    Vec3 lightColour[Lighting::MaxLights];
    for (int i = 0; const DirectionalLight& light : lighting.lights) {
        toLight[i] = light.rotation * -Forward;
        // Lights and ambient are dimmed by the same factor, so their balance is kept.
        lightColour[i++] = Rgb(light.colour) * light.intensity * exposure;
    }
    const auto& [sky, equator, ground] = lighting.ambient;
    const Vec3 ambient[] = {Rgb(sky) * exposure, Rgb(equator) * exposure, Rgb(ground) * exposure};
    // The last component tells the two cases apart: 0 marks one direction towards the viewer,
    // shared by all points under parallel projection, and 1 marks a position.
    const Vec4 eye = camera.IsOrthographic() ? Vec4{camera.rotation * -Forward, 0} : Vec4{camera.position, 1};
    glUniform3fv(program.toLight, Count(toLight), glm::value_ptr(*toLight));
    glUniform3fv(program.lightColour, Count(lightColour), glm::value_ptr(*lightColour));
    glUniform3fv(program.ambient, Count(ambient), glm::value_ptr(*ambient));
    glUniform4fv(program.eye, 1, glm::value_ptr(eye));

    if (const auto& shadows = lighting.shadows) {
        // Must equal the matrix that the map was drawn with, so while shadows are reused the first
        // light and the ball must not change either.
        const Mat4 matrix = ShadowMap::ViewProjection(lighting.lights[0], *shadows);
        const float texel = 1.f / static_cast<float>(shadows->resolution);
        glUniformMatrix4fv(program.shadowMatrix, 1, GL_FALSE, glm::value_ptr(matrix));
        // The last value is the width of one shadow texel in the world: a radius of 8 at 2048
        // texels gives 16 / 2048, about 0.008.
        glUniform3f(program.shadow, shadows->strength, texel, 2 * shadows->radius * texel);
        _shadowMap.BindTexture(ShadowUnit);
    }
    DrawPass(DrawList::Pass::Lit);
}

void Renderer::DrawUnlit(const Camera& camera) {
    const auto batches = _list.Batches();
    // Unlit sorts after the other passes, so the last batch alone shows whether there is anything
    // to blend.
    if (batches.empty() || batches.back().shape.pass != DrawList::Pass::Unlit) return;

    glEnable(GL_BLEND);
    // Expects colours already multiplied by alpha, hence the factor of one for the source.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Depth is still tested, so solids hide what is behind them, but blended surfaces do not block
    // one another.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    _unlit.Use(camera.ViewProjection());
    DrawPass(DrawList::Pass::Unlit);
}

void Renderer::DrawPass(DrawList::Pass pass) {
    for (const auto& [shape, firstInstance, instanceCount] : _list.Batches()) {
        if (shape.pass != pass) continue;
        // Batches without a texture get the blank one, so that the previous batch's texture does
        // not stay bound.
        if (pass != DrawList::Pass::Shadow) (shape.texture ? *shape.texture : *_noTexture).Bind(SurfaceUnit);
        shape.mesh->Bind();
        // This draw call cannot name a first instance, so the attributes are aimed at the batch's
        // own range each time. The mesh is bound first because the pointers are recorded in the
        // bound vertex array.
        PointAtInstances(firstInstance);
        // The offset is in bytes: a run that starts at index 6 begins at byte 24.
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(shape.indexCount), GL_UNSIGNED_INT,
                                reinterpret_cast<const void*>(shape.firstIndex * sizeof(std::uint32_t)), instanceCount);
        CountDrawCall();
    }
}

void Renderer::PointAtInstances(int first) {
    constexpr std::size_t Stride = sizeof(DrawList::Instance);
    std::size_t offset = first * Stride;
    unsigned attribute = SharedMesh::AttributeCount;
    // Each pointer call captures the buffer bound at that moment, so this has to precede the loop.
    _instances.Bind();
    // Three matrix rows, then the first material and the shadow flag as a pair: 14 floats, or 56
    // bytes. Instance 2 starts at byte 112, and its pair at 160. This must follow the layout of
    // DrawList::Instance.
    for (int floats : {4, 4, 4, 2}) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, Stride, reinterpret_cast<const void*>(offset));
        // Advances once for each instance instead of once for each vertex.
        glVertexAttribDivisor(attribute++, 1);
        offset += floats * sizeof(float);
    }
}

} // namespace quendari::gfx
