#pragma once

#include "base/colour.hpp"
#include "engine/gfx/texture.hpp"

/// The interface's decorative textures, made from formulas. Each maker returns a new square texture of `size` pixels;
/// the caller keeps it.
namespace quendari::Ornament {

/// 0 up to `edge0`, 1 from `edge1` on, and a gentle S between them.
float Smooth(float edge0, float edge1, float x);

/// How much of a pixel a shape covers. `signedDistance` is positive inside and in cells of `px` pixels.
float Cov(float signedDistance, float px);

/// The coverage of the lattice ornament: rosettes linked by diagonals, with a diamond on each edge of the unit cell.
float Motif(float x, float y, float px);

/// One white lattice cell that repeats without a seam.
gfx::TexturePtr PatternTile(int size);

/// Clear in the middle and black towards the corners.
gfx::TexturePtr Vignette(int size, float strength);

/// `colour` at the centre, gone at the middle of each edge.
gfx::TexturePtr Glow(int size, Colour colour);

/// Seamless overlays that darken and lighten the colour beneath them.
gfx::TexturePtr WoodGrain(int size);
gfx::TexturePtr Fibre(int size);

/// A black rim for nine-slicing, heavier along the top.
gfx::TexturePtr InnerShadow(int size);

/// A grey dome lit from the upper left, to be tinted.
gfx::TexturePtr Stud(int size);

} // namespace quendari::Ornament
