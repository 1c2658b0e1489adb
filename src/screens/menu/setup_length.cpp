/*
 * Builds the setup step that picks the board and the length of the game. Each tile is drawn from
 * the settings, and its handler writes the choice back and redraws the menu, so the highlight and
 * the explanation at the bottom follow from the next build and no state is kept here. The length
 * rests on two settings: the quick-game flag, which comes first, and the number of rounds, which
 * is read and set for the chosen rule set.
 */
#include "core/data/game_data_provider.hpp"
#include "core/data/loc.hpp"
#include "screens/menu/menu_parts.hpp"
#include "screens/menu/setup_steps.hpp"

namespace quendari {
namespace {

// Matched to RoundChoices by index, so a change in the order of one needs the same change in the
// other. The size is taken from RoundChoices: too many notes do not compile, but a missing one
// would be left blank without an error.
constexpr std::array<LocText, RoundChoices.size()> RoundNotes{{
    {"အမြန်", "Fast"},
    {"တို", "Short"},
    {"အလတ်", "Medium"},
    {"ရှည်", "Long"},
    {"တစ်ဦး ကျန်သည်အထိ", "Last one standing"},
}};

// The handler keeps a reference to the board, so it must be given an entry of the lasting board
// table and not a copy local to a loop. It stores only the id; the menu selects the board's data
// at the start of the redraw that follows.
ui::Element& BoardTile(const MenuContext& menu, const BoardInfo& board) {
    const bool chosen = board.id == menu.settings.menuBoard;
    const ChoiceInk ink(chosen);
    return ChoiceCard(chosen, 300, menu.Changing([&board](MenuSettings& settings) { settings.menuBoard = board.id; }))
        .Padding(menu.Fit(8, 12), menu.Fit(12, 16))
        .Row()
        .AlignItems(ui::Align::Centre)
        .TextAlign(ui::Anchor::MiddleLeft)
        .Add(MakeIcon(chosen ? IconKind::Check : IconKind::MapPin, 26, ink.icon).MarginRight(12).NoShrink())
        .Add(Ui::Grow(Ui::Col()).Add(Ui::Text(board.Name(), menu.Fit(18, 22), ink.title).Bold(),
                                     Ui::Text(board.Blurb(), 14, ink.text).Wrap()));
}

void BuildBoardPicker(ui::Element& body, const MenuContext& menu) {
    ui::Element& tiles = Ui::Row(ui::Align::Stretch).FlexWrap().Gap(menu.Fit(12, 16)).MarginBottom(menu.Fit(12, 24));
    for (const BoardInfo& board : GameDataProvider::Boards) tiles.Add(BoardTile(menu, board));
    body.Add(Ui::SectionHeader(
                 IconKind::MapPin, Loc::T("ဘုတ်ပြင် ရွေးပါ", "Choose the board"),
                 Loc::T("ကွက် အစီအစဉ်နှင့် ဈေးနှုန်း တူသည် — မြို့များသာ ကွဲသည်", "Same layout and prices — only the cities differ")),
             tiles);
}

// Shared by the quick tile and the round tiles, so that they keep the same size and look. The
// caller decides whether the tile is on, and has to make sure that only one is.
ui::Element& LengthTile(const MenuContext& menu, IconKind icon, std::string title, std::string note, bool on,
                        Ui::Action pick) {
    const ChoiceInk ink(on);
    return ChoiceCard(on, menu.Fit(130, 150), std::move(pick))
        .Padding(menu.Fit(8, 16), 8)
        .MinHeight(menu.Fit(104, 190))
        .CentreChildren()
        .Add(MakeIcon(icon, menu.Fit(26, 46), ink.icon))
        .Add(Ui::Text(std::move(title), menu.Fit(18, 28), ink.title).Bold().Centre().MarginTop(menu.Fit(4, 10)))
        .Add(Ui::Text(std::move(note), menu.Fit(12, 16), on ? Design::TextOnDark : Design::TextFaint)
                 .Wrap()
                 .Centre()
                 .AlignSelf(ui::Align::Stretch));
}

// Sets only the flag and leaves the stored number of rounds alone, since the flag outranks it
// wherever this step reads the two.
ui::Element& QuickTile(const MenuContext& menu) {
    return LengthTile(
        menu, IconKind::Bolt, Loc::T("ပွဲတို", "Quick"),
        Loc::Format("{0} ပတ် • မြို့ ခွဲပေး", "{0} rounds • cities dealt", Loc::Number(HouseRules::QuickRounds)),
        menu.settings.quickGame, menu.Changing([](MenuSettings& settings) { settings.quickGame = true; }));
}

// A round tile is on only when the quick game is off, or two tiles would light up together. For
// the same reason the handler clears the flag as well as storing the rounds: with the flag left
// on, the picked tile would stay dark. A count of 0 stands for a game without a limit and gets the
// crown instead of the clock.
ui::Element& RoundsTile(const MenuContext& menu, int rounds, LocText note) {
    const bool on = !menu.settings.quickGame && menu.settings.Rounds(menu.settings.menuRules) == rounds;
    return LengthTile(menu, rounds > 0 ? IconKind::Clock : IconKind::Crown, RoundsText(rounds), Loc::T(note), on,
                      menu.Changing([rounds](MenuSettings& settings) {
                          settings.quickGame = false;
                          settings.SetRounds(settings.menuRules, rounds);
                      }));
}

// The order of the tests matters. The quick game is checked first because rounds may still be
// stored under it, then a limit on rounds, and only a game without a limit goes on to the rule
// set, where the Myanmar rules add a warning about the length.
LocText Explanation(const MenuSettings& settings) {
    if (settings.quickGame)
        return {"ကစားသမားတိုင်း မြို့ ၃ မြို့ စီ ရပြီး စသည် — ၁၅ မိနစ်ခန့်။ ပြည့်လျှင် ပိုင်ဆိုင်မှု တန်ဖိုး အများဆုံးသူ နိုင်။",
                "Everyone starts with 3 cities — about 15 minutes. The richest player wins when it ends."};
    if (settings.Rounds(settings.menuRules) > 0)
        return {"အပတ် ပြည့်လျှင် ပိုင်ဆိုင်မှု တန်ဖိုး (ငွေသား + မြို့ + အိမ်) အများဆုံးသူ နိုင်သည်။",
                "When the rounds run out, the player with the highest net worth (cash + cities + houses) wins."};
    if (settings.menuRules == RuleSet::Standard) return {"တစ်ဦးသာ ကျန်သည်အထိ ကစားမည်။", "Play until one player is left."};
    return {"တစ်ဦးသာ ကျန်သည်အထိ ကစားမည် — မြန်မာ စည်းမျဉ်းဖြင့် အလွန် ရှည်နိုင်သည်။",
            "Play until one player is left — this can run very long with Myanmar rules."};
}

// Reads the settings at build time, so the text changes with the tiles on the redraw after a pick.
ui::Element& ExplanationNote(const MenuContext& menu) {
    return PaperNote(Design::PaperAged, Design::Lacquer)
        .Row()
        .AlignItems(ui::Align::Start)
        .Padding(12, 16)
        .MarginTop(menu.Fit(12, 24))
        .Add(MakeIcon(IconKind::Info, 22, Design::Lacquer).Margin(1, 12, 0, 0))
        .Add(Ui::Grow(Ui::Text(Loc::T(Explanation(menu.settings)), menu.Fit(14, 18), Design::Ink))
                 .Wrap()
                 .AlignSelf(ui::Align::Centre));
}

} // namespace

void BuildStepLength(ui::Element& body, const MenuContext& menu) {
    BuildBoardPicker(body, menu);
    ui::Element& tiles = Ui::Row(ui::Align::Stretch).FlexWrap().Gap(menu.Fit(8, 12)).Add(QuickTile(menu));
    // The quick tile is already in the row, so the round tiles follow it in the order of
    // RoundChoices.
    for (int i = 0; i < Count(RoundChoices); ++i) tiles.Add(RoundsTile(menu, RoundChoices[i], RoundNotes[i]));
    body.Add(Ui::SectionHeader(IconKind::Clock, Loc::T("ပွဲ ဘယ်လောက် ရှည်မလဲ", "How long should the game be?")), tiles,
             ExplanationNote(menu));
}

} // namespace quendari
