#include "engine/gfx/scene/shaders.hpp"

#include "base/text.hpp"

namespace quendari::gfx::shaders {
namespace {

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

constexpr const char* MaterialTable = R"glsl(
uniform highp sampler2D uMaterials;

vec4 MaterialField(int field) {
    int material = int(iFirstMaterialAndReceives.x + aSubmesh + 0.5);
    return texelFetch(uMaterials, ivec2(material % MATERIALS_PER_ROW * 3 + field, material / MATERIALS_PER_ROW), 0);
}
)glsl";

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

constexpr const char* NoShadows = R"glsl(
float Sunlight(vec3 position, vec3 normal, float facing, float receives) { return 1.0; }
)glsl";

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

const vec3 Warmth = vec3(1.0, 0.93, 0.8);
const float Wrap = 0.18; // How far light creeps round a curve.

vec3 AmbientFrom(vec3 direction) {
    return mix(uAmbient[1], direction.y > 0.0 ? uAmbient[0] : uAmbient[2], abs(direction.y));
}

// Light beyond full strength counts for little, so pale paint keeps its colour and its form under several lamps.
vec3 Shoulder(vec3 light) {
    float excess = max(max(light.r, max(light.g, light.b)) - 1.0, 0.0);
    return light * (1.0 + 0.16 * excess) / (1.0 + excess);
}

// What polish mirrors: a dark floor, a bright warm band above the horizon, and a softer ceiling.
float Room(vec3 direction) {
    float band = smoothstep(-0.35, 0.15, direction.y) * (1.0 - 0.45 * smoothstep(0.45, 0.95, direction.y));
    return 0.42 + 0.85 * band + 0.18 * direction.x;
}

void main() {
    float glossiness = vSurface.x, metallic = vSurface.y, rimStrength = vSurface.z;
    vec3 albedo = vColourAndTextured.rgb * mix(vec3(1.0), texture(uTexture, vUv).rgb, vColourAndTextured.a);
    vec3 normal = vNormal / max(length(vNormal), 1e-6);
    vec3 toEye = normalize(uEye.xyz - vPosition * uEye.w);
    float sunlight = Sunlight(vPosition, normal, dot(normal, uToLight[0]), vSurface.w);

    float tightness = exp2(2.0 + 5.5 * glossiness);
    vec3 light = AmbientFrom(normal);
    vec3 highlight = vec3(0.0);
    for (int i = 0; i < 3; ++i) {
        vec3 arriving = uLightColour[i] * (i == 0 ? sunlight : 1.0);
        float facing = dot(normal, uToLight[i]);
        float mirrored = max(dot(normal, normalize(uToLight[i] + toEye)), 1e-4);
        light += arriving * max(facing + Wrap * (1.0 - facing) * smoothstep(-0.3, 0.3, facing) * (1.0 - facing), 0.0);
        highlight += arriving * pow(mirrored, tightness) * smoothstep(0.0, 0.25, facing);
    }
    light = Shoulder(light);

    // Metal deepens towards its own hue where it mirrors little, which is what tells gold from yellow paint.
    float room = Room(reflect(-toEye, normal));
    vec3 sheen = mix(albedo * albedo, albedo, min(room, 1.0)) * room * (0.45 + 0.65 * light);
    vec3 colour = mix(albedo * light, sheen, min(1.5 * metallic * glossiness + 0.25 * metallic, 0.85));
    colour += highlight * glossiness * glossiness * mix(vec3(0.5), albedo * 1.2, metallic);

    float grazing = 1.0 - clamp(dot(normal, toEye), 0.0, 1.0);
    float rim = grazing * grazing * grazing;
    colour += rim * (rimStrength * (0.25 + 0.6 * albedo) + 0.1 * glossiness * glossiness * room) * Warmth * light;

    // Occlusion is warmer than grey: creases hold light that has bounced off the toy itself.
    oColour = vec4(colour * mix(vOcclusion, vec3(1.0), vec3(0.3, 0.24, 0.18)), 1.0);
}
)glsl";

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

std::string WithMaterials(const char* vertexMain) {
    return Cat("#define MATERIALS_PER_ROW ", MaterialsPerRow, "\n", VertexInputs, MaterialTable, vertexMain);
}

} // namespace

ShaderProgram Lit(bool withShadows) {
    return {WithMaterials(LitVertex), Cat(withShadows ? ShadowLookup : NoShadows, LitFragment)};
}

ShaderProgram Unlit() {
    return {WithMaterials(UnlitVertex), UnlitFragment};
}

ShaderProgram DepthOnly() {
    return {Cat(VertexInputs, "void main() { gl_Position = uViewProjection * vec4(WorldPosition(), 1.0); }"),
            "void main() {}"};
}

} // namespace quendari::gfx::shaders
