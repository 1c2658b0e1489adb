/*
 * Turns a round number into a month of the Myanmar calendar, and a month into its names and
 * festival. MonthOf makes the zero-based index the month lookups expect, and a small table ties
 * festivals to months. Lookups return the first matching row and fall back to a row for no
 * festival.
 */
#include "core/rules/calendar.hpp"

#include "base/maths.hpp"

namespace quendari::Calendar {
namespace {

struct FestivalRow {
    Festival festival{};
    int month{};
    bool lastsAllRound{};
    LocText name;
};

// Its month of -1 equals no index from MonthOf, and RowOf returns it for Festival::None.
constexpr FestivalRow NoFestival{Festival::None, -1, false, {"", ""}};
constexpr FestivalRow Festivals[] = {
    {Festival::Thingyan, 0, true, {"သင်္ကြန်", "Thingyan"}},
    {Festival::Flood, 3, true, {"မိုးရာသီ ရေကြီး", "Monsoon flood"}},
    {Festival::Thadingyut, 6, false, {"သီတင်းကျွတ်", "Thadingyut"}},
    {Festival::Harvest, 9, false, {"ကောက်သစ်စားပွဲ", "Harvest festival"}},
    {Festival::Tabaung, 11, true, {"တပေါင်း ဘုရားပွဲ", "Tabaung pagoda fair"}},
};

const FestivalRow& RowOf(Festival festival) {
    for (const FestivalRow& row : Festivals) {
        if (row.festival == festival) return row;
    }
    return NoFestival;
}

} // namespace

// With FirstMonth at 1, round 1 is index 1 (Kason), and round 12 wraps to index 0 (Tagu), which
// holds Thingyan.
int MonthOf(int round) {
    return Wrap(round + (FirstMonth - 1), Months);
}

LocText MonthName(int month) {
    return {MonthMm[Wrap(month, Months)], MonthEn[Wrap(month, Months)]};
}

std::string MonthName(int month, bool myanmar) {
    return std::string(MonthName(month).In(myanmar ? Lang::Mm : Lang::En));
}

// Expects 0 to 11. Unlike MonthName it does not wrap, so 12 gives None.
Festival FestivalOf(int month) {
    for (const FestivalRow& row : Festivals) {
        if (row.month == month) return row.festival;
    }
    return Festival::None;
}

// Looks at the twelve rounds after this one, which covers each month once. From round 1 it passes
// round 2 and returns 3, the month of Flood.
int NextFestivalRound(int round) {
    for (int next = round + 1; next <= round + Months; ++next) {
        if (FestivalOf(MonthOf(next)) != Festival::None) return next;
    }
    return -1;
}

LocText Name(Festival festival) {
    return RowOf(festival).name;
}

std::string Name(Festival festival, bool myanmar) {
    return std::string(Name(festival).In(myanmar ? Lang::Mm : Lang::En));
}

bool LastsAllRound(Festival festival) {
    return RowOf(festival).lastsAllRound;
}

} // namespace quendari::Calendar
