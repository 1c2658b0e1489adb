#pragma once

#include "art/kit/ui.hpp"

/// What the menu, the table and the game-over screen say about challenges.
namespace quendari {

class GameEngine;
struct Challenge;
struct ChallengeResult;
struct Profile;

/// "Challenge — " and its title.
std::string ChallengeHeading(const Challenge& challenge);
/// The heading and the goal for the first star.
std::string ChallengeAnnouncement(const Challenge& challenge);
/// The next star to aim for, and where the player stands now.
std::string ChallengeProgress(const Challenge& challenge, const GameEngine& engine);
/// Its board, rules, length and opponents in one line.
std::string ChallengeSetup(const Challenge& challenge);
/// "★★ 5": what star 1, 2 or 3 takes.
std::string StarThreshold(const Challenge& challenge, int star);
/// "★ 6/30".
std::string StarTally(const Profile& profile);

ui::Element& StarRow(int stars, float size);
/// A strip of the game-over summary. `won` is whether the challenge's player won the game.
ui::Element& ChallengeBlock(const ChallengeResult& result, bool won);

} // namespace quendari
