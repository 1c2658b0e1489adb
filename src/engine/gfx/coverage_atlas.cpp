/*
 * Stores coverage bitmaps in a CPU copy of one texture and remembers, by key, which pieces draw
 * each shape. Add copies a small shape whole or cuts a large one into tiles, places the pixels on
 * shelves and records a run of `_pieces` in a hash table, where Find looks it up. Upload later
 * sends the part of each shelf the texture lacks, so it has to run before new pieces are drawn.
 * Clear empties the table and shelves together.
 */
#include "engine/gfx/coverage_atlas.hpp"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace quendari::gfx {
namespace {

constexpr int AtlasSize = 2048;
constexpr int SlotBits = 15;
constexpr std::size_t SlotCount = std::size_t{1} << SlotBits;
// Keeping the table at most half full leaves free slots, so the probe in SlotOf always ends.
constexpr std::size_t MaxEntries = SlotCount / 2;
constexpr int LargestWhole = 128;
/// A stored tile has a ring of its neighbours' pixels round it, so that filtering shows no seam.
constexpr int StoredTileSize = 32;
// Tiles start 30 pixels apart but store up to 32, so neighbours overlap by two.
constexpr int TileSize = StoredTileSize - 2;
constexpr int ShelfStep = 4;

/// The atlas begins with a covered block, which all solid tiles show the middle of.
constexpr int SolidSize = 4;
// Zero width and height make every pixel sample one point, the block's centre, with covered texels
// all round it for the filter.
constexpr Rect SolidUv{SolidSize / 2.0f / AtlasSize, SolidSize / 2.0f / AtlasSize, 0, 0};

} // namespace

CoverageAtlas::CoverageAtlas()
    : _texture(Texture::CreateBlank(AtlasSize, AtlasSize, PixelFormat::Coverage)),
      _texels(std::size_t{AtlasSize} * AtlasSize) {
    Clear();
}

void CoverageAtlas::Clear() {
    _entries.assign(SlotCount, {});
    _entryCount = 0;
    _pieces.clear();
    // The new shelf has the solid block marked as used but nothing as uploaded, so the next Upload
    // sends it again. Other old texels may stay, as pieces show only what was copied for them.
    _shelves.assign(1, {0, SolidSize, SolidSize});
    for (int y = 0; y < SolidSize; ++y) {
        std::fill_n(&_texels[static_cast<std::size_t>(y) * AtlasSize], SolidSize, UINT8_MAX);
    }
}

std::size_t CoverageAtlas::SlotOf(std::uint64_t key) const {
    // The product is shifted, not just the constant: its top 15 bits give a slot from 0 to 32767.
    std::size_t slot = key * 0x9E3779B97F4A7C15 >> (64 - SlotBits);
    // Stops at the key or at the first free slot, which serves both Find and Add. Entries are
    // never removed singly, so no gap can break a chain.
    while (_entries[slot].taken && _entries[slot].key != key) {
        slot = (slot + 1) % SlotCount;
    }
    return slot;
}

std::optional<CoverageAtlas::Pieces> CoverageAtlas::Find(std::uint64_t key) const {
    const Entry& entry = _entries[SlotOf(key)];
    // A shape without pixels does have an entry, with no pieces, and yields an empty span. Only an
    // unknown key yields none.
    if (!entry.taken) {
        return std::nullopt;
    }
    return Pieces(_pieces).subspan(entry.firstPiece, entry.pieceCount);
}

// Meant for a key that Find did not have: adding one again would replace its entry and still raise
// the count.
std::optional<CoverageAtlas::Pieces> CoverageAtlas::Add(std::uint64_t key, const Coverage& coverage) {
    if (_entryCount == MaxEntries) {
        return std::nullopt;
    }
    const auto first = static_cast<std::uint32_t>(_pieces.size());
    const bool isSmall = std::max(coverage.width, coverage.height) <= LargestWhole;
    if (!coverage.IsEmpty() &&
        !(isSmall ? AddPiece(coverage, {0, 0, coverage.width, coverage.height}) : AddTiles(coverage))) {
        // No entry is written, so Find goes on missing the key. Tiles already placed keep their
        // room until Clear.
        return std::nullopt;
    }
    _entries[SlotOf(key)] = {key, first, static_cast<std::uint32_t>(_pieces.size()) - first, true};
    ++_entryCount;
    return Pieces(_pieces).subspan(first);
}

bool CoverageAtlas::AddTiles(const Coverage& coverage) {
    // Stops once only the ring is left: a width of 152 ends with the tile at 120, which reaches
    // 152, and starts none at 150.
    for (int y = 0; y + 2 < coverage.height; y += TileSize) {
        for (int x = 0; x + 2 < coverage.width; x += TileSize) {
            const Region tile{x, y, std::min(StoredTileSize, coverage.width - x),
                              std::min(StoredTileSize, coverage.height - y)};
            const Contents contents = Classify(coverage, tile);
            // Solid tiles take no atlas room, and empty ones add no piece.
            if (contents == Contents::Solid) {
                _pieces.push_back({Shown(coverage, tile), SolidUv});
            } else if (contents == Contents::Mixed && !AddPiece(coverage, tile)) {
                return false;
            }
        }
    }
    return true;
}

/// The ring belongs to the neighbouring tiles. At the shape's own edge its inner half is shown, where the shape fades.
Rect CoverageAtlas::Shown(const Coverage& coverage, Region region) {
    // Neighbours meet exactly: in a shape 200 wide, the first tile shows 0.5 to 31 and the second,
    // which starts at 30, shows 31 to 61. The half pixel at the edge puts the uv on texel centres,
    // so filtering there does not reach the next shape.
    const auto ring = [](bool atEdge) { return atEdge ? 0.5f : 1.0f; };
    const int right = region.x + region.width;
    const int bottom = region.y + region.height;
    return Rect::FromCorners(
        {coverage.left + region.x + ring(region.x == 0), coverage.top + region.y + ring(region.y == 0)},
        {coverage.left + right - ring(right == coverage.width),
         coverage.top + bottom - ring(bottom == coverage.height)});
}

bool CoverageAtlas::AddPiece(const Coverage& coverage, Region region) {
    Shelf* shelf = ShelfFor(region.width, region.height);
    if (shelf == nullptr) {
        return false;
    }
    for (int y = 0; y < region.height; ++y) {
        std::memcpy(&_texels[(shelf->top + y) * AtlasSize + shelf->used], coverage.Row(region.y + y) + region.x,
                    region.width);
    }
    const Rect place = Shown(coverage, region);
    // Moves the shown rectangle from shape to atlas pixels. With `left` 5, region.x 30 and 40
    // texels used, a place.x of 36 becomes 41, one texel into the copy. It must be worked out
    // before `used` grows.
    const Vec2 texel{place.x + (shelf->used - coverage.left - region.x),
                     place.y + (shelf->top - coverage.top - region.y)};
    _pieces.push_back({place, Rect::FromCorners(texel / AtlasSize, (texel + place.Size()) / AtlasSize)});
    shelf->used += region.width;
    return true;
}

CoverageAtlas::Contents CoverageAtlas::Classify(const Coverage& coverage, Region region) {
    // Only fully clear or fully covered tiles can be uniform in a useful way, so any other first
    // value settles it. The ring is compared too, as filtering reads it.
    const std::uint8_t first = coverage.Row(region.y)[region.x];
    if (first != 0 && first != UINT8_MAX) {
        return Contents::Mixed;
    }
    std::array<std::uint8_t, StoredTileSize> uniform{};
    uniform.fill(first);
    for (int y = region.y; y < region.y + region.height; ++y) {
        if (std::memcmp(coverage.Row(y) + region.x, uniform.data(), region.width) != 0) {
            return Contents::Mixed;
        }
    }
    return first == 0 ? Contents::Empty : Contents::Solid;
}

CoverageAtlas::Shelf* CoverageAtlas::ShelfFor(int width, int height) {
    // A height of 13 rounds up to 16 and accepts shelves from 16 to 20 tall, which limits the room
    // wasted above small shapes.
    const int shelfHeight = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
    const auto fitting = std::find_if(_shelves.rbegin(), _shelves.rend(), [&](const Shelf& shelf) {
        return shelf.height >= shelfHeight && shelf.height <= shelfHeight * 5 / 4 && shelf.used + width <= AtlasSize;
    });
    if (fitting != _shelves.rend()) {
        return &*fitting;
    }
    const int top = _shelves.back().top + _shelves.back().height;
    // Shelves are stacked without gaps, so the last one marks the end. Adding one may move the
    // others, so a returned pointer holds only until the next call.
    return top + shelfHeight <= AtlasSize ? &_shelves.emplace_back(Shelf{top, shelfHeight}) : nullptr;
}

void CoverageAtlas::Upload() {
    // Read before the loop, so that binding the texture cannot change the answer for later
    // shelves. A lost texture gets every shelf in full.
    const bool wasLost = !_texture->Object().IsAlive();
    for (Shelf& shelf : _shelves) {
        const int left = wasLost ? 0 : shelf.uploaded;
        if (left < shelf.used) {
            _texture->Bind(0);
            // The source is a window into rows 2048 texels long. The setting is global GL state,
            // so it goes back to 0 for other uploads.
            glPixelStorei(GL_UNPACK_ROW_LENGTH, AtlasSize);
            glTexSubImage2D(GL_TEXTURE_2D, 0, left, shelf.top, shelf.used - left, shelf.height, GL_RED,
                            GL_UNSIGNED_BYTE, &_texels[shelf.top * AtlasSize + left]);
            glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
            shelf.uploaded = shelf.used;
        }
    }
}

} // namespace quendari::gfx
