#pragma once

#include "engine/gfx/rasteriser.hpp"
#include "engine/gfx/texture.hpp"

#include <optional>

namespace quendari::gfx {

/// A rectangle of a stored shape, in the pixels it was rasterised in, and where the atlas holds it.
struct AtlasPiece {
    Rect place;
    Rect uv;
};

/// Keeps rasterised shapes in one texture. A large shape is cut into tiles and only those on its outline take room,
/// so its cost grows with its outline, not its area. Nothing is removed singly: a full atlas is cleared.
class CoverageAtlas {
public:
    using Pieces = std::span<const AtlasPiece>;

    CoverageAtlas();

    /// Results last until the next Add or Clear.
    [[nodiscard]] std::optional<Pieces> Find(std::uint64_t key) const;
    /// None when there is no room left.
    [[nodiscard]] std::optional<Pieces> Add(std::uint64_t key, const Coverage& coverage);
    /// Draw whatever still refers to the atlas first.
    void Clear();

    /// Sends the device what it lacks.
    void Upload();
    [[nodiscard]] Texture& Sheet() const { return *_texture; }

private:
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
        int uploaded = 0;
    };

    struct Entry {
        std::uint64_t key = 0;
        std::uint32_t firstPiece = 0;
        std::uint32_t pieceCount = 0;
        bool taken = false;
    };

    struct Region {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    enum class Contents { Empty, Solid, Mixed };

    [[nodiscard]] static Contents Classify(const Coverage& coverage, Region region);
    [[nodiscard]] static Rect Shown(const Coverage& coverage, Region region);
    [[nodiscard]] std::size_t SlotOf(std::uint64_t key) const;
    [[nodiscard]] Shelf* ShelfFor(int width, int height);
    [[nodiscard]] bool AddPiece(const Coverage& coverage, Region region);
    [[nodiscard]] bool AddTiles(const Coverage& coverage);

    TexturePtr _texture;
    std::vector<std::uint8_t> _texels;
    std::vector<Shelf> _shelves;
    std::vector<AtlasPiece> _pieces;
    /// An open-addressed table, so that shapes repainted every frame allocate nothing.
    std::vector<Entry> _entries;
    std::size_t _entryCount = 0;
};

} // namespace quendari::gfx
