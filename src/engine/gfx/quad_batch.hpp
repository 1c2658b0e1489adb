#pragma once

#include "engine/gfx/box.hpp"
#include "engine/gfx/texture.hpp"

#include <array>

namespace quendari::gfx {

/// A rounded box anywhere on the surface. Fills, borders and clips are all cut with these.
struct Mask {
    RoundedRect shape;  ///< Centred on the origin, and scaled so that a unit is about a pixel.
    Affine fromSurface; ///< Into the shape's coordinates.

    [[nodiscard]] static Mask Of(const RoundedRect& box, const Affine& toSurface);
};

using MaskId = std::uint16_t;

/// The masks that cut one quad: a border's two outlines and four clips.
struct MaskList {
    static constexpr int Capacity = 6;

    std::array<MaskId, Capacity> ids = {};
    int count = 0;
    bool secondIsHole = false;

    /// One too many is left out.
    void Add(MaskId id) {
        if (count < Capacity) {
            ids[count++] = id;
        }
    }
};

struct Quad {
    std::array<Vec2, 4> corners; ///< In surface pixels, in order round the quad from the uv rectangle's first corner.
    Rect uv = {};
    Rgba8 colour = {};
    Texture* texture = nullptr;
    MaskList masks = {};
};

/// Collects a picture's quads and draws them in order.
///
/// One shader that could do everything would need a single draw call, but every pixel would pay for eight textures and
/// six masks. So there is a ladder of shaders, and a new call starts where the pixels it saves are worth more than it.
class QuadBatch {
public:
    QuadBatch();

    /// Forgets the masks of the last picture.
    void Begin(Vec2 surfaceSize);
    [[nodiscard]] MaskId AddMask(const Mask& mask);
    void Add(const Quad& quad);
    /// Draws the quads added so far onto the bound surface.
    void Flush();

private:
    static constexpr int MaxTextures = 8;

    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Rgba8 colour;
        std::array<std::uint8_t, 4> paint{}; ///< Texture slot, how to read it, whether the second mask is a hole.
        std::array<MaskId, MaskList::Capacity> masks{};
    };

    struct Call {
        std::size_t firstQuad = 0;
        std::size_t quadCount = 0;
        std::array<TexturePtr, MaxTextures> textures = {};
        int textureCount = 0;
        int maskCount = 0;
        float area = 0;

        /// The next free slot when the call does not have the texture yet.
        [[nodiscard]] int SlotOf(const Texture* texture) const;
    };

    struct Shader {
        ShaderProgram program;
        int pixelSize = -1;
    };

    using MaskRecord = std::array<float, 12>;

    [[nodiscard]] Call& CallFor(const Quad& quad, float area);
    void UploadQuads();
    void UploadMasks();
    void Draw(const Call& call);

    std::vector<Vertex> _vertices;
    std::vector<MaskRecord> _masks;
    std::vector<Call> _calls;
    Vec2 _surfaceSize;

    std::vector<Shader> _shaders;
    GlObject _vertexArray{GlObject::Kind::VertexArray};
    GpuBuffer _vertexBuffer{GpuBuffer::Role::Vertices, GpuBuffer::Usage::Stream};
    GpuBuffer _indexBuffer{GpuBuffer::Role::Indices};
    std::size_t _indexedQuads = 0;
    TexturePtr _maskTable;
};

} // namespace quendari::gfx
