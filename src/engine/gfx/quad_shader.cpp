/*
 * Builds GLSL sources for a given number of textures and masks by putting defines in front of
 * shared text. The vertex stage looks masks up in a table and passes on each corner's place in
 * every mask's box, and the fragment stage turns those places into coverage.
 */
#include "engine/gfx/quad_shader.hpp"

namespace quendari::gfx {
namespace {

/// Values that are the same across a quad are still not `flat`, which some browsers have to emulate at great cost.
constexpr const char* Varyings = R"(
VARYING vec2 vUv;
VARYING mediump vec4 vColour;
VARYING mediump vec3 vPaint;
#if MASKS > 0
VARYING vec4 vPlace[MASKS];
VARYING vec4 vRadii[MASKS];
#endif
)";

// A place is linear in the position, so interpolating it between corners is exact and the fragment
// stage does without the table. With 128 masks to a row, mask 130 starts at column 2 * 3 = 6 of
// row 1. The literal 3 has to match TexelsPerMask.
constexpr const char* VertexMain = R"(
layout(location = 0) in vec4 aPositionUv;
layout(location = 1) in vec4 aColour;
layout(location = 2) in vec3 aPaint;
layout(location = 3) in vec3 aFirstMasks;
layout(location = 4) in vec3 aLastMasks;
uniform vec2 uPixelSize;
uniform highp sampler2D uMasks;

void main() {
    vec3 position = vec3(aPositionUv.xy, 1.0);
    gl_Position = vec4(position.xy * uPixelSize + vec2(-1.0, 1.0), 0.0, 1.0);
    vUv = aPositionUv.zw;
    vColour = vec4(aColour.rgb * aColour.a, aColour.a);
    vPaint = aPaint;
#if MASKS > 0
    for (int i = 0; i < MASKS; ++i) {
        int id = int(i < 3 ? aFirstMasks[i % 3] : aLastMasks[i % 3]);
        ivec2 at = ivec2(id % MASKS_PER_ROW * 3, id / MASKS_PER_ROW);
        vec4 x = texelFetch(uMasks, at, 0);
        vec4 y = texelFetch(uMasks, at + ivec2(1, 0), 0);
        vPlace[i] = vec4(dot(x.xyz, position), dot(y.xyz, position), x.w, y.w);
        vRadii[i] = texelFetch(uMasks, at + ivec2(2, 0), 0);
    }
#endif
}
)";

// Cover is one half on the box's edge and runs from full to nothing over one unit. At offset (50,
// 0) in a half size of (50, 20) with radius 10, beyond is (10, -10), so away is 10 + 0 - 10 = 0
// and the cover 0.5. Where MASKS is not 0 it must be at least 2, as the first two are read by
// constant index.
constexpr const char* FragmentMain = R"(
out mediump vec4 oColour;

// `place` is the offset from the box's centre, then its half size. A box thinner than a pixel fades.
float Cover(vec4 place, vec4 radii) {
    vec2 pair = place.y < 0.0 ? radii.xy : radii.wz;
    float radius = place.x < 0.0 ? pair.x : pair.y;
    vec2 beyond = abs(place.xy) - place.zw + radius;
    float away = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - radius;
    return clamp(0.5 - away, 0.0, min(2.0 * min(place.z, place.w), 1.0));
}

void main() {
    mediump vec4 colour = vColour;
#if TEXTURES > 0
    mediump vec4 texel = Sample(vPaint.x);
    colour *= vPaint.y < 0.5 ? vec4(1.0) : vPaint.y < 1.5 ? texel.rrrr
            : vPaint.y < 2.5 ? vec4(texel.rgb * texel.a, texel.a) : texel;
#endif
#if MASKS > 0
    float first = Cover(vPlace[0], vRadii[0]);
    float second = Cover(vPlace[1], vRadii[1]);
    float cover = vPaint.z > 0.5 ? max(first - second, 0.0) : first * second;
    for (int i = 2; i < MASKS; ++i) {
        cover *= Cover(vPlace[i], vRadii[i]);
    }
    colour *= cover;
#endif
    oColour = colour;
}
)";

/// Samplers may only be indexed by constants, so each gets a branch of its own.
std::string SampleFunction(int textures) {
    if (textures == 0) {
        return {};
    }
    std::string source = "uniform mediump sampler2D uTextures[TEXTURES];\nmediump vec4 Sample(mediump float slot) {\n";
    for (int slot = 0; slot < textures; ++slot) {
        const std::string index = std::to_string(slot);
        // The last slot goes untested, so the function returns on every path.
        if (slot + 1 < textures) {
            source += "if (slot < " + index + ".5) ";
        }
        source += "return texture(uTextures[" + index + "], vUv);\n";
    }
    return source + "}\n";
}

} // namespace

ShaderProgram MakeQuadShader(int textures, int masks) {
    // Both stages get the same sizes, or their varying arrays would not match.
    const std::string sizes = "#define TEXTURES " + std::to_string(textures) + "\n#define MASKS " +
                              std::to_string(masks) + "\n#define MASKS_PER_ROW " + std::to_string(MasksPerRow) + "\n";
    return {sizes + "#define VARYING out\n" + Varyings + VertexMain,
            sizes + "#define VARYING in\n" + Varyings + SampleFunction(textures) + FragmentMain};
}

} // namespace quendari::gfx
