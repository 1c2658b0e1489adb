#pragma once

#include "art/stage/board_stage.hpp"

namespace quendari {

class Match;
class Pace;
class TableView;
struct Tile;

/// Sets a stage for a match, and keeps what stands on it in step with the shown state for as long as the table is in
/// 3D: pieces, buildings, cash trays with their deeds, the bank and the pot.
class StageTable {
public:
    StageTable(BoardStage& stage, TableView& view, const Match& match, const Pace& pace);

    /// Lifts the jail's cage `height` above its resting place. Does nothing on a board without a jail.
    void LiftJailCage(float height);
    /// Where the cage rests, if there is one.
    [[nodiscard]] std::optional<Vec3> JailCageRest() const;

private:
    void SeatPieces();
    void BuildLandmarks3D();
    void BuildJailCage(const Tile& jail);
    void PlaceTokens3D(int hopper, float hopTime);
    void RefreshBuildings3D();
    void RefreshPot3D();
    void RefreshCash3D();

    BoardStage& _stage;
    TableView& _view;
    const Match& _match;
    const Pace& _pace;
    gfx::Node* _jailCage = nullptr;
    Vec3 _jailCageRest{0};
    std::vector<DeedCard> _deeds; ///< Scratch.
    std::vector<Subscription> _subscriptions;
};

} // namespace quendari
