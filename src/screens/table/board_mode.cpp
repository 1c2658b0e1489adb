/*
 * Switches the table between the flat board and the 3D stage, and forwards dice, effects, input
 * and drawing to the stage while it shows. The stage is built the first time it is asked for and
 * then kept, so `_board3D` says that it exists, while `Is3D` also needs the table's view to show
 * it. `ShowStage` puts the board's interface on the stage and lays out dice that were rolled on
 * the flat board. If building fails, the flat board stays in use.
 */
#include "screens/table/board_mode.hpp"

#include "art/stage/banknote_art.hpp"
#include "base/log.hpp"
#include "base/text.hpp"
#include "core/match/match.hpp"
#include "engine/ui/screen_panel.hpp"
#include "screens/table/board_places.hpp"
#include "screens/table/feedback.hpp"
#include "screens/table/pace.hpp"
#include "screens/table/stage_money.hpp"
#include "screens/table/stage_table.hpp"
#include "screens/table/table_view.hpp"

namespace quendari {
namespace {

/// Why a tap on the middle of a tile would not reach it, or nothing when it would.
const char* PickingFault(BoardStage& stage, const Tile& tile) {
    constexpr float Tolerance = 2;
    const Vec2 centre = tile.rect.Centre() * Stage::Units;
    // Goes to the screen and back: the tile's centre is projected, cast onto the board again and
    // compared with where it started. The v coordinate is counted from the opposite edge, so a v
    // of 0.9 lies a tenth of the way down.
    const auto uv = stage.Camera().BoardUv(stage.WorldToNdc(Stage::BoardPoint(centre)));
    if (!uv) return "miss";
    const Vec2 tapped = Vec2{uv->x, 1 - uv->y} * Stage::Units;
    if (std::abs(tapped.x - centre.x) > Tolerance || std::abs(tapped.y - centre.y) > Tolerance) return "off";
    return tile.root->Contains(stage.BoardPanel().Pick(tapped)) ? nullptr : "wrong";
}

} // namespace

struct BoardMode::Board3D {
    Board3D(const Surroundings& around, const StageOptions& options)
        : stage(around.screen, around.scheduler, options), table(stage, around.view, around.match, around.pace),
          money(stage, around.match, around.pace) {}

    // Declared first, because the two members below are given it when they are built, and are
    // destroyed before it.
    BoardStage stage;
    StageTable table;
    StageMoney money;
};

BoardMode::BoardMode(Surroundings table, BoardModeOptions options)
    : _table(table), _options(options), _viewControls(table.view.BoardArea(), table.preferences) {
    _viewControls.resetTapped.Listen([this] { _board3D->stage.Camera().ResetView(); });
    table.view.Board().Tiles().tapSuppressed = [this] { return BoardClickSuppressed(); };
    _effectsChanged = table.display.effectsChanged.Connect([this](bool on) {
        if (_board3D) _board3D->stage.SetEffects(on);
    });
}

BoardMode::~BoardMode() = default;

bool BoardMode::Is3D() const {
    return _board3D && _table.view.Is3D();
}

BoardStage* BoardMode::Stage3D() const {
    return Is3D() ? &_board3D->stage : nullptr;
}

StageTable* BoardMode::Table3D() const {
    return Is3D() ? &_board3D->table : nullptr;
}

StageMoney* BoardMode::Money3D() const {
    return Is3D() ? &_board3D->money : nullptr;
}

void BoardMode::SetBoardMode(bool threeD, bool remember) {
    if (threeD && !_board3D) BuildStage();
    // A failed build turns the request into the flat board, which is then also what gets
    // remembered. The next request for 3D tries again.
    threeD = threeD && _board3D;
    if (remember) _table.display.RememberBoard3D(threeD);

    if (_board3D) _board3D->stage.SetActive(threeD);
    _viewControls.Show(threeD);
    FocusCamera(-1);
    if (threeD)
        ShowStage();
    else
        _table.view.ShowBoard2D();
}

void BoardMode::ShowStage() {
    BoardStage& stage = _board3D->stage;
    BuildBanknote3D(stage.NoteRoot());
    _table.view.ShowBoard3D(stage.BoardRoot(), Stage::Units);
    // Taken out as it is used, so a roll is laid on the stage once. The landing is asked for after
    // `ShowBoard3D`, since it depends on where the dice are shown.
    if (const auto roll = std::exchange(_rolledIn2D, std::nullopt)) {
        const std::array<Vec3, 2> landing = DiceLanding();
        stage.LayDice(roll->first, roll->second, landing[0], landing[1]);
    }
}

void BoardMode::BuildStage() {
    const BoardFile& board = _table.match.Board();
    try {
        // When construction throws, `_board3D` stays null, and this is how `SetBoardMode` learns
        // of the failure.
        _board3D = std::make_unique<Board3D>(_table, StageOptions{.textureSize = BoardTextureSize(),
                                                                  .effects = _table.display.Effects(),
                                                                  .coinMoney = board.CoinMoney(),
                                                                  .royalEra = board.RoyalEra()});
        WireStageFeedback(_board3D->stage);
    } catch (const std::exception& error) {
        Log::Warning(Cat("3D ဘုတ်ပြင် ဆောက်၍ မရပါ — 2D ဖြင့် ဆက်ပြမည်: ", error.what()));
    }
}

int BoardMode::BoardTextureSize() const {
    if (_options.boardTextureSize > 0) return _options.boardTextureSize;
    return _options.phone ? 1536 : 2048;
}

void BoardMode::WireStageFeedback(BoardStage& stage) {
    Feedback& feedback = _table.feedback;
    const auto screenX = [&stage](Vec3 point) { return stage.WorldToNdc(point).x; };
    feedback.table.pieceScreenX = [=, &stage](int player) { return screenX(stage.PiecePosition(player)); };
    stage.DiceImpact.Listen([&feedback](int die, int hit) { feedback.DiceImpact(die, hit); });
    stage.PieceLanded.Listen([&feedback](int player) { feedback.PieceLanded(player); });
    stage.CoinLanded.Listen([=, &feedback](Vec3 at) { feedback.CoinLanded(screenX(at)); });
    stage.NoteLanded.Listen([=, &feedback](Vec3 at) { feedback.NoteLanded(screenX(at)); });
    stage.DeedLanded.Listen([=, &feedback](Vec3 at) { feedback.DeedLanded(screenX(at)); });
    stage.BuildingLanded.Listen([=, &feedback](Vec3 at, bool hotel) { feedback.BuildingLanded(screenX(at), hotel); });
}

void BoardMode::FocusCamera(int player) {
    if (_board3D) _board3D->stage.Camera().FocusPiece(Is3D() && _options.cameraFollow ? player : -1);
}

bool BoardMode::BoardClickSuppressed() const {
    return Is3D() && _board3D->stage.Orbit().SuppressClick();
}

void BoardMode::Effects3D(const LogEntry& event) {
    if (Is3D()) _board3D->money.Effects3D(event);
}

Task BoardMode::RollDice(int a, int b, bool animate) {
    DiceView& dice = _table.view.Board().Dice();
    // The flat dice get the values in either mode, so they are right after a switch back.
    dice.SetValues(a, b);
    if (Is3D()) {
        co_await RollDice3D(a, b, animate);
        co_return;
    }
    _rolledIn2D.emplace(a, b);
    dice.timeScale = _table.pace.Scaled(1, 0.35f);
    if (animate) co_await dice.Roll(a, b);
}

Task BoardMode::RollDice3D(int a, int b, bool animate) {
    // This is no coroutine, so the landing is worked out at the call and the stage's own task is
    // handed back. Without animation the stage still gets a roll, of 0.02 seconds.
    const std::array<Vec3, 2> landing = DiceLanding();
    const float duration = animate ? _table.pace.Scaled(0.95f, 0.35f) : 0.02f;
    return _board3D->stage.RollDice(a, b, landing[0], landing[1], duration);
}

void BoardMode::SetDiceVisible(bool on) {
    if (_board3D) _board3D->stage.SetDiceVisible(on);
}

std::array<Vec3, 2> BoardMode::DiceLanding() const {
    // The banner that has just changed may have moved them.
    if (Is3D()) _board3D->stage.BoardPanel().Layout();
    const DiceView& dice = _table.view.Board().Dice();
    const Rect place = dice.WorldBounds();
    // A width below 1 means that the dice have no place yet, so a spot just below the board's
    // middle is used.
    const Vec2 centre = place.width >= 1 ? place.Centre() : Vec2{0.5f, 0.55f} * Stage::Units;
    const Vec2 apart{0.61f * dice.DieSize(), 0};
    return {Stage::BoardPoint(centre - apart), Stage::BoardPoint(centre + apart)};
}

void BoardMode::HandleInput(const platform::Event& event, bool covered) {
    if (!Is3D()) return;
    // Set before the event goes on, so that the orbit judges this very event by it.
    _board3D->stage.Orbit().inputBlocked = covered;
    _board3D->stage.HandleInput(event);
}

void BoardMode::LateUpdate() {
    if (!Is3D()) return;
    BoardStage& stage = _board3D->stage;
    _viewControls.RefreshViewControls(stage.Camera().ViewChanged());
    FrameCamera();
    stage.Tick();
}

void BoardMode::FrameCamera() {
    const Vec2 screen = _table.screen.Size();
    const Rect area = _table.view.BoardArea().WorldBounds();
    // Fractions of the whole screen: an area 1200 wide from x = 300 on a screen 1600 wide gives
    // 0.1875 and 0.75. The aspect ratio is the screen's, not the area's.
    _board3D->stage.Camera().SetFrame(
        {area.x / screen.x, area.y / screen.y, area.width / screen.x, area.height / screen.y}, screen.x / screen.y);
}

bool BoardMode::NeedsDraw() const {
    return Is3D() && _board3D->stage.NeedsDraw();
}

void BoardMode::Draw(gfx::Canvas& canvas, gfx::Surface& surface) {
    if (Is3D()) _board3D->stage.Draw(canvas, surface);
}

double BoardMode::SecondsUntilWake() const {
    return Is3D() ? _board3D->stage.SecondsUntilWake() : Never;
}

std::string BoardMode::CheckBoardPicking() const {
    if (!Is3D()) return "view=2d";
    // Stops at the first fault and names the square: `pick=off15` means that a tap on square 15
    // came back too far from its centre.
    for (const int square : {0, 5, 15, 25, 35})
        if (const char* fault = PickingFault(_board3D->stage, _table.view.Board().Tiles()[square]))
            return Cat("view=3d pick=", fault, square);
    return "view=3d pick=ok";
}

} // namespace quendari
