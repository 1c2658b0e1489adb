/*
 * Supplies the words and colours with which the table speaks of festivals. Most functions map a
 * festival to a value by a switch and fall back on the calendar or a default for the rest.
 * RoundLabel combines them with the match: it checks the rules first, then chooses between the
 * festival's short name and the month.
 */
#include "screens/table/festival_words.hpp"

#include "art/kit/palette.hpp"
#include "base/text.hpp"
#include "core/data/game_data_provider.hpp"
#include "core/data/loc.hpp"
#include "core/match/match.hpp"
#include "core/rules/festivals.hpp"

namespace quendari {

bool FestivalsOn(const Match& match) {
    return match.State().rules.festivals;
}

// Festival::None has no case, so it gets gold like anything else not listed.
Colour FestivalColour(Festival festival) {
    switch (festival) {
    case Festival::Thingyan: return {0.2f, 0.62f, 0.86f};
    case Festival::Flood: return {0.24f, 0.42f, 0.74f};
    case Festival::Thadingyut: return {0.96f, 0.72f, 0.25f};
    case Festival::Harvest: return {0.55f, 0.66f, 0.22f};
    case Festival::Tabaung: return Design::Lacquer;
    default: return Design::Gold;
    }
}

std::string FestivalShort(Festival festival) {
    switch (festival) {
    case Festival::Flood: return Loc::T("ရေကြီး", "Flood");
    case Festival::Harvest: return Loc::T("ကောက်သစ်စား", "Harvest");
    case Festival::Tabaung: return Loc::T("ဘုရားပွဲ", "Pagoda fair");
    // Names without a shorter form come straight from the calendar.
    default: return Loc::T(Calendar::Name(festival));
    }
}

// The first month that holds the festival, counted from 0. A festival found in no month also gives
// 0, so the result alone cannot tell that from the first month.
int FestivalMonth(Festival festival) {
    for (int month = 0; month < Calendar::Months; ++month)
        if (Calendar::FestivalOf(month) == festival) return month;
    return 0;
}

std::string FestivalEffect(Festival festival, When when) {
    const BoardFile& board = GameDataProvider::Board();
    // Only the texts that mention a round use this; the gift and the harvest read the same for
    // both values of `when`.
    const LocText round = when == When::ThisRound ? LocText{"ဤအပတ်", "this round"} : LocText{"ထိုအပတ်", "that round"};
    switch (festival) {
    case Festival::Thingyan:
        // Placeholders go by number, so the English text can leave out {1}, the board's Burmese
        // word for its transports.
        return Loc::Format("{0} {1} လခ နှစ်ဆ", "Transport rents are doubled {0}", round, board.TransportsMm());
    case Festival::Flood:
        return Loc::Format("ကျပန်း အုပ်စု တစ်စု ရေမြုပ် — {0} လခ မကောက်ရ", "One colour set floods — no rent there {0}", round);
    case Festival::Thadingyut:
        return Loc::Format("အချမ်းသာဆုံးသူက ကျန်ကစားသမားတိုင်းကို မုန့်ဖိုး {0} စီ ပေးရ", "The richest player gives everyone else {0}",
                           Loc::Money(rules::FestivalGift(board)));
    case Festival::Harvest:
        return Loc::Format("ပေါင်မထားသော ကွက် တစ်ကွက်လျှင် သီးနှံဖိုး {0} ရ", "{0} for every unmortgaged property you own",
                           Loc::Money(rules::HarvestPerSquare(board)));
    case Festival::Tabaung: return Loc::Format("{0} မြို့ လခ တစ်ဆခွဲ", "City rents are ×1.5 {0}", round);
    default: return {};
    }
}

std::string RoundLabel(const Match& match, std::string roundText) {
    if (!FestivalsOn(match)) return roundText;
    const Festival shown = match.View().festival;
    const LocText month = Calendar::MonthName(Calendar::MonthOf(match.State().round));
    // A festival that does not last all round gives way to the month. With Flood shown as lasting,
    // "Round 7" becomes "Flood  •  Round 7" in English.
    return Cat(Calendar::LastsAllRound(shown) ? FestivalShort(shown) : Loc::T(month), "  •  ", roundText);
}

} // namespace quendari
