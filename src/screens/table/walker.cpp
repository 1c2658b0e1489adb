/*
 * Moves a player's shown position one square at a time and waits out each hop, with separate
 * timing for 3D pieces and 2D discs. WalkToken finds the starting square from the target and the
 * steps, then runs the hops in turn; WalkToJail adds the entry into the cell. Each hop updates the
 * view state before it has the tokens placed, since the placing reads it.
 */
#include "screens/table/walker.hpp"

#include "base/text.hpp"
#include "core/match/match.hpp"
#include "screens/diagnostics/snapshots.hpp"
#include "screens/table/board_mode.hpp"
#include "screens/table/board_view.hpp"
#include "screens/table/feedback.hpp"
#include "screens/table/pace.hpp"

#include <algorithm>

namespace quendari {
namespace {

constexpr int LongestRoll = 12;
constexpr int GoSquare = 0;

/// Long walks hurry, so that none takes much longer than the longest roll.
float HopPace(int hops) {
    // 20 hops run at 0.7 each, the time of 14 normal ones. At 40 the floor of 0.45 holds, and the
    // walk takes as long as 18.
    return hops <= LongestRoll ? 1 : std::max(0.45f, 14.0f / static_cast<float>(hops));
}

} // namespace

Walker::Walker(Match& match, BoardView& board, BoardMode& mode, Feedback& feedback, const Pace& pace, bool logLongWalks)
    : _match(match), _board(board), _mode(mode), _feedback(feedback), _pace(pace), _logLongWalks(logLongWalks) {}

Task Walker::WalkToken(int player, int target, int steps) {
    const int squares = _match.State().BoardSize();
    // On a board of 40, target 3 with 8 steps gives -5, which wraps to 35.
    const int from = Wrap(target - steps, squares);
    // Comes before the early return, so a walk of zero steps still puts the token on its target.
    if (std::exchange(_match.View().position[player], from) != from) _board.PlayerTokens().PlaceAllTokens();
    if (steps == 0) co_return;

    if (_logLongWalks && (steps > LongestRoll || steps < 0))
        SmokeLog::Info(
            Cat("walk player=", player, " ", from, "→", target, " steps=", steps, " turn=", _match.State().turnNumber));

    _mode.FocusCamera(player);
    const int hops = std::abs(steps);
    const int direction = steps > 0 ? 1 : -1;
    for (int hop = 1; hop <= hops; ++hop) {
        const int square = Wrap(from + hop * direction, squares);
        co_await Hop(player, square, HopPace(hops));
        // Only passing the square flashes it; a walk that ends there does not.
        if (square == GoSquare && hop < hops) _board.Tiles().FlashTile(GoSquare);
    }
}

Task Walker::WalkToJail(int player, int steps) {
    co_await WalkToken(player, _match.JailIndex(), steps);
    ViewState& view = _match.View();
    // Set only after the walk, since InCell would otherwise put the token in the cell as soon as
    // it reached the square.
    view.inJail[player] = true;
    view.jailTurns[player] = 0;
    _mode.FocusCamera(player);
    // Listeners hear this with the jail state already set but the token not yet placed in the
    // cell.
    jailed.Emit(player);
    _board.PlayerTokens().PlaceAllTokens(player, _pace.JailEntryTime() * 0.75f);
}

Task Walker::Hop(int player, int square, float pace) {
    _match.View().position[player] = square;
    const float seconds = _pace.StepSeconds() * pace;
    return _mode.Is3D() ? HopPiece(player, 1.3f * seconds) : HopToken(player, seconds);
}

Task Walker::HopPiece(int player, float seconds) {
    // The move is slightly shorter than the wait, so the piece has arrived when the landing
    // feedback comes.
    _board.PlayerTokens().PlaceAllTokens(player, 0.95f * seconds);
    co_await Seconds(seconds);
    _feedback.HopLanded(player);
}

Task Walker::HopToken(int player, float seconds) {
    constexpr float LiftedScale = 1.22f;
    const float half = seconds / 2;
    Tokens& tokens = _board.PlayerTokens();
    // The disc is put on the new square at once, so the landing feedback comes at the start; the
    // hop is suggested by enlarging it for half the time.
    tokens.PlaceAllTokens();
    _feedback.HopLanded(player);
    tokens[player].Scale(LiftedScale);
    co_await Seconds(half);
    tokens[player].Scale(1);
    co_await Seconds(half);
}

} // namespace quendari
