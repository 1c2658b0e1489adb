/*
 * Puts seats in jail and lets them out by doubles, by fine or by card. Every way out ends in
 * Release, which clears the jail fields and logs the event. Paying or using a card by choice
 * leaves the seat waiting to roll, whereas TryToRollOut returns true so that its caller can move
 * the token with the dice already thrown.
 */
#include "core/rules/jail.hpp"

#include <algorithm>

#include "core/data/loc.hpp"
#include "core/rules/payments.hpp"
#include "core/rules/turn_flow.hpp"

namespace quendari::rules {
namespace {

constexpr int UsualJailSquare = 10;

int FindJailIndex(const BoardFile& board) {
    const SquareDef* jail = board.FirstOfType(SquareType::Jail);
    return jail ? jail->i : UsualJailSquare;
}

void Release(Game& game, PlayerState& player, LocString how, Money finePaid = 0) {
    player.inJail = false;
    player.jailTurns = 0;
    game.Log(player.index, GameEventKind::LeaveJail, std::move(how), {.amount = finePaid});
}

} // namespace

void SendToJail(Game& game, PlayerState& player, LocString why) {
    const int jail = FindJailIndex(game.state.board);
    // Steps come from the old position, so this must precede the move below. From square 30 to a
    // jail on 10 they are -20.
    game.Log(player.index, GameEventKind::GoToJail, std::move(why),
             {.square = player.position, .steps = jail - player.position});
    player.position = jail;
    player.inJail = true;
    player.jailTurns = 0;
    // The run of doubles and the extra roll are cleared before the step ends, so that neither
    // carries over into jail.
    player.doublesInARow = 0;
    game.extraTurn = false;
    FinishTurnStep(game);
}

bool TryToRollOut(Game& game, PlayerState& player, bool doubles) {
    const BoardFile& board = game.state.board;
    if (doubles) {
        Release(
            game, player,
            Loc::Both("နှစ်လုံးတူ ကျ၍ {0} {1}မှ လွတ်သွားသည်။", "Doubles! {0} gets out of jail.", player.name, board.JailMm()));
        return true;
    }
    // A setting of 0 or less still allows one attempt. With 3, the first two failures keep the
    // seat in jail and the third demands the fine.
    const int attempts = std::max(1, board.settings.maxJailTurns);
    if (++player.jailTurns < attempts) {
        game.Log(player.index, GameEventKind::InJail,
                 Loc::Both("နှစ်လုံးတူ မကျ — {2}ထဲ ဆက်နေရမည် ({0}/{1})။", "No doubles — stays in jail ({0}/{1}).",
                           CountText(player.jailTurns), CountText(attempts), board.JailMm()));
        FinishTurnStep(game);
        return false;
    }
    game.Log(player.index, GameEventKind::Info,
             Loc::Both("{0} ကြိမ် မအောင်မြင်၍ ဒဏ်ငွေ ပေးရမည်။", "Failed attempt {0} of {0} — must pay the fine.",
                       CountText(attempts)));
    // When this fails the seat is still jailed. ReleaseForFine takes no money itself, so it can
    // also be called once the fine has been collected elsewhere.
    if (!Charge(game, player, board.settings.jailFine, Bank)) return false;
    ReleaseForFine(game, player);
    return true;
}

void ReleaseForFine(Game& game, PlayerState& player) {
    const Money fine = game.state.board.settings.jailFine;
    Release(game, player,
            Loc::Both("{0} ဒဏ်ငွေ {1} ပေး၍ လွတ်မြောက်သည်။", "{0} pays the {1} fine and is released.", player.name,
                      Loc::Money(fine)),
            fine);
}

bool PayJailFine(Game& game) {
    game.Require({Phase::AwaitRoll, Phase::AwaitJailChoice});
    PlayerState& player = game.state.Current();
    const Money fine = game.state.board.settings.jailFine;
    // Exact cash is enough: 50 pays a fine of 50. A seat that is short is refused with nothing
    // changed, so this path creates no debt.
    if (!player.inJail || player.cash < fine) return false;
    Transfer(game.state, player, fine, Bank);
    ReleaseForFine(game, player);
    game.SetPhase(Phase::AwaitRoll);
    return true;
}

bool UseJailFreeCard(Game& game) {
    game.Require({Phase::AwaitRoll, Phase::AwaitJailChoice});
    PlayerState& player = game.state.Current();
    if (!player.inJail || player.jailFreeCards <= 0) return false;
    --player.jailFreeCards;
    ReturnJailFreeCard(game);
    Release(game, player, Loc::Both("{0} လွတ်ငြိမ်းချမ်းသာ ကတ် သုံးလိုက်သည်။", "{0} uses a Get-out-of-Jail card.", player.name));
    game.SetPhase(Phase::AwaitRoll);
    return true;
}

void ReturnJailFreeCard(Game& game) {
    if (!game.chanceDeck.ReturnJailFreeCard()) game.chestDeck.ReturnJailFreeCard();
}

} // namespace quendari::rules
