#pragma once

#include "art/kit/palette.hpp"
#include "engine/ui/element.hpp"

/// The materials that elements are dressed in. Each returns its element, and joins a chain through `With`:
///
///     Ui::Col().Background(Design::Panel).With(Design::Wood).With(Design::Inset, 0.7f)
///
/// Their textures are made on first use and shared for the life of the process.
namespace quendari::Design {

/// Light from above on the top border and shade on the bottom one. The widths stay as they are.
ui::Element& Lift(ui::Element& element);

// Overlays on the background colour. An element shows one at a time.
ui::Element& Sheen(ui::Element& element);
ui::Element& Gloss(ui::Element& element);
ui::Element& Wood(ui::Element& element);
ui::Element& Fibre(ui::Element& element);

/// Sinks the element: clips it and shades its rim, under its other children.
ui::Element& Inset(ui::Element& element, float strength = 0.6f);

/// Casts a soft shadow from the first child. Give it to a clear wrapper whose face is a later child, because the
/// shadow would darken a face painted on the element itself.
ui::Element& Shadow(ui::Element& wrapper, float spread = 26, float strength = 0.55f, float drop = 8);

/// A gold stud in each corner, above the children added so far.
ui::Element& Studs(ui::Element& element, float size = 9, float inset = 6);

/// A glossy face that sinks into its darker bottom edge while pressed. The caller sets the background.
ui::Element& Bevel(ui::Element& button, Colour face);

/// Wood with a dark, lifted edge: the body of panels and cards.
ui::Element& Timber(ui::Element& element, Colour background, float radius, float edge);

/// A new domed stud.
ui::Element& Stud(float size, Colour tint = GoldBright);

} // namespace quendari::Design
