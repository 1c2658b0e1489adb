#pragma once

#include "base/colour.hpp"
#include "core/data/loc_text.hpp"
#include "core/rules/player_state.hpp"

#include <array>

/// The four seats of the setup. A game numbers its players in seat order, skipping the seats that are off.
namespace quendari {

inline constexpr int Seats = 4;

enum class SeatKind { Human, Bot, Off };
using SeatLayout = std::array<SeatKind, Seats>;

inline constexpr std::array<std::string_view, Seats> SeatColours{"#E4572E", "#2E9E6B", "#E8B22B", "#3C7DD9"};
inline constexpr std::array<BotStyle, Seats> SeatStyles{BotStyle::Buyer, BotStyle::Balanced, BotStyle::Saver,
                                                        BotStyle::Builder};
inline constexpr std::array<LocText, Seats> BotNames{
    {{"သူရ", "Thura"}, {"မောင်မောင်", "Maung Maung"}, {"မမ", "Ma Ma"}, {"ကိုကို", "Ko Ko"}}};

Colour SeatColour(int seat);

/// Humans first, then bots, then empty seats.
SeatLayout LayOutSeats(int humans, int total);

/// What a seat is called while its player has given it no name.
std::string DefaultSeatName(const SeatLayout& seats, int seat);

std::string StyleName(BotStyle style);

} // namespace quendari
