/*
 * Animates a card's entrance by covering the overlay's card with a back, narrowing it to an edge
 * and widening it again with the face showing. FlipCardIn builds the back if needed, dresses it
 * for the deck and then runs a frame loop. Pose sets the whole look for a given time, with
 * FlipScale supplying the card's width and height.
 */
#include "screens/scenes/card_flip.hpp"

#include "art/sound/game_audio.hpp"
#include "screens/scenes/cinematics.hpp"
#include "screens/scenes/frame_kit.hpp"

namespace quendari {
namespace {

using FrameKit::Progress;

// The timeline, in scene seconds.
constexpr float TurnStarts = 0.46f;
constexpr float Swish = 0.508f;
constexpr float EdgeOn = 0.58f;
constexpr float FaceUp = 0.76f;

// Multiplies the pace, by which frame time is divided, so the short version runs faster.
constexpr float ShortVersionPace = 0.6f;

// The pieces meet without a jump: full size at TurnStarts, and at EdgeOn no width and a height of
// 1.04. Halfway to the edge the width is still 0.75, as the turn gathers speed.
Vec2 FlipScale(float t) {
    if (t < TurnStarts) {
        const float scale = 0.7f + 0.3f * EaseOutBack(Progress(t, 0, 0.28f));
        return {scale, scale};
    }
    if (t < EdgeOn) {
        const float k = InverseLerp(TurnStarts, EdgeOn, t);
        return {1 - k * k, 1 + 0.04f * std::sin(k * Pi / 2)};
    }
    const float k = InverseLerp(EdgeOn, FaceUp, t);
    return {EaseOutBack(k), 1 + 0.04f * (1 - k)};
}

} // namespace

Task CardFlip::FlipCardIn(DeckLook deck, bool full) {
    static const Shot Shots[] = {{0.36f, "33-card-back"}, {0.64f, "34-card-flip"}};
    // Comes first, because DressBack and Pose use the elements it makes.
    EnsureCardBack();
    DressBack(deck);
    const float pace = (full ? 1 : ShortVersionPace) * _cinematics.Pace(true);
    for (float last = -1, t = 0;; last = t, t += co_await NextFrame() / pace) {
        // True for exactly one frame per moment, even if frames are uneven. Starting `last` at -1
        // lets the first frame count too.
        const auto crossed = [&](float at) { return last < at && at <= t; };
        // One slow frame may cross the whole flip, so each picture is posed for its own time.
        for (const Shot& shot : Shots) {
            if (!crossed(shot.at)) continue;
            Pose(shot.at);
            co_await _cinematics.TakeShot(shot.name);
        }
        if (crossed(Swish)) _cinematics.table.audio.Play(Sfx::CardAway, 0.25f, 1.15f);
        Pose(t);
        // Checked after posing, so the final pose is never earlier than FaceUp.
        if (t >= FaceUp) break;
    }
}

void CardFlip::EnsureCardBack() {
    // Built once and kept on the overlay's card; later flips only dress it anew.
    if (_cardBack) return;
    _cardBackEmblem = ui::Make().Size(34).NoShrink().Rotate(45).MarginBottom(16);
    _cardBackTitle = MakeLabel("", 22, Design::Ink).Bold().Centre().Padding(0, 10).Radius(Design::RadiusMd);
    auto& frame = ui::Make().Fill(10).Radius(Design::RadiusMd).Border(2, Colour::White.WithAlpha(0.55f));
    frame.CentreChildren().Add(*_cardBackEmblem, *_cardBackTitle);
    _cardBack = ui::Make().Name("card back").Fill().TiledImage(FrameKit::CardPattern(), 56, 56).Add(frame);
    _cardBack->With(Motion::Inert).AddTo(_overlay.Card());
}

void CardFlip::DressBack(const DeckLook& deck) {
    const Colour ink = deck.lottery ? Design::Ink : Colour::White;
    _cardBack->Background(deck.colour);
    // White letters cannot be read on the white lattice, so the title covers it.
    _cardBackTitle->Text(deck.name).TextColour(ink).Background(deck.colour);
    _cardBackEmblem->Background(deck.lottery ? Design::Lacquer : Design::Gold).Border(3, ink);
}

void CardFlip::Pose(float t) {
    const Vec2 scale = FlipScale(t);
    // The part of the arrival still ahead: the card starts 60 lower and tilted by 8 degrees, and
    // is in place at 0.28.
    const float toCome = 1 - EaseOutCubic(Progress(t, 0, 0.28f));
    // The back goes when the card is edge-on, so the change to the face is not seen.
    _cardBack->Display(t < EdgeOn);
    // The floor keeps the width above zero at that moment.
    _overlay.Card().Scale(std::max(0.001f, scale.x), scale.y).Translate(0, 60 * toCome).Rotate(-8 * toCome);
    _overlay.Card().Opacity(Progress(t, 0, 0.12f));
    _overlay.Veil().Opacity(Progress(t, 0, 0.2f));
}

} // namespace quendari
