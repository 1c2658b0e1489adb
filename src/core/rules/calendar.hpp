#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/data/loc_text.hpp"

namespace quendari {

enum class Festival { None, Thingyan, Flood, Thadingyut, Harvest, Tabaung };

/// Every round is a month of the Myanmar calendar, and five months hold a festival.
namespace Calendar {

inline constexpr int Months = 12;
inline constexpr int FirstMonth = 1; ///< The month of round 1.

inline constexpr std::array<std::string_view, Months> MonthMm{
    "တန်ခူး", "ကဆုန်", "နယုန်", "ဝါဆို", "ဝါခေါင်", "တော်သလင်း", "သီတင်းကျွတ်", "တန်ဆောင်မုန်း", "နတ်တော်", "ပြာသို", "တပို့တွဲ", "တပေါင်း"};
inline constexpr std::array<std::string_view, Months> MonthEn{"Tagu",    "Kason",     "Nayon",      "Waso",
                                                              "Wagaung", "Tawthalin", "Thadingyut", "Tazaungmon",
                                                              "Nadaw",   "Pyatho",    "Tabodwe",    "Tabaung"};

/// 0 to 11.
int MonthOf(int round);
LocText MonthName(int month);
std::string MonthName(int month, bool myanmar);
Festival FestivalOf(int month);
/// The first later round whose month has a festival.
int NextFestivalRound(int round);
/// Empty for `Festival::None`.
LocText Name(Festival festival);
std::string Name(Festival festival, bool myanmar);
/// True when the festival changes rents for its round, false when it is one payout at the round's start.
bool LastsAllRound(Festival festival);

} // namespace Calendar
} // namespace quendari
