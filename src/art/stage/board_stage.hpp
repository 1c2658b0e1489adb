#pragma once

#include "art/stage/banknotes_3d.hpp"
#include "art/stage/buildings_3d.hpp"
#include "art/stage/dice_3d.hpp"
#include "art/stage/fx_3d.hpp"
#include "art/stage/idle_beat.hpp"
#include "art/stage/orbit_input.hpp"
#include "art/stage/piece_3d.hpp"
#include "art/stage/stage_camera.hpp"
#include "art/stage/stage_picture.hpp"
#include "art/stage/stage_sizes.hpp"
#include "base/counted.hpp"
#include "core/player/cosmetics.hpp"
#include "engine/ui/offscreen_panel.hpp"

namespace quendari {

namespace Landmarks {
struct Model;
}

struct StageOptions {
    int textureSize = 2048; ///< Of the board's face, in pixels.
    bool effects = true;
    bool coinMoney = false;
    bool royalEra = false;
    DiceSkin dice = Cosmetics::Dice;
    MatTheme mat = Cosmetics::Mat;
};

/// The 3D board. Its face is an off-screen panel that holds the 2D board, and the pointer reaches that panel through
/// the camera, so tiles are tapped as they are in 2D. It knows nothing of the game: it shows what it is told.
///
/// A frame is HandleInput for each event, Tick after all other updates, and Draw under the interface.
class BoardStage {
public:
    /// Throws when the device cannot draw it. The screen and the scheduler outlive the stage.
    BoardStage(ui::ScreenPanel& screen, const Scheduler& scheduler, const StageOptions& options);
    BoardStage(const BoardStage&) = delete;
    BoardStage& operator=(const BoardStage&) = delete;
    ~BoardStage();

    Signal<int, int> DiceImpact; ///< Which die, and which of its four hits.
    Signal<Vec3> CoinLanded;
    Signal<Vec3> NoteLanded;
    Signal<Vec3> DeedLanded;
    Signal<int> PieceLanded;           ///< Only after a leap, not after a hop to the next square.
    Signal<Vec3, bool> BuildingLanded; ///< Where, and whether it is a hotel.

    // The frame.

    /// A stage that is not active takes no pointer and gives back the memory of its picture.
    void SetActive(bool on);
    void HandleInput(const platform::Event& event);
    void Tick();
    [[nodiscard]] bool NeedsDraw() const { return _picture.IsStale() || _face.NeedsDraw(); }
    [[nodiscard]] double SecondsUntilWake() const;
    /// Covers all of `surface`.
    void Draw(gfx::Canvas& canvas, gfx::Surface& surface);
    /// The board alone, as a screen of that size would show it.
    [[nodiscard]] gfx::Image Snapshot(gfx::Canvas& canvas, int width, int height);
    [[nodiscard]] gfx::Image NoteSnapshot(gfx::Canvas& canvas) { return _noteFace.ReadBack(canvas); }

    void SetEffects(bool on) { _picture.SetEffects(on); }
    [[nodiscard]] const StagePicture& Picture() const { return _picture; }
    [[nodiscard]] const gfx::Node& Scene() const { return _scene; }
    [[nodiscard]] StageCamera& Camera() { return _camera; }
    [[nodiscard]] OrbitInput& Orbit() { return _orbit; }
    /// From -1 to 1 across the screen, with y upwards.
    [[nodiscard]] Vec2 WorldToNdc(Vec3 point) const { return _camera.WorldToNdc(point); }

    [[nodiscard]] ui::Panel& BoardPanel() { return _face; }
    [[nodiscard]] ui::Element& BoardRoot() const { return _face.Root(); }
    /// What is put here is printed on the banknotes: the front above, the back below.
    [[nodiscard]] ui::Element& NoteRoot() const { return _noteFace.Root(); }

    // Pieces, by seat. An index without a piece is ignored, and its positions are the origin.

    /// Adds pieces until there is one for each colour. A seat without a look gets its default one.
    void EnsurePieces(std::span<const Colour> colours, std::span<const AvatarLook> looks = {});
    void MovePiece(int index, Vec3 target, float duration, float arc);
    [[nodiscard]] Vec3 PieceTarget(int index) const;
    [[nodiscard]] Vec3 PiecePosition(int index) const;
    void SetPieceVisible(int index, bool on);
    void RetirePiece(int index);
    void CheerPiece(int index);
    void ShakePiece(int index);
    /// Whose turn it is, or -1. That piece waves and stands in the turn ring, and its tray glows.
    void SetActivePiece(int index);

    // Buildings, cash and deeds.

    void SetBuildings(int square, int houses, bool hotel, const BuildingPlot& plot);
    void SetCash(int player, int bundles, Colour colour);
    void SetDeeds(int player, std::span<const DeedCard> cards, Colour colour);
    void SetPot(Vec3 tile, int bundles);
    void SetBank(Vec3 tile);
    void FlyDeed(Vec3 tile, int player, Colour band, int slot, float seconds, Colour colour);
    [[nodiscard]] std::optional<Vec3> BankPoint() const { return _notes.BankTop(); }
    [[nodiscard]] std::optional<Vec3> PotPoint() const { return _notes.PotTop(); }
    [[nodiscard]] static Vec3 CashPoint(int player) { return Banknotes3D::Top(player); }

    // Dice and effects.

    /// The stage must outlive the task.
    Task RollDice(int a, int b, Vec3 landA, Vec3 landB, float duration);
    void LayDice(int a, int b, Vec3 landA, Vec3 landB);
    void SetDiceVisible(bool on);
    void CoinStream(Vec3 from, Vec3 to, int count, float duration, float maxArc, bool notes);
    void CoinBurst(Vec3 at, int count) { _fx.Burst(at, count); }
    /// A ring of light that grows to `size`.
    void Ring(Vec3 at, Colour colour, float size);
    /// The dust of something heavy that has come down.
    void Slam(Vec3 at);
    void CelebrateTile(Vec3 at, Colour colour);

    // Landmarks.

    /// False for a key that has no design. The model shows once MergeLandmarks has been called.
    bool AddLandmark(std::string_view key, Vec3 at, float yaw, float scale);
    /// Call once, after the last AddLandmark: all of them are then drawn as one.
    void MergeLandmarks();
    /// A model that is not merged, and so can be moved with MoveProp.
    gfx::Node& AddProp(const Landmarks::Model& model, Vec3 at, float yaw, float scale);
    void MoveProp(gfx::Node& prop, Vec3 to);

private:
    void WireEvents();
    void BuildingRaised(Vec3 at, bool hotel);
    [[nodiscard]] Vec2 ScreenToPanel(Vec2 pixel) const;
    [[nodiscard]] Piece3D* Piece(int index) const { return HasIndex(_pieces, index) ? _pieces[index].get() : nullptr; }
    [[nodiscard]] std::optional<Vec3> ShownPosition(int index) const;
    bool TickModels(float seconds);
    void TickTurnRing();
    /// Something has changed that no animation will report.
    void Rearranged() { _picture.Invalidate(StagePicture::Change::Shadows); }

    const Scheduler& _scheduler;
    StagePicture _picture;
    ui::OffscreenPanel _face;
    ui::OffscreenPanel _noteFace;
    bool _coinMoney;
    StageCamera _camera;
    OrbitInput _orbit;

    gfx::Node _scene{"Quendari Board3D"};
    StageRandom _random;
    Decals _decals;
    gfx::Node& _landmarks;
    gfx::Node& _ring;
    Dice3D _dice;
    Fx3D _fx;
    Buildings3D _buildings;
    Banknotes3D _notes;
    std::vector<std::unique_ptr<Piece3D>> _pieces;
    int _activePiece = -1;

    double _tickedAt;
    bool _modelsMoving = false;
    bool _cameraMoving = false;
    IdleBeat _idle;
    Counted<BoardStage> _counted;
};

} // namespace quendari
