/*
 * Shows a drawn card over the board's face and takes it away again. ShowCard is a coroutine that
 * fills the card, plays one of two entrances, waits for reading time and fades out, emitting a
 * Moment at each stage. The elements are built once, hidden, and reused for each card, so Fill has
 * to set whatever differs between cards.
 */
#include "screens/table/card_overlay.hpp"

#include "art/kit/motion.hpp"
#include "art/kit/ui.hpp"
#include "core/data/loc.hpp"
#include "core/match/match.hpp"
#include "screens/table/pace.hpp"

namespace quendari {
namespace {

constexpr Colour VeilColour{0.05f, 0.09f, 0.08f, 0.42f};
constexpr float EntranceSeconds = 0.24f;
constexpr float ReadingSeconds = 2.6f;
constexpr float ExitSeconds = 0.18f;

DeckLook DeckAt(const BoardFile& board, int square) {
    // A square that is not on the board gives gold, the default lottery look and an empty name, so
    // the array is not read out of range.
    if (!board.HasSquare(square)) return {Design::Gold};
    const bool lottery = board.squares[square].Type() == SquareType::Chance;
    return {lottery ? Design::Gold : Design::FundTeal, lottery, Loc::T(board.squares[square].Name())};
}

} // namespace

CardOverlay::CardOverlay(ui::Element& boardFace, const Match& match, const Pace& pace) : _match(match), _pace(pace) {
    _header = Ui::Col().Padding(12, 16).Add(MakeLabel("", 20, Design::Ink).Centre().StoreIn(_title));
    auto& body = Ui::Col().Padding(24).MinHeight(120).JustifyContent(ui::Justify::Centre);
    body.Add(MakeLabel("", 20, Design::Ink).Centre().Wrap().StoreIn(_body));
    auto& footer = Ui::Row().CentreChildren().Background(Design::BoardFace).Padding(8, 16);
    footer.Add(Ui::Disc(12, Colour::Clear).MarginRight(8).StoreIn(_footerDot),
               MakeLabel("", 14, Design::InkSoft).StoreIn(_footer));

    // The veil joins the face before the card, so that the card lies over it.
    _veil = ui::Make().Fill().Background(VeilColour).IgnorePointer().AddTo(boardFace);
    _card = Ui::Col().Name("card").At(ui::Percent(24), ui::Percent(22)).Width(ui::Percent(52)).AddTo(boardFace);
    _card->Background(Design::Tile).Radius(Design::RadiusLg).Clip().Add(*_header, body, footer).With(Motion::Inert);
    Display(false);
}

// The entry is taken by value because the coroutine still needs it after its first suspension,
// when a caller's temporary could be gone.
Task CardOverlay::ShowCard(LogEntry drawn, std::optional<bool> forceFull) {
    const DeckLook deck = DeckAt(_match.Board(), drawn.square);
    Fill(drawn, deck);
    Display(true);
    OnMoment.Emit(Moment::Drawn);
    // The flip needs both a hook that has been set and cinematics switched on; otherwise ScaleIn
    // plays.
    const bool flips = flipCardIn && _pace.Cinematics();
    Task entrance = flips ? flipCardIn(deck, forceFull.value_or(_match.IsHuman(drawn.player))) : ScaleIn();
    co_await entrance;
    OnMoment.Emit(Moment::Placed);

    if (beforeReading) co_await beforeReading();
    co_await _pace.Wait(ReadingSeconds);

    OnMoment.Emit(Moment::TakenAway);
    // The loop ends before opacity reaches exactly 0, so Display hides the card. The next entrance
    // has to bring the opacity back to 1.
    for (float t = 0; t < ExitSeconds; t += co_await NextFrame()) Fade(1 - t / ExitSeconds);
    Display(false);
}

void CardOverlay::ScaleText(const BoardScale& scale) {
    // At a board size of 600 the title gets 13.2 and the body 14.4, while the footer's 9 is raised
    // to 10.
    _title->FontSize(scale.Share(0.022f, 12, 21));
    _body->FontSize(scale.Share(0.024f, 12, 22));
    _footer->FontSize(scale.Share(0.015f, 10, 15));
}

void CardOverlay::Fill(const LogEntry& drawn, const DeckLook& deck) {
    _card->Border(2, deck.colour);
    _header->Background(deck.colour);
    _title->Text(deck.name).TextColour(deck.lottery ? Design::Ink : Colour::White);
    const std::string cardText = Loc::T(drawn.CardText());
    // An entry without card text falls back on its log text.
    _body->Text(cardText.empty() ? Loc::T(drawn.Text()) : cardText);

    // Guards the player lookups below; without a valid drawer the dot is clear and the footer
    // empty.
    const bool hasDrawer = _match.State().HasPlayer(drawn.player);
    _footerDot->Background(hasDrawer ? _match.PlayerColour(drawn.player) : Colour::Clear);
    _footer->Text(hasDrawer ? _match.State().players[drawn.player].name + Loc::T(" ဆွဲသည်", " drew") : "");
}

void CardOverlay::Display(bool on) {
    _card->Display(on);
    _veil->Display(on);
}

void CardOverlay::Fade(float opacity) {
    _card->Opacity(opacity);
    _veil->Opacity(opacity);
}

Task CardOverlay::ScaleIn() {
    for (float t = 0; t < EntranceSeconds; t += co_await NextFrame()) {
        Fade(t / EntranceSeconds);
        _card->Scale(Lerp(0.82f, 1.0f, EaseOutQuad(t / EntranceSeconds)));
    }
    // The last frame falls short of the end or steps past it, so the final pose is set outright.
    Fade(1);
    _card->Scale(1);
}

} // namespace quendari
