/*
 * Shows the match's activity log in two forms: a small paper with the latest lines, and a sheet
 * with all of them. The paper is one button that opens the sheet. A change of the log rewrites the
 * texts of a fixed set of labels, and a change of geometry then decides which of them fit. The
 * sheet is built afresh from the log at each opening.
 */
#include "screens/table/log_view.hpp"

#include "art/kit/motion.hpp"
#include "art/kit/shell.hpp"
#include "core/data/loc.hpp"
#include "core/match/activity_log.hpp"

namespace quendari {
namespace {

using ui::Side;

/// How many lines the paper shows under the latest.
constexpr int LogInline = 6;
constexpr float OneLineHigh = 40;
constexpr Colour SoftInk = Design::Ink.WithAlpha(0.72f);

// The "All" and its chevron have no click handler of their own; the whole paper is the button.
ui::Element& Header() {
    return Ui::Row().NoShrink().MarginBottom(2).Add(Ui::Text(Loc::T("မှတ်တမ်း", "Activity"), 12, SoftInk).Bold().Grow(),
                                                    Ui::Text(Loc::T("အားလုံး", "All"), 12, SoftInk),
                                                    MakeIcon(IconKind::ChevronRight, 12, SoftInk));
}

// The bottom border is set after the general one, which would otherwise overwrite its thicker,
// darker edge.
SafeButton& Paper(Ui::Action onClick) {
    return Ui::Grow(Ui::BareButton(std::move(onClick)))
        .Tooltip(Loc::T("မှတ်တမ်း အပြည့်အစုံ ကြည့်ရန်", "Open the full activity log"))
        .MinHeight(OneLineHigh)
        .MarginTop(4)
        .Padding(8, 12)
        .TextAlign(ui::Anchor::UpperLeft)
        .Background(Design::PaperAged)
        .Radius(Design::RadiusSm)
        .Border(1, Design::PaperEdge)
        .Border(Side::Bottom, 3, Design::Darkened(Design::PaperEdge, 0.35f))
        .With(Design::Fibre)
        .With(Design::Inset, 0.3f);
}

// The oldest line ends the sheet and so has no divider. A lone line is both newest and oldest.
ui::Element& SheetLine(const std::string& line, bool newest, bool oldest) {
    return Ui::Row(ui::Align::Start)
        .PaddingY(5)
        .Border(Side::Bottom, oldest ? 0 : 1, Design::Divider.WithAlpha(0.6f))
        .Add(MakeIcon(IconKind::Diamond, 9, newest ? Design::Gold : Design::TextFaint).MarginTop(8).MarginRight(12))
        .Add(Ui::Grow(Ui::Text(line, Design::TextBody, newest ? Design::TextOnDark : Design::TextMuted)).Wrap());
}

} // namespace

LogView::LogView(Shell& shell, ActivityLog& log)
    : _shell(shell), _log(log), _root(Paper([this] { ShowLogSheet(); })), _header(Header().With(Motion::Inert)),
      _changed(log.changed.Connect([this] { RefreshLog(); })) {
    // Shared by the page and its lines, because either a resized page or a rewrapped text can
    // change what fits.
    const auto hideCutLines = [this] { HideCutLines(); };
    _page = Ui::Grow(Ui::Col()).Clip().OnGeometry(hideCutLines);
    // Index 0 is the latest line. Its padding of 8 and border of 3 add up to the 11 by which the
    // older lines are indented, so the texts align.
    _lines.emplace_back(
        Ui::Text("", 14, Design::Ink).MarginBottom(4).PaddingLeft(8).Border(Side::Left, 3, Design::Lacquer));
    for (int i = 0; i < LogInline; ++i) _lines.emplace_back(Ui::Text("", 12, SoftInk).PaddingLeft(11));
    // Without NoShrink the lines could be squeezed to fit the page, and HideCutLines would find
    // nothing to hide.
    for (const auto& line : _lines) line->Wrap().NoShrink().OnGeometry(hideCutLines).AddTo(*_page);
    _root->Add(*_header, _page->With(Motion::Inert));
}

void LogView::Scale(bool compact) {
    _header->Display(!compact);
    for (const auto& line : _lines) line->FontSize(compact ? 12 : 13);
    // Must follow the loop, which has just given the latest line the size of the others.
    _lines.front()->FontSize(compact ? 13 : 15);
}

// The log runs from oldest to newest, the labels the other way. With three lines logged, label 0
// takes index 2, label 2 takes index 0, and the remaining labels are emptied.
void LogView::RefreshLog() {
    const auto& logged = _log.Lines();
    for (int age = 0; age < Count(_lines); ++age)
        _lines[age]->Text(age < Count(logged) ? logged[Count(logged) - 1 - age] : "");
}

/// An older line that the paper's edge would cut through is left out. The latest always shows as much as it can.
void LogView::HideCutLines() {
    // The spare unit forgives rounding in the layout: on a page 100 high, a line that ends at
    // 100.6 stays and one that ends at 101.5 goes.
    for (int age = 1; age < Count(_lines); ++age)
        _lines[age]->Visible(_lines[age]->Bounds().Bottom() <= _page->Bounds().height + 1);
}

void LogView::ShowLogSheet() {
    // Does nothing when there is no layer to hold the sheet or a popup is in the way.
    if (!_shell.HasPopupLayer() || _shell.PopupBlocks()) return;
    auto& card = _shell.BeginModal(680, Design::Gold, true);
    // The close action captures the shell rather than this view, so it does not depend on the view
    // outliving the sheet.
    _shell.ModalHeader(card, IconKind::Rules, Loc::T("မှတ်တမ်း", "Activity log"), Loc::T("အသစ်ဆုံးက အပေါ်ဆုံး", "Newest first"),
                       [&shell = _shell] { shell.ClosePopup(); });
    auto& list = Ui::Col().Padding(0, 24, 16, 24).AddTo(_shell.ModalScroll(card));

    const auto& lines = _log.Lines();
    if (lines.empty()) list.Add(Ui::Text(Loc::T("ဘာမှ မဖြစ်သေးပါ", "Nothing yet"), Design::TextBody, Design::TextFaint));
    // Lines logged while the sheet is open are not added to it.
    for (int i = Count(lines) - 1; i >= 0; --i) list.Add(SheetLine(lines[i], i == Count(lines) - 1, i == 0));
}

} // namespace quendari
