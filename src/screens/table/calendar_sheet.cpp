/*
 * Builds a popup that lists the coming rounds with their months and festivals. ShowCalendarSheet
 * checks whether it may open, then fills a scrolling modal with ComingYear, which makes one
 * MonthRow per round. The rows are made from the state at the moment of opening and are not
 * updated afterwards.
 */
#include "screens/table/calendar_sheet.hpp"

#include "art/kit/shell.hpp"
#include "core/data/loc.hpp"
#include "core/match/match.hpp"
#include "screens/table/festival_words.hpp"

namespace quendari {
namespace {

ui::Element& RoundName(int round, bool now) {
    const std::string text = Loc::T("အပတ် ", "Round ") + Loc::Number(round);
    return Ui::Text(text, 14, now ? Design::Gold : Design::TextFaint, now).Width(92).NoShrink();
}

ui::Element& MonthName(int month, bool festive) {
    const std::string name = Loc::T(Calendar::MonthName(month));
    auto& label = festive ? Ui::Text(name, 16, Design::TextOnDark).Bold() : Ui::Text(name, 14, Design::TextMuted);
    return label.Width(132).NoShrink();
}

ui::Element& Swatch(Festival festival) {
    return ui::Make().Size(12).Radius(6).Background(FestivalColour(festival)).NoShrink().MarginRight(8);
}

ui::Element& NameAndEffect(Festival festival) {
    return Ui::Grow(Ui::Col()).Add(Ui::Text(Loc::T(Calendar::Name(festival)), 16, Design::GoldBright).Bold().Wrap(),
                                   Ui::Text(FestivalEffect(festival, When::ThatRound), 14, Design::TextMuted).Wrap());
}

// The month follows from the round alone, and the festival from the month. A festive row gains a
// background, a swatch and the effect text; the current round gains a border and a badge, whether
// festive or not.
ui::Element& MonthRow(int round, bool now) {
    const int month = Calendar::MonthOf(round);
    const Festival festival = Calendar::FestivalOf(month);
    const bool festive = festival != Festival::None;
    auto& row = Ui::Row().Radius(Design::RadiusMd).Padding(festive ? 8 : 4, 12).MarginBottom(4).NoShrink();
    row.Add(RoundName(round, now), MonthName(month, festive));
    if (festive) row.Background(Design::Well).Add(Swatch(festival), NameAndEffect(festival));
    if (!now) return row;
    auto& badge = Ui::Badge(Loc::T("ယခု", "now"), Design::Gold, Design::Backdrop).MarginLeft(festive ? 8 : 0);
    return row.Border(1.5f, Design::Gold).Add(badge);
}

ui::Element& ComingYear(const GameState& state) {
    const int limit = state.rules.roundLimit;
    auto& year = Ui::Col().Padding(0, 24, 16, 24);
    // Starts at the current round and stops after a year or at the round limit, whichever comes
    // first; a limit of 0 or less means none. At round 7 with a limit of 10, the rows are 7, 8, 9
    // and 10.
    for (int round = state.round; round < state.round + Calendar::Months && (limit <= 0 || round <= limit); ++round)
        year.Add(MonthRow(round, round == state.round));
    return year;
}

} // namespace

void ShowCalendarSheet(Shell& shell, const Match& match) {
    // These checks come before BeginModal, so a refused call leaves the shell's popups as they
    // were.
    if (!shell.HasPopupLayer() || !FestivalsOn(match) || shell.PopupBlocks()) return;
    ui::Element& card = shell.BeginModal(700, Design::Gold, true);
    shell.ModalHeader(card, IconKind::Clock, Loc::T("ပြက္ခဒိန်", "Calendar"),
                      Loc::T("အပတ် တစ်ပတ် = တစ်လ — ပွဲတော်များ လစဉ် ပုံသေ ကျသည်",
                             "One round is one month — festivals fall on the same months every year"),
                      [&shell] { shell.ClosePopup(); });
    shell.ModalScroll(card).Add(ComingYear(match.State()));
}

} // namespace quendari
