#pragma once

#include "core/data/board.hpp"

/// The selected board's own words, in the shown language unless the name says Burmese.
namespace quendari {

std::string JailMm();
/// The short Burmese word for jail.
std::string JailShort();
std::string HotelWord();
/// `HotelWord` with a capital letter.
std::string HotelTitle();
std::string BankWord();
std::string SalaryWord();

/// The name of the `nth` square of a type, counted from 0; empty when there is none.
std::string BoardSquareName(SquareType type, int nth);

/// A board's name and a bullet, to put before a caption; empty for the default board.
std::string BoardCaption(std::string_view boardId);

} // namespace quendari
