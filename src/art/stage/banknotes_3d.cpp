/*
 * Manages the trays of money and deeds beside the board, and the deed cards that fly to them. Seat
 * trays live in a map and are made on first use; the bank's and the pot's are optional members
 * made by their setters. FlyDeed hides a slot in the target tray and records a flight, which Tick
 * then moves until it lands, shows the slot and emits CardLanded. Flights keep plain pointers to
 * trays, which stay valid because a std::map does not move its elements when others are added.
 */
#include "art/stage/banknotes_3d.hpp"

#include "art/kit/easing.hpp"
#include "art/kit/palette.hpp"
#include "art/stage/stage_sizes.hpp"
#include "base/text.hpp"

namespace quendari {
namespace {

using Stage::Cell;

constexpr float TrayX = Stage::BoardHalf + 0.78f * Cell;
constexpr float FirstRowZ = 2.7f;
constexpr float RowSpacing = 2.3f * Cell;
constexpr float PileTop = 0.32f * Cell;
constexpr float BankPileTop = 0.5f * Cell;
constexpr Colour PotPlate{0.36f, 0.07f, 0.05f};

constexpr float ShortestFlight = 0.3f;
constexpr float FlightArc = 1.2f * Cell;

Vec3 OnMat(bool right, float z) {
    return {right ? TrayX : -TrayX, Stage::MatThickness, z};
}

Vec3 Beside(Vec3 tile) {
    return OnMat(tile.x >= 0, tile.z);
}

/// Seats sit in pairs, left and right, from the far end towards the player.
int RowOf(int player) {
    // Seats 0 and 1 share row 0, seats 2 and 3 row 1. A negative seat counts as row 0, so Top
    // still has a place to give.
    return std::max(player, 0) / 2;
}

// Odd seats are on the right, even ones on the left, and each further row has a smaller z.
Vec3 SeatPlace(int player) {
    return OnMat(player % 2 == 1, FirstRowZ - RowSpacing * static_cast<float>(RowOf(player)));
}

} // namespace

Banknotes3D::Banknotes3D(gfx::Node& parent, const gfx::TexturePtr& noteFace, const Clock& clock)
    : _root(parent.AddChild("Trays")), _clock(clock), _kit(noteFace) {}

// An existing tray is returned as it is: try_emplace builds nothing when the key is there, so a
// later colour has no effect.
CashTray& Banknotes3D::Ensure(int player, Colour colour) {
    const Colour plate = Lerp(colour, Colour::Black, 0.18f);
    return _trays
        .try_emplace(player, _root, Cat("Cash", player + 1), _kit, _clock, SeatPlace(player), plate, Design::GoldDeep)
        .first->second;
}

void Banknotes3D::Set(int player, int bundles, Colour colour) {
    if (player >= 0) Ensure(player, colour).Fill(bundles);
}

void Banknotes3D::SetDeeds(int player, std::span<const DeedCard> cards, Colour colour) {
    // The far row's fan must stop short of the next tray.
    if (player >= 0) Ensure(player, colour).SetDeeds(cards, (RowOf(player) == 0 ? 0.62f : 1.5f) * Cell);
}

void Banknotes3D::FlyDeed(Vec3 from, int player, Colour band, int slot, float seconds, Colour colour) {
    if (player < 0) return;
    CashTray& tray = Ensure(player, colour);
    // The tray leaves this slot out until the flight lands; otherwise the card would be seen lying
    // there while it is still in the air.
    tray.hiddenSlot = slot;
    gfx::Node& card = _root.AddChild("DeedFlight", _kit.deed, TrayKit::DeedMaterials({band}));
    card.receiveShadows = false;
    // The destination is fixed at the start of the flight. The minimum life also keeps TickFlights
    // from dividing by zero when `seconds` is 0.
    _flights.push_back({&card, &tray, from + gfx::Up * (0.3f * Cell), tray.DeedSlot(slot), Stage::Moment(_clock.Now()),
                        std::max(seconds, ShortestFlight)});
}

void Banknotes3D::SetBank(Vec3 tile) {
    if (_bank) return;
    _bank.emplace(_root, "Bank", _kit, _clock, Beside(tile), Design::Gold, Design::LacquerBlack);
    _bank->Fill(Stage::MaxCashBundles);
}

void Banknotes3D::SetPot(Vec3 tile, int bundles) {
    // `tile` counts on the first call alone, whereas `bundles` is applied on each.
    if (!_pot) _pot.emplace(_root, "Pot", _kit, _clock, Beside(tile), PotPlate, Design::Gold);
    _pot->Fill(bundles);
}

Vec3 Banknotes3D::Top(int player) {
    return SeatPlace(player) + gfx::Up * PileTop;
}

std::optional<Vec3> Banknotes3D::BankTop() const {
    if (!_bank) return std::nullopt;
    return _bank->Position() + gfx::Up * BankPileTop;
}

std::optional<Vec3> Banknotes3D::PotTop() const {
    if (!_pot) return std::nullopt;
    return _pot->Position() + gfx::Up * PileTop;
}

bool Banknotes3D::Tick(int active, float glow) {
    // Read before the flights are ticked, so that the frame in which the last card lands still
    // counts as moving.
    bool moving = !_flights.empty();
    TickFlights();
    const float pulse = Stage::TurnPulse(_clock);
    for (auto& [player, tray] : _trays) {
        if (player == active && tray.HasCash())
            tray.SetRim(Stage::Glowing(Design::GoldBright, pulse, glow), 0.05f * pulse);
        else
            tray.SetRim(Design::GoldDeep, 0);
        // With |= the tray is ticked even when something is already known to move; a
        // short-circuiting || would skip it.
        moving |= tray.Tick();
    }
    if (_pot) moving |= _pot->Tick();
    return moving;
}

void Banknotes3D::TickFlights() {
    // From the back, because erasing an entry shifts those behind it, which have been dealt with
    // by then.
    for (int index = Count(_flights) - 1; index >= 0; --index) {
        // A copy, since its destination is still needed for the signal after the entry is erased.
        const Flight flight = _flights[index];
        const float progress = flight.start.Since(_clock) / flight.life;
        if (progress >= 1) {
            flight.tray->hiddenSlot = -1;
            _root.RemoveChild(*flight.node);
            _flights.erase(_flights.begin() + index);
            CardLanded.Emit(flight.to);
            continue;
        }
        // The eased value drives position, turn and size, while the raw progress drives arc and
        // tilt, which are both zero at either end. The card makes one full turn, so it lands
        // unrotated, shrinking from 1.9 times to its size in the tray.
        const float way = EaseInOut(progress);
        flight.node->position = glm::mix(flight.from, flight.to, way) + gfx::Up * Stage::ArcHeight(FlightArc, progress);
        flight.node->rotation = gfx::Euler(28 * std::sin(Pi * progress), 360 * way, 0);
        flight.node->scale = Vec3{Lerp(1.9f, 1, way) * CashTray::DeedSize};
    }
}

} // namespace quendari
