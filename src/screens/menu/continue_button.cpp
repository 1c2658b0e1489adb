/*
 * Builds the button that resumes a saved game, entirely from the GameSave passed in. The save is
 * read while building and not kept, so the button shows the game as it was then.
 * BuildContinueButton puts a heading and a summary line beside a play disc, with a row of player
 * chips below.
 */
#include "screens/menu/continue_button.hpp"

#include "art/kit/motion.hpp"
#include "base/text.hpp"
#include "core/data/board_words.hpp"
#include "core/data/loc.hpp"
#include "core/match/save_store.hpp"
#include "core/player/rule_flags.hpp"
#include "core/rules/challenges.hpp"
#include "screens/menu/challenge_views.hpp"
#include "screens/menu/menu_parts.hpp"

namespace quendari {
namespace {

std::string GameTitle(const GameSave& save) {
    // A save may have no rules, so this test must come before anything reads through save.rules.
    if (!save.rules) return BoardCaption(save.boardId);
    // Find gives null when no challenge has this id; the title is then the board's caption
    // followed by the name of the rule set.
    if (const Challenge* challenge = Challenges::Find(save.rules->challengeId)) return ChallengeHeading(*challenge);
    return BoardCaption(save.boardId) + RulesTitle(save.rules->set);
}

std::string Summary(const GameSave& save) {
    // A round limit of 0 stands for a game without one, which is also what a save without rules
    // gets.
    const std::string progress = ProgressText(save.turnNumber, save.round, save.rules ? save.rules->roundLimit : 0);
    // The age can come back empty, and the bullet before it is then dropped so that the line does
    // not end in a separator.
    const std::string age = SavedAgo(save.SavedAt(), std::time(nullptr));
    return Cat(GameTitle(save), Bullet, progress, age.empty() ? "" : Bullet, age);
}

ui::Element& PlayerChip(const PlayerState& player) {
    // A colour that cannot be parsed becomes Clear: the dot disappears but the name still shows.
    const Colour colour = Colour::Parse(player.colorHex).value_or(Colour::Clear);
    return Ui::Row()
        .MarginRight(12)
        .Opacity(player.bankrupt ? 0.45f : 1)
        .Add(ColourDot(colour, 12).Border(1.5f, Design::Ink.WithAlpha(0.55f)).MarginRight(5))
        .Add(Ui::Text(player.name, 14, Design::Ink).Bold(false));
}

} // namespace

SafeButton& BuildContinueButton(const GameSave& save, bool compact, Ui::Action onClick) {
    ui::Element& texts = Ui::Grow(Ui::Col())
                             .Add(Ui::Text(Loc::T("ဆက်ကစားမည်", "Continue"), compact ? 22 : 28, Design::Ink).Bold())
                             .Add(Ui::Text(Summary(save), 14, Design::Ink.WithAlpha(0.78f)).Bold(false).Wrap());
    ui::Element& disc = Ui::Disc(52, Design::Ink).MarginRight(12).Add(MakeIcon(IconKind::Play, 26, Design::Gold));
    ui::Element& players =
        Ui::Row().FlexWrap().MarginTop(8).PaddingTop(8).Border(ui::Side::Top, 1, Design::Ink.WithAlpha(0.22f));
    for (const PlayerState& player : save.players) players.Add(PlayerChip(player));

    // StyleButton is given a height of 72, so the calls after it must stay after it: they release
    // the height and keep 72 as the minimum, letting the button grow when the summary or the chips
    // wrap.
    return Ui::BareButton(std::move(onClick))
        .With(Ui::StyleButton, Tone::Primary, 72, std::nullopt)
        .Height(ui::Auto)
        .MinHeight(72)
        .Radius(Design::RadiusLg)
        .Padding(compact ? 12 : 16, 16)
        .Column()
        .AlignItems(ui::Align::Stretch)
        .TextAlign(ui::Anchor::MiddleLeft)
        .Add(Ui::Row().Add(disc, texts).With(Motion::Inert), players.With(Motion::Inert));
}

} // namespace quendari
