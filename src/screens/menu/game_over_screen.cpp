/*
 * Assembles the game-over popup from the finished match and the rewards it earned, changing
 * neither. ShowGameOver first builds the scrolling body, which is the standings and then the
 * extras, and afterwards opens the modal with its header, body and footer. Extras that have
 * nothing to show add nothing, not even a heading. The helpers all read the same match state, so
 * the winner, the ranking and the highlights agree.
 */
#include "screens/menu/game_over_screen.hpp"

#include "base/text.hpp"
#include "core/data/second_person.hpp"
#include "core/match/game_summary.hpp"
#include "core/match/match.hpp"
#include "core/player/result_recorder.hpp"
#include "screens/deeds/player_face.hpp"
#include "screens/menu/achievement_row.hpp"
#include "screens/menu/challenge_views.hpp"
#include "screens/menu/level_views.hpp"
#include "screens/menu/menu_parts.hpp"
#include "screens/menu/worth_chart.hpp"

namespace quendari {
namespace {

std::string Title(const GameState& state) {
    // The winner may be no valid seat, and this test keeps it from being used as an index into the
    // players.
    if (!state.HasPlayer(state.winner)) return Loc::T("ပွဲပြီး", "Game over");
    // The suffix is joined on first so that InSecondPerson gets the verb together with the name.
    return InSecondPerson(state.players[state.winner].name + Loc::T(" အနိုင်ရပြီ", " wins"));
}

// Distinguishes just two endings: the round limit, which quotes the round, and otherwise the last
// player standing, which quotes the turn number.
std::string HowItEnded(const GameState& state) {
    if (state.endedByRoundLimit)
        return Loc::T(Cat("အပတ် ", Loc::Number(state.round), " ပြည့် — ပိုင်ဆိုင်မှု တန်ဖိုး အများဆုံး"),
                      Cat(state.round, " rounds — highest net worth"));
    return Loc::T(Cat("အလှည့် ", Loc::Number(state.turnNumber), " ကြိမ် — နောက်ဆုံး ကျန်ရစ်သူ"),
                  Cat(state.turnNumber, " turns — last one standing"));
}

ui::Element& CardGrid() {
    // Cancels the 8 at the right edge, as the cards bring their own spacing.
    return Ui::Row(ui::Align::Stretch).FlexWrap().NoShrink().MarginRight(-8);
}

ui::Element& HighlightCard(const Highlight& highlight, Colour mark) {
    ui::Element& line = Ui::Row().FlexWrap();
    // A fully transparent mark means that the highlight belongs to no player, so neither the dot
    // nor its margin is added.
    if (mark.a > 0) line.Add(ColourDot(mark, 10).MarginRight(7));
    line.Add(Ui::Text(highlight.value, 16).Grow().MarginRight(8),
             Ui::Text(highlight.detail, 12, Design::TextMuted).Ellipsis());
    // Width and right margin come to 31.6 + 1.7 = 33.3 percent, so three cards take 99.9 percent
    // and fit in one row. Raising either number by much pushes the third card onto the next row.
    return Design::Timber(Ui::Col(), Design::PanelRaised, Design::RadiusMd, 2)
        .Width(ui::Percent(31.6f))
        .NoShrink()
        .Margin(0, ui::Percent(1.7f), 8, 0)
        .Padding(8, 12)
        .Add(Ui::Text(highlight.title, 12, Design::TextMuted), line);
}

} // namespace

void GameOverScreen::ShowGameOver(Ui::Action toMenu, Ui::Action playAgain) const {
    ui::Element& body = Ui::Col().Padding(8, 24, 12, 24).Add(Standings());
    BuildSummaryExtras(body);

    ui::Element& card =
        _shell.BeginModal(1020, SummaryColour(_match.State(), _match.State().winner), false).Add(Header());
    _shell.ModalScroll(card).Add(body);
    ui::Element& footer = _shell.ModalFooter(card);
    // An empty playAgain leaves the menu as the sole button, so it takes the primary tone. The
    // tone has to be chosen here, before playAgain is moved into the second button.
    _shell.FooterButton(footer, Loc::T("ပင်မ menu", "Main menu"), playAgain ? Tone::Secondary : Tone::Primary,
                        std::move(toMenu), IconKind::Home);
    if (playAgain)
        _shell.FooterButton(footer, Loc::T("ပြန်ကစားမည်", "Play again"), Tone::Primary, std::move(playAgain),
                            IconKind::Refresh);
}

ui::Element& GameOverScreen::Header() const {
    const GameState& state = _match.State();
    const bool compact = _shell.Compact();
    ui::Element& header = Ui::Row().NoShrink().Padding(compact ? 12 : 16, 24, 8, 24);
    if (state.HasPlayer(state.winner))
        header.Add(PlayerFace(_match, state.winner, compact ? 56 : 72).Border(3, Design::Gold));
    ui::Element& title = Ui::Row().Add(MakeIcon(IconKind::Crown, compact ? 24 : 30, Design::Gold).MarginRight(8),
                                       Ui::Text(Title(state), compact ? 28 : 38).Bold());
    return header.Add(Ui::Col().Grow().Add(title, Ui::Text(HowItEnded(state), 14, Design::TextMuted)));
}

ui::Element& GameOverScreen::Standings() const {
    // The least width of the ranking and of the chart. The row wraps, so the chart drops below the
    // ranking when the two do not fit side by side.
    constexpr float LeastHalf = 340;
    ui::Element& ranking = Ui::Col().Grow().Basis(LeastHalf).JustifyContent(ui::Justify::Centre);
    // The rank is the number of rows already added plus one, so the first player gets 1. Anything
    // else added to this column would shift the ranks.
    for (const int player : GameSummary::Ranking(_match.State()))
        ranking.Add(RankRow(ranking.ChildCount() + 1, player));

    ui::Element& row = Ui::Row(ui::Align::Stretch).FlexWrap().Add(ranking);
    // A null chart means there is none to draw; the ranking then gives up its growing half and
    // stands centred on its own.
    if (ui::Element* chart = WorthChartBlock(_match.State(), _match.Engine().stats))
        return row.Add(chart->Basis(LeastHalf));
    ranking.Grow(0).Basis(520);
    return row.JustifyContent(ui::Justify::Centre);
}

ui::Element& GameOverScreen::RankRow(int rank, int player) const {
    const PlayerState& seat = _match.State().players[player];
    // A bankrupt player is not marked as leading, even in first place.
    const bool leads = rank == 1 && !seat.bankrupt;
    const bool compact = _shell.Compact();
    SafeLabel& worth = seat.bankrupt
                           ? Ui::Text(Loc::T("ဒေဝါလီ", "bankrupt"), 16, Design::TextFaint)
                           : Ui::Text(Loc::MoneyShort(_match.State().NetWorth(player)), 16, Design::Gold).Bold();
    ui::Element& row =
        Design::Timber(Ui::Row(), leads ? Design::CardActive : Design::Card, Design::RadiusMd, 2)
            .Padding(compact ? 4 : 8, 12)
            .MarginBottom(5)
            .Opacity(seat.bankrupt ? 0.6f : 1)
            .Add(Ui::Text(Loc::Number(rank), 18, leads ? Design::Gold : Design::TextFaint).Bold().Centre().Width(26))
            .Add(PlayerFace(_match, player, compact ? 34 : 40).MarginLeft(8))
            .Add(Ui::Grow(Ui::Text(seat.name, 16)).Bold(leads).Ellipsis(), worth);
    return leads ? row.BorderColour(Design::Gold) : row;
}

// The order here is the order on screen: challenge, xp, highlights, achievements. Challenge and xp
// are optional and are tested before they are dereferenced.
void GameOverScreen::BuildSummaryExtras(ui::Element& parent) const {
    // The challenge counts as won if its player's seat is the winner, whatever stars the result
    // holds.
    if (_rewards.challenge) parent.Add(ChallengeBlock(*_rewards.challenge, _match.State().winner == ChallengePlayer));
    if (_rewards.xp) parent.Add(XpBlock(*_rewards.xp));
    AddHighlights(parent);
    AddNewAchievements(parent);
}

void GameOverScreen::AddHighlights(ui::Element& parent) const {
    const GameState& state = _match.State();
    const std::vector<Highlight> highlights = GameSummary::BuildHighlights(state, _match.Engine().stats);
    if (highlights.empty()) return;

    ui::Element& grid = CardGrid();
    // A highlight may name no valid player. It then gets the clear colour, which HighlightCard
    // takes as a sign to leave out the dot.
    for (const Highlight& highlight : highlights)
        grid.Add(HighlightCard(highlight, state.HasPlayer(highlight.player) ? _match.PlayerColour(highlight.player)
                                                                            : Colour::Clear));
    parent.Add(
        MakeLabel(Loc::T("ဤပွဲ၏ ထူးခြားချက်များ", "Highlights of this game"), 14, Design::TextMuted).Margin(16, 0, 8, 0),
        grid);
}

void GameOverScreen::AddNewAchievements(ui::Element& parent) const {
    constexpr int MaxShown = 3;
    const int count = Count(_rewards.newAchievements);
    if (count == 0) return;

    std::string heading = Loc::T("ဆုတံဆိပ် အသစ် ရပြီ!", "New achievements!");
    // With 5 new achievements, 3 are shown and the heading adds "+2 more in Records"; with 3 or
    // fewer it stays plain.
    if (count > MaxShown)
        heading += Loc::Format("  (+{0} ခု — မှတ်တမ်းတွင် ကြည့်ပါ)", "  (+{0} more in Records)", Loc::Number(count - MaxShown));
    ui::Element& grid = CardGrid();
    // The entries are pointers and are dereferenced without a test, so the list must hold no null.
    for (int i = 0; i < std::min(count, MaxShown); ++i)
        grid.Add(AchievementRow(*_rewards.newAchievements[i], true, 296));
    parent.Add(MakeLabel(std::move(heading), 15, Design::Gold).Margin(12, 0, 8, 0), grid);
}

} // namespace quendari
