/*
 * Holds the 3D board together: scene, camera, pieces, dice, buildings, trays and effects. Calls
 * from the game pass to the part concerned and mark the picture as outdated where no movement
 * would do so. Tick advances the camera and the models and decides whether a redraw is due; Draw
 * then renders the flat faces used as textures before the scene that shows them. Signals from the
 * parts are passed on as the stage's own, and the wake time lets the caller sleep while nothing
 * moves.
 */
#include "art/stage/board_stage.hpp"

#include "art/kit/palette.hpp"
#include "art/models/landmarks.hpp"
#include "art/stage/stage_scenery.hpp"
#include "base/text.hpp"
#include "core/player/avatar_look.hpp"
#include "engine/ui/screen_panel.hpp"

#include <random>

namespace quendari {
namespace {

using Change = StagePicture::Change;
using Stage::Cell;

constexpr int NoteTextureSize = 1024;
/// An arc higher than this is a leap, whose landing is heard.
constexpr float LeapArc = 0.55f * Cell;
/// Springs and falling coins take no longer step than this, whatever the frame took.
constexpr double LongestStep = 0.1;

ui::OffscreenOptions FaceOptions(int size, float units, Colour clear, int anisotropy) {
    // Thrown out of the constructor, so no stage exists on a device that cannot hold its textures.
    if (size > gfx::MaxTextureSize()) throw std::runtime_error(Cat("the device has no textures of ", size, " pixels"));
    // The third value is pixels per unit: the note's face, with 1024 pixels for 1024 units, gets
    // 1.
    return {size, size, static_cast<float>(size) / units, clear, {.mipmaps = true, .anisotropy = anisotropy}};
}

gfx::Node& Place(gfx::Node& parent, const Landmarks::Model& model, Vec3 at, float yaw, float scale) {
    gfx::Node& node = parent.AddChild(model.mesh->Source().Name(), model.mesh, model.Materials());
    node.position = at;
    node.rotation = Stage::Yaw(yaw);
    node.scale = Vec3{scale};
    return node;
}

} // namespace

// Members are initialised in the order of their declaration, not of this list, so the scene,
// camera, decals, note face, coin flag and random source must be declared before the members that
// take them. With coin money, effects and trays get no note texture.
BoardStage::BoardStage(ui::ScreenPanel& screen, const Scheduler& scheduler, const StageOptions& options)
    : _scheduler(scheduler), _picture(options.effects),
      _face(screen, FaceOptions(options.textureSize, Stage::Units, Design::BoardFrame, 8)),
      _noteFace(screen, FaceOptions(NoteTextureSize, NoteTextureSize, Design::NotePaper, 4)),
      _coinMoney(options.coinMoney), _orbit(_camera, scheduler.RealClock()), _random(std::random_device{}()),
      _landmarks(_scene.AddChild("Landmarks")), _ring(_decals.AddRing(_scene, "TurnRing", 0.62f * Cell, Design::Gold)),
      _dice(_scene, _decals, options.dice, scheduler.GameClock(), _random),
      _fx(_scene, _decals, _coinMoney ? nullptr : _noteFace.Texture(), scheduler.GameClock(), _random),
      _buildings(_scene, options.royalEra, scheduler.GameClock()),
      _notes(_scene, _coinMoney ? nullptr : _noteFace.Texture(), scheduler.GameClock()),
      _tickedAt(scheduler.RealClock().Now()) {
    AddScenery(_scene, options.mat, _face.Texture());
    // The landmarks stay hidden until MergeLandmarks, and the ring until the active piece is
    // visible.
    _landmarks.active = _ring.active = false;
    // The face is shown on the 3D board, so pointer positions on the screen have to be traced back
    // to it.
    _face.SetPointerMapping([this](Vec2 pixel) { return ScreenToPanel(pixel); });
    WireEvents();
}

BoardStage::~BoardStage() = default;

// Most signals are simply passed on. Raised is used by the stage itself, for the effect when a
// building is up.
void BoardStage::WireEvents() {
    _dice.Impact.Listen([this](int die, int hit) { DiceImpact.Emit(die, hit); });
    _fx.CoinLanded.Listen([this](Vec3 at) { CoinLanded.Emit(at); });
    _fx.NoteLanded.Listen([this](Vec3 at) { NoteLanded.Emit(at); });
    _notes.CardLanded.Listen([this](Vec3 at) { DeedLanded.Emit(at); });
    _buildings.Landed.Listen([this](Vec3 at, bool hotel) { BuildingLanded.Emit(at, hotel); });
    _buildings.Raised.Listen([this](Vec3 at, bool hotel) { BuildingRaised(at, hotel); });
}

void BoardStage::SetActive(bool on) {
    _scene.active = on;
    _orbit.Forget();
    if (!on) _picture.Release();
}

void BoardStage::HandleInput(const platform::Event& event) {
    _orbit.Handle(event, _face.Screen().PixelSize());
}

// Turns the pixel into coordinates from -1 to 1 with y upwards: on a screen of 1920 by 1080, the
// pixel {960, 540} becomes {0, 0} and {0, 0} becomes {-1, 1}. Off the board or with the stage
// inactive, the answer is NaN, which lies in no rectangle because every ordered comparison with it
// is false.
Vec2 BoardStage::ScreenToPanel(Vec2 pixel) const {
    const Vec2 screen = _face.Screen().PixelSize();
    const auto uv = _camera.BoardUv({2 * pixel.x / screen.x - 1, 1 - 2 * pixel.y / screen.y});
    if (!_scene.active || !uv) return {NAN, NAN};
    // The panel's y runs down, so v is flipped. One side length serves both axes, as the face is
    // square.
    return Vec2{uv->x, 1 - uv->y} * _face.PixelSize().x;
}

void BoardStage::Tick() {
    const double now = _scheduler.RealClock().Now();
    // The exchange stores this tick's time and yields the last one. After a gap of 2 seconds the
    // step is still 0.1, so springs do not overshoot.
    const auto seconds = static_cast<float>(std::min(now - std::exchange(_tickedAt, now), LongestStep));
    _idle.Update(now);

    // Taken before the camera's tick and compared after it, so that a new projection causes a
    // redraw even if the camera reports no movement.
    const Mat4 projection = _camera.Placed().projection;
    _cameraMoving = _camera.Tick(seconds, ShownPosition(_camera.FocusedPiece()), _orbit.UserOrbiting());
    if (_cameraMoving || _idle.IsDue(now) || projection != _camera.Placed().projection)
        _picture.Invalidate(Change::Looks);

    // The frame after a move still has to show where it ended.
    const bool wereMoving = std::exchange(_modelsMoving, TickModels(seconds));
    if (_modelsMoving || wereMoving) Rearranged();
    TickTurnRing();
}

// Each part is ticked through |=, never ||, because a part that is skipped would stand still for
// the frame. The dice are merely asked here; RollDice hands their movement to the caller as a
// task.
bool BoardStage::TickModels(float seconds) {
    bool moving = _dice.IsRolling();
    for (const auto& piece : _pieces) moving |= piece->Tick(_camera.Placed().position, seconds);
    moving |= _buildings.Tick();
    moving |= _notes.Tick(_activePiece, _picture.Glow());
    moving |= _fx.Tick(seconds, _picture.Glow());
    return moving;
}

void BoardStage::TickTurnRing() {
    const std::optional<Vec3> piece = ShownPosition(_activePiece);
    // Set before the early return, so the ring disappears when the active piece is hidden or there
    // is none.
    _ring.active = piece.has_value();
    if (!piece) return;
    const float pulse = Stage::TurnPulse(_scheduler.GameClock());
    // The pulse sets both brightness and opacity, so the ring fades as it dims.
    _ring.materials[0].colour = Stage::Glowing(Design::Gold, pulse, _picture.Glow()).WithAlpha(pulse);
    Decals::Lay(_ring, *piece, 0.006f);
}

// Zero asks for the next frame at once while something moves. A paused scheduler needs no wake at
// all, even in the middle of a movement.
double BoardStage::SecondsUntilWake() const {
    if (_scheduler.IsPaused()) return Never;
    return _modelsMoving || _cameraMoving ? 0 : _idle.SecondsUntilWake(_tickedAt);
}

void BoardStage::Draw(gfx::Canvas& canvas, gfx::Surface& surface) {
    // The faces are textures in the scene, so they must be up to date before it is drawn, and a
    // changed one makes the picture outdated. With coin money the note's face is not rendered at
    // all.
    if (_face.Render(canvas)) _picture.Invalidate(Change::Looks);
    if (!_coinMoney && _noteFace.Render(canvas)) _picture.Invalidate(Change::Looks);
    // Asked before the picture is drawn, as the answer is about the frame that is due now.
    if (_picture.IsStale()) _idle.Drew(_tickedAt);
    _picture.Draw(_scene, _camera.Placed(), surface);
}

// Marks the picture as outdated so that it is drawn anew for this target. The target is local, so
// its pixels are read back before it goes.
gfx::Image BoardStage::Snapshot(gfx::Canvas& canvas, int width, int height) {
    gfx::RenderTarget target(width, height);
    _camera.FitCamera();
    _picture.Invalidate(Change::Looks);
    Draw(canvas, target);
    return target.ReadBack();
}

// Adds pieces for new seats and leaves existing ones as they are, whatever look or colour is
// passed for them. `looks` may be shorter than `colours`: with four colours and two looks, seats 2
// and 3 get their default look.
void BoardStage::EnsurePieces(std::span<const Colour> colours, std::span<const AvatarLook> looks) {
    for (int seat = Count(_pieces); seat < Count(colours); ++seat) {
        const AvatarLook look = HasIndex(looks, seat) ? looks[seat] : AvatarLook::Default(seat);
        _pieces.push_back(std::make_unique<Piece3D>(_scene, Cat("Pawn", seat + 1), look, colours[seat], _decals,
                                                    _scheduler.GameClock(), _random));
        // The seat is captured by value and equals the piece's index, since pieces are appended in
        // order. Low arcs, such as small shifts on a tile, emit nothing.
        _pieces.back()->Landed.Listen([this, seat](float arc) {
            if (arc > LeapArc) PieceLanded.Emit(seat);
        });
    }
}

// An index without a piece is ignored, here and in the calls below that take one.
void BoardStage::MovePiece(int index, Vec3 target, float duration, float arc) {
    if (Piece3D* piece = Piece(index)) piece->MoveTo(target, duration, arc);
    Rearranged();
}

// A missing piece yields the origin, which is also a real place; use ShownPosition where the
// difference matters.
Vec3 BoardStage::PieceTarget(int index) const {
    return Piece(index) ? Piece(index)->Target() : Vec3{0};
}

Vec3 BoardStage::PiecePosition(int index) const {
    return Piece(index) ? Piece(index)->Position() : Vec3{0};
}

// Gives no position for a hidden piece, so neither the camera nor the turn ring follows it.
std::optional<Vec3> BoardStage::ShownPosition(int index) const {
    if (!Piece(index) || !Piece(index)->Visible()) return std::nullopt;
    return PiecePosition(index);
}

void BoardStage::SetPieceVisible(int index, bool on) {
    if (Piece3D* piece = Piece(index)) piece->SetVisible(on);
    Rearranged();
}

void BoardStage::RetirePiece(int index) {
    if (Piece3D* piece = Piece(index)) piece->Retire();
}

void BoardStage::CheerPiece(int index) {
    if (Piece3D* piece = Piece(index)) piece->Cheer();
}

void BoardStage::ShakePiece(int index) {
    if (Piece3D* piece = Piece(index)) piece->Shake();
}

void BoardStage::SetActivePiece(int index) {
    // The piece waves when its turn begins, not when the same index is set again. An index without
    // a piece leaves no seat active and hides the ring.
    if (std::exchange(_activePiece, index) != index && Piece(index)) Piece(index)->Wave();
}

void BoardStage::SetBuildings(int square, int houses, bool hotel, const BuildingPlot& plot) {
    _buildings.Set(square, houses, hotel, plot);
    // Tick marks the picture by itself while models move, but a change that takes effect at once
    // would go unseen without this.
    Rearranged();
}

// A hotel gets a larger golden ring, 1.6 cells against 0.9, and a burst as well.
void BoardStage::BuildingRaised(Vec3 at, bool hotel) {
    _fx.Pulse(at, hotel ? Colour{1, 0.85f, 0.4f} : Colour::White, 0.3f * Cell, (hotel ? 1.6f : 0.9f) * Cell, 0.55f);
    if (hotel) _fx.Burst(at, 10);
}

void BoardStage::SetCash(int player, int bundles, Colour colour) {
    _notes.Set(player, bundles, colour);
    Rearranged();
}

void BoardStage::SetDeeds(int player, std::span<const DeedCard> cards, Colour colour) {
    _notes.SetDeeds(player, cards, colour);
    Rearranged();
}

void BoardStage::SetPot(Vec3 tile, int bundles) {
    _notes.SetPot(tile, bundles);
    Rearranged();
}

void BoardStage::SetBank(Vec3 tile) {
    _notes.SetBank(tile);
    Rearranged();
}

// Needs no Rearranged: the flight counts as movement from the next Tick on, which marks the
// picture.
void BoardStage::FlyDeed(Vec3 tile, int player, Colour band, int slot, float seconds, Colour colour) {
    _notes.FlyDeed(tile, player, band, slot, seconds, colour);
}

Task BoardStage::RollDice(int a, int b, Vec3 landA, Vec3 landB, float duration) {
    return _dice.Roll(a, b, landA, landB, duration);
}

// Unlike a roll, this involves no movement that Tick would notice, so the picture is marked here.
void BoardStage::LayDice(int a, int b, Vec3 landA, Vec3 landB) {
    _dice.Lay(a, b, landA, landB);
    Rearranged();
}

void BoardStage::SetDiceVisible(bool on) {
    _dice.SetVisible(on);
    Rearranged();
}

void BoardStage::CoinStream(Vec3 from, Vec3 to, int count, float duration, float maxArc, bool notes) {
    _fx.Stream(from, to, count, duration, maxArc, notes);
}

void BoardStage::Ring(Vec3 at, Colour colour, float size) {
    _fx.Pulse(at, colour, 0.3f * size, size, 0.6f);
}

void BoardStage::Slam(Vec3 at) {
    _fx.Pulse(at, {0.69f, 0.23f, 0.17f}, 0.4f * Cell, 1.8f * Cell, 0.6f);
    _fx.Pulse(at, {0.86f, 0.8f, 0.7f}, 0.2f * Cell, Cell, 0.4f);
}

void BoardStage::CelebrateTile(Vec3 at, Colour colour) {
    _fx.Pulse(at, colour, 0.4f * Cell, 2.2f * Cell, 0.8f);
    _fx.Pulse(at, Colour::White, 0.2f * Cell, 1.2f * Cell, 0.5f);
    _fx.Burst(at, 12);
}

// An unknown key adds nothing and returns false. What is added stays out of sight until
// MergeLandmarks.
bool BoardStage::AddLandmark(std::string_view key, Vec3 at, float yaw, float scale) {
    const auto model = Landmarks::Get(key);
    if (model) Place(_landmarks, *model, at, yaw, scale);
    return model != nullptr;
}

// Call this after the last AddLandmark: it merges the children and then shows them together.
void BoardStage::MergeLandmarks() {
    _landmarks.MergeChildren();
    _landmarks.active = true;
    Rearranged();
}

// Goes directly into the scene, not among the landmarks, so it is not merged and MoveProp can
// still move it through the returned node.
gfx::Node& BoardStage::AddProp(const Landmarks::Model& model, Vec3 at, float yaw, float scale) {
    Rearranged();
    return Place(_scene, model, at, yaw, scale);
}

void BoardStage::MoveProp(gfx::Node& prop, Vec3 to) {
    prop.position = to;
    Rearranged();
}

} // namespace quendari
