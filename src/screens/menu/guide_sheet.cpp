/*
 * Shows the guide one page at a time in a sheet. ShowGuide serves both as the way in and as the
 * page turn: the footer buttons call it again with a neighbouring page number, and each call
 * fetches the pages and builds the header, body and footer anew. The sheet itself lives on between
 * those calls, and so does the hold on the presentation that was given to it on opening.
 */
#include "screens/menu/guide_sheet.hpp"

#include "base/text.hpp"
#include "core/data/loc.hpp"
#include "core/player/rule_flags.hpp"
#include "screens/menu/menu_parts.hpp"
#include "screens/table/pace.hpp"

namespace quendari {
namespace {

ui::Element& PageDots(int page, int pageCount) {
    ui::Element& dots = Ui::Row().Grow();
    for (int i = 0; i < pageCount; ++i)
        dots.Add(ColourDot(i == page ? Design::Gold : Design::Slate, 10).Width(i == page ? 24 : 10).MarginRight(6));
    return dots;
}

} // namespace

std::vector<GuidePage> GuideSheet::Pages() const {
    return BuildGuidePages(_rules());
}

void GuideSheet::ShowGuide(int page) {
    const std::vector<GuidePage> pages = Pages();
    // With eight pages, a request for page 9 shows page 7, the last one counted from zero. The
    // list needs at least one page, since it is indexed right after this.
    page = Clamp(page, 0, Count(pages) - 1);
    // Read before BeginSheet receives the sheet, so that it tells a first opening from a page
    // turn. A page turn must not take a second hold.
    const bool opening = !IsOpen();
    ui::Element& card = _shell.BeginSheet(_sheet, 820, Design::Gold, opening).Add(Header(page, Count(pages)));
    if (opening) _sheet.Keep(_pace.HoldPresentation());
    _shell.ModalScroll(card).Add(Body(pages[page]));
    AddFooter(card, page, Count(pages));
}

ui::Element& GuideSheet::Header(int page, int pageCount) {
    const std::string caption =
        Cat(Loc::T("ကစားနည်း", "How to play"), Bullet, RulesTitle(_rules().set), Bullet, OutOf(page + 1, pageCount));
    return Ui::Row()
        .NoShrink()
        .Padding(_shell.Compact() ? 8 : 12, 16, 0, 24)
        .Add(MakeIcon(IconKind::Book, 22, Design::TextMuted).MarginRight(8))
        .Add(Ui::Text(caption, 14, Design::TextMuted).Grow())
        .Add(Ui::IconButton(
            IconKind::Close, [this] { CloseGuide(); }, 48, Loc::T("ပိတ်", "Close")));
}

ui::Element& GuideSheet::Body(const GuidePage& page) const {
    const bool compact = _shell.Compact();
    const float gap = compact ? 8 : 12;
    ui::Element& well = Ui::Well()
                            .Name("picture")
                            .Row()
                            .CentreChildren()
                            .Height(compact ? 116 : 136)
                            .NoShrink()
                            .MarginBottom(compact ? 12 : 16)
                            .Clip();
    // An empty std::function throws when called. The well keeps its fixed height without a
    // picture, so the points start at the same distance below the title.
    if (page.art) page.art(well);

    ui::Element& body = Ui::Col().Padding(0, 24, 12, 24);
    body.Add(Ui::Text(page.title, compact ? 28 : 38, Design::Gold).Bold().Wrap().MarginBottom(gap), well);
    for (const std::string& point : page.points)
        body.Add(Ui::Row(ui::Align::Start)
                     .MarginBottom(gap)
                     .Add(MakeIcon(IconKind::Diamond, 12, Design::Gold).Margin(compact ? 6 : 7, 12, 0, 2))
                     .Add(Ui::Grow(Ui::Text(point, compact ? 16 : 18)).Wrap()));
    return body;
}

void GuideSheet::AddFooter(ui::Element& card, int page, int pageCount) {
    ui::Element& footer = _shell.ModalFooter(card).Add(PageDots(page, pageCount));
    // The helper may capture by reference because it runs only inside this function. The click
    // actions run later, so they copy `page`.
    const auto addButton = [&](LocText label, Tone tone, IconKind icon, float minWidth, Ui::Action onClick) {
        _shell.FooterButton(footer, Loc::T(label), tone, std::move(onClick), icon, false).MinWidth(minWidth);
    };
    if (page > 0)
        addButton({"နောက်သို့", "Back"}, Tone::Secondary, IconKind::ChevronLeft, 140,
                  [this, page] { ShowGuide(page - 1); });
    // The last page offers the closing button in place of Next, so a guide of one page has that
    // button alone.
    if (page < pageCount - 1)
        addButton({"ရှေ့သို့", "Next"}, Tone::Primary, IconKind::ChevronRight, 180, [this, page] { ShowGuide(page + 1); });
    else
        addButton({"နားလည်ပြီ — ကစားမည်", "Got it — let's play"}, Tone::Primary, IconKind::Check, 180,
                  [this] { CloseGuide(); });
}

} // namespace quendari
