/*
 * Turns a running game into a save and back. `CaptureSave` only reads the game, while `Restore`
 * checks the save and then overwrites the table, the turn, the generator, the decks and the log,
 * in that order. Both directions share `CopyTable` for the fields that go over unchanged; a new
 * field of that kind belongs there, or it is lost on one of the two ways.
 */
#include "core/rules/saving.hpp"

#include <algorithm>

#include "base/maths.hpp"
#include "core/data/errors.hpp"
#include "core/rules/save_checks.hpp"
#include "core/rules/utc_stamp.hpp"

namespace quendari::rules {
namespace {

/// The fields that `GameState` and `GameSave` both have, and that travel as they are in either direction.
template <class From, class To>
void CopyTable(const From& from, To& to) {
    to.players = from.players;
    to.squares = from.squares;
    to.phase = from.phase;
    to.current = from.current;
    to.turnNumber = from.turnNumber;
    to.round = from.round;
    to.firstPlayer = from.firstPlayer;
    to.winner = from.winner;
    to.endedByRoundLimit = from.endedByRoundLimit;
    to.lastDie1 = from.lastDie1;
    to.lastDie2 = from.lastDie2;
    to.rollCount = from.rollCount;
    to.freeParkingPot = from.freeParkingPot;
    to.festival = from.festival;
    to.floodGroup = from.floodGroup;
}

std::vector<SavedLogLine> RecentLog(const std::deque<LogEntry>& log) {
    std::vector<SavedLogLine> lines;
    // Walks from the newest entry back, so the limit drops the oldest lines. Quiet entries are
    // skipped without using up the limit, and the reversal below puts the lines in playing order
    // again.
    for (auto entry = log.rbegin(); entry != log.rend() && Count(lines) < GameSave::RecentLogLines; ++entry) {
        if (!entry->quiet) lines.push_back({entry->turn, entry->player, entry->kind, entry->mm, entry->en});
    }
    std::reverse(lines.begin(), lines.end());
    return lines;
}

void RestoreTurn(TurnState& turn, const TurnState& saved) {
    turn = saved;
    std::vector<int>& bidders = turn.auctionIn;
    std::sort(bidders.begin(), bidders.end());
    // `unique` removes only neighbours that are equal, hence the sort: 2, 0, 2 becomes 0, 2, 2 and
    // then 0, 2. A seat listed twice would otherwise hold two places in the auction.
    bidders.erase(std::unique(bidders.begin(), bidders.end()), bidders.end());
}

void RestoreDeck(Deck& deck, const std::optional<DeckSave>& saved, std::span<const CardDef> cards) {
    if (saved) deck.Import(*saved, cards);
    // A deck that is absent, or has nothing to draw after the import, is refused here and not at
    // the first draw.
    if (!saved || !deck.CanDraw()) throw FormatError("ကတ်ထုပ် data မရှိပါ။");
}

void RestoreLog(Game& game, const std::vector<SavedLogLine>& lines) {
    // `last` must not ask for more lines than there are, so the smaller number wins.
    const std::size_t kept = std::min<std::size_t>(lines.size(), GameSave::RecentLogLines);
    for (const SavedLogLine& line : std::span(lines).last(kept)) {
        LogEntry& entry = game.log.emplace_back();
        entry.turn = line.turn;
        // `CheckTurn` looks only at a line's kind, so an unknown seat is turned into -1, an event
        // of no seat.
        entry.player = game.state.HasPlayer(line.player) ? line.player : -1;
        entry.kind = line.kind;
        entry.mm = line.mm;
        entry.en = line.en;
        entry.die1 = game.state.lastDie1;
        entry.die2 = game.state.lastDie2;
        // A saved line has no snapshot of its own, so each one gets the restored table and the
        // latest dice.
        entry.Capture(game.state);
    }
}

} // namespace

GameSave CaptureSave(const Game& game) {
    const GameState& state = game.state;
    GameSave save;
    save.savedAtUtc = UtcStampNow();
    save.squareCount = state.BoardSize();
    save.boardId = state.board.meta.id;
    save.moneyScale = state.board.MoneyScale();
    save.rules = state.rules;
    CopyTable(state, save);
    save.housesLeft = state.housesLeft;
    save.hotelsLeft = state.hotelsLeft;
    // The casts copy only the `TurnState` part that both types inherit.
    static_cast<TurnState&>(save) = static_cast<const TurnState&>(game);
    save.rng.assign(game.rng.State().begin(), game.rng.State().end());
    save.chance = game.chanceDeck.Export();
    save.chest = game.chestDeck.Export();
    save.stats = game.stats;
    save.recentLog = RecentLog(game.log);
    return save;
}

void Restore(Game& game, const CardsFile& cards, const GameSave& save) {
    GameState& state = game.state;
    // Runs before the first write, so a save refused here leaves the game as it was.
    CheckSave(state.board, save);
    CopyTable(save, state);
    // The supply is counted again from the restored table; the numbers in the save are not used.
    state.RecountSupply();
    // Without a flood, or with a group that the board lacks, the name is cleared, and `IsFlooded`
    // then answers false for every square.
    if (state.festival != Festival::Flood || !state.board.Group(state.floodGroup)) state.floodGroup.clear();
    RestoreTurn(game, save);
    game.rng.SetState(save.rng);
    if (save.stats) game.stats = *save.stats;
    game.stats.FitTo(state);
    RestoreDeck(game.chanceDeck, save.chance, cards.chance);
    RestoreDeck(game.chestDeck, save.chest, cards.chest);
    // Comes last because each entry captures the state, which has to be complete by then.
    RestoreLog(game, save.recentLog);
}

} // namespace quendari::rules
