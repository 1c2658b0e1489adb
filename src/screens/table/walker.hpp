#pragma once

#include "base/signal.hpp"
#include "base/task.hpp"

namespace quendari {

class BoardMode;
class BoardView;
class Feedback;
class Match;
class Pace;

/// Walks tokens square by square. It moves the shown positions, so every redraw finds a token where the walk has got
/// to.
class Walker {
public:
    /// With `logLongWalks`, each walk that is long or goes backwards leaves a self-check line.
    Walker(Match& match, BoardView& board, BoardMode& mode, Feedback& feedback, const Pace& pace, bool logLongWalks);

    /// A player's walk has reached the cell, and their token is about to hop in.
    Signal<int> jailed;

    /// Negative `steps` walk backwards.
    Task WalkToken(int player, int target, int steps);
    Task WalkToJail(int player, int steps);

private:
    Task Hop(int player, int square, float pace);
    Task HopPiece(int player, float seconds);
    Task HopToken(int player, float seconds);

    Match& _match;
    BoardView& _board;
    BoardMode& _mode;
    Feedback& _feedback;
    const Pace& _pace;
    bool _logLongWalks;
};

} // namespace quendari
