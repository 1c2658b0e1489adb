#pragma once

#include "art/stage/cash_tray.hpp"
#include "base/signal.hpp"

#include <map>
#include <optional>

namespace quendari {

/// The trays beside the board: one for each seat, the bank's and the free-parking pot's. A tray appears when it is
/// first used, a seat's in the colour given then. Negative seats are ignored.
class Banknotes3D {
public:
    /// Without `noteFace` the board's money is coins.
    Banknotes3D(gfx::Node& parent, const gfx::TexturePtr& noteFace, const Clock& clock);

    /// A flying deed reached its place.
    Signal<Vec3> CardLanded;

    void Set(int player, int bundles, Colour colour);
    void SetDeeds(int player, std::span<const DeedCard> cards, Colour colour);
    void FlyDeed(Vec3 from, int player, Colour band, int slot, float seconds, Colour colour);
    /// These stand on the mat beside `tile`, and never move once made.
    void SetBank(Vec3 tile);
    void SetPot(Vec3 tile, int bundles);

    /// Where flying money starts and ends. A seat has that point whether or not it has a tray.
    [[nodiscard]] static Vec3 Top(int player);
    [[nodiscard]] std::optional<Vec3> BankTop() const;
    [[nodiscard]] std::optional<Vec3> PotTop() const;

    /// The rim of the `active` seat's tray pulses, up to `glow` times as bright. True while anything else moves.
    bool Tick(int active, float glow);

private:
    struct Flight {
        gfx::Node* node;
        CashTray* tray;
        Vec3 from;
        Vec3 to;
        Stage::Moment start;
        float life;
    };

    CashTray& Ensure(int player, Colour colour);
    void TickFlights();

    gfx::Node& _root;
    const Clock& _clock;
    TrayKit _kit;
    std::map<int, CashTray> _trays;
    std::optional<CashTray> _bank;
    std::optional<CashTray> _pot;
    std::vector<Flight> _flights;
};

} // namespace quendari
