#include "screens/table/log_view.hpp"

#include "art/kit/motion.hpp"
#include "art/kit/shell.hpp"
#include "base/text.hpp"
#include "core/data/loc.hpp"
#include "core/match/activity_log.hpp"

#include <algorithm>

namespace quendari {
namespace {

using ui::Side;

/// How many lines the paper shows under the latest.
constexpr int LogInline = 6;
constexpr Colour SoftInk = Design::Ink.WithAlpha(0.72f);

ui::Element& Header() {
    return Ui::Row().NoShrink().MarginBottom(2).Add(Ui::Text(Loc::T("မှတ်တမ်း", "Activity"), 12, SoftInk).Bold().Grow(),
                                                    Ui::Text(Loc::T("အားလုံး", "All"), 12, SoftInk),
                                                    MakeIcon(IconKind::ChevronRight, 12, SoftInk));
}

SafeButton& Paper(Ui::Action onClick) {
    return Ui::Grow(Ui::BareButton(std::move(onClick)))
        .Tooltip(Loc::T("မှတ်တမ်း အပြည့်အစုံ ကြည့်ရန်", "Open the full activity log"))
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
    _latest = Ui::Text("", 14, Design::Ink).Wrap().NoShrink().MarginBottom(4).IgnorePointer();
    _latest->PaddingLeft(8).Border(Side::Left, 3, Design::Lacquer);
    _older = Ui::Text("", 12, SoftInk).Wrap().NoShrink().PaddingLeft(11).IgnorePointer();
    _root->Add(*_header, *_latest, *_older);
}

void LogView::Scale(bool compact) {
    _header->Display(!compact);
    _latest->FontSize(compact ? 13 : 15);
    _older->FontSize(compact ? 12 : 13);
}

void LogView::RefreshLog() {
    const auto& lines = _log.Lines();
    _latest->Text(lines.empty() ? "" : lines.back());
    std::vector<std::string> older;
    for (int i = Count(lines) - 2; i >= 0 && Count(older) < LogInline; --i) older.push_back(lines[i]);
    _older->Text(Join(older, "\n"));
}

void LogView::ShowLogSheet() {
    if (!_shell.HasPopupLayer() || _shell.PopupBlocks()) return;
    auto& card = _shell.BeginModal(680, Design::Gold, true);
    _shell.ModalHeader(card, IconKind::Rules, Loc::T("မှတ်တမ်း", "Activity log"), Loc::T("အသစ်ဆုံးက အပေါ်ဆုံး", "Newest first"),
                       [&shell = _shell] { shell.ClosePopup(); });
    auto& list = Ui::Col().Padding(0, 24, 16, 24).AddTo(_shell.ModalScroll(card));

    const auto& lines = _log.Lines();
    if (lines.empty()) list.Add(Ui::Text(Loc::T("ဘာမှ မဖြစ်သေးပါ", "Nothing yet"), Design::TextBody, Design::TextFaint));
    for (int i = Count(lines) - 1; i >= 0; --i) list.Add(SheetLine(lines[i], i == Count(lines) - 1, i == 0));
}

} // namespace quendari
