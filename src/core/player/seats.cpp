/*
 * Supplies the setup's seat arrangement and the colour, default name and bot style texts that go
 * with it.
 */
#include "core/player/seats.hpp"

#include "core/data/loc.hpp"

#include <algorithm>

namespace quendari {

Colour SeatColour(int seat) {
    return Colour::Parse(SeatColours.at(seat)).value();
}

SeatLayout LayOutSeats(int humans, int total) {
    SeatLayout seats{};
    // `total` is tested first, so it caps the humans too. Two humans in a total of three give
    // Human, Human, Bot, Off.
    for (int seat = 0; seat < Seats; ++seat)
        seats[seat] = seat >= total ? SeatKind::Off : seat < humans ? SeatKind::Human : SeatKind::Bot;
    return seats;
}

std::string DefaultSeatName(const SeatLayout& seats, int seat) {
    if (seats.at(seat) != SeatKind::Human) return Loc::T(BotNames[seat]);
    if (std::count(seats.begin(), seats.end(), SeatKind::Human) < 2) return Loc::T("ကိုယ်တိုင်", "You");
    // Counts the humans up to and including this seat: in Human, Bot, Human the third seat is
    // Player 2.
    return Loc::T("ကစားသမား ", "Player ") +
           Loc::Number(std::count(seats.begin(), seats.begin() + seat + 1, SeatKind::Human));
}

std::string StyleName(BotStyle style) {
    switch (style) {
    case BotStyle::Buyer: return Loc::T("ဝယ်ကြမ်း", "Big spender");
    case BotStyle::Saver: return Loc::T("ငွေစု", "Saver");
    case BotStyle::Builder: return Loc::T("ဆောက်လုပ်ရေး", "Builder");
    default: return Loc::T("ဟန်ချက်ညီ", "Balanced");
    }
}

} // namespace quendari
