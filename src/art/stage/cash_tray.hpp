#pragma once

#include "art/stage/stage_motion.hpp"
#include "engine/gfx/scene/node.hpp"

#include <array>
#include <span>

namespace quendari {

/// One title deed beside a tray. A mortgaged one lies face down.
struct DeedCard {
    Colour band;
    bool faceDown = false;

    bool operator==(const DeedCard&) const = default;
};

/// The meshes and materials that all trays share.
struct TrayKit {
    static constexpr int MaxPerPile = 8;

    /// Without `noteFace` the piles are coins.
    explicit TrayKit(const gfx::TexturePtr& noteFace);

    [[nodiscard]] static std::vector<gfx::Material> DeedMaterials(DeedCard card);

    gfx::MeshPtr plate;
    gfx::MeshPtr deed;
    std::array<gfx::MeshPtr, MaxPerPile + 1> stacks; ///< By the number of bundles; none for 0.
    std::vector<gfx::Material> pileMaterials;
};

/// A tray on the mat with three piles of money, and its owner's deeds fanned out towards the player.
class CashTray {
public:
    static constexpr int Piles = 3;
    /// The scale of a deed that lies beside a tray.
    static const float DeedSize;

    CashTray(gfx::Node& parent, std::string name, const TrayKit& kit, const Clock& clock, Vec3 at, Colour plate,
             Colour rim);

    /// The deed that is left out while a card flies to its place, or -1.
    int hiddenSlot = -1;

    [[nodiscard]] Vec3 Position() const { return _root.position; }
    [[nodiscard]] bool HasCash() const { return _bundles != 0; }

    /// The piles bounce at every change but the first.
    void Fill(int bundles);
    /// The fan is at most `room` long.
    void SetDeeds(std::span<const DeedCard> cards, float room);
    /// Where a flying card comes down.
    [[nodiscard]] Vec3 DeedSlot(int slot) const;

    /// The rim's colour, and the share by which it is wider than at rest.
    void SetRim(Colour colour, float swell);
    /// True while the piles bounce.
    bool Tick();

private:
    gfx::Node& AddBox(std::string name, float height, Vec3 size, gfx::Material material);

    gfx::Node& _root;
    const TrayKit& _kit;
    const Clock& _clock;
    gfx::Node& _rim;
    std::array<gfx::Node*, Piles> _piles{};
    int _bundles = -1;
    Stage::Moment _bumped;
    std::vector<DeedCard> _cards;
    std::vector<gfx::Node*> _deeds; ///< Never fewer than `_cards`.
};

} // namespace quendari
