/*
 * Puts a square portrait from the shared AvatarStudio on an element and hands the element back,
 * whether or not that worked.
 */
#include "art/models/portrait.hpp"

#include "art/models/avatar_studio.hpp"
#include "base/log.hpp"
#include "base/text.hpp"

namespace quendari {

ui::Element& SetPortrait(ui::Element& element, const AvatarLook& look, Colour colour) {
    constexpr int PortraitPixels = 160;
    try {
        // A null portrait is passed over without a warning; only an exception is logged.
        if (gfx::TexturePtr portrait = AvatarStudio::Instance().Portrait(look, colour, PortraitPixels))
            element.Image(std::move(portrait), ui::Fit::Cover);
    } catch (const std::exception& error) {
        Log::Warning(Cat("ရုပ်ပုံ ဆွဲ၍ မရပါ: ", error.what()));
    }
    return element;
}

} // namespace quendari
