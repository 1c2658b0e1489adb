/*
 * Assembles the menu's home page from a title column, a panel of actions and a quick bar, for
 * either an upright or a wide canvas. The constructor settles the canvas shape and the sizes that
 * follow from it, and BuildHome then creates the parts, adds them to the menu root and starts the
 * entrance motions. Final fitting has to wait for layout, so a geometry callback on the panel
 * scales the page or the panel once real bounds are known. Clicks go out through the menu
 * context's hooks and actions, apart from sound, which is set on the feedback settings.
 */
#include "screens/menu/home_page.hpp"

#include "art/kit/motion.hpp"
#include "art/kit/ornament.hpp"
#include "art/sound/feedback_settings.hpp"
#include "base/text.hpp"
#include "core/data/loc.hpp"
#include "core/player/achievements.hpp"
#include "core/player/profile.hpp"
#include "screens/avatar/seat_badge.hpp"
#include "screens/menu/bobbing.hpp"
#include "screens/menu/challenge_views.hpp"
#include "screens/menu/continue_button.hpp"
#include "screens/menu/level_views.hpp"
#include "screens/menu/menu_parts.hpp"

namespace quendari {
namespace {

constexpr float Clearance = 8;

// The texture is made on the first call and shared by later ones. The glow fills the title column,
// so it must ignore the pointer to leave the characters beneath the cursor clickable.
ui::Element& Glow() {
    static const gfx::TexturePtr glow = Ornament::Glow(256, Design::BackdropGlow);
    return ui::Make().Fill().IgnorePointer().Image(glow);
}

ui::Element& HomeStat(IconKind icon, std::string text) {
    return Ui::Row().MarginX(12).Add(MakeIcon(icon, 18, Design::GoldSoft).MarginRight(6),
                                     Ui::Text(std::move(text), 14, Design::TextMuted));
}

/// An English count with its noun, which takes an "s" for any number but one.
std::string Counted(int count, std::string_view noun) {
    return Cat(count, " ", noun, count == 1 ? "" : "s");
}

/// On a phone, the panel with a saved game is as high as the screen. It is then drawn small enough to fit, and the
/// quick bar steps aside to its left.
void FitTallPanel(const ui::Element& page, ui::Element& panel, ui::Element& quickBar) {

    // A panel 800 high on a page with 600 of room gets a scale of 0.75, while one that already
    // fits stays at 1 and is never enlarged. The origin at the middle of the right edge keeps that
    // edge in place as the panel shrinks.
    const Rect bounds = panel.Bounds();
    const float scale = std::min(1.0f, page.ContentRect().height / bounds.height);
    panel.Origin(ui::Percent(100), ui::Percent(50)).Scale(scale);

    // This compares the panel's top before scaling, so a panel that had to shrink may still move
    // the bar although its drawn top is lower.
    const bool inTheWay = bounds.y < quickBar.Bounds().Bottom() + Clearance;
    // The right edge is fixed, so only the left one moves: a right edge at 1200, a width of 400
    // and a scale of 0.75 put it at 900. A bar ending at 1180 is then shifted by 900 - 16 - 1180 =
    // -296 and ends at 884. When the bar is not in the way the shift is set to 0, which also
    // undoes an earlier one.
    const float panelLeft = bounds.Right() - scale * bounds.width;
    quickBar.Translate(inTheWay ? panelLeft - 2 * Clearance - quickBar.Bounds().Right() : 0, 0);
}

/// An upright page is centred, so keeping its panel a quick bar's height from the bottom keeps its title below that
/// bar.
void FitUprightPage(ui::Element& page, const ui::Element& panel, const ui::Element& quickBar) {
    // The sum takes the page as scaled about its middle. With a height of 1000, a bar ending at 80
    // and a panel ending at 960, the room is 500 - 80 - 8 = 412 for a half that needs 460, so the
    // scale is about 0.9. The panel must end below the middle, or the divisor is not positive.
    const float middle = page.Bounds().height / 2;
    page.Scale(std::min(1.0f, (middle - quickBar.Bounds().Bottom() - Clearance) / (panel.Bounds().Bottom() - middle)));
}

} // namespace

// A canvas counts as upright only when its height is more than 1.1 times its width, so a nearly
// square one gets the wide layout. `_scale` follows the width when upright and the height
// otherwise: 620 gives 0, 850 gives 0.5 and 1080 gives 1. Members are initialised in the order the
// class declares them, so `_canvas`, `_portrait` and `_scale` must stay in that order there. The
// context, profile, saved game and feedback settings are held by reference and must outlive this
// object.
HomePage::HomePage(const MenuContext& menu, const Profile& profile, const std::optional<GameSave>& savedGame,
                   FeedbackSettings& feedback)
    : _menu(menu), _profile(profile), _savedGame(savedGame), _feedback(feedback), _canvas(menu.shell.CanvasSize()),
      _portrait(_canvas.y > 1.1f * _canvas.x), _scale(InverseLerp(620, 1080, _portrait ? _canvas.x : _canvas.y)),
      _sidePad(menu.Fit(28, _portrait ? 32 : 56)), _verticalPad(menu.Fit(16, 32)), _gap(menu.Fit(8, 16)) {}

void HomePage::BuildHome(ui::Element& menuRoot, bool animate) const {
    ui::Element& title = TitleFrame();
    ui::Element& seats = SeatRow();
    ui::Element& hint = EditHint();
    ui::Element& panel = MenuPanel();
    ui::Element& titleColumn = Ui::Col().CentreChildren().AlignSelf(ui::Align::Stretch).Add(Glow(), title, seats, hint);

    // The larger of the normal padding and the safe inset plus a margin wins on each side. A top
    // inset of 40 with a padding of 32 gives 48.
    const Insets safe = _menu.shell.SafeInsets();
    ui::Element& page = ui::Make().Fill().AlignItems(ui::Align::Centre).Add(titleColumn, panel);
    page.Padding(std::max(_verticalPad, safe.top + 8), std::max(_sidePad, safe.right + 16),
                 std::max(_verticalPad, safe.bottom + 8), std::max(_sidePad, safe.left + 16));
    if (_portrait) {
        page.JustifyContent(ui::Justify::Centre);
        titleColumn.NoShrink();
    } else {
        page.Row();
        Ui::Grow(titleColumn, 1.2f);
    }
    // The bar is a sibling of the page, not a child, so scaling the upright page leaves it at full
    // size. Both go into the root before the fitting callback is set on the panel.
    ui::Element& quickBar = QuickBar();
    menuRoot.Add(page, quickBar);
    // The callbacks capture the elements and not this object, so they do not depend on the
    // HomePage that built them.
    if (_portrait)
        panel.OnGeometry([&page, &panel, &quickBar] { FitUprightPage(page, panel, quickBar); });
    else
        panel.OnGeometry([&page, &panel, &quickBar] { FitTallPanel(page, panel, quickBar); });
    BobChildren(seats, menuRoot);

    // Everything above already leaves the page complete, so a build without animation differs only
    // in its entrance. The characters bob in both cases.
    if (!animate) return;
    Motion::RiseIn(title, 0, 18, Design::MotionSlow);
    Motion::RiseIn(seats, 0.08f);
    Motion::FadeIn(hint, 0.2f);
    Motion::SlideIn(panel, 36, 0.06f, Design::MotionSlow);
}

ui::Element& HomePage::TitleFrame() const {
    // One factor shrinks the three vertical margins together: at the smallest size 6, 4 and 10
    // become 3.6, 2.4 and 6.
    const float spacing = Scaled(0.6f, 1);
    ui::Element& plate =
        Ui::Col()
            .AlignItems(ui::Align::Centre)
            .Radius(Design::RadiusMd)
            .Border(1.5f, Design::Lacquer)
            .Padding(Scaled(10, 26), Scaled(28, 64), Scaled(12, 30), Scaled(28, 64))
            .With(Design::Studs, Scaled(8, 12), Scaled(6, 10))
            .Add(MakeIcon(IconKind::Diamond, Scaled(24, 44), Design::Gold))
            .Add(Ui::Text("Quendari", Scaled(80, 148), Design::Gold).Bold().Centre().MarginTop(6 * spacing))
            .Add(Ui::OrnamentRule(Scaled(220, 420), Design::GoldSoft).MarginTop(4 * spacing).MarginBottom(10 * spacing))
            .Add(Ui::Text(Loc::T("မြန်မာ့ မြို့များ ဘုတ်ဂိမ်း", "A board game of Myanmar's cities"), Scaled(16, 28),
                          Design::TextMuted)
                     .Centre());
    ui::Element& frame = Ui::Col()
                             .Background(Design::LacquerBlack)
                             .Radius(Design::RadiusLg)
                             .With(Design::Gloss)
                             .Border(3, Design::Gold)
                             .BorderColour(ui::Side::Bottom, Design::GoldDeep)
                             .Padding(5)
                             .Add(plate);
    return Design::Shadow(ui::Make().NoShrink(), 34, 0.75f, 12).Add(frame);
}

// Seats that are off are skipped without renumbering the rest. With seat 1 off, the second
// character shown is still seat 2, and that number goes to its edit action.
ui::Element& HomePage::SeatRow() const {
    ui::Element& row = Ui::Row(ui::Align::Start).NoShrink().MarginTop(Scaled(20, 56));
    for (int seat = 0; seat < Seats; ++seat)
        if (_menu.settings.seats[seat] != SeatKind::Off) row.Add(Character(seat));
    return row;
}

// The name label is 14 wider than its column, so a long name may spread a little to both sides
// before it is cut with an ellipsis. The click action refers to the context's hooks and copies the
// seat, as it runs long after this call.
ui::Element& HomePage::Character(int seat) const {
    const float badge = Scaled(66, 124);
    const bool human = _menu.settings.seats[seat] == SeatKind::Human;
    return Ui::Col()
        .AlignItems(ui::Align::Centre)
        .Width(badge + 28)
        .MarginX(_menu.Fit(8, 12))
        .Add(SeatBadge(_menu.settings, seat, badge, false, [&hooks = _menu.hooks, seat] { hooks.editSeat(seat); }))
        .Add(Ui::Text(_menu.settings.SeatName(seat), Scaled(15, 22)).Centre().MarginTop(6).Width(badge + 42).Ellipsis())
        .Add(Ui::Text(human ? Loc::T("လူ", "Human") : "Bot • " + StyleName(SeatStyles[seat]), Scaled(12, 14),
                      Design::TextFaint)
                 .Centre());
}

ui::Element& HomePage::EditHint() const {
    return Ui::Row()
        .MarginTop(_menu.Fit(10, 18))
        .Add(MakeIcon(IconKind::Edit, 15, Design::TextFaint).MarginRight(6))
        .Add(Ui::Text(Loc::T("ရုပ်ပုံကို နှိပ်၍ ပုံစံနှင့် နာမည် ပြင်နိုင်သည်", "Tap a character to change its look and name"), 14,
                      Design::TextFaint));
}

ui::Element& HomePage::MenuPanel() const {
    ui::Element& card =
        Design::Timber(Ui::Col(), Design::Panel, Design::RadiusXl, 2).With(Design::Studs, 9, 7).Padding(_verticalPad);
    AddPlayButtons(card);
    card.Add(Ui::Gap(0, _gap + 8), ChallengesButton());
    _menu.hooks.buildHomeNet(card, _menu.shell.Compact(), _menu.Fit(8, 12));
    card.Add(GuideAndRecords(), HomeProfileChip(_profile, _menu.hooks.showRecords).MarginTop(_gap));
    // A player without a finished game sees no row of zeros.
    if (_profile.games > 0) card.Add(LifetimeFigures());

    ui::Element& holder = Design::Shadow(ui::Make().Name("menu-panel").NoShrink(), 30, 0.7f, 10).Add(card);
    // Upright, the panel spans the canvas less both side pads, up to 580. Otherwise it takes a
    // third of the width within limits: 1600 gives 528, 1000 is raised to 390 and 2000 is lowered
    // to 580.
    if (_portrait) return holder.Width(std::min(_canvas.x - 2 * _sidePad, 580.0f)).MarginTop(40);
    return holder.Width(Clamp(0.33f * _canvas.x, 390, 580)).MarginLeft(_menu.Fit(24, 48));
}

// With a saved game, continuing comes first and the new game becomes a smaller secondary button,
// with a warning below the summary. Without one, Play is the single primary button. Both start
// buttons merely open the setup page, so pressing them does not itself touch the save.
void HomePage::AddPlayButtons(ui::Element& card) const {
    const auto openSetup = [&menu = _menu] { menu.go(MenuPage::Setup, 0); };
    if (_savedGame)
        card.Add(BuildContinueButton(*_savedGame, _menu.shell.Compact(), _menu.hooks.continueGame), Ui::Gap(0, _gap),
                 Ui::Button(Loc::T("ပွဲသစ် ကစားမည်", "New game"), openSetup, Tone::Secondary, 60, IconKind::Plus));
    else
        card.Add(Ui::Button(Loc::T("ကစားမည်", "Play"), openSetup, Tone::Primary, _menu.Fit(68, 80), IconKind::Play, 28));

    card.Add(SetupSummary(_menu, 14).Centre().MarginTop(8));
    if (_savedGame)
        card.Add(Ui::Text(Loc::T("ပွဲသစ် စလျှင် သိမ်းထားသော ပွဲ ပျက်မည်", "Starting a new game replaces the saved one"), 12,
                          Design::TextFaint)
                     .Wrap()
                     .Centre());
}

ui::Element& HomePage::ChallengesButton() const {
    return Ui::Button(Cat(Loc::T("စိန်ခေါ်ပွဲ", "Challenges"), "   ", StarTally(_profile)), _menu.hooks.showChallenges,
                      Tone::Ghost, _menu.Fit(52, 60), IconKind::Flag)
        .MarginBottom(_menu.Fit(8, 12))
        .Tooltip(Loc::T("ပန်းတိုင် ပါသော ပွဲများ — ကြယ် စုဆောင်းပါ", "Games with a goal — collect stars"));
}

ui::Element& HomePage::GuideAndRecords() const {
    // The return type is spelled out because a lambda would otherwise deduce a plain value and try
    // to copy the element.
    const auto half = [this](LocText label, IconKind icon, const Ui::Action& open) -> ui::Element& {
        return Ui::Grow(Ui::Button(Loc::T(label), open, Tone::Ghost, _menu.Fit(52, 60), icon));
    };
    return Ui::Row().Gap(8).Add(half({"ကစားနည်း", "How to play"}, IconKind::Book, _menu.hooks.showGuide),
                                half({"မှတ်တမ်း", "Records"}, IconKind::Trophy, _menu.hooks.showRecords));
}

ui::Element& HomePage::LifetimeFigures() const {
    return Ui::Row()
        .JustifyContent(ui::Justify::Centre)
        .MarginTop(_gap)
        .Add(HomeStat(IconKind::Dice, Loc::T("ပွဲ " + Loc::Number(_profile.games), Counted(_profile.games, "game"))))
        .Add(HomeStat(IconKind::Crown, Loc::T("နိုင် " + Loc::Number(_profile.wins), Counted(_profile.wins, "win"))))
        .Add(HomeStat(IconKind::Medal, OutOf(UnlockedCount(_profile), Count(Achievements))));
}

ui::Element& HomePage::QuickBar() const {
    // The state is read once, at build time, and the click sets its opposite instead of flipping
    // the live value. The icon and colour come from the same reading, so the three agree until the
    // bar is built again. The settings argument stays unused because sound is kept in the feedback
    // settings.
    const bool sound = _feedback.Sound();
    const auto toggleSound =
        _menu.Changing([&feedback = _feedback, sound](MenuSettings&) { feedback.SetSound(!sound); });
    const Insets safe = _menu.shell.SafeInsets();
    return Ui::Row()
        .Name("quick-bar")
        .Absolute()
        .Top(std::max(_menu.Fit(12, 24), safe.top + 4))
        .Right(std::max(_menu.Fit(16, 32), safe.right + 8))
        .Gap(8)
        .Add(LanguagePicker(_menu, 14).Width(210))
        .Add(Ui::IconButton(sound ? IconKind::Sound : IconKind::SoundOff, toggleSound, 48,
                            Loc::T("အသံ ဖွင့်/ပိတ်", "Sound on/off"), sound ? Design::Gold : Design::TextFaint))
        .Add(Ui::IconButton(IconKind::Gear, _menu.openSettings, 48, Loc::T("ဆက်တင်", "Settings")));
}

} // namespace quendari
