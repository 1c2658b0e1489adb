/*
 * Moves the jail on the table's own board: the cage in 3D, the tile's bars and the player's token
 * in 2D. The public methods look up what the board shows at that moment, then start a coroutine on
 * `_tasks` or hand the shake to the stage. The coroutines add up frame times themselves, pose one
 * frame per step and close with an exact rest pose.
 */
#include "screens/scenes/jail_effects.hpp"

#include "art/kit/easing.hpp"
#include "core/match/match.hpp"
#include "screens/table/board_mode.hpp"
#include "screens/table/board_view.hpp"
#include "screens/table/feedback.hpp"
#include "screens/table/pace.hpp"
#include "screens/table/stage_table.hpp"

namespace quendari {

void JailEffects::JailBoardSounds(int player) {
    _table.feedback.CellLocked(player, _table.mode.Is3D() ? _table.pace.JailEntryTime() : 0.3f);
}

// A 3D board without a cage falls through to `DropBars`. `Stage3D` is dereferenced unchecked, so
// there must be a stage whenever `CageTable` finds a table.
void JailEffects::LockUp() {
    if (StageTable* cage = CageTable())
        _tasks.Start(SlamCage(*cage, *_table.mode.Stage3D()));
    else
        _tasks.Start(DropBars());
}

void JailEffects::RattleBars(int player) {
    // `ShakeToken` indexes the tokens with `player`, so an unknown player stops here, before any
    // sound.
    if (!_table.match.State().HasPlayer(player)) return;
    _table.feedback.BarsRattled();
    if (BoardStage* stage = _table.mode.Stage3D())
        stage->ShakePiece(player);
    else
        _tasks.Start(ShakeToken(player));
}

void JailEffects::OpenCell() {
    if (StageTable* cage = CageTable()) _tasks.Start(LiftCage(*cage));
}

StageTable* JailEffects::CageTable() const {
    StageTable* table = _table.mode.Table3D();
    return table && table->JailCageRest() ? table : nullptr;
}

/// The cage hangs in the air while the piece hops under it.
Task JailEffects::SlamCage(StageTable& cage, BoardStage& stage) {
    constexpr float Rise = 0.55f * Stage::Cell;
    constexpr float DropSeconds = 0.12f;
    constexpr float ReboundSeconds = 0.14f;
    const float entry = _table.pace.JailEntryTime();
    const float up = std::min(0.4f * entry, 0.22f);
    // For an entry of 1 s the cage rises for 0.22 s, hangs for 0.68 s and drops for 0.12 s,
    // landing at 1.02 s, about when the clang is due. An entry of 0 skips this loop, so `t / up`
    // never divides by zero.
    for (float t = 0; t < up; t += co_await NextFrame()) cage.LiftJailCage(Rise * EaseOutCubic(t / up));
    if (const float hang = entry - up - 0.1f; hang > 0) co_await Seconds(hang);

    for (float k = 0; k < 1; k += co_await NextFrame() / DropSeconds) cage.LiftJailCage(Rise * (1 - k * k));
    stage.Slam(*cage.JailCageRest());

    for (float k = 0; k < 1; k += co_await NextFrame() / ReboundSeconds)
        cage.LiftJailCage(0.06f * Rise * std::sin(Pi * k));
    cage.LiftJailCage(0);
}

Task JailEffects::LiftCage(StageTable& cage) {
    constexpr float Rise = 0.4f * Stage::Cell;
    const float seconds = _table.pace.Scaled(0.7f, 0.6f);
    for (float k = 0; k < 1; k += co_await NextFrame() / seconds) {
        // Up by 0.35, held until 0.7, then down ever faster: a `k` of 0.85 gives a `fall` of 0.5
        // and three quarters of `Rise`.
        const float fall = InverseLerp(0.7f, 1, k);
        cage.LiftJailCage(Rise * (EaseOutCubic(InverseLerp(0, 0.35f, k)) - fall * fall));
    }
    cage.LiftJailCage(0);
}

Task JailEffects::DropBars() {
    constexpr float Stagger = 0.04f;
    constexpr float FallSeconds = 0.16f;
    TileViews& tiles = _table.board.Tiles();
    const int jail = _table.match.JailIndex();
    if (!HasIndex(tiles.All(), jail) || tiles[jail].jailBars.empty()) co_return;
    const auto& bars = tiles[jail].jailBars;
    // Four bars take 0.32 s: the last starts at 0.12 s and lands at 0.28 s. `bars` refers into the
    // tiles, which must keep them until the coroutine ends.
    const float total = Stagger * static_cast<float>(bars.size()) + FallSeconds;
    const auto pose = [&bars](float t) {
        for (int i = 0; i < Count(bars); ++i) {
            const float k = Clamp01((t - Stagger * static_cast<float>(i)) / FallSeconds);
            bars[i]->Translate(0, ui::Percent(-60 * (1 - k * k))).Opacity(std::min(1.0f, 3 * k));
        }
    };

    co_await Seconds(std::min(0.4f * _table.pace.JailEntryTime(), 0.2f));
    for (float t = 0; t < total; t += co_await NextFrame()) pose(t);
    pose(total);
    tiles.FlashTile(jail);
}

Task JailEffects::ShakeToken(int player) {
    constexpr float Duration = 0.5f;
    constexpr float Hertz = 7;
    const float amplitude = 0.06f * _table.board.Scale().Unit();
    ui::Element& token = _table.board.PlayerTokens()[player];
    // The swing shrinks in a straight line to nothing over 3.5 cycles, so the reset after the loop
    // makes no jump.
    for (float t = 0; t < Duration; t += co_await NextFrame())
        token.Translate(amplitude * (1 - t / Duration) * std::sin(Tau * Hertz * t), 0);
    token.Translate(0, 0);
}

} // namespace quendari
