#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/data/cards.hpp"
#include "core/rules/rng.hpp"

namespace quendari {

/// A deck's piles as card ids. The last id of `draw` is the next card.
struct DeckSave {
    std::vector<std::string> draw;
    std::vector<std::string> discard;
    std::vector<std::string> heldOut;

    bool operator==(const DeckSave&) const = default;
};

/// A draw pile, a discard pile, and the get-out-of-jail cards that seats are holding.
class Deck {
public:
    /// Shuffles at once. The cards and the generator must outlive the deck.
    Deck(std::string name, std::span<const CardDef> cards, Rng& rng);

    const std::string& Name() const { return _name; }
    int Remaining() const { return static_cast<int>(_draw.size()); }
    /// False when seats hold every card.
    bool CanDraw() const { return !_draw.empty() || !_discard.empty(); }

    /// Reshuffles the discards when the pile has run out. Throws `InvalidOperation` unless `CanDraw`.
    const CardDef& Draw();
    bool HoldsJailFreeCard() const { return !_heldOut.empty(); }
    /// Discards the card that has been held longest; false when none is held.
    bool ReturnJailFreeCard();

    DeckSave Export() const;
    /// Cards of `all` that the save does not know join the discards. An unknown or repeated id throws `FormatError`
    /// and leaves the deck as it was.
    void Import(const DeckSave& save, std::span<const CardDef> all);

private:
    using Pile = std::vector<const CardDef*>;

    Pile Resolve(const std::vector<std::string>& ids, std::span<const CardDef> all) const;

    Pile _draw;
    Pile _discard;
    Pile _heldOut;
    Rng& _rng;
    std::string _name;
};

} // namespace quendari
