/*
 * Checks that text asked for in bold falls back to the regular faces when the loader finds no bold
 * files.
 */
#include "engine/gfx/fonts.hpp"

#include "base/resources.hpp"

#include <gtest/gtest.h>

namespace quendari::gfx {
namespace {

TEST(Fonts, WithoutItsBoldFilesBoldTextIsSetInTheRegularWeight) {
    const Fonts fonts([](std::string_view path) -> std::optional<std::string> {
        if (path.find("Bold") != std::string_view::npos) return std::nullopt;
        return Resources::Load(path);
    });
    // One character for each script, so both the Myanmar and the Latin fallback are looked up.
    for (const char32_t character : {U'က', U'K'}) {
        const Face face = fonts.FaceFor(character, true);
        EXPECT_NE(fonts.GlyphFor(face, character), 0);
        EXPECT_EQ(fonts.GlyphFor(face, character), fonts.GlyphFor(fonts.FaceFor(character, false), character));
    }
    EXPECT_EQ(fonts.File(Face::MyanmarBold), fonts.File(Face::Myanmar));
    EXPECT_EQ(fonts.File(Face::LatinBold), fonts.File(Face::Latin));
}

} // namespace
} // namespace quendari::gfx
