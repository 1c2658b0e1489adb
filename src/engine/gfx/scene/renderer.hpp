#pragma once

#include "engine/gfx/render_target.hpp"
#include "engine/gfx/scene/camera.hpp"
#include "engine/gfx/scene/draw_list.hpp"
#include "engine/gfx/scene/lighting.hpp"
#include "engine/gfx/scene/shadow_map.hpp"

#include <optional>
#include <string>

namespace quendari::gfx {

/// Draws 3D scenes. It needs no GL context until it draws, outlives a lost one, and allocates nothing once it has
/// seen a scene as large as the present one.
///
/// A picture costs one draw call for each different pair of mesh and texture, and as many again for shadows,
/// whatever the number of nodes, submeshes and materials. So share meshes, and merge the scenery that never moves.
class Renderer {
public:
    Renderer();

    /// Why nothing can be drawn with this lighting: there is no GL context, or the device cannot run its shaders.
    /// None when it can be drawn.
    [[nodiscard]] std::optional<std::string> WhyItCannotDraw(const Lighting& lighting);
    [[nodiscard]] bool CanDraw(const Lighting& lighting) { return !WhyItCannotDraw(lighting); }

    /// Clears `target`, which needs a depth buffer, to the camera's background, draws the scene and resolves it.
    /// Leaves depth testing, culling and blending off.
    void Draw(const Node& scene, const Lighting& lighting, const Camera& camera, Surface& target);

private:
    /// A program with the locations of its uniforms.
    struct Program {
        void Use(const Mat4& matrix);

        ShaderProgram shader;
        int viewProjection = -1;
        int eye = -1;
        int toLight = -1;
        int lightColour = -1;
        int ambient = -1;
        int shadowMatrix = -1;
        int shadow = -1;
    };

    Program& LitProgram(const Lighting& lighting) { return lighting.shadows ? _litWithShadows : _lit; }
    void UploadMaterials();
    void DrawShadows(const Lighting& lighting);
    void DrawLit(const Lighting& lighting, const Camera& camera);
    void DrawUnlit(const Camera& camera);
    void DrawPass(DrawList::Pass pass);
    void PointAtInstances(int first);

    DrawList _list;
    ShadowMap _shadowMap;
    Program _lit;
    Program _litWithShadows;
    Program _unlit;
    Program _depthOnly;
    GpuBuffer _instances{GpuBuffer::Role::Vertices, GpuBuffer::Usage::Stream};
    GlObject _materialTable{GlObject::Kind::Texture};
    std::vector<DrawList::PackedMaterial> _materialRows;
    TexturePtr _noTexture;
};

} // namespace quendari::gfx
