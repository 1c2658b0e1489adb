#pragma once

#include "base/task.hpp"
#include "engine/gfx/scene/space.hpp"
#include "engine/platform/input.hpp"
#include "screens/table/view_controls.hpp"

#include <array>

namespace quendari {

class BoardStage;
class DisplayOptions;
class Feedback;
class Match;
class Pace;
class StageMoney;
class StageTable;
class TableView;
struct LogEntry;

namespace gfx {
class Canvas;
class Surface;
} // namespace gfx

namespace ui {
class ScreenPanel;
}

struct BoardModeOptions {
    int boardTextureSize = 0; ///< 0 lets the device choose.
    bool phone = false;
    bool cameraFollow = true;
};

/// Switches the table between the 2D and the 3D board, and is the way to the latter for whatever plays on it. The stage
/// is built on the first switch to 3D and kept from then on. Every operation may be called in either mode.
class BoardMode {
public:
    struct Surroundings {
        TableView& view;
        const Match& match;
        const Pace& pace;
        Feedback& feedback;
        DisplayOptions& display;
        Preferences& preferences;
        ui::ScreenPanel& screen;
        const Scheduler& scheduler;
    };

    BoardMode(Surroundings table, BoardModeOptions options);
    BoardMode(const BoardMode&) = delete;
    BoardMode& operator=(const BoardMode&) = delete;
    ~BoardMode();

    /// A stage that cannot be built is logged and leaves the 2D board up. What is remembered is the mode reached.
    void SetBoardMode(bool threeD, bool remember);
    [[nodiscard]] bool Is3D() const;

    /// These three are null unless the 3D board shows. What they point to lives as long as this object.
    [[nodiscard]] BoardStage* Stage3D() const;
    [[nodiscard]] StageTable* Table3D() const;
    [[nodiscard]] StageMoney* Money3D() const;

    /// The camera leans towards a player's piece; -1 lets it go.
    void FocusCamera(int player);
    /// A click that arrives now ends a drag or a pinch, and is no tap on a tile.
    [[nodiscard]] bool BoardClickSuppressed() const;
    /// Before the event's snapshot reaches the shown state.
    void Effects3D(const LogEntry& event);
    /// Shows a roll on the board that is up. The other board's dice lie the same way when it is next shown.
    Task RollDice(int a, int b, bool animate);
    void SetDiceVisible(bool on);
    /// Where the two dice come to rest: on the place of the 2D ones.
    [[nodiscard]] std::array<Vec3, 2> DiceLanding() const;

    // The frame, in order.
    /// `covered` when the event has landed on a popup, a sheet or anything else that lies over the board.
    void HandleInput(const platform::Event& event, bool covered);
    void LateUpdate();
    [[nodiscard]] bool NeedsDraw() const;
    /// Covers all of `surface`, on the 3D board only.
    void Draw(gfx::Canvas& canvas, gfx::Surface& surface);
    [[nodiscard]] double SecondsUntilWake() const;

    /// For the self-check: whether taps on the 3D board reach the tiles under them, as "view=3d pick=ok".
    [[nodiscard]] std::string CheckBoardPicking() const;

private:
    struct Board3D;

    void BuildStage();
    void WireStageFeedback(BoardStage& stage);
    void ShowStage();
    Task RollDice3D(int a, int b, bool animate);
    void FrameCamera();
    [[nodiscard]] int BoardTextureSize() const;

    Surroundings _table;
    BoardModeOptions _options;
    ViewControls _viewControls;
    std::unique_ptr<Board3D> _board3D;
    std::optional<std::pair<int, int>> _rolledIn2D;
    Subscription _effectsChanged;
};

} // namespace quendari
