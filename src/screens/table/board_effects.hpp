#pragma once

#include "base/task.hpp"
#include "engine/gfx/scene/space.hpp"
#include "screens/table/effect_props.hpp"

namespace quendari {

class BoardMode;
class Match;
class Pace;
class Shell;
class TableView;
struct LogEntry;

/// Marks what an event did to a square or a player, over either board: stamps, flying deeds, the gavel, glowing cards.
/// Effects run by themselves and hold nothing up. One whose place is not on the screen is left out.
class BoardEffects {
public:
    struct Surroundings {
        const Shell& shell;
        TableView& view;
        const BoardMode& boardMode;
        const Match& match;
        const Pace& pace;
    };

    /// Adds the effects layer above everything that the document holds so far.
    BoardEffects(Surroundings table, Scheduler& scheduler);
    ~BoardEffects() { _fxLayer->Remove(); }
    BoardEffects(const BoardEffects&) = delete;
    BoardEffects& operator=(const BoardEffects&) = delete;

    /// After the event's snapshot has reached the shown state.
    void BoardFx(const LogEntry& event);
    void DoublesFx();

    /// Empty while no effect shows.
    [[nodiscard]] const ui::Element& Layer() const { return *_fxLayer; }
    /// Where a square is on the screen, in the document's units.
    [[nodiscard]] std::optional<Vec2> TileScreen(int square) const;

private:
    enum class Pulse { Swell, Shake };

    void Bought(const LogEntry& event);
    void WonAtAuction(const LogEntry& event);
    void PaidRent(const LogEntry& event);
    void PaidTax(const LogEntry& event);
    void Built(const LogEntry& event);
    void TurnedOver(int square, BadgeLook look);

    void TileBadge(int square, BadgeLook look, float delay = 0);
    /// One that `givesWayToCard` moves off a drawn card for as long as both show.
    Task Badge(Vec2 at, BadgeLook look, float delay, float life, bool givesWayToCard = false);
    Task FlyDeed(int square, int player, float delay);
    Task Gavel(int square, int knocks);
    Task PopPip(int square);
    Task PulseCard(int player, Colour colour, Pulse pulse, float delay = 0);
    Task FlipTile(int square);
    Task PulseDice();

    [[nodiscard]] std::optional<Vec2> WorldScreen(Vec3 point) const;
    [[nodiscard]] Vec2 NdcScreen(Vec2 ndc) const;
    /// The upright box on the screen around the shown card, as its entrance has it now and once it has come in.
    [[nodiscard]] std::optional<Rect> CardScreen() const;
    [[nodiscard]] bool HasCard(int player) const;
    /// The unit of every effect's size.
    [[nodiscard]] float FxUnit() const;
    /// Effects follow the game's speed, but stay readable.
    [[nodiscard]] float FxLife(float seconds) const;

    Surroundings _table;
    ui::Ref<> _fxLayer;
    TaskScope _tasks;
};

} // namespace quendari
