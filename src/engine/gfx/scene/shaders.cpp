/*
 * Assembles the GLSL of the scene's programs from shared pieces of text. MaterialField reads names
 * declared in the vertex inputs, and LitFragment calls Sunlight, so the order in which the pieces
 * are joined matters. The vertex stage fetches the material and hands it on flat, which leaves the
 * fragment stage no table to read.
 */
#include "engine/gfx/scene/shaders.hpp"

#include "base/text.hpp"

namespace quendari::gfx::shaders {
namespace {

// Locations 0 to 4 match SharedMesh::Attribute. The three rows are a world matrix without its last
// row, so each dot product gives one coordinate: a first row of (2, 0, 0, 5) takes x = 3 to 11.
constexpr const char* VertexInputs = R"glsl(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColour;
layout(location = 4) in float aSubmesh;
layout(location = 5) in vec4 iRow0;
layout(location = 6) in vec4 iRow1;
layout(location = 7) in vec4 iRow2;
layout(location = 8) in vec2 iFirstMaterialAndReceives;

uniform mat4 uViewProjection;

vec3 WorldPosition() {
    vec4 local = vec4(aPosition, 1.0);
    return vec3(dot(iRow0, local), dot(iRow1, local), dot(iRow2, local));
}
)glsl";

// A material takes three texels side by side. First material 60 and submesh 10 make 70, so field 2
// lies in column 70 % 64 * 3 + 2 = 20 of row 1. Adding 0.5 keeps a float just under a whole number
// from being cut to the material before.
constexpr const char* MaterialTable = R"glsl(
uniform highp sampler2D uMaterials;

vec4 MaterialField(int field) {
    int material = int(iFirstMaterialAndReceives.x + aSubmesh + 0.5);
    return texelFetch(uMaterials, ivec2(material % MATERIALS_PER_ROW * 3 + field, material / MATERIALS_PER_ROW), 0);
}
)glsl";

// Field 1 holds glossiness, metallic, rim strength and how far the vertex colours count as
// occlusion; field 2 holds the texture scale and whether there is a texture. A scale of (2, 1, 1)
// turns the normal (1, 1, 0) into (1, 2, 0). Cofactors shrink with the square of the scale, hence
// the tiny floor under the length.
constexpr const char* LitVertex = R"glsl(
out vec3 vPosition;
out vec3 vNormal;
out vec2 vUv;
out vec3 vOcclusion;
flat out vec4 vColourAndTextured;
flat out vec4 vSurface;

void main() {
    vec4 surface = MaterialField(1);
    vec4 mapping = MaterialField(2);
    vColourAndTextured = vec4(MaterialField(0).rgb, mapping.z);
    vSurface = vec4(surface.xyz, iFirstMaterialAndReceives.y);
    vOcclusion = mix(vec3(1.0), aColour.rgb, surface.w);
    vUv = aUv * mapping.xy;

    // The cofactors of the world matrix keep normals upright under uneven scale.
    vec3 normal = vec3(dot(cross(iRow1.xyz, iRow2.xyz), aNormal), dot(cross(iRow2.xyz, iRow0.xyz), aNormal),
                       dot(cross(iRow0.xyz, iRow1.xyz), aNormal));
    vNormal = normal / max(length(normal), 1e-18);
    vPosition = WorldPosition();
    gl_Position = uViewProjection * vec4(vPosition, 1.0);
}
)glsl";

// The lift grows as the light grazes: 0.6 texels face on, 0.6 + 2.4 * 0.8 = 2.52 at a facing of
// 0.6. Places outside the map, in depth too, count as lit. The nine taps weigh (1 + 1.5 + 1)
// squared = 12.25 together; at strength 0.4 full shadow still leaves 0.6. The explicit level
// avoids implicit derivatives, which are undefined after the early returns.
constexpr const char* ShadowLookup = R"glsl(
uniform highp sampler2DShadow uShadowMap;
uniform mat4 uShadowMatrix;
uniform vec3 uShadow; // Strength, a texel in map units, a texel in world units.

float ShadowTap(vec3 place, float x, float y) {
    return textureLod(uShadowMap, place + vec3(vec2(x, y) * uShadow.y, 0.0), 0.0);
}

// The share of the first light that arrives. Stepping out along the normal keeps a surface from shadowing itself.
float Sunlight(vec3 position, vec3 normal, float facing, float receives) {
    if (receives < 0.5) return 1.0;
    if (facing <= 0.0) return 1.0 - uShadow.x;
    vec3 lifted = position + normal * uShadow.z * (0.6 + 2.4 * sqrt(max(1.0 - facing * facing, 0.0)));
    vec3 place = (uShadowMatrix * vec4(lifted, 1.0)).xyz * 0.5 + 0.5;
    if (any(greaterThan(abs(place - 0.5), vec3(0.498)))) return 1.0;

    float lit = 0.0;
    for (int y = -1; y <= 1; ++y)
        for (int x = -1; x <= 1; ++x)
            lit += ShadowTap(place, 1.25 * float(x), 1.25 * float(y)) * (x == 0 ? 1.5 : 1.0) * (y == 0 ? 1.5 : 1.0);
    return mix(1.0, lit / 12.25, uShadow.x);
}
)glsl";

// Same signature as in ShadowLookup, so LitFragment fits either, but without any shadow uniforms.
constexpr const char* NoShadows = R"glsl(
float Sunlight(vec3 position, vec3 normal, float facing, float receives) { return 1.0; }
)glsl";

// Gleams are added last because they fill what the finished colour leaves below white. At facing 0
// Wrapped still gives 0.18 * 0.5 = 0.09. Shoulder scales all channels by one factor, which keeps
// the hue, and levels off at 1.16: a peak of 1.16 becomes about 1.12. The floor under mirrored
// keeps the base of pow positive, as GLSL requires. With uEye.w = 0 the position drops out, so
// every fragment shares one toEye.
constexpr const char* LitFragment = R"glsl(
in vec3 vPosition;
in vec3 vNormal;
in vec2 vUv;
in vec3 vOcclusion;
flat in vec4 vColourAndTextured;
flat in vec4 vSurface;
out vec4 oColour;

uniform sampler2D uTexture;
uniform vec4 uEye; // A point, or with w = 0 the direction of an eye infinitely far away.
uniform vec3 uToLight[3];
uniform vec3 uLightColour[3];
uniform vec3 uAmbient[3]; // Sky, equator, ground.

const float Sharpening = -0.5; // In mipmap levels: blending two of them softens small print.
const vec3 Warmth = vec3(1.0, 0.9, 0.74);
const vec3 Bounce = vec3(0.15, 0.115, 0.06); // What the lit table throws back into the shade.

vec3 AmbientFrom(vec3 direction) {
    return mix(uAmbient[1], direction.y > 0.0 ? uAmbient[0] : uAmbient[2], abs(direction.y));
}

// The first light creeps a little way round a curve, which softens the edge of the shade.
float Wrapped(float facing) {
    float away = 1.0 - facing;
    return max(facing + 0.18 * away * away * smoothstep(-0.3, 0.3, facing), 0.0);
}

// Light levels off above full strength, so pale paint keeps its colour and its form under several lamps.
vec3 Shoulder(vec3 light) {
    const float Knee = 1.0, Headroom = 0.16;
    float peak = max(light.r, max(light.g, light.b));
    if (peak <= Knee) return light;
    return light * (Knee + Headroom * tanh((peak - Knee) / Headroom)) / peak;
}

// How bright a room is that polish mirrors: a dim floor, a band of windows at the horizon and a softer ceiling.
float Room(vec3 direction) {
    float windows = smoothstep(-0.75, -0.05, direction.y) * (1.0 - 0.42 * smoothstep(0.3, 0.95, direction.y));
    return 0.62 + 0.5 * windows - 0.2 * direction.x;
}

void main() {
    float glossiness = vSurface.x, metallic = vSurface.y, rimStrength = vSurface.z;
    vec3 albedo = vColourAndTextured.rgb * mix(vec3(1.0), texture(uTexture, vUv, Sharpening).rgb, vColourAndTextured.a);
    vec3 normal = vNormal / max(length(vNormal), 1e-6);
    vec3 toEye = normalize(uEye.xyz - vPosition * uEye.w);
    float sunlight = Sunlight(vPosition, normal, dot(normal, uToLight[0]), vSurface.w);
    float upright = 1.0 - normal.y * normal.y;

    float tightness = exp2(2.0 + 5.5 * glossiness);
    float shade = 1.0 - sunlight * smoothstep(0.25, 0.68, dot(normal, uToLight[0]));
    vec3 light = AmbientFrom(normal) + Bounce * uLightColour[0] * shade;
    vec3 highlight = vec3(0.0);
    for (int i = 0; i < 3; ++i) {
        vec3 arriving = uLightColour[i] * (i == 0 ? sunlight : 1.0);
        float facing = dot(normal, uToLight[i]);
        float mirrored = max(dot(normal, normalize(uToLight[i] + toEye)), 1e-4);
        light += arriving * (i == 0 ? Wrapped(facing) : max(facing, 0.0));
        highlight += arriving * pow(mirrored, tightness) * smoothstep(0.0, 0.25, facing);
    }
    // A warmer tone tells a sunlit wall from the floor before it.
    light = Shoulder(light) * mix(vec3(1.0), vec3(1.01, 0.97, 0.9), upright * (1.0 - shade));

    // Metal deepens towards its own hue where it mirrors little, which is what tells gold from yellow paint.
    float room = Room(reflect(-toEye, normal));
    vec3 hue = albedo / max(max(albedo.r, max(albedo.g, albedo.b)), 0.01);
    vec3 sheen = albedo * mix(hue, vec3(1.0), smoothstep(0.5, 1.5, room)) * (0.3 + 0.66 * room) * (0.3 + 0.66 * light);
    vec3 colour = mix(albedo * light, sheen, min(2.4 * metallic * glossiness, 0.9));

    // Gleams fill what is left below white, so they brighten a colour without changing it into another.
    float grazing = 1.0 - clamp(dot(normal, toEye), 0.0, 1.0);
    float rim = grazing * grazing * grazing * (0.2 + 0.8 * upright);
    vec3 gleam = highlight * pow(glossiness + 1e-4, 2.6) * mix(vec3(1.1), hue + 1.0, metallic) +
                 rim * (rimStrength * (0.5 + albedo) + 0.2 * glossiness * glossiness * room) * Warmth * light;
    colour += gleam * max(1.0 - colour, 0.12);

    // Occlusion is warmer than grey: creases hold light that has bounced off the toy itself.
    oColour = vec4(colour * mix(clamp(vOcclusion, 0.0, 1.0), vec3(1.0), vec3(0.3, 0.24, 0.18)), 1.0);
}
)glsl";

// In field 2, w tells whether the texture's colours are already multiplied by alpha.
constexpr const char* UnlitVertex = R"glsl(
out vec2 vUv;
flat out vec4 vColour;
flat out vec2 vTexturedAndPremultiplied;

void main() {
    vec4 mapping = MaterialField(2);
    vColour = MaterialField(0);
    vTexturedAndPremultiplied = mapping.zw;
    vUv = aUv * mapping.xy;
    gl_Position = uViewProjection * vec4(WorldPosition(), 1.0);
}
)glsl";

constexpr const char* UnlitFragment = R"glsl(
in vec2 vUv;
flat in vec4 vColour;
flat in vec2 vTexturedAndPremultiplied;
out vec4 oColour;

uniform sampler2D uTexture;

void main() {
    vec4 texel = mix(vec4(1.0), texture(uTexture, vUv), vTexturedAndPremultiplied.x);
    texel.rgb *= mix(texel.a, 1.0, vTexturedAndPremultiplied.y);
    oColour = texel * vec4(vColour.rgb, 1.0) * clamp(vColour.a, 0.0, 1.0);
}
)glsl";

// The define must come before MaterialTable, which uses it, and must end its own line.
std::string WithMaterials(const char* vertexMain) {
    return Cat("#define MATERIALS_PER_ROW ", MaterialsPerRow, "\n", VertexInputs, MaterialTable, vertexMain);
}

} // namespace

// GLSL needs a function declared before its call, so the Sunlight piece goes first.
ShaderProgram Lit(bool withShadows) {
    return {WithMaterials(LitVertex), Cat(withShadows ? ShadowLookup : NoShadows, LitFragment)};
}

ShaderProgram Unlit() {
    return {WithMaterials(UnlitVertex), UnlitFragment};
}

// Depth is written without any colour output. No texture is read, so a triangle leaves its whole
// shape, even where its texture is transparent.
ShaderProgram DepthOnly() {
    return {Cat(VertexInputs, "void main() { gl_Position = uViewProjection * vec4(WorldPosition(), 1.0); }"),
            "void main() {}"};
}

} // namespace quendari::gfx::shaders
