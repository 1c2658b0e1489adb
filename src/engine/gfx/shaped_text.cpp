/*
 * Turns UTF-8 text into positioned glyphs and the clusters where a caret or line break may fall,
 * and caches the results. Shape asks the cache, which calls the Shaper only for a text and style
 * it holds in neither generation. The Shaper decodes the text, cuts it into runs of one face and
 * appends each run at a shared pen position, measured in ems. Its buffers and the cache are reused
 * between calls without a lock, so calls must not overlap.
 */
#include "engine/gfx/shaped_text.hpp"

#include "base/utf8.hpp"
#include "engine/gfx/fonts.hpp"

#include <hb.h>

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>

namespace quendari::gfx {
namespace {

constexpr char32_t DottedCircle = 0x25CC;

/// Splits a text into runs of one face, and shapes them.
class Shaper {
public:
    ShapedText Shape(std::string_view text, const TextStyle& style) {
        Decode(text);
        _result = {};
        _pen = 0;
        for (std::size_t first = 0; first < _characters.size();) {
            const Face face = FaceAt(first, style);
            std::size_t end = first + 1;
            // Invisible characters join the run before them whatever face they would choose, so
            // they don't split it.
            while (end < _characters.size() && (IsInvisible(_characters[end]) || FaceAt(end, style) == face)) {
                ++end;
            }
            style.shaped ? ShapeRun(face, first, end) : SetRunUnshaped(face, first, end);
            first = end;
        }
        const bool endsInNewline = !text.empty() && text.back() == '\n';
        // A closing cluster marks the end, so each real cluster's glyphs and width can be read as
        // the difference to the next. Empty text yields this one alone.
        _result.clusters.push_back(
            {static_cast<std::uint32_t>(text.size()), GlyphCount(), _pen, endsInNewline ? Break::Forced : Break::Word});
        return std::move(_result);
    }

private:
    void Decode(std::string_view text) {
        _characters.clear();
        _offsets.clear();
        for (std::size_t offset = 0; offset < text.size();) {
            // Maps a character's index back to its byte: "é!" gives offsets 0 and 2.
            _offsets.push_back(static_cast<std::uint32_t>(offset));
            _characters.push_back(Utf8::Next(text, offset));
        }
    }

    /// A placeholder that carries a Burmese mark has to be shaped together with it.
    [[nodiscard]] Face FaceAt(std::size_t index, const TextStyle& style) const {
        const bool carriesMark = (_characters[index] == DottedCircle || IsInvisible(_characters[index])) &&
                                 index + 1 < _characters.size() && IsMyanmar(_characters[index + 1]);
        return _fonts.FaceFor(_characters[carriesMark ? index + 1 : index], style.bold, !style.shaped);
    }

    /// Control characters show as spaces.
    void FillBuffer(std::size_t first, std::size_t end) {
        hb_buffer_clear_contents(_buffer.get());
        hb_buffer_set_content_type(_buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
        for (std::size_t i = first; i < end; ++i) {
            // The cluster value is the character's index, which ShapeRun gets back with the
            // glyphs.
            hb_buffer_add(_buffer.get(), std::max(_characters[i], U' '), static_cast<unsigned>(i));
        }
        hb_buffer_set_direction(_buffer.get(), HB_DIRECTION_LTR);
        hb_buffer_set_language(_buffer.get(), hb_language_from_string("und", -1));
        // Fills in only what is still unset, here the script. With the language fixed above, the
        // result does not depend on the user's locale.
        hb_buffer_guess_segment_properties(_buffer.get());
    }

    void ShapeRun(Face face, std::size_t first, std::size_t end) {
        // Ligatures would keep the caret from standing between Latin letters.
        constexpr hb_feature_t NoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, 0, ~0U};
        const bool isMyanmar = face == Face::Myanmar || face == Face::MyanmarBold;
        FillBuffer(first, end);
        // Myanmar faces get no feature list, so their ligatures stay on.
        hb_shape(_fonts.Shaper(face), _buffer.get(), &NoLigatures, isMyanmar ? 0 : 1);

        unsigned count = 0;
        const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(_buffer.get(), &count);
        const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(_buffer.get(), nullptr);
        const std::uint16_t circle = _fonts.GlyphFor(face, DottedCircle);
        const float em = _fonts.UnitsPerEm(face);
        for (unsigned i = 0; i < count; ++i) {
            // Glyphs with equal values belong together: values 4 4 6 start clusters at characters
            // 4 and 6, and character 5 is part of the first.
            if (i == 0 || glyphs[i].cluster != glyphs[i - 1].cluster) {
                StartCluster(glyphs[i].cluster);
            }
            // The test against 0 keeps a missing glyph from passing for a circle in a face that
            // has none. A circle typed in the text sets the flag too.
            _result.dottedCircle |= circle != 0 && glyphs[i].codepoint == circle;
            // HarfBuzz counts y upwards, hence the minus sign. With 1000 units per em an advance
            // of 500 becomes 0.5.
            AddGlyph(face, glyphs[i].codepoint, {places[i].x_offset / em, -places[i].y_offset / em},
                     places[i].x_advance / em);
        }
    }

    // Gives every character a cluster of its own, with no kerning or mark placement; an invisible
    // one gets neither glyph nor width.
    void SetRunUnshaped(Face face, std::size_t first, std::size_t end) {
        for (std::size_t i = first; i < end; ++i) {
            StartCluster(i);
            if (!IsInvisible(_characters[i])) {
                const std::uint16_t glyph = _fonts.GlyphFor(face, std::max(_characters[i], U' '));
                AddGlyph(face, glyph, {},
                         hb_font_get_glyph_h_advance(_fonts.Shaper(face), glyph) / _fonts.UnitsPerEm(face));
            }
        }
    }

    void StartCluster(std::size_t index) {
        // An invisible character tied to a following Myanmar one must not count as blank, or
        // AddGlyph would drop the mark's glyph along with it.
        const bool carriesMark = index + 1 < _characters.size() && IsMyanmar(_characters[index + 1]) &&
                                 IsInvisible(_characters[index]) && BreakBefore(_characters, index + 1) == Break::Never;
        _result.clusters.push_back({_offsets[index], GlyphCount(), _pen, BreakBefore(_characters, index),
                                    IsBlank(_characters[index]) && !carriesMark});
    }

    void AddGlyph(Face face, hb_codepoint_t glyph, Vec2 offset, float advance) {
        // Glyph 0 is the font's sign for a character it lacks. It is noted before the test for
        // blanks, so blank clusters count as well.
        _result.missingGlyph |= glyph == 0;
        // Needs a cluster to have been started. A blank one stores no glyph but still moves the
        // pen, so spaces keep their width.
        if (!_result.clusters.back().blank) {
            _result.glyphs.push_back(
                {static_cast<std::uint16_t>(face), static_cast<std::uint16_t>(glyph), Vec2{_pen, 0} + offset});
        }
        _pen += advance;
    }

    [[nodiscard]] std::uint32_t GlyphCount() const { return static_cast<std::uint32_t>(_result.glyphs.size()); }

    const Fonts& _fonts = Fonts::Shared();
    std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> _buffer{hb_buffer_create(), hb_buffer_destroy};
    std::u32string _characters;
    std::vector<std::uint32_t> _offsets;
    ShapedText _result;
    float _pen = 0;
};

/// Screens are rebuilt far more often than their words change. A text unused for two generations is dropped.
class ShapeCache {
public:
    std::shared_ptr<const ShapedText> Find(std::string_view text, const TextStyle& style) {
        _key.assign(text);
        // Two letters are added in every case, so different texts or styles cannot share a key.
        _key += style.bold ? 'b' : 'r';
        _key += style.shaped ? 's' : 'u';
        if (const auto found = _young.find(_key); found != _young.end()) {
            return found->second;
        }
        std::shared_ptr<const ShapedText> shaped;
        if (const auto found = _old.find(_key); found != _old.end()) {
            // Copied before the generations change over, which may destroy the old entry. Adding
            // it to the young one below keeps a text in use alive.
            shaped = found->second;
        } else {
            shaped = std::make_shared<const ShapedText>(_shaper.Shape(text, style));
            ++_shapedCount;
        }
        if (_young.size() >= GenerationSize) {
            // Drops the previous old generation, which limits the cache to 2 * 2048 = 4096
            // entries. Callers' shared pointers keep dropped texts valid.
            _old = std::exchange(_young, {});
        }
        // Comes after the changeover, so the new entry starts in the young generation.
        _young.emplace(_key, shaped);
        return shaped;
    }

    [[nodiscard]] std::uint64_t ShapedCount() const { return _shapedCount; }

private:
    using Generation = std::unordered_map<std::string, std::shared_ptr<const ShapedText>>;
    static constexpr std::size_t GenerationSize = 2048;

    Shaper _shaper;
    Generation _young;
    Generation _old;
    std::string _key;
    std::uint64_t _shapedCount = 0;
};

ShapeCache& SharedCache() {
    // Built on first use, which is also when the Shaper first asks for the shared fonts.
    static ShapeCache cache;
    return cache;
}

} // namespace

std::shared_ptr<const ShapedText> Shape(std::string_view text, const TextStyle& style) {
    return SharedCache().Find(text, style);
}

// Counts the texts actually shaped, not the calls: a text found in the cache adds nothing, one
// shaped again after being dropped adds one.
std::uint64_t ShapedTextCount() {
    return SharedCache().ShapedCount();
}

} // namespace quendari::gfx
