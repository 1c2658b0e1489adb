#pragma once

#include "art/sound/sfx.hpp"
#include "art/sound/synth.hpp"
#include "engine/platform/audio_out.hpp"

#include <array>

/// Where each effect comes from: a clip in the resources, or a recipe.
namespace quendari::SoundKit {

inline constexpr int Rate = synth::Rate;
inline constexpr std::string_view SampleFolder = "Audio/Sfx";

struct Sample {
    Sfx sfx;
    std::string_view baseName; ///< Its clips are "<baseName>.wav" and "<baseName>_<number>.wav".
};

inline constexpr std::array<Sample, 24> Samples{{
    {Sfx::Clack, "dice_hit"},
    {Sfx::DiceShake, "dice_shake"},
    {Sfx::Rattle, "dice_roll"},
    {Sfx::Tock, "hop"},
    {Sfx::Land, "land"},
    {Sfx::Topple, "topple"},
    {Sfx::Coin, "coin"},
    {Sfx::Coins, "coins"},
    {Sfx::Cash, "cash"},
    {Sfx::Card, "card_draw"},
    {Sfx::CardPlace, "card_place"},
    {Sfx::CardAway, "card_away"},
    {Sfx::CardFan, "card_fan"},
    {Sfx::Jail, "jail_slam"},
    {Sfx::Unlock, "jail_open"},
    {Sfx::Build, "build"},
    {Sfx::HotelThud, "hotel"},
    {Sfx::Sell, "demolish"},
    {Sfx::Gavel, "gavel_double"},
    {Sfx::GavelSingle, "gavel_single"},
    {Sfx::Bid, "bid"},
    {Sfx::Stamp, "stamp"},
    {Sfx::Tap, "tap"},
    {Sfx::Wa, "wa"},
}};

bool IsSynth(Sfx sfx);

/// Synthesises the effect, the same every time. One that has no recipe is 20 ms of silence.
platform::AudioClip Make(Sfx sfx);

} // namespace quendari::SoundKit
