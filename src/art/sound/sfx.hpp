/*
 * Lists the sound effects, whose values run from 0 and serve as indices into the tables of names
 * and clips.
 */
#pragma once

#include <string_view>

namespace quendari {

// The value also seeds an effect's synthesis, so reordering changes the noise in it.
enum class Sfx {
    // Clips in the resources.
    Clack,
    DiceShake,
    Rattle,
    Tock,
    Land,
    Topple,
    Coin,
    Coins,
    Cash,
    Card,
    CardPlace,
    CardAway,
    CardFan,
    Jail,
    Unlock,
    Build,
    HotelThud,
    Sell,
    Gavel,
    GavelSingle,
    Bid,
    Stamp,
    Tap,
    Wa,
    // Synthesised when the game starts.
    Ching,
    YourTurn,
    Purchase,
    PassGo,
    Whoosh,
    Whistle,
    Hotel,
    Doubles,
    Deal,
    Warning,
    Bankrupt,
    Win,
};

// Win must stay last, or the tables sized by this count come out too short.
inline constexpr int SfxCount = static_cast<int>(Sfx::Win) + 1;

std::string_view NameOf(Sfx sfx);

} // namespace quendari
