/*
 * Turns a finished game into lasting gains on a profile: totals, achievements, challenge stars and
 * experience. `RecordGameResult` picks the players that count, runs `AddGameToProfile` on the
 * loaded profile and saves it. There the order matters: seat totals and game counts go in first,
 * because achievements are judged against the updated profile, and the experience comes last,
 * because its claim needs the new achievements and stars.
 */
#include "core/player/result_recorder.hpp"

#include "base/maths.hpp"
#include "core/match/match.hpp"
#include "core/player/profile_store.hpp"
#include "core/rules/challenges.hpp"

#include <algorithm>

namespace quendari {
namespace {

void AddSeatTotals(Profile& profile, const SeatResult& seat) {
    const GameStats& stats = seat.stats;
    profile.bestWorth = std::max(profile.bestWorth, seat.Worth());
    profile.totalRent = SaturatingAdd(profile.totalRent, At(stats.rentReceived, seat.player));
    profile.jailVisits = SaturatingAdd(profile.jailVisits, At(stats.jailVisits, seat.player));
    profile.housesBuilt = SaturatingAdd(profile.housesBuilt, At(stats.built, seat.player));
    // The biggest rent is one figure for the whole game, so it counts only for the seat it belongs
    // to.
    if (stats.biggestRentOwner == seat.player) profile.biggestRent = std::max(profile.biggestRent, stats.biggestRent);
}

std::vector<const Achievement*> UnlockAchievements(Profile& profile, const std::vector<SeatResult>& seats) {
    std::vector<const Achievement*> earned;
    for (const Achievement& achievement : Achievements) {
        const auto earnedBy = [&](const SeatResult& seat) { return achievement.earnedBy(seat, profile); };
        // An achievement is earned once per profile, however many of the seats meet it in the same
        // game.
        if (profile.HasUnlocked(achievement.id) || std::none_of(seats.begin(), seats.end(), earnedBy)) continue;
        profile.unlocked.emplace_back(achievement.id);
        earned.push_back(&achievement);
    }
    return earned;
}

std::optional<ChallengeResult> EvaluateChallenge(Profile& profile, const GameEngine& engine) {
    const Challenge* challenge = ActiveChallenge(engine);
    if (!challenge) return std::nullopt;

    // Read before `KeepBestStars` overwrites it. With a best of 1 and 3 stars now, 2 are new, and
    // no next challenge is reported, since only the step up from 0 stars opens one.
    const int best = profile.ChallengeStars(challenge->id);
    const int stars = challenge->StarsFor(engine, ChallengePlayer);
    const int next = Challenges::IndexOf(challenge->id) + 1;
    const bool opensNext = best == 0 && stars > 0 && HasIndex(Challenges::All, next);
    if (stars > best) profile.KeepBestStars(challenge->id, stars);
    return ChallengeResult{challenge, stars, std::max(0, stars - best), challenge->Measure(engine, ChallengePlayer),
                           opensNext ? &Challenges::All[next] : nullptr};
}

} // namespace

const Challenge* ActiveChallenge(const GameEngine& engine) {
    return Challenges::Find(engine.Rules().challengeId);
}

GameRewards AddGameToProfile(Profile& profile, const GameEngine& engine, const std::vector<int>& players) {
    std::vector<SeatResult> seats;
    XpClaim claim{.rounds = engine.state.round};
    for (const int player : players) {
        const SeatResult& seat = seats.emplace_back(SeatResult{engine.state, engine.stats, player});
        AddSeatTotals(profile, seat);
        claim.won |= seat.Won();
        claim.hardWin |= seat.BeatHardBot();
    }
    // Two counted players in one game still add one game and at most one win.
    profile.games = SaturatingAdd(profile.games, 1);
    if (claim.won) profile.wins = SaturatingAdd(profile.wins, 1);

    GameRewards rewards;
    rewards.newAchievements = UnlockAchievements(profile, seats);
    rewards.challenge = EvaluateChallenge(profile, engine);
    claim.newAchievements = Count(rewards.newAchievements);
    claim.newStars = rewards.challenge ? rewards.challenge->newStars : 0;
    rewards.xp = Progression::AwardXp(profile, claim);
    return rewards;
}

const GameRewards& ResultRecorder::RecordGameResult() {
    // The exchange runs only once the game is over, so an early call does not use up the single
    // recording. A game with no counted players uses it up too and leaves the rewards empty.
    if (!_match.IsOver() || std::exchange(_resultRecorded, true)) return _rewards;
    if (const std::vector<int> players = CountedPlayers(); !players.empty()) {
        _rewards = AddGameToProfile(_profiles.LoadProfile(), _match.Engine(), players);
        _profiles.SaveProfile();
    }
    return _rewards;
}

std::vector<int> ResultRecorder::CountedPlayers() const {
    const GameState& state = _match.State();
    std::vector<int> players;
    for (const PlayerState& player : state.players)
        if (_match.IsHuman(player.index)) players.push_back(player.index);
    if (players.empty() && _smoke && state.HasPlayer(state.winner)) players.push_back(state.winner);
    return players;
}

} // namespace quendari
