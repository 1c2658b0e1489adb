#pragma once

#include "art/kit/ui.hpp"

/// The guide's pictures. Each `Art…` draws one page's into its well, from left to right.
namespace quendari {

SafeLabel& GuideChip(Colour colour, Colour ink, std::string text);

void ArtGoal(ui::Element& well);
void ArtTurn(ui::Element& well);
void ArtProperty(ui::Element& well);
void ArtSpecial(ui::Element& well);
void ArtJail(ui::Element& well);
void ArtDebt(ui::Element& well);
void ArtFestivals(ui::Element& well);

} // namespace quendari
