/*
 * Takes pictures of staged scenes on the 3D board, and logs a verdict where the outcome can be
 * compared with a known state. Each pass keeps its turn in a local, so the turn is held until the
 * pass ends. Scenes are painted over the running table through its view, stage, camera and display
 * settings. They are undone by scoped values, by a second call that restores the old setting, or
 * by refreshing the view at the end. Close-ups go through one helper, which holds the camera just
 * while its picture is taken.
 */
#include "app/selfcheck/stage_passes.hpp"

#include "app/quendari_game.hpp"
#include "app/running_game.hpp"
#include "app/selfcheck/self_check.hpp"
#include "art/stage/board_stage.hpp"
#include "base/scoped_value.hpp"
#include "base/text.hpp"
#include "screens/table/board_places.hpp"

#include <algorithm>
#include <cctype>

namespace quendari {
namespace {

/// How long the camera takes to arrive at a close-up.
constexpr double CameraSeconds = 1.6;

/// Keeps the camera on a point, nearer by the share `zoom`, for as long as it lives.
class CloseUp {
public:
    // The scoped members change the camera's settings before the body gives it the point to look
    // at. On the way out the destructor body runs first, so the point is let go, and then pan,
    // zoom and follow return to their earlier values.
    CloseUp(StageCamera& camera, Vec3 point, float zoom)
        : _camera(camera), _follow(camera.follow, true), _zoom(camera.followZoom, zoom), _pan(camera.followPan, 1) {
        camera.FocusAt(point);
    }
    // A copy would let go of the camera a second time, perhaps while another close-up holds it.
    CloseUp(const CloseUp&) = delete;
    CloseUp& operator=(const CloseUp&) = delete;
    ~CloseUp() { _camera.FocusAt(std::nullopt); }

private:
    StageCamera& _camera;
    ScopedValue<bool> _follow;
    ScopedValue<float> _zoom;
    ScopedValue<float> _pan;
};

BoardStage* StageOf(SelfCheck& check) {
    return check.Table().boardMode.Stage3D();
}

// Needs a stage, so callers test for one first. The name is taken by value because the coroutine
// still uses it after the wait, when a caller's temporary could be gone.
Task PictureCloseUp(SelfCheck& check, Vec3 point, float zoom, double seconds, std::string name) {
    // Lives in the coroutine's frame, so the camera stays on the point through both the wait and
    // the capture.
    const CloseUp closeUp(StageOf(check)->Camera(), point, zoom);
    co_await RealSeconds(seconds);
    co_await check.Capture(name);
}

// Writes houses to the view and not to the engine, so the game itself owns nothing new. The first
// five squares that can be built on get 1, 2, 5, 3 and 4 in board order; the others keep what they
// show. The tiles must be refreshed afterwards to draw them.
void ShowSampleBuildings(RunningGame& table) {
    constexpr int Houses[] = {1, 2, 5, 3, 4};
    int built = 0;
    for (const SquareDef& square : table.match.Board().squares)
        if (square.CanBuild() && built < Count(Houses)) table.match.View().houses[square.i] = Houses[built++];
    table.view.Board().RefreshTiles();
}

// The number is padded to two digits so that the files sort in board order. A square 5 named "Old
// Town" gives "18-lm-05-Old_Town".
std::string LandmarkPictureName(const SquareDef& square) {
    std::string name = square.nameEn;
    // The letter is taken as unsigned char because std::isalnum is undefined for negative values,
    // which a plain char can hold outside ASCII.
    std::replace_if(
        name.begin(), name.end(), [](unsigned char letter) { return std::isalnum(letter) == 0; }, '_');
    return Cat("18-lm-", square.i < 10 ? "0" : "", square.i, "-", name);
}

Task PictureLandmarks(SelfCheck& check) {
    for (const SquareDef& square : check.Table().match.Board().squares) {
        const Tile& tile = check.Table().view.Board().Tiles()[square.i];
        // A tile is passed over only when it has neither a landmark nor anything in its cell.
        if (!tile.landmark && tile.cell.IsEmpty()) continue;
        co_await PictureCloseUp(check, TileWorld(square.i), 0.62f, 1.1, LandmarkPictureName(square));
    }
}

Task CheckOrbit(SelfCheck& check) {
    StageCamera& camera = StageOf(check)->Camera();
    camera.SetOrbit(150, 40, 0.9f);
    co_await Seconds(1.5);
    // The picking check is made while the board is still turned, and before the view is reset. Its
    // outcome is read from the end of its text, which is logged whether it passed or failed.
    const std::string line = "orbit " + check.Table().boardMode.CheckBoardPicking();
    SmokeLog::Verdict(line.ends_with("pick=ok"), line, line);
    co_await check.Capture("13-orbit");
    camera.ResetView();
    co_await Seconds(1.2);
}

std::vector<DeedCard> SampleDeeds() {
    constexpr std::uint32_t Bands[] = {0x8B5A2B, 0x9BD3E6, 0xD9539A, 0xF08A24, 0xD8362F, 0xF2C230, 0x2E9E5B, 0x2B5FB8};
    constexpr int Deeds = 14;
    std::vector<DeedCard> cards;
    cards.reserve(Deeds);
    // Spreads 14 cards over 8 colours with equal ones side by side: cards 0 and 1 get band 0, card
    // 6 gets band 3 and card 13 gets band 7, as 13 * 8 / 14 is 7. The second field is true for
    // cards 3, 8 and 13.
    for (int i = 0; i < Deeds; ++i) cards.push_back({Colour::Hex(Bands[i * Count(Bands) / Deeds]), i % 5 == 3});
    return cards;
}

void FillTrays(BoardStage& stage, const Match& match) {
    const std::vector<DeedCard> cards = SampleDeeds();
    for (int seat = 0; seat < match.State().PlayerCount(); ++seat) {
        // Seat 1 gets 6 cards and the others 14 less their seat number, so seat 0 has all 14 and
        // seat 2 has 12. The cash differs too: the most bundles for seat 0, one for seat 1 and 12
        // for the rest.
        stage.SetDeeds(seat, std::span(cards).first(seat == 1 ? 6 : Count(cards) - seat), match.PlayerColour(seat));
        stage.SetCash(seat, seat == 0 ? Stage::MaxCashBundles : seat == 1 ? 1 : 12, match.PlayerColour(seat));
    }
    if (const SquareDef* parking = match.Board().FirstOfType(SquareType::FreeParking))
        stage.SetPot(TileWorld(parking->i), 14);
}

void FlySampleMoney(BoardStage& stage, const Match& match) {
    constexpr float Duration = 1.6f;
    constexpr float Arc = 1.1f * Stage::Cell;
    // A stage without a bank point sends its coins from square 0 instead. The stream to the pot is
    // left out when there is no pot, and the deed when there is no third player.
    stage.CoinStream(stage.BankPoint().value_or(TileWorld(0)), BoardStage::CashPoint(0), 12, Duration, Arc, true);
    if (const auto pot = stage.PotPoint()) stage.CoinStream(BoardStage::CashPoint(1), *pot, 12, Duration, Arc, true);
    if (match.State().HasPlayer(2))
        stage.FlyDeed(TileWorld(21), 2, Design::Lacquer, 3, Duration, match.PlayerColour(2));
}

} // namespace

Task SmokeAvatarsClose(SelfCheck& check) {
    // Tested before the turn is asked for, so a run that takes no pictures does not hold up the
    // table.
    if (!check.SnapshotsOn() || !StageOf(check)) co_return;
    const PassTurn turn = co_await check.TakeTurn();
    StageOf(check)->CheerPiece(0);
    co_await PictureCloseUp(check, StageOf(check)->PiecePosition(0), 0.66f, 0.9, "40-avatars-close");
}

Task SmokeViewSwitch(SelfCheck& check) {
    const PassTurn turn = co_await check.TakeTurn();
    BoardMode& mode = check.Table().boardMode;
    // Read before the switch, since it names the picture after the other view and tells which view
    // to go back to.
    const bool was3D = mode.Is3D();
    const std::string picture = was3D ? "10-view-2d" : "10-view-3d";
    mode.SetBoardMode(!was3D, false);
    co_await Seconds(0.6);
    co_await check.Capture(picture);
    mode.SetBoardMode(was3D, false);
    co_await Seconds(0.6);
}

Task SmokeEffectsToggle(SelfCheck& check) {
    if (!StageOf(check)) co_return;
    const PassTurn turn = co_await check.TakeTurn();
    // A reference, so later reads give the quality of that moment, while `wasOn` and `samples`
    // keep the values from before the switch.
    const StagePicture& quality = StageOf(check)->Picture();
    const bool wasOn = quality.Effects();
    const int samples = quality.AntiAliasing();
    const std::string picture = wasOn ? "19-effects-off" : "19-effects-on";

    check.game.display.SetEffects(!wasOn, false);
    co_await Seconds(0.4);
    // Must be worked out before the effects are switched back. Both the effects and the sample
    // count have to change, and the verdict then asks that both return.
    const bool flipped = quality.Effects() != wasOn && quality.AntiAliasing() != samples;
    co_await check.Capture(picture);
    check.game.display.SetEffects(wasOn, false);

    const std::string state = Cat("(restored=", SmokeLog::Word(quality.Effects()), " aa=", quality.AntiAliasing(), ")");
    SmokeLog::Verdict(flipped && quality.Effects() == wasOn && quality.AntiAliasing() == samples,
                      "effects-toggle ok " + state, "effects-toggle failed " + state);
    co_await Seconds(0.3);
}

Task SmokeBuildingsAndOrbit(SelfCheck& check) {
    if (!StageOf(check)) co_return;
    const PassTurn turn = co_await check.TakeTurn();
    BoardStage& stage = *StageOf(check);
    RunningGame& table = check.Table();
    // Keeps the camera from following during the wide picture. A close-up inside this pass turns
    // following on for itself and then returns it to false, not to the player's setting.
    const ScopedValue follow(stage.Camera().follow, false);
    co_await Seconds(1.2);

    ShowSampleBuildings(table);
    co_await Seconds(0.3);
    // Started just before the capture, so that the celebration and the coins are still under way
    // 0.4 seconds later.
    stage.CelebrateTile(TileWorld(21), table.match.PlayerColour(0));
    stage.CoinStream(stage.PiecePosition(0), stage.PiecePosition(1), 8, 1.2f, 2.6f, false);
    co_await Seconds(0.4);
    co_await check.Capture("11-buildings-fx");
    co_await PictureCloseUp(check, TileWorld(6), 0.62f, CameraSeconds, "12-buildings-close");
    if (check.game.app.environment.IsOn("QUENDARI_SMOKE_LANDMARKS")) co_await PictureLandmarks(check);

    co_await CheckOrbit(check);
    // The sample houses exist in the view alone, so matching it to the engine takes them off
    // again.
    table.presenter.SyncViewWithEngine(false);
}

Task SmokeBottomRow(SelfCheck& check) {
    if (!StageOf(check)) co_return;
    const PassTurn turn = co_await check.TakeTurn();
    if (turn.tableFree) co_await PictureCloseUp(check, TileWorld(5), 0.5f, CameraSeconds, "41-bottom-row");
}

Task SmokeCashAndDeeds(SelfCheck& check) {
    if (!StageOf(check)) co_return;
    const PassTurn turn = co_await check.TakeTurn();
    if (!turn.tableFree) co_return;
    BoardStage& stage = *StageOf(check);
    RunningGame& table = check.Table();

    // Filled once before the money flies and again 0.6 seconds into flights of 1.6, so the picture
    // has full trays and money still in the air.
    FillTrays(stage, table.match);
    FlySampleMoney(stage, table.match);
    co_await RealSeconds(0.6);
    FillTrays(stage, table.match);
    co_await check.Capture("46-cash-deeds");

    const Vec3 notes = stage.BankPoint().value_or(BoardStage::CashPoint(0));
    co_await PictureCloseUp(check, notes, 0.72f, CameraSeconds, "48-banknotes");
    // The note's face is written straight from the stage and does not go through Capture, so it
    // needs its own test for snapshots.
    if (check.SnapshotsOn()) check.game.snapshots.Write("48-note-face", stage.NoteSnapshot(check.game.app.canvas));
    // The trays hold made-up cards and sums until this refresh.
    table.view.RefreshShown();
}

} // namespace quendari
