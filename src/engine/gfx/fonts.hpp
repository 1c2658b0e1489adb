#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct hb_font_t;

namespace quendari::gfx {

/// `MyanmarPlain` sets Burmese glyph by glyph, for text that is not shaped; no other text uses it.
enum class Face : std::uint8_t { Myanmar, MyanmarBold, Latin, LatinBold, Symbols, MyanmarPlain };
inline constexpr std::size_t FaceCount = 6;

/// The fonts that ship with the game. A regular font whose file is missing has no glyphs, and a missing Latin or symbol
/// face is logged here; a missing Burmese one is left to the caller, which knows whether Burmese is shown. A missing
/// bold font quietly gives way to its regular weight, and so does the plain Burmese one to the shaped one.
class Fonts {
public:
    using Loader = std::function<std::optional<std::string>(std::string_view path)>;

    /// What became of a face's own file.
    enum class FileState : std::uint8_t { Read, Missing, NoFont };

    /// Loaded from the game's resources on first use and never changed.
    [[nodiscard]] static const Fonts& Shared();

    explicit Fonts(const Loader& load);
    /// The shapers read the files in place.
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    Fonts(Fonts&&) = delete;
    Fonts& operator=(Fonts&&) = delete;
    ~Fonts() = default;

    /// The first face of the fallback order that has the character, or else the Latin one. Regular Burmese set
    /// glyph by glyph, being `plain`, comes from the plain face.
    [[nodiscard]] Face FaceFor(char32_t character, bool bold, bool plain = false) const;
    /// 0 when the face lacks the character.
    [[nodiscard]] std::uint16_t GlyphFor(Face face, char32_t character) const;

    /// The resource the face is read from.
    [[nodiscard]] static std::string_view Path(Face face);
    [[nodiscard]] bool Has(Face face) const { return !Of(face).file.empty(); }
    /// Of the face's own file, whatever it gave way to.
    [[nodiscard]] FileState State(Face face) const { return Of(face).state; }
    [[nodiscard]] const std::string& File(Face face) const { return Of(face).file; }
    [[nodiscard]] hb_font_t* Shaper(Face face) const { return Of(face).shaper.get(); }
    [[nodiscard]] float UnitsPerEm(Face face) const { return Of(face).unitsPerEm; }

private:
    struct Font {
        std::string file;
        std::shared_ptr<hb_font_t> shaper;
        float unitsPerEm = 1;
        FileState state = FileState::Read;
    };

    [[nodiscard]] const Font& Of(Face face) const { return _fonts[static_cast<std::size_t>(face)]; }

    std::array<Font, FaceCount> _fonts;
};

} // namespace quendari::gfx
