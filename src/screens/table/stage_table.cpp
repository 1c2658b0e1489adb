/*
 * Fills the 3D stage for a match, then updates it when the 2D table refreshes. The constructor
 * seats the pieces and stands up the landmarks and the jail's cage, and subscribes to signals of
 * the board and the panel. Their handlers read the shown state from the match and pass pieces,
 * buildings, trays, bank and pot on to the stage. Landmarks, cage and pieces get their positions
 * from the 2D tiles and token layout, so a change there moves them here too.
 */
#include "screens/table/stage_table.hpp"

#include "art/models/landmarks.hpp"
#include "core/match/match.hpp"
#include "screens/table/board_places.hpp"
#include "screens/table/pace.hpp"
#include "screens/table/stage_money.hpp"
#include "screens/table/table_view.hpp"

namespace quendari {
namespace {

using Stage::BoardWorld;
using Stage::Cell;

/// Between the centres of pieces that share a square, in panel units.
constexpr float PieceGap = 0.4f * Stage::Units / BoardLayout::Units;
/// A piece that has further to go than this leaps; otherwise it only shuffles aside.
constexpr float LeapDistance = 1.6f * Cell;
/// Of a landmark's plate, against its width.
constexpr float LandmarkDepth = 0.45f;

/// The starting money is this many bundles on a seat's tray, and in the pot.
constexpr int SeatBundles = 9;
// The pot's bundle is smaller than a seat's: with 1800 to start, a seat's bundle is worth 200 and
// the pot's 60.
constexpr int PotBundles = 30;

/// The bank stands beside the far right corner, unless the pot does.
constexpr int BankSquare = 30;
constexpr int OtherBankSquare = 20;

} // namespace

StageTable::StageTable(BoardStage& stage, TableView& view, const Match& match, const Pace& pace)
    : _stage(stage), _view(view), _match(match), _pace(pace) {
    SeatPieces();
    BuildLandmarks3D();
    BoardView& board = view.Board();
    // The handlers capture `this`, so the object must stay at its address while they are
    // connected. The building and cash handlers return at once in 2D, and the turn handler then
    // passes -1 for no active piece. The token handler has no such check.
    _subscriptions = {
        board.PlayerTokens().OnPlace3D.Connect([this](int hopper, float time) { PlaceTokens3D(hopper, time); }),
        board.OnTilesRefreshed.Connect([this] { RefreshBuildings3D(); }),
        board.OnTurnRefreshed.Connect([this] { _stage.SetActivePiece(_view.Is3D() ? _match.View().current : -1); }),
        view.Panel().OnCardsRefreshed.Connect([this] { RefreshCash3D(); }),
    };
}

void StageTable::SeatPieces() {
    std::vector<Colour> colours;
    std::vector<AvatarLook> looks;
    for (int player = 0; player < _match.State().PlayerCount(); ++player) {
        colours.push_back(_match.PlayerColour(player));
        looks.push_back(_match.PlayerLook(player));
    }
    _stage.EnsurePieces(colours, looks);
}

void StageTable::BuildLandmarks3D() {
    // `square` counts along with the tiles, so these must come in square order. It goes up before
    // the `continue`, or the first tile without a landmark would put the two out of step.
    for (int square = 0; const Tile& tile : _view.Board().Tiles().All()) {
        const SquareDef& def = _match.Board().squares[square++];
        // A cell with a width marks the jail: `AddJailCell` in tile.cpp sets it, for that square
        // type alone.
        if (tile.cell.width > 0) BuildJailCage(tile);
        if (!tile.landmark) continue;
        const Rect zone = tile.OnBoard(LandmarkZone(tile));
        // The tighter of width and depth decides. A zone 10 wide and 3.6 high allows min(10, 3.6 /
        // 0.45) = 8, and the 0.92 leaves a margin around the plate.
        const float scale = 0.92f * BoardWorld * std::min(zone.width, zone.height / LandmarkDepth);
        _stage.AddLandmark(def.LandmarkKey(), FacePoint(zone.Centre()), 0, scale);
    }
    _stage.MergeLandmarks();
}

// Keeps a pointer to the stage's own node, and the resting point from which later lifts are
// measured.
void StageTable::BuildJailCage(const Tile& jail) {
    const Rect cell = jail.OnBoard(jail.cell);
    const Vec2 size = cell.Size() * (0.94f * BoardWorld);
    _jailCageRest = FacePoint(cell.Centre());
    _jailCage = &_stage.AddProp(Landmarks::Cage(size.x, size.y, 0.48f * Cell), _jailCageRest, 0, 1);
}

// The height counts from the resting place, not from where the cage is now: lifting by 2 twice
// leaves it at 2, and 0 sets it down again.
void StageTable::LiftJailCage(float height) {
    if (_jailCage) _stage.MoveProp(*_jailCage, _jailCageRest + gfx::Up * height);
}

std::optional<Vec3> StageTable::JailCageRest() const {
    if (!_jailCage) return std::nullopt;
    return _jailCageRest;
}

// `hopper` is the player whose move is being shown, who gets the caller's hop time. The others go
// to their places at their own pace, since an arrival or a departure can shift pieces that share a
// square. Bankrupt players are retired and get no target.
void StageTable::PlaceTokens3D(int hopper, float hopTime) {
    for (int player = 0; player < _match.State().PlayerCount(); ++player) {
        if (_match.View().bankrupt[player]) {
            _stage.RetirePiece(player);
            continue;
        }
        const Vec3 target = Stage::BoardPoint(_view.Board().PlayerTokens().TokenCentre(player, PieceGap));
        const float distance = glm::distance(_stage.PieceTarget(player), target);
        if (player == hopper)
            _stage.MovePiece(player, target, hopTime, 0.5f * Cell);
        else if (distance > LeapDistance)
            _stage.MovePiece(player, target, _pace.Scaled(0.6f, 0.6f), Clamp(0.2f * distance, 0.6f, 2.4f));
        else
            _stage.MovePiece(player, target, 0.2f, 0.05f);
        _stage.SetPieceVisible(player, true);
    }
}

void StageTable::RefreshBuildings3D() {
    if (!_view.Is3D()) return;
    const ViewState& shown = _match.View();
    for (int square = 0; square < Count(shown.houses); ++square)
        if (_match.Board().squares[square].CanBuild())
            _stage.SetBuildings(square, shown.houses[square], shown.HasHotel(square), BandLot(square));
    RefreshPot3D();
}

// The bank is placed even when the function returns early. With free parking on square 30 it goes
// to square 20, otherwise to 30. The pot is set only if the board has free parking and the rules
// collect money there.
void StageTable::RefreshPot3D() {
    const SquareDef* parking = _match.Board().FirstOfType(SquareType::FreeParking);
    _stage.SetBank(TileWorld(parking && parking->i == BankSquare ? OtherBankSquare : BankSquare));
    if (!parking || !_match.State().rules.freeParkingPot) return;
    const Money bundle = _match.Board().settings.startingMoney / PotBundles;
    _stage.SetPot(TileWorld(parking->i), BundleCount(_match.View().freeParkingPot, bundle));
}

void StageTable::RefreshCash3D() {
    if (!_view.Is3D()) return;
    const ViewState& shown = _match.View();
    const Money bundle = _match.Board().settings.startingMoney / SeatBundles;
    for (int player = 0; player < Count(shown.cash); ++player) {
        const bool playing = !shown.bankrupt[player];
        // One list serves all the players to spare allocations, so it must be emptied for each, or
        // a tray would also show the deeds of the players before.
        _deeds.clear();
        for (int square = 0; square < Count(shown.owner); ++square)
            if (playing && shown.owner[square] == player)
                _deeds.push_back({DeedBand(_match.Board(), square), shown.mortgaged[square]});
        // A bankrupt player gets zero bundles and an empty deed list, which clears what an earlier
        // refresh had put on the tray.
        _stage.SetCash(player, playing ? BundleCount(shown.cash[player], bundle) : 0, _match.PlayerColour(player));
        _stage.SetDeeds(player, _deeds, _match.PlayerColour(player));
    }
}

} // namespace quendari
