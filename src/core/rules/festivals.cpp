/*
 * Clears the last round's festival and holds the one that falls in the new round. BeginRound finds
 * it from the round's month and calls one handler. The gift and harvest handlers move cash at
 * once; the others leave a mark in the state that stands until the next BeginRound. A handler that
 * takes effect finishes with Announce, while one that finds nothing to do returns before it, and
 * the round then counts as having no festival.
 */
#include "core/rules/festivals.hpp"

#include <algorithm>

#include "base/maths.hpp"
#include "core/data/loc.hpp"

namespace quendari::rules {
namespace {

// Sets the festival before logging, because Game::Log captures the state into the entry and shows
// it to subscribers.
void Announce(Game& game, Festival festival, LocString text, const EventFacts& facts = {}) {
    game.state.festival = festival;
    game.Log(-1, GameEventKind::Festival, std::move(text), facts);
}

void HoldThingyan(Game& game) {
    Announce(game, Festival::Thingyan,
             Loc::Both("သင်္ကြန် အခါတော် — လူတိုင်း ခရီးထွက်၍ ဤအပတ် {0} လခ နှစ်ဆ။",
                       "Thingyan water festival — everyone is travelling, so transport rents are doubled this round.",
                       game.state.board.TransportsMm()));
}

void FloodOneGroup(Game& game) {
    GameState& state = game.state;
    std::vector<const GroupDef*> settled;
    for (const GroupDef& group : state.board.groups) {
        const std::vector<int>& cities = state.board.SquaresInGroup(group.id);
        // One owned square is enough to put its group in the draw, mortgaged or not.
        if (std::any_of(cities.begin(), cities.end(), [&](int city) { return state.squares[city].Owned(); })) {
            settled.push_back(&group);
        }
    }
    // Returns before the draw, so a board without owners uses up no random number.
    if (settled.empty()) return;
    // Draws from the game's own generator, so that a replay from the same seed floods the same
    // group.
    const GroupDef& flooded = *settled[game.rng.Next(Count(settled))];
    state.floodGroup = flooded.id;
    Announce(game, Festival::Flood,
             Loc::Both("မိုးရာသီ ရေကြီးပြီ — {0} မြို့များ ရေမြုပ်၍ ဤအပတ် လခ မကောက်ရ။",
                       "Monsoon floods hit {0} — no rent can be collected there this round.", flooded.Name()));
}

void GiveThadingyutGifts(Game& game) {
    GameState& state = game.state;
    const auto active = state.ActivePlayers();
    // Compares net worth, not cash, so the giver may hold little money. On a tie the first in the
    // list gives.
    PlayerState& richest = **std::max_element(active.begin(), active.end(), [&](const auto* a, const auto* b) {
        return state.NetWorth(a->index) < state.NetWorth(b->index);
    });
    const Money gift = FestivalGift(state.board);
    const Money cashBefore = richest.cash;
    for (PlayerState* rival : active) {
        if (rival == &richest) continue;
        // Caps each gift at the cash left. With a gift of 50 and 120 in hand, three rivals get 50,
        // 50 and 20.
        const Money given = std::min(richest.cash, gift);
        richest.cash -= given;
        rival->cash += given;
    }
    if (richest.cash == cashBefore) return;
    Announce(game, Festival::Thadingyut,
             Loc::Both("သီတင်းကျွတ် ကန်တော့ပွဲ — အချမ်းသာဆုံး {0} က ကျန်ကစားသမားတိုင်းကို မုန့်ဖိုး {1} စီ ပေးသည်။",
                       "Thadingyut festival of lights — {0}, the richest, gives every other player {1}.", richest.name,
                       Loc::Money(gift)),
             {.amount = gift, .other = richest.index});
}

void PayHarvest(Game& game) {
    GameState& state = game.state;
    const Money perSquare = HarvestPerSquare(state.board);
    Money total = 0;
    for (const SquareState& square : state.squares) {
        // Ownership is tested first because the owner then serves as an index into the players.
        if (!square.Owned() || square.mortgaged || state.players[square.owner].bankrupt) continue;
        state.players[square.owner].cash += perSquare;
        total += perSquare;
    }
    // Also ends here when the share itself is zero.
    if (total == 0) return;
    Announce(game, Festival::Harvest,
             Loc::Both("ကောက်သစ်စားပွဲ — ပေါင်မထားသော ကွက် တစ်ကွက်လျှင် သီးနှံဖိုး {0} ရသည်။",
                       "Harvest festival — every unmortgaged property earns its owner {0}.", Loc::Money(perSquare)),
             {.amount = perSquare});
}

void HoldTabaungFair(Game& game) {
    Announce(game, Festival::Tabaung,
             {"တပေါင်း ဘုရားပွဲ — ပွဲဈေး စည်ကား၍ ဤအပတ် မြို့ လခ တစ်ဆခွဲ။",
              "Tabaung pagoda fair — the towns are busy, so city rents are ×1.5 this round."});
}

} // namespace

Money FestivalGift(const BoardFile& board) {
    return board.settings.goSalary / 4;
}

Money HarvestPerSquare(const BoardFile& board) {
    // A salary of 200 gives 10 a square.
    return board.settings.goSalary / 20;
}

void BeginRound(Game& game) {
    // Cleared before the rule is checked, so no mark outlives its round even when nothing follows.
    game.state.floodGroup.clear();
    game.state.festival = Festival::None;
    if (!game.state.rules.festivals) return;
    switch (Calendar::FestivalOf(Calendar::MonthOf(game.state.round))) {
    case Festival::None: break;
    case Festival::Thingyan: HoldThingyan(game); break;
    case Festival::Flood: FloodOneGroup(game); break;
    case Festival::Thadingyut: GiveThadingyutGifts(game); break;
    case Festival::Harvest: PayHarvest(game); break;
    case Festival::Tabaung: HoldTabaungFair(game); break;
    }
}

} // namespace quendari::rules
