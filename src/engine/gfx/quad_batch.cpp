/*
 * Turns a picture's quads and rounded masks into as few draw calls as pay for themselves. Begin
 * resets the mask table, AddMask hands out ids for quads to carry, and Add appends four vertices
 * to the last call or to a new one. Flush uploads vertices and masks, draws the calls in the order
 * they were made and empties both lists. Masks outlive a Flush, so their ids hold until the next
 * Begin. A rung's index in the ladder is also the index of its shader.
 */
#include "engine/gfx/quad_batch.hpp"

#include "engine/gfx/quad_shader.hpp"

#include <GLES3/gl3.h>

#include <algorithm>
#include <limits>

namespace quendari::gfx {
namespace {

struct Rung {
    int textures;
    int masks;
    float pixelCost;
};

/// Cheapest first. The costs are relative times on a software renderer, which runs every branch.
constexpr std::array<Rung, 6> Ladder{{{0, 0, 1}, {0, 2, 2}, {1, 0, 3.3f}, {1, 2, 4.4f}, {4, 3, 8.6f}, {8, 6, 14.4f}}};

/// What one more draw call must save, in pixel costs over the whole surface.
constexpr float CallCost = 0.35f;

/// Mask 0 covers everything, and fills a quad's unused places.
constexpr MaskId NoMask = 0;
constexpr float Boundless = 1e6f;

/// Ladder.size() when no shader can do so much.
std::size_t RungFor(int textures, int masks) {
    // For 2 textures and 1 mask the first four rungs hold too few textures, so the result is 4,
    // the rung with 4 textures and 3 masks.
    std::size_t rung = 0;
    while (rung < Ladder.size() && (Ladder[rung].textures < textures || Ladder[rung].masks < masks)) {
        ++rung;
    }
    return rung;
}

float PixelCost(int textures, int masks) {
    const std::size_t rung = RungFor(textures, masks);
    // Infinity makes joining lose the comparison in CallFor, which is how a ninth texture comes to
    // start a new call.
    return rung < Ladder.size() ? Ladder[rung].pixelCost : std::numeric_limits<float>::infinity();
}

TexelKind KindOf(const Texture* texture) {
    if (texture == nullptr) {
        return TexelKind::None;
    }
    if (texture->Format() == PixelFormat::Coverage) {
        return TexelKind::Coverage;
    }
    return texture->IsPremultiplied() ? TexelKind::Premultiplied : TexelKind::Straight;
}

void SetAttribute(GLuint location, GLint size, GLenum type, bool normalised, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, type, static_cast<GLboolean>(normalised), stride,
                          reinterpret_cast<const void*>(offset));
}

void SetBlendState() {
    for (const GLenum feature : {GL_DEPTH_TEST, GL_STENCIL_TEST, GL_SCISSOR_TEST, GL_CULL_FACE}) {
        glDisable(feature);
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

} // namespace

Mask Mask::Of(const RoundedRect& box, const Affine& toSurface) {
    // Takes the longer of the two transformed axes. A 100 x 40 box under a transform that doubles
    // x alone gets scale 2 and a half size of 100 x 40, so across y a unit is half a pixel.
    const float scale = std::max(Vec2{toSurface.a, toSurface.b}.Length(), Vec2{toSurface.c, toSurface.d}.Length());
    const Vec2 half = box.rect.Size() * (scale / 2);
    const CornerRadii& radii = box.radii;
    const RoundedRect scaled{
        Rect::FromCorners(-half, half),
        {radii.topLeft * scale, radii.topRight * scale, radii.bottomRight * scale, radii.bottomLeft * scale}};
    return {scaled.Fitted(),
            Affine::Scaling({scale, scale}) * Affine::Translation(-box.rect.Centre()) * toSurface.Inverse()};
}

QuadBatch::QuadBatch() {
    for (const Rung& rung : Ladder) {
        _shaders.push_back({MakeQuadShader(rung.textures, rung.masks)});
    }
}

void QuadBatch::Begin(Vec2 surfaceSize) {
    _surfaceSize = surfaceSize;
    // Mask 0 has a zero matrix, so every pixel lands on its centre, far inside the huge half size,
    // and is fully covered.
    _masks.assign(1, {0, 0, 0, Boundless, 0, 0, 0, Boundless});
}

MaskId QuadBatch::AddMask(const Mask& mask) {
    // Ids go up to 65535. A mask past that gets mask 0 and cuts nothing.
    if (_masks.size() > std::numeric_limits<MaskId>::max()) {
        return NoMask;
    }
    const Affine& to = mask.fromSurface;
    const CornerRadii& radii = mask.shape.radii;
    // Three texels of four floats, in the order the vertex shader fetches them: the x row with
    // half the width, the y row with half the height, then the radii.
    _masks.push_back({to.a, to.c, to.tx, mask.shape.rect.width / 2, to.b, to.d, to.ty, mask.shape.rect.height / 2,
                      radii.topLeft, radii.topRight, radii.bottomRight, radii.bottomLeft});
    return static_cast<MaskId>(_masks.size() - 1);
}

int QuadBatch::Call::SlotOf(const Texture* texture) const {
    int slot = 0;
    while (slot < textureCount && textures[slot].get() != texture) {
        ++slot;
    }
    return slot;
}

// Only the last call can take the quad, since joining an earlier one would change the drawing
// order. On a 1000 x 1000 surface a new call costs 350000. After a plain background of that size,
// a textured 100 x 100 quad would cost 1010000 * 3.3 = 3333000 together but 1000000 + 33000 +
// 350000 = 1383000 apart, so it starts a call.
QuadBatch::Call& QuadBatch::CallFor(const Quad& quad, float area) {
    if (!_calls.empty()) {
        Call& call = _calls.back();
        const bool needsSlot = quad.texture != nullptr && call.SlotOf(quad.texture) == call.textureCount;
        const float together = (call.area + area) * PixelCost(call.textureCount + static_cast<int>(needsSlot),
                                                              std::max(call.maskCount, quad.masks.count));
        const float apart = call.area * PixelCost(call.textureCount, call.maskCount) +
                            area * PixelCost(static_cast<int>(quad.texture != nullptr), quad.masks.count) +
                            CallCost * _surfaceSize.x * _surfaceSize.y;
        if (together <= apart) {
            return call;
        }
    }
    return _calls.emplace_back(Call{_vertices.size() / 4});
}

void QuadBatch::Add(const Quad& quad) {
    const auto& at = quad.corners;
    // Half the cross product of the diagonals is the quad's area. The negated test below also
    // drops a NaN.
    const float area = std::abs(Cross(at[2] - at[0], at[3] - at[1])) / 2;
    if (!(area > 0)) {
        return;
    }
    Call& call = CallFor(quad, area);
    const int slot = quad.texture != nullptr ? call.SlotOf(quad.texture) : 0;
    if (quad.texture != nullptr && slot == call.textureCount) {
        // The shared pointer keeps the texture alive until Flush clears the calls.
        call.textures[call.textureCount++] = quad.texture->shared_from_this();
    }
    call.maskCount = std::max(call.maskCount, quad.masks.count);
    call.area += area;
    ++call.quadCount;

    const std::array<std::uint8_t, 4> paint{static_cast<std::uint8_t>(slot),
                                            static_cast<std::uint8_t>(KindOf(quad.texture)),
                                            static_cast<unsigned char>(quad.masks.secondIsHole)};
    const Rect& uv = quad.uv;
    _vertices.insert(_vertices.end(), {{at[0], {uv.x, uv.y}, quad.colour, paint, quad.masks.ids},
                                       {at[1], {uv.Right(), uv.y}, quad.colour, paint, quad.masks.ids},
                                       {at[2], {uv.Right(), uv.Bottom()}, quad.colour, paint, quad.masks.ids},
                                       {at[3], {uv.x, uv.Bottom()}, quad.colour, paint, quad.masks.ids}});
}

void QuadBatch::Flush() {
    if (_calls.empty()) {
        return;
    }
    UploadQuads();
    UploadMasks();
    SetBlendState();
    for (const Call& call : _calls) {
        Draw(call);
    }
    glBindVertexArray(0);
    _calls.clear();
    _vertices.clear();
}

void QuadBatch::UploadQuads() {
    // The vertex array remembers the attribute layout and the index buffer, so both are set up
    // again whenever it is new.
    const bool isNew = _vertexArray.Create();
    glBindVertexArray(_vertexArray.Name());
    _vertexBuffer.Upload(std::as_bytes(std::span(_vertices)));
    if (isNew) {
        SetAttribute(0, 4, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, position));
        SetAttribute(1, 4, GL_UNSIGNED_BYTE, true, sizeof(Vertex), offsetof(Vertex, colour));
        SetAttribute(2, 3, GL_UNSIGNED_BYTE, false, sizeof(Vertex), offsetof(Vertex, paint));
        SetAttribute(3, 3, GL_UNSIGNED_SHORT, false, sizeof(Vertex), offsetof(Vertex, masks));
        SetAttribute(4, 3, GL_UNSIGNED_SHORT, false, sizeof(Vertex), offsetof(Vertex, masks) + 3 * sizeof(MaskId));
    }
    if (isNew || _indexedQuads * 4 < _vertices.size()) {
        // Sized by the vector's capacity, so that a few more quads next time need no new indices.
        // The pattern is the same for each quad: corners 0 to 3 give the triangles 0, 1, 2 and 0,
        // 2, 3.
        _indexedQuads = _vertices.capacity() / 4;
        std::vector<std::uint32_t> indices;
        for (std::uint32_t corner = 0; corner < _indexedQuads * 4; corner += 4) {
            indices.insert(indices.end(), {corner, corner + 1, corner + 2, corner, corner + 2, corner + 3});
        }
        _indexBuffer.Upload(std::as_bytes(std::span(indices)));
    }
}

void QuadBatch::UploadMasks() {
    constexpr int Width = MasksPerRow * TexelsPerMask;
    const std::size_t count = _masks.size();
    const int rows = static_cast<int>((count + MasksPerRow - 1) / MasksPerRow);
    if (!_maskTable || _maskTable->Height() < rows) {
        _maskTable = Texture::CreateBlank(Width, rows * 2, PixelFormat::Float, {.filter = Filter::Nearest});
    }
    // The upload reads whole rows, so the list is padded for it and cut back afterwards, which
    // keeps the next id right. 130 masks take 2 rows and are padded to 256.
    _masks.resize(static_cast<std::size_t>(rows) * MasksPerRow);
    _maskTable->Bind(MaxTextures);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, Width, rows, GL_RGBA, GL_FLOAT, _masks.data());
    _masks.resize(count);
}

void QuadBatch::Draw(const Call& call) {
    const std::size_t rung = RungFor(call.textureCount, call.maskCount);
    Shader& shader = _shaders[rung];
    if (shader.program.Use()) {
        // Texture slot n is read from unit n, and the mask table from the unit after them, where
        // UploadMasks bound it.
        constexpr std::array<GLint, MaxTextures> Units{0, 1, 2, 3, 4, 5, 6, 7};
        glUniform1iv(shader.program.Uniform("uTextures"), Ladder[rung].textures, Units.data());
        glUniform1i(shader.program.Uniform("uMasks"), MaxTextures);
        shader.pixelSize = shader.program.Uniform("uPixelSize");
    }
    // Surface y points down and clip space y up, hence the minus. At 800 x 600, pixel (400, 300)
    // becomes (0, 0).
    glUniform2f(shader.pixelSize, 2 / _surfaceSize.x, -2 / _surfaceSize.y);
    // A spare slot must not keep an older texture: it could be the one being drawn into.
    for (int slot = 0; slot < Ladder[rung].textures; ++slot) {
        (slot < call.textureCount ? call.textures[slot] : _maskTable)->Bind(slot);
    }
    constexpr std::size_t IndicesPerQuad = 6;
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.quadCount * IndicesPerQuad), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(call.firstQuad * IndicesPerQuad * sizeof(std::uint32_t)));
    CountDrawCall();
}

} // namespace quendari::gfx
