/*
 * Keeps a deck as three piles of pointers to card definitions owned elsewhere. A drawn card goes
 * straight to the discards, or to the held-out pile if it is a jail-free card, and the discards
 * are reshuffled once the draw pile is empty. Saves store ids in pile order, and loading turns
 * them back into pointers.
 */
#include "core/rules/deck.hpp"

#include <algorithm>
#include <set>

#include "core/data/errors.hpp"

namespace quendari {
namespace {

std::vector<std::string> Ids(const std::vector<const CardDef*>& pile) {
    std::vector<std::string> ids;
    ids.reserve(pile.size());
    for (const CardDef* card : pile) ids.push_back(card->id);
    return ids;
}

} // namespace

Deck::Deck(std::string name, std::span<const CardDef> cards, Rng& rng) : _rng(rng), _name(std::move(name)) {
    for (const CardDef& card : cards) _draw.push_back(&card);
    _rng.Shuffle(_draw);
}

const CardDef& Deck::Draw() {
    if (!CanDraw()) throw InvalidOperation("'" + _name + "' ကတ်ထုပ် လုံးဝ ကုန်နေသည်။");
    if (_draw.empty()) {
        // The draw pile is empty, so the swap also empties the discards. CanDraw has made sure
        // that they held at least one card.
        _draw.swap(_discard);
        _rng.Shuffle(_draw);
    }
    // The back of the vector is the top of the pile, which a save relies on.
    const CardDef* card = _draw.back();
    _draw.pop_back();
    (card->IsJailFree() ? _heldOut : _discard).push_back(card);
    return *card;
}

bool Deck::ReturnJailFreeCard() {
    if (_heldOut.empty()) return false;
    _discard.push_back(_heldOut.front());
    _heldOut.erase(_heldOut.begin());
    return true;
}

DeckSave Deck::Export() const {
    return {Ids(_draw), Ids(_discard), Ids(_heldOut)};
}

// Everything that can be rejected is checked on local piles, and the members change only at the
// end. The new pointers lead into `all`, so those cards must outlive the deck.
void Deck::Import(const DeckSave& save, std::span<const CardDef> all) {
    Pile draw = Resolve(save.draw, all);
    Pile discard = Resolve(save.discard, all);
    Pile heldOut = Resolve(save.heldOut, all);

    std::set<std::string_view> seen;
    for (const Pile* pile : {&draw, &discard, &heldOut}) {
        for (const CardDef* card : *pile) {
            if (!seen.insert(card->id).second) throw FormatError("'" + _name + "' ကတ်ထုပ်တွင် ကတ် ထပ်နေသည်။");
        }
    }
    for (const CardDef& card : all) {
        if (!seen.contains(card.id)) discard.push_back(&card);
    }
    _draw = std::move(draw);
    _discard = std::move(discard);
    _heldOut = std::move(heldOut);
}

Deck::Pile Deck::Resolve(const std::vector<std::string>& ids, std::span<const CardDef> all) const {
    Pile pile;
    for (const std::string& id : ids) {
        const auto found = std::find_if(all.rbegin(), all.rend(), [&](const CardDef& card) { return card.id == id; });
        // The search runs from the back, so if two cards share an id the later one is taken.
        if (id.empty() || found == all.rend()) throw FormatError("'" + _name + "' ကတ်ထုပ်တွင် ကတ် '" + id + "' မရှိတော့ပါ။");
        pile.push_back(&*found);
    }
    return pile;
}

} // namespace quendari
