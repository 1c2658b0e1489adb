#pragma once

#include "engine/ui/event.hpp"
#include "engine/ui/style.hpp"

#include <string>
#include <utility>

namespace quendari::ui {

class Element;

/// What a change of style makes stale.
enum class Stale : std::uint8_t { Picture, Layout, Text };

/// The chainable setters of every element. Each returns the element as its own type, and costs nothing further when the
/// value is the one it already has, so it may be called every frame.
///
/// A new kind of element derives from `Fluent<Itself>`, or from `Fluent<Itself, Label>` and the like.
template <class Self, class Base = Element>
class Fluent : public Base {
public:
    using Base::Base;

    // The tree. Adding an element takes it from the parent it had.

    template <class... Children>
    Self& Add(Element& child, Children&... more) {
        Core().Content().AppendChild(child);
        (Core().Content().AppendChild(more), ...);
        return Me();
    }
    Self& Insert(int index, Element& child) {
        Core().Content().InsertChild(index, child);
        return Me();
    }
    /// Like `parent.Add(*this)`, but the chain goes on with this element.
    template <class Parent>
    Self& AddTo(Parent& parent) {
        parent.Add(Me());
        return Me();
    }
    /// Puts the element into a Handle or a Ref.
    template <class Reference>
    Self& StoreIn(Reference& reference) {
        reference = Me();
        return Me();
    }
    /// Calls `helper(*this, arguments...)`, so that a free function can join a chain.
    template <class Helper, class... Arguments>
    Self& With(Helper&& helper, Arguments&&... arguments) {
        helper(Me(), std::forward<Arguments>(arguments)...);
        return Me();
    }

    // The value parameters here are moved into the element; the check does not see the move inside a template.
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    Self& Name(std::string name) {
        Core()._name = std::move(name);
        return Me();
    }
    Self& AddClass(std::string name) {
        Core()._classes.push_back(std::move(name));
        return Me();
    }
    /// Names a control that shows no text. It is never drawn.
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    Self& Tooltip(std::string text) {
        Core()._tooltip = std::move(text);
        return Me();
    }

    // Input.

    /// A disabled element and its descendants still block the pointer, but hear no press, click or wheel.
    Self& Enabled(bool on) {
        Core()._enabled = on;
        return Me();
    }
    /// The pointer passes through this element. Its children are still picked.
    Self& IgnorePointer(bool on = true) {
        Core()._pickable = !on;
        return Me();
    }

    /// The handler lives as long as the element; see Element::Listen for one that must end sooner.
    Self& On(EventType type, Handler handler, Phase phase = Phase::Bubble) {
        Core().AddHandler(type, std::move(handler), phase);
        return Me();
    }
    Self& OnClick(Handler handler) { return On(EventType::Click, std::move(handler)); }
    Self& OnPointerDown(Handler handler) { return On(EventType::PointerDown, std::move(handler)); }
    Self& OnPointerEnter(Handler handler) { return On(EventType::PointerEnter, std::move(handler)); }
    Self& OnPointerLeave(Handler handler) { return On(EventType::PointerLeave, std::move(handler)); }
    Self& OnGeometry(Handler handler) { return On(EventType::Geometry, std::move(handler)); }

    // Flow. The default is a column whose children stretch across it and shrink.

    Self& FlexDirection(Direction direction) { return Lay(&Style::direction, direction); }
    Self& Row() { return FlexDirection(Direction::Row); }
    Self& Column() { return FlexDirection(Direction::Column); }
    Self& FlexWrap(bool on = true) { return Lay(&Style::flexWrap, on); }
    Self& JustifyContent(Justify justify) { return Lay(&Style::justifyContent, justify); }
    Self& AlignItems(Align align) { return Lay(&Style::alignItems, align); }
    Self& AlignSelf(Align align) { return Lay(&Style::alignSelf, align); }
    Self& AlignContent(Align align) { return Lay(&Style::alignContent, align); }
    Self& CentreChildren() { return JustifyContent(Justify::Centre).AlignItems(Align::Centre); }
    /// Space between children, on both axes.
    Self& Gap(float gap) { return Lay(&Style::gap, gap); }
    /// Leaves the basis as it is; add `Basis(0)` for equal shares.
    Self& Grow(float grow = 1) { return Lay(&Style::grow, grow); }
    Self& Shrink(float shrink) { return Lay(&Style::shrink, shrink); }
    Self& NoShrink() { return Shrink(0); }
    Self& Basis(Length basis) { return Lay(&Style::basis, basis); }
    /// Off: the element takes no room, is not drawn and is not picked.
    Self& Display(bool on) { return Lay(&Style::displayed, on); }
    /// Off: the element and its descendants keep their room, but are not drawn and not picked.
    Self& Visible(bool on) { return Look(&Style::visible, on); }

    // Size, including padding and border.

    Self& Width(Length width) { return Lay(&Style::width, width); }
    Self& Height(Length height) { return Lay(&Style::height, height); }
    Self& Size(Length width, Length height) { return Width(width).Height(height); }
    Self& Size(Length side) { return Size(side, side); }
    Self& MinWidth(Length width) { return Lay(&Style::minWidth, width); }
    Self& MinHeight(Length height) { return Lay(&Style::minHeight, height); }
    Self& MaxWidth(Length width) { return Lay(&Style::maxWidth, width); }
    Self& MaxHeight(Length height) { return Lay(&Style::maxHeight, height); }

    // Position. An absolute element is measured from inside its parent's border; for others these are offsets.

    Self& Absolute(bool on = true) { return Lay(&Style::absolute, on); }
    Self& Left(Length left) { return LaySide(&Style::inset, Side::Left, left); }
    Self& Top(Length top) { return LaySide(&Style::inset, Side::Top, top); }
    Self& Right(Length right) { return LaySide(&Style::inset, Side::Right, right); }
    Self& Bottom(Length bottom) { return LaySide(&Style::inset, Side::Bottom, bottom); }
    /// Absolute, with its top left corner there.
    Self& At(Length left, Length top) { return Absolute().Left(left).Top(top); }
    /// Absolute, covering the parent but for `inset` on each side.
    Self& Fill(Length inset = 0) { return Absolute().Lay(&Style::inset, Sides<Length>::All(inset)); }
    /// Absolute, with all four values in percent of the parent.
    Self& Place(float left, float top, float width, float height) {
        return At(Percent(left), Percent(top)).Size(Percent(width), Percent(height));
    }

    Self& Margin(Length top, Length right, Length bottom, Length left) {
        return Lay(&Style::margin, {left, top, right, bottom});
    }
    Self& Margin(Length vertical, Length horizontal) { return Margin(vertical, horizontal, vertical, horizontal); }
    Self& Margin(Length all) { return Margin(all, all); }
    Self& NoMargin() { return Margin(0); }
    Self& MarginTop(Length margin) { return LaySide(&Style::margin, Side::Top, margin); }
    Self& MarginRight(Length margin) { return LaySide(&Style::margin, Side::Right, margin); }
    Self& MarginBottom(Length margin) { return LaySide(&Style::margin, Side::Bottom, margin); }
    Self& MarginLeft(Length margin) { return LaySide(&Style::margin, Side::Left, margin); }
    Self& MarginX(Length margin) { return MarginLeft(margin).MarginRight(margin); }
    Self& MarginY(Length margin) { return MarginTop(margin).MarginBottom(margin); }

    Self& Padding(Length top, Length right, Length bottom, Length left) {
        return Lay(&Style::padding, {left, top, right, bottom});
    }
    Self& Padding(Length vertical, Length horizontal) { return Padding(vertical, horizontal, vertical, horizontal); }
    Self& Padding(Length all) { return Padding(all, all); }
    Self& PaddingTop(Length padding) { return LaySide(&Style::padding, Side::Top, padding); }
    Self& PaddingRight(Length padding) { return LaySide(&Style::padding, Side::Right, padding); }
    Self& PaddingBottom(Length padding) { return LaySide(&Style::padding, Side::Bottom, padding); }
    Self& PaddingLeft(Length padding) { return LaySide(&Style::padding, Side::Left, padding); }
    Self& PaddingX(Length padding) { return PaddingLeft(padding).PaddingRight(padding); }
    Self& PaddingY(Length padding) { return PaddingTop(padding).PaddingBottom(padding); }

    // Surface.

    Self& Background(Colour colour) { return Glide(Animated::Background, &Style::background, colour); }
    Self& Border(float width, Colour colour) { return BorderWidth(width).BorderColour(colour); }
    Self& Border(Side side, float width, Colour colour) { return BorderWidth(side, width).BorderColour(side, colour); }
    Self& BorderWidth(float width) {
        return Glide(Animated::BorderWidth, &Style::borderWidth, Sides<float>::All(width));
    }
    Self& BorderWidth(Side side, float width) {
        return Glide(Animated::BorderWidth, &Style::borderWidth, WithSide(Core()._style.borderWidth, side, width));
    }
    Self& BorderColour(Colour colour) {
        return Glide(Animated::BorderColour, &Style::borderColour, Sides<Colour>::All(colour));
    }
    Self& BorderColour(Side side, Colour colour) {
        return Glide(Animated::BorderColour, &Style::borderColour, WithSide(Core()._style.borderColour, side, colour));
    }
    Self& Radius(float all) { return Radius(all, all, all, all); }
    Self& Radius(float topLeft, float topRight, float bottomRight, float bottomLeft) {
        return Look(&Style::radius, {topLeft, topRight, bottomRight, bottomLeft});
    }
    /// The element shares ownership of the texture. An empty one takes the picture away.
    Self& Image(TexturePtr texture, Fit fit = Fit::Stretch) { return Look(&Style::image, {std::move(texture), fit}); }
    Self& TiledImage(TexturePtr texture, float tileWidth, float tileHeight) {
        return Look(&Style::image, {std::move(texture), Fit::Tile, {tileWidth, tileHeight}});
    }
    /// Nine-slice, with a rim of `slice` texels, each drawn one unit wide.
    Self& SlicedImage(TexturePtr texture, float slice) {
        return Look(&Style::image, {std::move(texture), Fit::NineSlice, {}, slice});
    }
    /// Multiplies the image.
    Self& Tint(Colour tint) { return Look(&Style::tint, tint); }
    /// Multiplies the alpha of everything the element and its descendants draw. They are picked even at 0.
    Self& Opacity(float opacity) { return Glide(Animated::Opacity, &Style::opacity, opacity); }
    /// Cuts text, painting and children to the rounded shape inside the border.
    Self& Clip(bool on = true) { return Change(&Style::clip, on, Stale::Text); }

    // Transform: scaled, then rotated about the origin, then moved. Layout ignores it; picking follows it.

    /// Percentages are of the element's own size.
    Self& Translate(Length x, Length y) { return Glide(Animated::Translate, &Style::translate, {x, y}); }
    Self& Scale(float x, float y) { return Glide(Animated::Scale, &Style::scale, {x, y}); }
    Self& Scale(float both) { return Scale(both, both); }
    /// Clockwise.
    Self& Rotate(float degrees) { return Glide(Animated::Rotate, &Style::rotate, degrees); }
    /// The centre unless set.
    Self& Origin(Length x, Length y) { return Look(&Style::origin, {x, y}); }

    /// Once the element is on screen, later changes of these properties ease out over `seconds`.
    Self& Transition(float seconds, Animated properties) {
        Core()._style.transitionSeconds = seconds;
        Core()._style.transition = properties;
        return Me();
    }

    // Text. All but Ellipsis pass down to the descendants that do not set their own.

    Self& FontSize(float size) { return Change(&Style::fontSize, size, Stale::Text); }
    Self& TextColour(Colour colour) { return Change(&Style::textColour, colour, Stale::Text); }
    Self& Bold(bool on = true) { return Change(&Style::bold, on, Stale::Text); }
    Self& TextAlign(Anchor anchor) { return Change(&Style::textAlign, anchor, Stale::Text); }
    Self& Centre() { return TextAlign(Anchor::MiddleCentre); }
    /// Off by default: only a line feed starts a new line.
    Self& Wrap(bool on = true) { return Change(&Style::wrap, on, Stale::Text); }
    /// A text that does not wrap and does not fit ends in "…".
    Self& Ellipsis(bool on = true) { return Change(&Style::ellipsis, on, Stale::Text); }

private:
    Self& Me() { return static_cast<Self&>(*this); }
    /// As a plain element, so that a derived class's own fields hide nothing.
    auto& Core() { return static_cast<std::conditional_t<true, Element, Self>&>(Me()); }

    template <class T, class Owner>
    Self& Change(T Owner::*field, const std::type_identity_t<T>& value, Stale stale) {
        if (T& current = Core()._style.*field; !(current == value)) {
            current = value;
            Core().Invalidate(stale);
        }
        return Me();
    }
    template <class T>
    Self& Look(T Style::*field, const std::type_identity_t<T>& value) {
        return Change(field, value, Stale::Picture);
    }
    template <class T>
    Self& Lay(T Style::*field, const std::type_identity_t<T>& value) {
        return Change(field, value, Stale::Layout);
    }
    Self& LaySide(Sides<Length> Style::*field, Side side, Length value) {
        return Lay(field, WithSide(Core()._style.*field, side, value));
    }
    template <class T>
    Self& Glide(Animated property, T Appearance::*field, const std::type_identity_t<T>& value) {
        if (Core()._style.*field == value) return Me();
        Core().StartGlide(property);
        return Change(field, value, property == Animated::BorderWidth ? Stale::Layout : Stale::Picture);
    }
};

} // namespace quendari::ui
