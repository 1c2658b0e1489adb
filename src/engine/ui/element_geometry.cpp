// Where an element is: layout, transforms, drawing and picking.

#include "engine/gfx/canvas.hpp"
#include "engine/ui/element.hpp"
#include "engine/ui/panel.hpp"

#include <algorithm>

namespace quendari::ui {

namespace {

// The element's own value wins where it is set. Under a parent of size 16, a style that sets only
// bold keeps 16.
TextStyle Inherit(const TextStyle& parent, const Style& own) {
    return {own.textColour.value_or(parent.colour), own.fontSize.value_or(parent.size),
            own.textAlign.value_or(parent.anchor), own.bold.value_or(parent.bold), own.wrap.value_or(parent.wrap)};
}

Vec2 Resolve(const LengthPair& point, const Rect& within) {
    return {point.x.Of(within.width), point.y.Of(within.height)};
}

} // namespace

TextStyle Element::GetTextStyle() const {
    return Inherit(_parent ? _parent->GetTextStyle() : TextStyle{}, _style);
}

// Asks the panel for a new picture and, unless only the picture is stale, marks the way down for
// the next layout. The test looks at the parent, not at the element: one that has just been hidden
// must still be wiped from the screen.
void Element::Invalidate(Stale stale) {
    if (_panel && !_panel->_changed && (!_parent || _parent->IsShown())) _panel->_changed = true;
    if (stale == Stale::Picture) return;
    (stale == Stale::Layout ? _staleLayout : _staleText) = true;
    // The climb stops at the first ancestor already marked, which counts on all those above it
    // being marked too.
    for (Element* above = _parent; above && !above->_staleBelow; above = above->_parent) above->_staleBelow = true;
}

void Element::PrepareLayout(const TextStyle& inherited, bool inheritedChanged) {
    const TextStyle text = Inherit(inherited, _style);
    const bool textChanged = inheritedChanged || _staleText;
    // Uses the border as drawn, so during a transition the content moves along with it.
    if (_staleLayout) _node.Apply(_style, GetAppearance().borderWidth);
    if (textChanged) ApplyTextStyle(text);
    _staleLayout = _staleText = _staleBelow = false;
    // A changed text style has to reach the whole subtree. Otherwise only branches that carry a
    // stale mark are entered.
    for (Element* child : _children)
        if (textChanged || child->NeedsLayout()) child->PrepareLayout(text, textChanged);
}

void Element::ReadLayout(std::vector<Element*>& moved) {
    // Without news the children are skipped as well.
    if (!_node.TakeNews()) return;
    const Rect bounds = _node.Bounds();
    // A first layout counts as a move even if the bounds are still all zero. Elements are only
    // collected, because a handler run here could change the children that this walk is going
    // through.
    if ((bounds != _bounds || !_laidOut) && ListensTo(EventType::Geometry)) moved.push_back(this);
    // Something invisible may have pushed it aside.
    if (bounds != _bounds && _style.displayed && _style.visible) Invalidate(Stale::Picture);
    _bounds = bounds;
    _laidOut = true;

    const Sides<float> rim = _node.Rim();
    // A rim wider than the box leaves nothing rather than a negative size: width 10 with 6 on
    // either side gives 0, not -2.
    _contentRect = {rim.left, rim.top, std::max(0.0f, bounds.width - rim.left - rim.right),
                    std::max(0.0f, bounds.height - rim.top - rim.bottom)};
    for (Element* child : _children) child->ReadLayout(moved);
}

Affine Element::Transform(const Appearance& appearance) const {
    const Vec2 position = _bounds.Position() + Resolve(appearance.translate, _bounds);
    if (appearance.rotate == 0 && appearance.scale == Vec2{1, 1}) return Affine::Translation(position);
    const Vec2 origin = Resolve(_style.origin, _bounds);
    // Read from right to left: the origin moves to zero, the box is scaled and rotated there, and
    // then it is put in place. With origin (50, 20) and scale 2, the corner (0, 0) lands at (-50,
    // -20) from the position.
    return Affine::Translation(position + origin) * Affine::Rotation(Radians(appearance.rotate)) *
           Affine::Scaling(appearance.scale) * Affine::Translation(-origin);
}

Affine Element::WorldTransform() const {
    const Affine own = Transform(GetAppearance());
    return _parent ? _parent->WorldTransform() * own : own;
}

Rect Element::WorldBounds() const {
    return WorldTransform().Bounds(Shape().rect);
}

gfx::RoundedRect Element::Shape() const {
    return {{0, 0, _bounds.width, _bounds.height}, _style.radius};
}

void Element::Draw(gfx::Canvas& canvas, const Affine& parentTransform, float parentOpacity) {
    if (!_style.displayed || !_style.visible) return;
    const Appearance appearance = GetAppearance();
    const float opacity = parentOpacity * Clamp01(appearance.opacity);
    const Affine transform = parentTransform * Transform(appearance);
    // Nothing below could be seen either, since children multiply both values into their own.
    // Written with a negation, the test also stops a NaN.
    if (!(opacity > 0) || transform.Determinant() == 0) return;

    // Every element sets its full transform and opacity, so nothing is restored after the
    // children. DrawContent must therefore run before them.
    canvas.SetTransform(transform);
    canvas.SetOpacity(opacity);
    const bool inView = canvas.IsVisible(Shape().rect);
    if (inView) DrawSurface(canvas, appearance);
    // Without a clip, children may reach into view from a box that is outside it.
    if (!inView && _style.clip) return;

    // Pushed after the surface, so that the border is not cut off by the clip that keeps content
    // inside it.
    if (_style.clip) canvas.PushClip(Shape().Inside(appearance.borderWidth));
    DrawContent(canvas);
    for (Element* child : _children) child->Draw(canvas, transform, opacity);
    if (_style.clip) canvas.PopClip();
}

void Element::DrawSurface(gfx::Canvas& canvas, const Appearance& appearance) const {
    const gfx::RoundedRect shape = Shape();
    const gfx::Border border{appearance.borderWidth, appearance.borderColour};
    if (appearance.background.a > 0) canvas.FillBox(shape, appearance.background, border);
    if (const BackgroundImage& image = _style.image; image.texture)
        canvas.DrawImage(shape, *image.texture,
                         {image.fit, _style.tint, image.tileSize, Sides<float>::All(image.slice)});
    // Last, so that the image does not cover it.
    if (border.widths != Sides<float>{}) canvas.DrawBorder(shape, border);
}

Element* Element::Pick(Vec2 inParent) {
    // An element that is not pickable can still have children that are, so only a childless one is
    // given up here.
    if (!_style.displayed || !_style.visible || (!_pickable && _children.empty())) return nullptr;
    // Undoes the transform that Draw applies, so hits follow what is on the screen, even during a
    // transition. Children receive the point in this element's coordinates.
    const Vec2 point = Transform(GetAppearance()).Inverse().Apply(inParent);
    // A round button is easier to hit by its whole box; only a clip gives up the corners.
    const bool inside = Shape().rect.Contains(point) && (!_style.clip || Shape().Contains(point));
    // Children are not drawn outside a clip, so they cannot be hit there. Without one they are
    // asked even when the point misses this box.
    if (_style.clip && !inside) return nullptr;
    // The last child is drawn on top, so it is asked first; the browser's library has no reverse view.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (auto child = _children.rbegin(); child != _children.rend(); ++child)
        if (Element* found = (*child)->Pick(point)) return found;
    // Null lets the parent go on to the sibling underneath, so an element that is not pickable
    // lets the pointer through.
    return inside && _pickable ? this : nullptr;
}

} // namespace quendari::ui
