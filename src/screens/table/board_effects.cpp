/*
 * Plays short overlays and pulses for game events, on one layer that lies over either board.
 * `BoardFx` picks the effects for an event's kind and starts them as independent tasks in one
 * scope; they pose their elements each frame from the elapsed time and take down what they added
 * when done. `TileScreen` hides which board shows: it projects a 3D point or takes the centre of a
 * laid-out tile, and gives nothing when there is no place to draw. Sizes come from `FxUnit` and
 * many durations from `FxLife`.
 */
#include "screens/table/board_effects.hpp"

#include "art/kit/easing.hpp"
#include "art/kit/shell.hpp"
#include "art/stage/board_stage.hpp"
#include "base/text.hpp"
#include "core/data/loc.hpp"
#include "core/match/match.hpp"
#include "screens/table/board_mode.hpp"
#include "screens/table/board_places.hpp"
#include "screens/table/pace.hpp"
#include "screens/table/table_view.hpp"

// The tasks hold what they animate by a Ref, so an element that is taken off the table meanwhile does no harm.
namespace quendari {
namespace {

constexpr Vec3 Up{0, 1, 0};

std::optional<Rect> LaidOutBounds(const ui::Element& element) {
    return IsUsable(element.Bounds().width) ? std::optional(element.WorldBounds()) : std::nullopt;
}

/// The upright box around both.
Rect Around(Rect a, Rect b) {
    return Rect::FromCorners({std::min(a.x, b.x), std::min(a.y, b.y)},
                             {std::max(a.Right(), b.Right()), std::max(a.Bottom(), b.Bottom())});
}

std::optional<Vec2> CentreOf(const ui::Element& element) {
    const std::optional<Rect> bounds = LaidOutBounds(element);
    return bounds ? std::optional(bounds->Centre()) : std::nullopt;
}

/// The pip of the building that a square got last, if it shows one.
ui::Element* NewestPip(const Tile& tile, const ViewState& view, int square) {
    // The hotel goes first, as it has a pip of its own. Otherwise three houses give index 2, and
    // no house gives -1, for which `HasIndex` leaves no pip.
    if (view.HasHotel(square)) return tile.hotelPip.Get();
    const int house = view.houses[square] - 1;
    return HasIndex(tile.housePips, house) ? tile.housePips[house].Get() : nullptr;
}

Colour GroupColour(const BoardFile& board, int square) {
    const GroupDef* group = board.GroupOf(square);
    return group ? Colour::Parse(group->color).value_or(Design::Gold) : Design::Gold;
}

std::string WithAmount(std::string_view mm, std::string_view en, const LogEntry& event) {
    return Loc::T(mm, en) + Loc::MoneyShort(event.amount);
}

} // namespace

BoardEffects::BoardEffects(Surroundings table, Scheduler& scheduler)
    : _table(table), _fxLayer(ui::Make()), _tasks(scheduler) {
    // The layer covers the whole document, so without `IgnorePointer` it would take the clicks
    // meant for the table.
    _fxLayer->Name("board-effects").Fill().Clip().IgnorePointer().AddTo(table.shell.DocumentRoot());
}

void BoardEffects::BoardFx(const LogEntry& event) {
    using Kind = GameEventKind;
    const int square = event.square;
    // Some of the effects below index the tiles by this square without a check of their own.
    if (!_table.match.Board().HasSquare(square)) return;
    switch (event.kind) {
    case Kind::Buy: return Bought(event);
    case Kind::AuctionStart: return _tasks.Start(Gavel(square, 2));
    case Kind::AuctionWon: return WonAtAuction(event);
    case Kind::Rent: return PaidRent(event);
    case Kind::Tax: return PaidTax(event);
    case Kind::Build: return Built(event);
    case Kind::SellBuilding:
        return TileBadge(square, {WithAmount("ရောင်း +", "SOLD +", event), Design::GoldSoft, 0, Entrance::Pop});
    case Kind::Mortgage: return TurnedOver(square, {Loc::T("ပေါင်ထား", "MORTGAGED"), Design::Lacquer, -6});
    case Kind::Unmortgage: return TurnedOver(square, {Loc::T("ရွေးပြီ", "REDEEMED"), Design::Jade, 6});
    default: return;
    }
}

void BoardEffects::Bought(const LogEntry& event) {
    if (!HasCard(event.player)) return;
    TileBadge(event.square, {Loc::T("ပိုင်ပြီ", "SOLD"), _table.match.PlayerColour(event.player), -8});
    _tasks.Start(FlyDeed(event.square, event.player, FxLife(0.12f)));
}

void BoardEffects::WonAtAuction(const LogEntry& event) {
    if (!HasCard(event.player)) return;
    // At a speed factor of 1 the gavel starts at once, the stamp follows after 0.16 seconds and
    // the deed after 0.35.
    TileBadge(event.square, {Loc::T("ရောင်းပြီ!", "SOLD!"), _table.match.PlayerColour(event.player), -8}, FxLife(0.16f));
    _tasks.Start(Gavel(event.square, 1));
    _tasks.Start(FlyDeed(event.square, event.player, FxLife(0.35f)));
}

void BoardEffects::PaidRent(const LogEntry& event) {
    if (!HasCard(event.player)) return;
    TileBadge(event.square, {WithAmount("လခ −", "RENT −", event), Design::Lacquer, -6});
    _tasks.Start(PulseCard(event.player, Design::Lacquer, Pulse::Shake));
    // The payee's card answers a moment after the payer's. `event.other` needs no check here,
    // since `PulseCard` leaves out a player without a card.
    _tasks.Start(PulseCard(event.other, Design::Gold, Pulse::Swell, FxLife(0.35f)));
}

void BoardEffects::PaidTax(const LogEntry& event) {
    if (!HasCard(event.player)) return;
    TileBadge(event.square, {WithAmount("အခွန် −", "TAX −", event), Design::Lacquer, 7});
    _tasks.Start(PulseCard(event.player, Design::Lacquer, Pulse::Shake));
}

void BoardEffects::Built(const LogEntry& event) {
    const BoardFile& board = _table.match.Board();
    // The shown state already includes this building, so a hotel on the square means that this
    // event built it.
    if (_table.match.View().HasHotel(event.square))
        TileBadge(event.square,
                  {Loc::T(board.HotelMm(), ToUpperAscii(board.HotelEn())) + "!", Design::Lacquer, 0, Entrance::Pop});
    else
        TileBadge(event.square, {Loc::T("+ အိမ်", "+ HOUSE"), Design::Jade, 0, Entrance::Pop});
    if (!_table.boardMode.Is3D()) _tasks.Start(PopPip(event.square));
    _tasks.Start(PulseCard(event.player, Design::Jade, Pulse::Swell));
}

void BoardEffects::TurnedOver(int square, BadgeLook look) {
    _tasks.Start(FlipTile(square));
    TileBadge(square, std::move(look), FxLife(0.18f));
}

void BoardEffects::DoublesFx() {
    std::optional<Vec2> at;
    if (BoardStage* stage = _table.boardMode.Stage3D()) {
        const std::array<Vec3, 2> dice = _table.boardMode.DiceLanding();
        for (const Vec3 die : dice) stage->Ring(die, Design::Gold, 1.8f * Stage::DieSize);
        at = WorldScreen((dice[0] + dice[1]) * 0.5f + Up * (1.4f * Stage::DieSize));
    } else if (const std::optional<Rect> dice = LaidOutBounds(_table.view.Board().Dice())) {
        at = Vec2{dice->Centre().x, dice->y};
        _tasks.Start(PulseDice());
    }
    // The shortest walk to a card square lets the card come while this badge is still leaving.
    if (at) _tasks.Start(Badge(*at, {Loc::T("နှစ်လုံးတူ!", "DOUBLES!"), Design::GoldSoft, -5}, 0, FxLife(1.3f), true));
}

// The place is fixed when the badge is asked for, so the badge does not follow the square if the
// camera moves during its life.
void BoardEffects::TileBadge(int square, BadgeLook look, float delay) {
    if (const std::optional<Vec2> at = TileScreen(square))
        _tasks.Start(Badge(*at, std::move(look), delay, FxLife(1.5f)));
}

Task BoardEffects::Badge(Vec2 at, BadgeLook look, float delay, float life, bool givesWayToCard) {
    const float u = FxUnit();
    const ui::Ref<> badge = MakeBadge(at, look, u).AddTo(*_fxLayer);
    if (delay > 0) co_await Seconds(delay);
    float drop = 0;
    for (float t = 0; t < life; t += co_await NextFrame()) {
        // Posed without the drop first, so that the distance is measured from the badge's own
        // place and does not build up from frame to frame.
        PoseBadge(*badge, look, u, t, life);
        if (const std::optional<Rect> card = givesWayToCard ? CardScreen() : std::nullopt) {
            // Once out of the card's way it stays out, rather than come back as the entrance settles.
            const float needed = BadgeDropClearOf(*badge, *card, u);
            // The larger move wins, whatever its sign: after a drop of 12, a need of 8 changes
            // nothing, but one of -15 takes over.
            if (std::abs(needed) > std::abs(drop)) drop = needed;
        }
        if (drop != 0) PoseBadge(*badge, look, u, t, life, drop);
    }
    badge->Remove();
}

Task BoardEffects::FlyDeed(int square, int player, float delay) {
    const std::optional<Vec2> from = TileScreen(square);
    if (!from) co_return;
    co_await Seconds(delay);
    // Read after the wait, because the panel may have been laid out anew meanwhile. The callers
    // have checked that the player has a card.
    const std::optional<Vec2> to = CentreOf(_table.view.Panel().Cards()[player].Root());
    if (!to) co_return;

    const float u = FxUnit();
    const float duration = FxLife(0.75f);
    const Colour band = GroupColour(_table.match.Board(), square);
    const ui::Ref<> deed = MakeFlyingDeed(Loc::T(_table.match.State().Def(square).Name()), band, u).AddTo(*_fxLayer);
    for (float t = 0; t < duration; t += co_await NextFrame()) PoseFlyingDeed(*deed, *from, *to, u, t / duration);
    deed->Remove();
    co_await PulseCard(player, band, Pulse::Swell);
}

Task BoardEffects::Gavel(int square, int knocks) {
    const std::optional<Vec2> at = TileScreen(square);
    if (!at) co_return;
    const Knocking knocking{.knocks = knocks, .beat = FxLife(0.32f), .rest = FxLife(0.6f), .fade = FxLife(0.25f)};
    const ui::Ref<> gavel = MakeGavel(*at, FxUnit()).AddTo(*_fxLayer);
    for (float t = 0; t < knocking.Total(); t += co_await NextFrame()) PoseGavel(*gavel, knocking, t);
    gavel->Remove();
}

Task BoardEffects::PopPip(int square) {
    constexpr float Duration = 0.4f;
    const ui::Ref<> pip = NewestPip(_table.view.Board().Tiles()[square], _table.match.View(), square);
    if (!pip) co_return;
    // Both factors end at 1, and the second peaks at 1.35 halfway, so the pip grows from nothing,
    // overshoots and settles.
    for (float t = 0; t < Duration; t += co_await NextFrame())
        pip->Scale(EaseOutBack(t / Duration) * (1 + 0.35f * std::sin(Pi * t / Duration)));
    pip->Scale(1);
}

Task BoardEffects::PulseCard(int player, Colour colour, Pulse pulse, float delay) {
    if (!HasCard(player)) co_return;
    if (delay > 0) co_await Seconds(delay);
    const ui::Ref<> card = _table.view.Panel().Cards()[player].Root();
    const ui::Ref<> glow = ui::Make().Fill().Background(colour).IgnorePointer().AddTo(*card);
    const float duration = FxLife(0.55f);
    for (float t = 0; t < duration; t += co_await NextFrame()) {
        const float k = t / duration;
        glow->Opacity(0.28f * std::sin(Pi * k));
        // The shake makes four full swings that die away: near its first peak, at k = 1/16, the
        // card is about 5.6 units off, and at k = 1 it is still.
        if (pulse == Pulse::Shake)
            card->Translate(6 * (1 - k) * std::sin(8 * Pi * k), 0);
        else
            card->Scale(1 + 0.035f * std::sin(Pi * k));
    }
    glow->Remove();
    // The last frame falls short of k = 1, so both transforms are put back, whichever pulse ran.
    card->Translate(0, 0).Scale(1);
}

Task BoardEffects::FlipTile(int square) {
    using BoardLayout::Side;
    const Side side = BoardLayout::SideOf(square);
    const bool liesAcross = side == Side::Left || side == Side::Right;
    const ui::Ref<> tile = _table.view.Board().Tiles()[square].root;
    const float duration = FxLife(0.42f);
    for (float t = 0; t < duration; t += co_await NextFrame()) {
        // The cosine runs from 1 through 0 to -1, which looks like half a turn about the tile's
        // axis. The floor keeps the width at 0.02 halfway instead of letting it reach zero.
        const float width = std::max(std::abs(std::cos(Pi * t / duration)), 0.02f);
        tile->Scale(liesAcross ? 1 : width, liesAcross ? width : 1);
    }
    tile->Scale(1);
}

Task BoardEffects::PulseDice() {
    constexpr float Duration = 0.45f;
    const ui::Ref<> dice = _table.view.Board().Dice();
    for (float t = 0; t < Duration; t += co_await NextFrame()) dice->Scale(1 + 0.16f * std::sin(Pi * t / Duration));
    dice->Scale(1);
}

std::optional<Vec2> BoardEffects::TileScreen(int square) const {
    if (!_table.match.Board().HasSquare(square)) return std::nullopt;
    if (_table.boardMode.Is3D()) return WorldScreen(TileWorld(square) + Up * (0.3f * Stage::Cell));
    return CentreOf(*_table.view.Board().Tiles()[square].root);
}

std::optional<Vec2> BoardEffects::WorldScreen(Vec3 point) const {
    // The screen's edge is at 1, so a point slightly outside, at 1.05, still counts, while one at
    // 1.2 does not.
    constexpr float Reach = 1.1f;
    // Needs the 3D board to be shown, as `Stage3D` is null otherwise; both callers have made sure
    // of it.
    const Vec2 ndc = _table.boardMode.Stage3D()->WorldToNdc(point);
    const bool onScreen = std::abs(ndc.x) <= Reach && std::abs(ndc.y) <= Reach;
    return onScreen ? std::optional(NdcScreen(ndc)) : std::nullopt;
}

Vec2 BoardEffects::NdcScreen(Vec2 ndc) const {
    const Vec2 screen = _table.shell.CanvasSize();
    // The y axis turns over: on a canvas of 1600 by 900, (0.5, 0.5) becomes (1200, 225), in the
    // upper right.
    return {(ndc.x + 1) / 2 * screen.x, (1 - ndc.y) / 2 * screen.y};
}

std::optional<Rect> BoardEffects::CardScreen() const {
    const ui::Element& card = _table.view.Board().Card().Card();
    if (!card.GetStyle().displayed || !IsUsable(card.Bounds().width)) return std::nullopt;
    // Where it comes to rest and where its entrance has it now, with room for the entrance's next frame.
    const Rect rest = card.Parent()->WorldTransform().Bounds(card.Bounds());
    const Rect reach = Around(rest, card.WorldBounds()).Inflated(0.04f * std::max(rest.width, rest.height));
    const BoardStage* stage = _table.boardMode.Stage3D();
    if (!stage) return reach;
    const auto shown = [&](Vec2 corner) {
        // On the 3D board the card lies in the board's own coordinates. Perspective can turn its
        // box into a slanted shape, so all four corners are projected, as boxes without size, and
        // boxed again.
        const Vec2 at = NdcScreen(stage->WorldToNdc(Stage::BoardPoint(corner)));
        return Rect{at.x, at.y, 0, 0};
    };
    return Around(Around(shown(reach.Position()), shown({reach.Right(), reach.y})),
                  Around(shown({reach.x, reach.Bottom()}), shown({reach.Right(), reach.Bottom()})));
}

bool BoardEffects::HasCard(int player) const {
    return HasIndex(_table.view.Panel().Cards(), player);
}

float BoardEffects::FxUnit() const {
    // A height of 900 gives 22.5. Below 560 it stays at 14 and above 1200 at 30.
    return Clamp(0.025f * _table.shell.CanvasSize().y, 14, 30);
}

float BoardEffects::FxLife(float seconds) const {
    // A factor of 3 counts as 1.6, so a badge of 1.5 seconds lasts 2.4; one of 0.2 counts as 0.5
    // and gives 0.75.
    return seconds * Clamp(_table.pace.SpeedFactor(), 0.5f, 1.6f);
}

} // namespace quendari
