/*
 * Holds the services that the rule functions share: the phase check, the phase change and the
 * event log. Log reads the dice, the turn and the rest from the state, so a rule has to change the
 * state before it logs.
 */
#include "core/rules/game.hpp"

#include <algorithm>

#include "core/data/errors.hpp"
#include "core/data/loc.hpp"
#include "core/rules/enum_names.hpp"

namespace quendari::rules {

// Both decks take rng, so it must stay declared before them in Game: members are built in the
// order of their declaration.
Game::Game(const BoardFile& board, const CardsFile& cards, std::optional<int> seed, HouseRules houseRules)
    : state(board, std::move(houseRules)), rng(seed),
      chanceDeck(std::string(DeckName(board, SquareType::Chance).mm), cards.chance, rng),
      chestDeck(std::string(DeckName(board, SquareType::Chest).mm), cards.chest, rng) {}

void Game::Require(std::initializer_list<Phase> allowed) const {
    if (std::find(allowed.begin(), allowed.end(), state.phase) != allowed.end()) return;
    std::string names;
    for (const Phase phase : allowed) {
        if (!names.empty()) names += '/';
        names += NameOf(phase);
    }
    throw InvalidOperation("လက်ရှိ အဆင့် " + NameOf(state.phase) + " တွင် ဤလုပ်ဆောင်ချက် မရပါ (လိုအပ်သည်: " + names + ")။");
}

void Game::SetPhase(Phase phase) {
    // Stored before the signal, so that subscribers read the new phase.
    state.phase = phase;
    OnPhaseChanged.Emit(phase);
}

void Game::Log(int player, GameEventKind kind, LocString text, const EventFacts& facts) {
    LogEntry& entry = log.emplace_back();
    entry.turn = state.turnNumber;
    entry.player = player;
    entry.mm = std::move(text.mm);
    entry.en = std::move(text.en);
    entry.kind = kind;
    entry.square = facts.square;
    entry.amount = facts.amount;
    entry.other = facts.other;
    // These are the dice of the last roll, even for an event that has nothing to do with it.
    entry.die1 = state.lastDie1;
    entry.die2 = state.lastDie2;
    entry.steps = facts.steps;
    entry.quiet = facts.quiet;
    if (facts.card) {
        entry.cardMm = facts.card->textMm;
        entry.cardEn = facts.card->textEn;
    }
    // The entry is complete and counted before it is announced, since a subscriber may log further
    // events from inside Emit.
    entry.Capture(state);
    stats.Record(entry, state);
    OnLog.Emit(entry);
}

LocText DeckName(const BoardFile& board, SquareType deck) {
    if (const SquareDef* square = board.FirstOfType(deck)) return square->Name();
    return deck == SquareType::Chance ? LocText{"အောင်ဘာလေထီ", "Lottery"} : LocText{"ရပ်ရွာ ရန်ပုံငွေ", "Community Fund"};
}

LocString CountText(int count) {
    return {Loc::Number(count), std::to_string(count)};
}

} // namespace quendari::rules
