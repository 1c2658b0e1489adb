/*
 * Adds bloom and colour grading to the board's picture with a handful of full-screen passes. Bloom
 * must be called first for a new picture: it filters out the bright parts into a half-size target,
 * halves that repeatedly, then adds the small levels back into the larger ones, leaving the result
 * in the first level of the chain. Composite mixes that level into the picture and grades it. An
 * empty chain means that there is no bloom, and failed shaders turn Composite into a plain copy.
 */
#include "art/stage/board_post.hpp"

#include "base/log.hpp"
#include "base/text.hpp"

namespace quendari {
namespace {

constexpr int MaxLevels = 6;
/// A picture smaller than this is not halved again.
constexpr int SmallestHalved = 32;

// The common head of every pass; Pass puts the pass's own main function after it.
constexpr const char* Source = R"glsl(
uniform mediump sampler2D _MainTex;

// The mean of four bilinear taps, each `reach` texels out along a diagonal.
vec3 Box(float reach) {
    vec4 d = vec4(-reach, -reach, reach, reach) / vec2(textureSize(_MainTex, 0)).xyxy;
    return 0.25 * (texture(_MainTex, vUv + d.xy).rgb + texture(_MainTex, vUv + d.zy).rgb +
                   texture(_MainTex, vUv + d.xw).rgb + texture(_MainTex, vUv + d.zw).rgb);
}
)glsl";

// Keeps what exceeds the threshold, with a soft start. At a threshold of 1.15 and a knee of 0.12,
// light starts to count at 1.03; at 1.15 the excess is 0.12 * 0.12 * 0.25 / 0.12 = 0.03, and at
// 1.27 the curve meets the straight line at 0.12. The cap of 4 limits how much one very bright
// pixel can spread.
constexpr const char* PassPrefilter = R"glsl(
uniform vec4 _Threshold; // Threshold, knee, 2 knee, 0.25 / knee.

void main() {
    vec3 colour = min(texture(_MainTex, vUv).rgb, 4.0);
    float brightness = max(colour.r, max(colour.g, colour.b));
    float soft = clamp(brightness - _Threshold.x + _Threshold.y, 0.0, _Threshold.z);
    float excess = max(soft * soft * _Threshold.w, brightness - _Threshold.x);
    oColour = vec4(colour * excess / max(brightness, 1e-4), 1.0);
}
)glsl";

constexpr const char* PassDown = "void main() { oColour = vec4(Box(1.0), 1.0); }";
// Drawn with additive blending, so each level passes 0.7 of itself to the next larger one; the
// third level thus reaches the first at 0.49.
constexpr const char* PassUp = "void main() { oColour = vec4(0.7 * Box(0.5), 0.0); }";
constexpr const char* PassCopy = "void main() { oColour = vec4(texture(_MainTex, vUv).rgb, 1.0); }";

// The order matters: bloom is added before grading, so it is tinted too, and noise comes last so
// that nothing stretches it. A contrast of 1.1 mixes in 2 * 0.1 = 0.2 of the S-curve, whose slope
// at mid grey is 1.5, which gives 0.8 + 0.2 * 1.5 = 1.1. A contrast of 1 leaves the colours as
// they are.
constexpr const char* PassFinal = R"glsl(
uniform mediump sampler2D _BloomTex;
uniform vec4 _BloomTint; // Its intensity is in w.
uniform vec4 _ShadowTint;
uniform vec4 _HighlightTint;
uniform vec4 _Grade; // Saturation, contrast, vignette.

const vec3 Luma = vec3(0.299, 0.587, 0.114);

void main() {
    vec3 colour = texture(_MainTex, vUv).rgb;
    colour += texture(_BloomTex, vUv).rgb * _BloomTint.rgb * _BloomTint.w;

    float luma = dot(colour, Luma);
    colour = mix(vec3(luma), colour, _Grade.x) * mix(_ShadowTint.rgb, _HighlightTint.rgb, smoothstep(0.1, 0.75, luma));

    // An S-curve that is as steep as the contrast at mid grey, and leaves the lacquer's blacks and the paper's whites
    // their detail.
    colour = clamp(colour, 0.0, 1.0);
    colour = mix(colour, smoothstep(0.0, 1.0, colour), 2.0 * (_Grade.y - 1.0) * smoothstep(0.05, 0.35, luma));

    // The edges fall off towards amber, as lamplight does; plain grey would make the paper look dirty.
    colour *= 1.0 - vec3(0.85, 1.0, 1.25) * _Grade.z * smoothstep(0.35, 0.78, length(vUv - 0.5));

    // Half a step of noise keeps the dark table's long gradients free of bands.
    float noise = fract(52.9829 * fract(dot(gl_FragCoord.xy, vec2(0.06711, 0.00584))));
    oColour = vec4(colour + (noise - 0.5) / 255.0, 1.0);
}
)glsl";

gfx::ImagePass Pass(const char* body) {
    return gfx::ImagePass(Cat(Source, body));
}

Vec4 Uniform(Colour colour) {
    return {colour.r, colour.g, colour.b, colour.a};
}

} // namespace

BoardPost::BoardPost()
    : _prefilter(Pass(PassPrefilter)), _down(Pass(PassDown)), _up(Pass(PassUp)), _final(Pass(PassFinal)),
      _copy(Pass(PassCopy)) {}

// A failure is remembered, so the warning is logged once and the passes are not asked again. The
// copy pass is left out of the check, because it is what Composite falls back on.
bool BoardPost::EnsureShader() {
    if (_failed) return false;
    _failed = !(_prefilter.IsUsable() && _down.IsUsable() && _up.IsUsable() && _final.IsUsable());
    if (_failed) Log::Warning("post-process shader မရပါ — effect မပါဘဲ ဆက်ပြသည်။");
    return !_failed;
}

// Makes the chain match the picture and reuses the targets that already fit. A picture of 1920 by
// 1080 with 5 iterations gets 960 by 540, 480 by 270, 240 by 135, 120 by 67 and 60 by 33. One
// whose shorter side is under 32 gets no levels.
void BoardPost::FitChain(int width, int height) {
    int level = 0;
    for (; level < std::min(iterations, MaxLevels) && std::min(width, height) >= SmallestHalved; ++level) {
        width /= 2;
        height /= 2;
        if (level < Count(_chain) && _chain[level]->Width() == width && _chain[level]->Height() == height) continue;
        // Each size follows from the one before, so from the first level that does not fit, the
        // rest are dropped and made anew.
        _chain.resize(level);
        _chain.push_back(
            std::make_unique<gfx::RenderTarget>(width, height, gfx::RenderTargetOptions{.format = HdrFormat}));
    }
    // Drops the levels left over when the picture or the number of iterations has shrunk.
    _chain.resize(level);
}

void BoardPost::Bloom(gfx::Texture& picture) {
    // The chain has to be emptied here, since Composite would otherwise add the bloom of an
    // earlier picture.
    if (bloomIntensity <= 0 || !gfx::HoldsFloats(picture.Format()) || !EnsureShader()) return ReleaseChain();
    FitChain(picture.Width(), picture.Height());
    if (_chain.empty()) return;

    // A knee of zero would make the last component below infinite.
    const float softness = std::max(knee, 0.001f);
    _prefilter.Draw(*_chain[0], {{"_MainTex", picture}},
                    {{"_Threshold", {threshold, softness, 2 * softness, 0.25f / softness}}});
    for (int level = 1; level < Count(_chain); ++level)
        _down.Draw(*_chain[level], {{"_MainTex", *_chain[level - 1]->ColourTexture()}});
    // Starts at the second smallest level and adds to what the way down left in each target. With
    // a single level there is nothing to add.
    for (int level = Count(_chain) - 2; level >= 0; --level)
        _up.Draw(*_chain[level], {{"_MainTex", *_chain[level + 1]->ColourTexture()}}, {}, gfx::ImagePass::Blend::Add);
}

void BoardPost::Composite(gfx::Texture& picture, gfx::Surface& target) {
    if (!EnsureShader()) return Copy(picture, target);
    // Without a chain the picture itself is bound as the bloom texture, so that the sampler has
    // something to read, and the intensity of zero cancels it.
    const float intensity = _chain.empty() ? 0 : bloomIntensity;
    _final.Draw(target, {{"_MainTex", picture}, {"_BloomTex", _chain.empty() ? picture : *_chain[0]->ColourTexture()}},
                {{"_BloomTint", Uniform(bloomTint.WithAlpha(intensity))},
                 {"_ShadowTint", Uniform(shadowTint)},
                 {"_HighlightTint", Uniform(highlightTint)},
                 {"_Grade", {saturation, contrast, vignette, 0}}});
}

void BoardPost::Copy(gfx::Texture& picture, gfx::Surface& target) {
    _copy.Draw(target, {{"_MainTex", picture}});
}

} // namespace quendari
