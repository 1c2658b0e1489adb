/*
 * Shows a player's money as three piles on a tray, with the title deeds fanned out beside it. Fill
 * spreads a number of bundles over the piles by choosing a ready mesh for each, and SetDeeds lays
 * out one node per card; both return early when nothing has changed. Tick then plays the bounce
 * and decides which deeds are seen, so a new hand is not fully shown until it has run. Trays refer
 * to one shared kit, which must outlive them.
 */
#include "art/stage/cash_tray.hpp"

#include "art/kit/palette.hpp"
#include "art/models/stage_kit.hpp"
#include "art/models/stage_props.hpp"
#include "art/stage/stage_sizes.hpp"
#include "base/text.hpp"

#include <algorithm>

namespace quendari {
namespace {

using Stage::Cell;
using StageKit::Lit;

constexpr float PileSize = 0.46f * Cell;
constexpr float Bump = 0.34f;
/// From a tray's centre to its first deed, towards the player.
constexpr float FirstDeed = 0.8f * Cell;
const Vec3 RimSize = Vec3{0.73f, 0.025f, 1.15f} * Cell;
const Vec3 PlateSize = Vec3{0.66f, 0.03f, 1.08f} * Cell;

// Fill clamps to this maximum, so a full tray asks for the stack of 8 and never reads past the end
// of the kit's array.
static_assert(CashTray::Piles * TrayKit::MaxPerPile == Stage::MaxCashBundles);

std::vector<gfx::Material> PileMaterials(const gfx::TexturePtr& noteFace) {
    if (!noteFace) return {Lit({0.84f, 0.85f, 0.86f}, 0.85f, {}, 0.75f), Lit({1, 0.8f, 0.36f}, 0.8f, {}, 0.7f)};
    return {Lit({0.84f, 0.87f, 0.86f}, 0.2f), Lit({0.96f, 0.93f, 0.84f}, 0.15f), Lit(Colour::White, 0.12f, noteFace)};
}

/// From -2 to 2, the same for a card every time: what makes a fan look laid by hand.
float Untidiness(int card, int stride) {
    // A stride of 37 gives -2, 0, 2, -1, 1 and then repeats. A multiple of five would give every
    // card -2.
    return static_cast<float>(stride * card % 5 - 2);
}

} // namespace

TrayKit::TrayKit(const gfx::TexturePtr& noteFace)
    : plate(gfx::Share(StageKit::Box(1, 1, 1, "CashTray"))), deed(gfx::Share(StageKit::DeedCard("Deed"))),
      pileMaterials(PileMaterials(noteFace)) {
    // Starts at 1: the entry for 0 stays null, and a pile with that mesh is empty.
    for (int count = 1; count <= MaxPerPile; ++count)
        stacks[count] = gfx::Share(noteFace ? StageKit::NoteStack(count, Cat("Notes", count))
                                            : StageKit::CoinStack(count, Cat("Coins", count)));
}

std::vector<gfx::Material> TrayKit::DeedMaterials(DeedCard card) {
    const gfx::Material back = Lit({0.58f, 0.58f, 0.56f}, 0.25f);
    if (card.faceDown) return {back, back};
    return {Lit(Design::Paper, 0.12f), Lit(card.band, 0.35f)};
}

const float CashTray::DeedSize = 0.56f * Cell;

// The rim is made in the initialiser list through AddBox, which uses the root and the kit, so
// those two must stay declared before it.
CashTray::CashTray(gfx::Node& parent, std::string name, const TrayKit& kit, const Clock& clock, Vec3 at, Colour plate,
                   Colour rim)
    : _root(parent.AddChild(std::move(name))), _kit(kit), _clock(clock),
      _rim(AddBox("Rim", 0, RimSize, Lit(rim, 0.7f, {}, 0.6f))) {
    _root.position = at;
    AddBox("Plate", 0.02f * Cell, PlateSize, Lit(plate, 0.75f));
    for (int i = 0; i < Piles; ++i) {
        const auto fromMiddle = static_cast<float>(i - 1);
        gfx::Node& pile = _root.AddChild(Cat("Pile", i), nullptr, kit.pileMaterials);
        pile.position = Vec3{0, 0.05f, 0.33f * fromMiddle} * Cell;
        pile.rotation = Stage::Yaw(5 * fromMiddle);
        pile.scale = Vec3{PileSize};
        _piles[i] = &pile;
    }
}

gfx::Node& CashTray::AddBox(std::string name, float height, Vec3 size, gfx::Material material) {
    gfx::Node& box = _root.AddChild(std::move(name), _kit.plate, {std::move(material)});
    box.position.y = height;
    box.scale = size;
    return box;
}

void CashTray::Fill(int bundles) {
    // Clamped before the comparison, so that going from a full tray to an even larger sum does not
    // bounce.
    bundles = Clamp(bundles, 0, Stage::MaxCashBundles);
    if (bundles == _bundles) return;
    if (_bundles >= 0) _bumped = Stage::Moment(_clock.Now());
    _bundles = bundles;
    // The remainder goes to the first piles: 17 bundles make 6, 6 and 5.
    for (int i = 0; i < Piles; ++i) _piles[i]->mesh = _kit.stacks[bundles / Piles + (i < bundles % Piles ? 1 : 0)];
}

void CashTray::SetDeeds(std::span<const DeedCard> cards, float room) {
    if (std::equal(cards.begin(), cards.end(), _cards.begin(), _cards.end())) return;
    _cards.assign(cards.begin(), cards.end());

    // Cards close up only when the room runs out: 13 cards in 1.2 cells lie 0.1 apart instead of
    // 0.15. The inner maximum avoids dividing by zero for one card or none.
    const float step = std::min(0.15f * Cell, room / static_cast<float>(std::max(Count(cards) - 1, 1)));
    for (int i = 0; i < Count(cards); ++i) {
        // Nodes are kept when the hand shrinks and used again when it grows; Tick hides the spare
        // ones.
        if (i == Count(_deeds)) _deeds.push_back(&_root.AddChild(Cat("Deed", i), _kit.deed, {}));
        gfx::Node& deed = *_deeds[i];
        const auto place = static_cast<float>(i);
        deed.materials = TrayKit::DeedMaterials(cards[i]);
        // Each card lies a little higher than the one before, so overlapping cards do not fight
        // for the same depth.
        deed.position = {0.012f * Cell * Untidiness(i, 37), 0.015f * DeedSize * (place + 0.3f),
                         -FirstDeed - step * place};
        deed.rotation = Stage::Yaw(1.6f * Untidiness(i, 53));
        deed.scale = Vec3{DeedSize};
        deed.castShadows = false;
    }
}

Vec3 CashTray::DeedSlot(int slot) const {
    // In the space of the tray's parent, unlike the deeds' own positions, which are relative to
    // the tray. A negative slot counts as the first.
    return Position() + Vec3{0, 0.02f * Cell, -FirstDeed - 0.12f * Cell * static_cast<float>(std::max(slot, 0))};
}

void CashTray::SetRim(Colour colour, float swell) {
    _rim.materials[0].colour = colour;
    // Scaled from the resting size, so repeated calls do not add up. The long side takes a smaller
    // share, which widens the border about equally: a swell of 0.1 adds 0.073 and 0.069 of a cell.
    _rim.scale = RimSize * Vec3{1 + swell, 1, 1 + 0.6f * swell};
}

bool CashTray::Tick() {
    // Set on every tick because `hiddenSlot` is a plain field that reports no change.
    for (int i = 0; i < Count(_deeds); ++i) _deeds[i]->active = i < Count(_cards) && i != hiddenSlot;
    const float progress = Clamp01(_bumped.Since(_clock) / Bump);
    // The swing is zero at both ends, so the piles finish at their true height; halfway they are
    // 15% taller.
    for (gfx::Node* pile : _piles) pile->scale.y = PileSize * (1 + 0.3f * (1 - progress) * std::sin(Pi * progress));
    return progress < 1;
}

} // namespace quendari
