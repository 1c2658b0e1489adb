#pragma once

#include "engine/gfx/texture.hpp"

#include <limits>
#include <map>
#include <string>

namespace quendari {

/// A colour's share of a key, as RRGGBB in upper-case hexadecimal: equal for colours that a picture cannot tell apart.
inline std::string ColourKey(Colour colour) {
    const gfx::Rgba8 bytes = gfx::Rgba8::From(colour);
    constexpr char Digits[] = "0123456789ABCDEF";
    std::string key;
    for (const std::uint8_t channel : {bytes.r, bytes.g, bytes.b}) {
        key += Digits[channel >> 4];
        key += Digits[channel & 15];
    }
    return key;
}

/// Pictures by key. A full cache forgets them all, but a picture lives on for as long as anything shows it.
class PictureCache {
public:
    explicit PictureCache(std::size_t capacity = std::numeric_limits<std::size_t>::max()) : _capacity(capacity) {}

    /// `make()` gives the texture of a key that is not here. When it gives none, the next request tries again.
    template <class Make>
    gfx::TexturePtr Get(const std::string& key, Make&& make) {
        if (const auto kept = _pictures.find(key); kept != _pictures.end()) return kept->second;
        gfx::TexturePtr picture = make();
        if (!picture) return nullptr;
        if (_pictures.size() >= _capacity) _pictures.clear();
        return _pictures[key] = picture;
    }

private:
    std::size_t _capacity;
    std::map<std::string, gfx::TexturePtr> _pictures;
};

/// Pictures by key, shared only while something shows them: one that nothing shows any more is gone, and made again
/// when it is next asked for.
class ShownPictures {
public:
    /// As PictureCache::Get.
    template <class Make>
    gfx::TexturePtr Get(const std::string& key, Make&& make) {
        if (gfx::TexturePtr shown = _pictures[key].lock()) return shown;
        gfx::TexturePtr picture = make();
        std::erase_if(_pictures, [](const auto& entry) { return entry.second.expired(); });
        if (picture) _pictures[key] = picture;
        return picture;
    }

private:
    std::map<std::string, std::weak_ptr<gfx::Texture>> _pictures;
};

} // namespace quendari
