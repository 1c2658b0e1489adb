/*
 * Gives names to the numbers stored in an AvatarLook, so that the modelling code can choose shapes
 * and cloth by name. The casts check nothing: a number past the last name comes through as a value
 * that matches no name.
 */
#pragma once

#include "core/player/avatar_look.hpp"

/// What the numbers of a look stand for.
namespace quendari::chibi {

// In this and the enums below, a name's position is the number a look stores for it. Reordering or
// inserting names would change how existing looks appear, so new ones belong at the end.
enum class Hair { Short, Spiky, Bun, Long, Pigtails, Curly };
enum class Face { Smile, Joy, Wink, Laugh, Wow, Cool };
enum class Cheek { Blush, Thanaka, None };
enum class Top { TShirt, Taikpon, Yinfon, Hoodie, Jersey };
enum class Bottom { Longyi, Htamein, Trousers, Shorts, Skirt };
enum class Hat { None, GaungBaung, Khamauk, Cap, Padauk, Crown };
enum class Extra { None, Glasses, Sunglasses, ShanBag };

inline Hair HairOf(const AvatarLook& look) {
    return static_cast<Hair>(look[AvatarLook::Part::Hair]);
}

inline Face FaceOf(const AvatarLook& look) {
    return static_cast<Face>(look[AvatarLook::Part::Face]);
}

inline Cheek CheekOf(const AvatarLook& look) {
    return static_cast<Cheek>(look[AvatarLook::Part::Cheek]);
}

inline Top TopOf(const AvatarLook& look) {
    return static_cast<Top>(look[AvatarLook::Part::Top]);
}

inline Bottom BottomOf(const AvatarLook& look) {
    return static_cast<Bottom>(look[AvatarLook::Part::Bottom]);
}

inline Hat HatOf(const AvatarLook& look) {
    return static_cast<Hat>(look[AvatarLook::Part::Hat]);
}

inline Extra ExtraOf(const AvatarLook& look) {
    return static_cast<Extra>(look[AvatarLook::Part::Extra]);
}

} // namespace quendari::chibi
