/*
 * Draws glyphs and paths into eight-bit coverage with FreeType. Both routes end in an FT_Outline
 * that Place scales and shifts and Render rasterises: a glyph's comes from its font, a path's from
 * FillOutline or from the stroker. Path points and pixels live in buffers that later calls reuse,
 * so a result points into storage the next one overwrites, and one Rasteriser cannot serve two
 * threads at once.
 */
#include "engine/gfx/rasteriser.hpp"

#include "engine/gfx/fonts.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <limits>

namespace quendari::gfx {
namespace {

constexpr int SubpixelBits = 6;
constexpr float Subpixels = 1 << SubpixelBits;
constexpr float FixedOne = 0x10000;
// FreeType counts an outline's points in 16 bits, so a path with more than this comes out empty.
constexpr std::size_t MaxPoints = std::numeric_limits<short>::max();

/// Paths are built this much larger than they are drawn, so that rounding cannot bend a thin stroke.
constexpr float Magnification = 16;

/// Pixels with y down, to FreeType's fixed point with y up.
FT_Vector ToFixed(Vec2 point) {
    return {std::lround(point.x * Subpixels), -std::lround(point.y * Subpixels)};
}

void Place(FT_Outline& outline, float scale, Vec2 shift) {
    const FT_Fixed factor = std::lround(scale * FixedOne);
    const FT_Matrix matrix{factor, 0, 0, factor};
    FT_Outline_Transform(&outline, &matrix);
    FT_Outline_Translate(&outline, ToFixed(shift).x, ToFixed(shift).y);
}

FT_Stroker_LineJoin JoinOf(LineJoin join) {
    switch (join) {
    case LineJoin::Miter: return FT_STROKER_LINEJOIN_MITER_FIXED;
    case LineJoin::Bevel: return FT_STROKER_LINEJOIN_BEVEL;
    case LineJoin::Round: break;
    }
    return FT_STROKER_LINEJOIN_ROUND;
}

/// Calls `visit` with each contour that has more than its opening move.
template <class Visit>
void ForEachContour(std::span<const PathStep> steps, Visit visit) {
    // Move, Line, Move, Move, Line gives two contours of two steps each; the lone move in the
    // middle is skipped.
    for (std::size_t first = 0; first < steps.size();) {
        std::size_t end = first + 1;
        while (end < steps.size() && steps[end].verb != PathStep::Verb::Move) {
            ++end;
        }
        if (end > first + 1) {
            visit(steps.subspan(first, end - first));
        }
        first = end;
    }
}

} // namespace

class Rasteriser::Library {
public:
    Library() {
        FT_Init_FreeType(&_library);
        FT_Stroker_New(_library, &_stroker);
        for (std::size_t i = 0; i < FaceCount; ++i) {
            // FreeType reads the font from this memory without copying it, so the string has to
            // outlive the face. A font that fails to open leaves its face null, which Glyph
            // checks.
            const std::string& file = Fonts::Shared().File(static_cast<Face>(i));
            FT_New_Memory_Face(_library, reinterpret_cast<const FT_Byte*>(file.data()),
                               static_cast<FT_Long>(file.size()), 0, &_faces[i]);
        }
    }

    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    ~Library() {
        // The stroker belongs to the library and so goes first. Closing the library frees the
        // faces.
        FT_Stroker_Done(_stroker);
        FT_Done_FreeType(_library);
    }

    Coverage Glyph(const PlacedGlyph& glyph, float pixelsPerEm, Vec2 shift) {
        FT_Face face = _faces[glyph.face];
        if (face == nullptr || FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_SCALE) != 0) {
            return {};
        }
        // The outline is still in font units. At 16 pixels per em and 2048 units per em the factor
        // is 16 * 64 / 2048 = 0.5, so 1024 units become 512, or 8 pixels.
        Place(face->glyph->outline, pixelsPerEm * Subpixels / face->units_per_EM, shift);
        return Render(face->glyph->outline);
    }

    Coverage Shape(const PaintedShape& shape, std::span<const PathStep> steps, float scale, Vec2 shift) {
        // Both builders read this scale, so it is set first. With scale 2 the path is built at 32
        // to a unit, and Place then brings it down by 16.
        _pathScale = scale * Magnification;
        FT_Outline outline = shape.strokeWidth > 0 ? StrokeOutline(shape, steps) : FillOutline(steps);
        Place(outline, 1 / Magnification, shift);
        return Render(outline);
    }

private:
    void AddPoint(Vec2 point, char tag) {
        _points.push_back(ToFixed(point * _pathScale));
        _tags.push_back(tag);
    }

    FT_Outline FillOutline(std::span<const PathStep> steps) {
        Resize(0, 0);
        ForEachContour(steps, [this](std::span<const PathStep> contour) {
            for (const PathStep& step : contour) {
                if (step.verb == PathStep::Verb::Cubic) {
                    AddPoint(step.control1, FT_CURVE_TAG_CUBIC);
                    AddPoint(step.control2, FT_CURVE_TAG_CUBIC);
                }
                AddPoint(step.to, FT_CURVE_TAG_ON);
            }
            _contours.push_back(static_cast<ContourEnd>(_points.size() - 1));
        });
        // Every contour has at least two points, so the point limit covers the contour count too,
        // and contour ends cast past it are dropped with the rest.
        return _points.size() > MaxPoints ? FT_Outline{} : Outline(_points.size(), _contours.size());
    }

    FT_Outline StrokeOutline(const PaintedShape& shape, std::span<const PathStep> steps) {
        // The radius is half the stroke's width. Setting the stroker also discards what the last
        // path left in it.
        FT_Stroker_Set(_stroker, ToFixed({shape.strokeWidth / 2 * _pathScale, 0}).x,
                       shape.cap == LineCap::Round ? FT_STROKER_LINECAP_ROUND : FT_STROKER_LINECAP_BUTT,
                       JoinOf(shape.join), std::lround(MiterLimit * FixedOne));
        ForEachContour(steps, [this](std::span<const PathStep> contour) { StrokeContour(contour); });

        FT_UInt points = 0;
        FT_UInt contours = 0;
        if (FT_Stroker_GetCounts(_stroker, &points, &contours) != 0 || points > MaxPoints) {
            return {};
        }
        Resize(points, contours);
        // Export appends after the counts it finds, so they start at zero over storage that is
        // already large enough.
        FT_Outline outline = Outline(0, 0);
        FT_Stroker_Export(_stroker, &outline);
        return outline;
    }

    void StrokeContour(std::span<const PathStep> contour) {
        FT_Vector start = ToFixed(contour.front().to * _pathScale);
        // A contour that ends in Close gets a join where others get caps. FT_Stroker_EndSubPath
        // draws the last side back to the start, which is why the loop passes over Close.
        FT_Stroker_BeginSubPath(_stroker, &start, static_cast<FT_Bool>(contour.back().verb != PathStep::Verb::Close));
        for (const PathStep& step : contour.subspan(1)) {
            FT_Vector to = ToFixed(step.to * _pathScale);
            if (step.verb == PathStep::Verb::Cubic) {
                FT_Vector control1 = ToFixed(step.control1 * _pathScale);
                FT_Vector control2 = ToFixed(step.control2 * _pathScale);
                FT_Stroker_CubicTo(_stroker, &control1, &control2, &to);
            } else if (step.verb == PathStep::Verb::Line) {
                FT_Stroker_LineTo(_stroker, &to);
            }
        }
        FT_Stroker_EndSubPath(_stroker);
    }

    void Resize(std::size_t points, std::size_t contours) {
        _points.resize(points);
        _tags.resize(points);
        _contours.resize(contours);
    }

    // Borrows the vectors' storage, so resizing them afterwards would leave the outline dangling.
    FT_Outline Outline(std::size_t points, std::size_t contours) {
        return {static_cast<ContourEnd>(contours),
                static_cast<ContourEnd>(points),
                _points.data(),
                _tags.data(),
                _contours.data(),
                FT_OUTLINE_NONE};
    }

    Coverage Render(FT_Outline& outline) {
        if (outline.n_points == 0) {
            return {};
        }
        FT_BBox box;
        FT_Outline_Get_CBox(&outline, &box);
        // Low edges round down and high ones up, by negating around the shift, with one empty
        // pixel added on each side. From xMin 70 and xMax 200, left is 1 - 1 = 0 and width 1 + 4 -
        // 0 = 5, of which columns 1 to 3 can be covered.
        const int left = static_cast<int>(box.xMin >> SubpixelBits) - 1;
        const int bottom = static_cast<int>(box.yMin >> SubpixelBits) - 1;
        const int width = 1 - static_cast<int>(-box.xMax >> SubpixelBits) - left;
        const int height = 1 - static_cast<int>(-box.yMax >> SubpixelBits) - bottom;
        _pixels.assign(static_cast<std::size_t>(width) * height, 0);

        FT_Bitmap bitmap{};
        bitmap.width = width;
        bitmap.pitch = width;
        bitmap.rows = height;
        bitmap.buffer = _pixels.data();
        bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
        bitmap.num_grays = 256;
        FT_Outline_Translate(&outline, FT_Pos{-left} * (1 << SubpixelBits), FT_Pos{-bottom} * (1 << SubpixelBits));
        FT_Outline_Get_Bitmap(_library, &outline, &bitmap);
        // Flips y back to point down: with bottom -3 and height 10 the top row starts at -7.
        return {left, -(bottom + height), width, height, _pixels.data()};
    }

    // Their signedness differs between releases of FreeType.
    using Tag = std::remove_pointer_t<decltype(FT_Outline::tags)>;
    using ContourEnd = std::remove_pointer_t<decltype(FT_Outline::contours)>;

    FT_Library _library = nullptr;
    FT_Stroker _stroker = nullptr;
    std::array<FT_Face, FaceCount> _faces{};
    float _pathScale = 1;
    std::vector<FT_Vector> _points;
    std::vector<Tag> _tags;
    std::vector<ContourEnd> _contours;
    std::vector<std::uint8_t> _pixels;
};

Rasteriser::Rasteriser() : _library(std::make_unique<Library>()) {}

// Defined here because deleting Library needs its complete type.
Rasteriser::~Rasteriser() = default;

Coverage Rasteriser::Glyph(const PlacedGlyph& glyph, float pixelsPerEm, Vec2 shift) {
    return _library->Glyph(glyph, pixelsPerEm, shift);
}

Coverage Rasteriser::Shape(const PaintedShape& shape, std::span<const PathStep> steps, float scale, Vec2 shift) {
    return _library->Shape(shape, steps, scale, shift);
}

} // namespace quendari::gfx
