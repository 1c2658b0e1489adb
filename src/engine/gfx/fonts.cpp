/*
 * Loads one font file per Face and wraps each in a HarfBuzz shaper, then picks the face and glyph
 * for a character. The constructor works through the faces in enum order, so that one with a
 * missing file can copy its regular face, already loaded. After that nothing changes, and lookups
 * only read the array.
 */
#include "engine/gfx/fonts.hpp"

#include "base/log.hpp"
#include "base/resources.hpp"

#include <hb.h>

namespace quendari::gfx {
namespace {

constexpr std::array<const char*, FaceCount> FontPaths{"Fonts/MyanmarFontUi.ttf", "Fonts/MyanmarBold.ttf",
                                                       "Fonts/Latin.ttf",         "Fonts/LatinBold.ttf",
                                                       "Fonts/Symbols.ttf",       "Fonts/MyanmarFont.ttf"};

/// Each face that gives way comes after the one it gives way to.
std::optional<Face> RegularOf(Face face) {
    switch (face) {
    case Face::MyanmarBold:
    case Face::MyanmarPlain: return Face::Myanmar;
    case Face::LatinBold: return Face::Latin;
    default: return std::nullopt;
    }
}

} // namespace

const Fonts& Fonts::Shared() {
    static const Fonts fonts(Resources::Load);
    return fonts;
}

Fonts::Fonts(const Loader& load) {
    for (std::size_t i = 0; i < FaceCount; ++i) {
        Font& font = _fonts[i];
        // A failed load and an empty file count alike as missing.
        font.file = load(FontPaths[i]).value_or("");
        if (font.file.empty()) {
            if (const auto regular = RegularOf(static_cast<Face>(i))) {
                // The copy shares the regular face's shaper, which goes on reading that face's own
                // string. Its state is copied as well, and so must be overwritten.
                font = Of(*regular);
                font.state = FileState::Missing;
                continue;
            }
            // Without a Burmese face only Burmese text suffers, and the game says so where it knows the language.
            if (i != static_cast<std::size_t>(Face::Myanmar))
                Log::Warning(std::string("The font ") + FontPaths[i] + " is missing");
        }
        // The blob only points into font.file, so that string must outlive the shaper unchanged.
        // With no data HarfBuzz makes an empty face, so a missing font still has a shaper.
        hb_blob_t* blob = hb_blob_create(font.file.data(), font.file.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
        hb_face_t* face = hb_face_create(blob, 0);
        font.shaper = {hb_font_create(face), hb_font_destroy};
        font.unitsPerEm = static_cast<float>(hb_face_get_upem(face));
        font.state = font.file.empty()                    ? FileState::Missing
                     : hb_face_get_glyph_count(face) == 0 ? FileState::NoFont
                                                          : FileState::Read;
        // The font holds its own reference to the face, and the face to the blob; only the local
        // ones are dropped.
        hb_face_destroy(face);
        hb_blob_destroy(blob);
    }
}

std::string_view Fonts::Path(Face face) {
    return FontPaths[static_cast<std::size_t>(face)];
}

Face Fonts::FaceFor(char32_t character, bool bold, bool plain) const {
    const Face latin = bold ? Face::LatinBold : Face::Latin;
    // Bold wins over plain.
    const Face myanmar = bold ? Face::MyanmarBold : plain ? Face::MyanmarPlain : Face::Myanmar;
    // Latin is asked first, so characters that several fonts share, such as digits, come from it
    // when it has them.
    for (const Face face : {latin, myanmar, Face::Symbols}) {
        if (GlyphFor(face, character) != 0) {
            return face;
        }
    }
    return latin;
}

std::uint16_t Fonts::GlyphFor(Face face, char32_t character) const {
    hb_codepoint_t glyph = 0;
    // Looks only in the font's character map, without shaping. Glyph 0 is the font's missing-glyph
    // shape, so it can stand for a lack.
    return hb_font_get_nominal_glyph(Shaper(face), character, &glyph) != 0 ? static_cast<std::uint16_t>(glyph) : 0;
}

} // namespace quendari::gfx
