#pragma once

#include "engine/gfx/quad_writer.hpp"

/// The quads that make up boxes, borders and images.
namespace quendari::gfx::BoxDrawing {

void Fill(QuadWriter& out, const RoundedRect& box, Colour colour, const Border& under);
void Outline(QuadWriter& out, const RoundedRect& box, const Border& border);
void Picture(QuadWriter& out, const RoundedRect& box, Texture& texture, const ImageStyle& style);

} // namespace quendari::gfx::BoxDrawing
