/*
 * Puts the table's interface into states that a normal game seldom shows together, and takes a
 * picture of each. Text, buttons and amounts are written straight to the widgets while the engine
 * is left alone, so a refresh is enough to bring the real table back. Beyond the pictures, it logs
 * an error when the back key fails to close the settings or a question. The settings pass also
 * runs passes over the board and the deeds, one after another.
 */
#include "app/selfcheck/table_passes.hpp"

#include "app/quendari_game.hpp"
#include "app/running_game.hpp"
#include "app/selfcheck/deed_passes.hpp"
#include "app/selfcheck/self_check.hpp"
#include "app/selfcheck/stage_passes.hpp"

#include <algorithm>

namespace quendari {
namespace {

// ShapingSheet picks the second line by its index, so the order matters. The last line holds a
// line break.
constexpr const char* ShapingSamples[] = {
    "မြန်မာစာဖြင့် စ — အလှည့် ပြီးပါပြီ ကော့သောင်း ကျောက်ဖြူ",
    "Zaw — အလှည့် ပြီးပါပြီ ကော့သောင်း ကျောက်ဖြူ",
    "Thiri 123 မန္တလေး ကို ဝယ်လိုက်သည်",
    "3D ဘုတ်ပြင်   •   Online ဝန်ဆောင်မှု အမှား   •   Bot ထည့်ပြီ",
    "bot အားလုံး အတွက် — ခက်လေ ဝယ်/ဆောက် ပိုတော်လေ",
    "မောင်မောင် → Zaw လခ (၁၂,၀၀၀)",
    "(Zaw)ပွဲဖွင့်သူ၊ Wi-Fi/အင်တာနက်",
    "သူရ က မြစ်ကြီးနား ကို ရောင်းသည်။ Zaw က ဝယ်သည်။",
    "Buy ကျောက်ဖြူ?\nIt is Zaw's turn.",
};

// Shows the second sample twice, once through MakeLabel like the other lines and once as a plain
// ui::Label in another colour, so that the two ways of drawing it can be compared in one picture.
// The button adds a third.
ui::Element& ShapingSheet() {
    constexpr float Size = 34;
    ui::Element& sheet = ui::Make().Fill().Background(Design::Paper).Padding(16);
    for (const char* line : ShapingSamples) sheet.Add(MakeLabel(line, Size, Design::Ink));
    return sheet.Add(
        ui::Make<ui::Label>(std::string(ShapingSamples[1]) + " (ရိုးရိုး စာတန်း)")
            .FontSize(Size)
            .TextColour(Design::Lacquer),
        Ui::Button("Wi-Fi ပွဲဖွင့်မည် — ကျောက်ဖြူ", {}, Tone::Secondary, 64, IconKind::None, Size).AlignSelf(ui::Align::Start));
}

// The sums go round by seat, so seat 0 loses 1,485,500 and a seat 4 would start the list again.
// Bankrupt players are passed over. Each card's own cash is also set to a long sum, so that the
// float has to fit beside it; only a later refresh brings the real cash back.
void FloatAwkwardAmounts(RunningGame& table) {
    constexpr Money Amounts[] = {-1'485'500, 2'345'750, -58'890, 1'300'000};
    const std::vector<PlayerCard>& cards = table.view.Panel().Cards();
    for (int player = 0; player < Count(cards); ++player) {
        if (table.match.View().bankrupt[player]) continue;
        cards[player].Cash().Text(Loc::MoneyShort(1'485'500));
        table.view.Floats().SpawnMoneyFloat(player, Amounts[player % Count(Amounts)]);
    }
}

// Floats hang below the name on a card as its children, so a name without children has none left.
bool Floating(RunningGame& table) {
    const std::vector<PlayerCard>& cards = table.view.Panel().Cards();
    return std::any_of(cards.begin(), cards.end(), [](const PlayerCard& card) { return card.Name().ChildCount() > 0; });
}

// Dresses the side panel as if a human were to roll. The choices carry labels and no action, and
// the engine does not know of them; the caller has to refresh the table afterwards.
void StageHumanTurn(RunningGame& table) {
    table.view.Panel().StatusLabel().Text(Loc::T("ကိုယ်တိုင် — အန်စာ ပစ်ပါ", "You — roll the dice")).TextColour(Design::Gold);
    table.view.Panel().Dock().Border(1.5f, Design::Gold.WithAlpha(0.85f));
    table.bar.Show({{Loc::T("ဒဏ်ငွေ ပေး", "Pay fine")},
                    {Loc::T("အန်စာ ပစ်", "Roll dice"), TurnChoice::Weight::Primary},
                    {Loc::T("ကုန်သွယ်", "Trade")}});
}

Task PictureZoom(SelfCheck& check, int level, std::string name) {
    check.game.comfort.SetZoomLevel(level);
    co_await RealSeconds(0.6);
    co_await check.Capture(name);
}

Task CheckConfirmDialog(SelfCheck& check) {
    const TurnChoice bankruptcy = BankruptcyChoice();
    // Shared with the callback, which the dialog may keep for longer than this coroutine's frame
    // lasts.
    const auto ran = std::make_shared<bool>(false);
    check.game.shell.ConfirmAction(bankruptcy.confirmation->question, bankruptcy.confirmation->detail, bankruptcy.label,
                                   Design::Lacquer, [ran] { *ran = true; });
    co_await check.Capture("44-confirm");
    check.game.HandleBack();
    // Both must hold: the question is gone, and its action did not run. Only a failure is logged.
    if (check.game.shell.PopupOpen() || *ran) SmokeLog::Error("back key did not cancel the confirm dialog");
}

Task CheckSidePanel(SelfCheck& check) {
    const PassTurn turn = co_await check.TakeTurn();
    if (!turn.tableFree) co_return;
    RunningGame& table = check.Table();

    table.settingsSheet.ShowSettings();
    co_await check.Capture("18-settings");
    check.game.HandleBack();
    if (table.settingsSheet.SettingsOpen()) SmokeLog::Error("back key did not close the in-game settings");

    table.view.Panel().Activity().ShowLogSheet();
    co_await check.Capture("18-log");
    check.game.shell.ClosePopup();

    StageHumanTurn(table);
    co_await check.Capture("18-action-buttons");
    // Takes away the staged status, border and buttons before the turn is given up.
    table.presenter.RefreshAll();
}

} // namespace

Task SmokeShapingProbe(SelfCheck& check) {
    // Waits before it asks for the turn, so the table is not held up meanwhile.
    co_await Seconds(1.5);
    const PassTurn turn = co_await check.TakeTurn();
    ui::Handle<> sheet = ShapingSheet().AddTo(check.game.shell.DocumentRoot());
    co_await check.Capture("00-shaping");
    // The sheet lies over the whole document and would cover the pictures of later passes.
    sheet.Remove();
}

Task SmokeFloatFit(SelfCheck& check) {
    const PassTurn turn = co_await check.TakeTurn();
    RunningGame& table = check.Table();
    FloatAwkwardAmounts(table);
    co_await check.Capture("11-float-fit");

    // The language is global, so it has to be set back before the turn ends. The tiles are redrawn
    // and the floats spawned after the change, because text that is already on screen was made in
    // the old language.
    Loc::SetLanguage(Lang::En);
    table.view.Board().RefreshTiles();
    FloatAwkwardAmounts(table);
    co_await check.Capture("11-float-fit-en");
    Loc::SetLanguage(check.game.settings.language);
    table.view.RefreshShown();
    // Floats in the other language would otherwise show in the next pass's pictures.
    co_await Until([&table] { return !Floating(table); }, 5);
}

// Holds no turn itself. The side panel, bottom row and cash passes each take their own and give it
// up at their end, so the game can move on between them.
Task SmokeSettings(SelfCheck& check) {
    co_await Seconds(9);
    co_await CheckSidePanel(check);
    co_await SmokeBottomRow(check);
    co_await SmokePortfolio(check);
    co_await SmokeCashAndDeeds(check);
}

Task SmokeComfortGame(SelfCheck& check) {
    co_await Seconds(24);
    const PassTurn turn = co_await check.TakeTurn();
    if (!turn.tableFree) co_return;

    // Remembers the player's own level, because the two pictures set levels 1 and 2. It is set
    // back before the dialog and the toast are shown, so those appear at the usual size.
    const int level = check.game.comfort.ZoomLevel();
    co_await PictureZoom(check, 1, "44-large-text");
    co_await PictureZoom(check, 2, "44-zoom-150");
    check.game.comfort.SetZoomLevel(level);
    co_await RealSeconds(0.3);

    co_await CheckConfirmDialog(check);
    check.Table().view.TurnToast(0);
    co_await check.Capture("45-toast");
}

} // namespace quendari
