/*
 * Seats the players, then opens the game. AddPlayer has to run for everyone first, since Start
 * refuses a table that is too small and both the first seat and the deal depend on the number of
 * players. Start draws the first seat and only then lets DealStartingProperties shuffle. Both use
 * the game's one generator, whose state is part of StateHash, so their order matters to peers.
 */
#include "core/rules/setup.hpp"

#include <algorithm>

#include "base/maths.hpp"
#include "core/data/errors.hpp"
#include "core/data/loc.hpp"
#include "core/rules/festivals.hpp"

namespace quendari::rules {
namespace {

void DealStartingProperties(Game& game) {
    GameState& state = game.state;
    if (state.rules.dealProperties <= 0) return;
    std::vector<int> cities = state.OwnedBy(-1);
    std::erase_if(cities, [&](int square) { return !state.Def(square).CanBuild(); });
    game.rng.Shuffle(cities);
    // All seats get the same number and the remainder stays unowned. With 22 cities, 4 players and
    // a rule of 6, each is min(6, 22 / 4) = 5, so 20 are dealt and 2 are left.
    const int each = std::min(state.rules.dealProperties, Count(cities) / state.PlayerCount());
    if (each <= 0) return;

    for (int dealt = 0; dealt < each * state.PlayerCount(); ++dealt) {
        // Seats get consecutive runs of the shuffled list: with each = 5, cities 0 to 4 go to seat
        // 0 and 5 to 9 to seat 1.
        PlayerState& player = state.players[dealt / each];
        state.squares[cities[dealt]].owner = player.index;
        // Cash stops at zero, so a seat that cannot cover half the price still gets its city.
        player.cash = std::max<Money>(0, player.cash - state.Def(cities[dealt]).price / 2);
        player.lapDone = true;
    }
    game.Log(-1, GameEventKind::Info,
             Loc::Both("ပွဲတို — ကစားသမားတိုင်း မြို့ {0} မြို့ စီ ဈေးတစ်ဝက်ဖြင့် ရရှိပြီး စသည်။",
                       "Quick game — every player starts with {0} cities at half price.", CountText(each)));
}

} // namespace

void AddPlayer(Game& game, PlayerState player) {
    GameState& state = game.state;
    if (state.PlayerCount() >= MaxPlayers) throw InvalidOperation("ကစားသမား ၆ ဦးထက် မပိုရ။");
    // The count before push_back is the slot the player lands in, so index matches the position in
    // state.players.
    player.index = state.PlayerCount();
    player.cash = state.rules.StartingCash(state.board.settings);
    if (!player.isBot) {
        player.botLevel = BotLevel::None;
        player.botStyle = BotStyle::Balanced;
    }
    state.players.push_back(std::move(player));
}

void Start(Game& game) {
    GameState& state = game.state;
    if (state.PlayerCount() < MinPlayers) throw InvalidOperation("အနည်းဆုံး ကစားသမား ၂ ဦး လိုသည်။");
    // firstPlayer stays put while current moves on; PassToNextSeat compares the two to notice a
    // new round.
    state.firstPlayer = state.current = game.rng.Next(state.PlayerCount());
    state.turnNumber = 1;
    state.round = 1;
    game.SetPhase(Phase::AwaitRoll);
    DealStartingProperties(game);

    const LocText family = state.rules.IsMyanmar() ? LocText{"မြန်မာ စည်းမျဉ်း", "Myanmar rules"}
                                                   : LocText{"နိုင်ငံတကာ စည်းမျဉ်း", "international rules"};
    game.Log(-1, GameEventKind::TurnStart,
             Loc::Both("ဂိမ်း စတင်ပြီ ({0}) — {1} က အရင် စမည်။", "Game started ({0}) — {1} goes first.", family,
                       state.Current().name));
    BeginRound(game);
}

} // namespace quendari::rules
