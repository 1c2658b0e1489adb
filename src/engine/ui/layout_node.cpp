/*
 * Turns styles into calls on Yoga, the flexbox library, and reads the computed boxes back. A style
 * goes in through Apply, Calculate on the root solves the tree, and TakeNews, Bounds and Rim read
 * the outcome. A node that has content but no children gets its size from that content through the
 * Measure callback, so inserting and removing children switch the callback off and on. Yoga keeps
 * measured sizes, so ForgetMeasurement must follow a change in the content.
 */
#include "engine/ui/layout_node.hpp"

#include <yoga/Yoga.h>

#include <algorithm>

namespace quendari::ui {

namespace {

// Made on first use and shared by every node. It is never freed, so it outlives even nodes that
// are destroyed at program exit.
YGConfigRef Config() {
    static YGConfig* const config = [] {
        YGConfig* const made = YGConfigNew();
        // The canvas fits edges to pixels as it draws; rounding here too would tie the layout to one scale.
        YGConfigSetPointScaleFactor(made, 0);
        return made;
    }();
    return config;
}

// In the order of the enumerations they translate.
constexpr YGFlexDirection Directions[] = {YGFlexDirectionColumn, YGFlexDirectionColumnReverse, YGFlexDirectionRow,
                                          YGFlexDirectionRowReverse};
constexpr YGAlign Aligns[] = {YGAlignAuto, YGAlignFlexStart, YGAlignCenter, YGAlignFlexEnd, YGAlignStretch};
constexpr YGJustify Justifies[] = {YGJustifyFlexStart,    YGJustifyCenter,      YGJustifyFlexEnd,
                                   YGJustifySpaceBetween, YGJustifySpaceAround, YGJustifySpaceEvenly};

// The value is the index and its range is not checked: value 2 in Directions gives
// YGFlexDirectionRow. A change to an enumeration needs the same change in its table.
template <class To, std::size_t Size, class From>
To Pick(const To (&table)[Size], From value) {
    return table[static_cast<std::size_t>(value)];
}

MeasureMode ModeOf(YGMeasureMode mode) {
    if (mode == YGMeasureModeUndefined) return MeasureMode::Undefined;
    return mode == YGMeasureModeExactly ? MeasureMode::Exactly : MeasureMode::AtMost;
}

YGSize Measure(YGNodeConstRef node, float width, YGMeasureMode widthMode, float height, YGMeasureMode heightMode) {
    // MeasureBy stored a Measurable*, and the cast back from void* must name that same type,
    // because a base class may lie at another address than the whole object.
    auto& content = *static_cast<Measurable*>(YGNodeGetContext(node));
    const Vec2 size = content.DoMeasure(width, ModeOf(widthMode), height, ModeOf(heightMode));
    return {size.x, size.y};
}

// `where` holds what comes before the value: the node, or the node and an edge. Auto becomes
// YGUndefined, which unsets the property, so callers for which Auto means more test for it first.
// A width of 50 percent ends as YGNodeStyleSetWidthPercent(node, 50).
template <class Setter, class... Where>
void SetLength(Length length, Setter units, Setter percent, Where... where) {
    if (length.unit == Length::Unit::Percent)
        percent(where..., length.value);
    else
        units(where..., length.unit == Length::Unit::Auto ? YGUndefined : length.value);
}

void ApplyFlow(YGNodeRef node, const Style& style) {
    YGNodeStyleSetDisplay(node, style.displayed ? YGDisplayFlex : YGDisplayNone);
    YGNodeStyleSetPositionType(node, style.absolute ? YGPositionTypeAbsolute : YGPositionTypeRelative);
    YGNodeStyleSetFlexDirection(node, Pick(Directions, style.direction));
    YGNodeStyleSetFlexWrap(node, style.flexWrap ? YGWrapWrap : YGWrapNoWrap);
    YGNodeStyleSetJustifyContent(node, Pick(Justifies, style.justifyContent));
    YGNodeStyleSetAlignItems(node, Pick(Aligns, style.alignItems));
    YGNodeStyleSetAlignSelf(node, Pick(Aligns, style.alignSelf));
    YGNodeStyleSetAlignContent(node, Pick(Aligns, style.alignContent));
    YGNodeStyleSetFlexGrow(node, style.grow);
    YGNodeStyleSetFlexShrink(node, style.shrink);
    YGNodeStyleSetGap(node, YGGutterAll, style.gap);
}

void ApplySize(YGNodeRef node, const Style& style) {
    // Yoga's auto basis starts from the width or height along the direction, so it has a setter of
    // its own.
    if (style.basis == Auto)
        YGNodeStyleSetFlexBasisAuto(node);
    else
        SetLength(style.basis, YGNodeStyleSetFlexBasis, YGNodeStyleSetFlexBasisPercent, node);
    SetLength(style.width, YGNodeStyleSetWidth, YGNodeStyleSetWidthPercent, node);
    SetLength(style.height, YGNodeStyleSetHeight, YGNodeStyleSetHeightPercent, node);
    SetLength(style.minWidth, YGNodeStyleSetMinWidth, YGNodeStyleSetMinWidthPercent, node);
    SetLength(style.minHeight, YGNodeStyleSetMinHeight, YGNodeStyleSetMinHeightPercent, node);
    SetLength(style.maxWidth, YGNodeStyleSetMaxWidth, YGNodeStyleSetMaxWidthPercent, node);
    SetLength(style.maxHeight, YGNodeStyleSetMaxHeight, YGNodeStyleSetMaxHeightPercent, node);
}

void ApplyEdge(YGNodeRef node, YGEdge edge, Length inset, Length margin, Length padding, float border) {
    // An Auto inset is left undefined, which means that this edge is not pinned.
    SetLength(inset, YGNodeStyleSetPosition, YGNodeStyleSetPositionPercent, node, edge);
    // An auto margin soaks up spare room, whereas an undefined one would count as zero.
    if (margin == Auto)
        YGNodeStyleSetMarginAuto(node, edge);
    else
        SetLength(margin, YGNodeStyleSetMargin, YGNodeStyleSetMarginPercent, node, edge);
    SetLength(padding, YGNodeStyleSetPadding, YGNodeStyleSetPaddingPercent, node, edge);
    YGNodeStyleSetBorder(node, edge, border);
}

// Yoga reports NaN for the size of a node that was never laid out.
float OrZero(float value) {
    return std::isfinite(value) ? value : 0;
}

} // namespace

LayoutNode::LayoutNode() : _node(YGNodeNewWithConfig(Config())) {}

LayoutNode::~LayoutNode() {
    // Frees this node alone and unlinks it from its parent and children, whose nodes belong to
    // their own LayoutNodes.
    YGNodeFree(_node);
}

void LayoutNode::Insert(int index, LayoutNode& child) {
    // Yoga aborts when a child is added to a node with a measure function, so the function has to
    // go first.
    YGNodeSetMeasureFunc(_node, nullptr);
    // `index` runs from 0 to the number of children, and the child must not have a parent yet. A
    // negative index would become a huge one in the cast.
    YGNodeInsertChild(_node, child._node, static_cast<std::size_t>(index));
}

void LayoutNode::Remove(LayoutNode& child) {
    YGNodeRemoveChild(_node, child._node);
    // When the last child has gone, the content sizes the node again.
    UpdateMeasuring();
}

void LayoutNode::RemoveAll() {
    YGNodeRemoveAllChildren(_node);
    UpdateMeasuring();
}

// Writes every property each time, so that nothing lingers from an earlier style. Yoga marks the
// node dirty only where a value differs, so applying an equal style costs no new layout.
void LayoutNode::Apply(const Style& style, const Sides<float>& borderWidth) {
    ApplyFlow(_node, style);
    ApplySize(_node, style);
    ApplyEdge(_node, YGEdgeLeft, style.inset.left, style.margin.left, style.padding.left, borderWidth.left);
    ApplyEdge(_node, YGEdgeTop, style.inset.top, style.margin.top, style.padding.top, borderWidth.top);
    ApplyEdge(_node, YGEdgeRight, style.inset.right, style.margin.right, style.padding.right, borderWidth.right);
    ApplyEdge(_node, YGEdgeBottom, style.inset.bottom, style.margin.bottom, style.padding.bottom, borderWidth.bottom);
}

void LayoutNode::LetChildrenOverflow() {
    YGNodeStyleSetOverflow(_node, YGOverflowScroll);
}

void LayoutNode::MeasureBy(Measurable& content) {
    // Only the address is kept, so the content must stay in place for as long as the node may be
    // measured.
    YGNodeSetContext(_node, &content);
    UpdateMeasuring();
}

void LayoutNode::UpdateMeasuring() {
    // Yoga refuses a measure function on a node with children; Remove and RemoveAll come back here
    // once they are gone.
    if (YGNodeGetContext(_node) && YGNodeGetChildCount(_node) == 0) YGNodeSetMeasureFunc(_node, Measure);
}

void LayoutNode::ForgetMeasurement() {
    // Yoga lets only nodes with a measure function be marked dirty by hand. The mark spreads to
    // the ancestors, so the next Calculate on the root reaches this node.
    if (YGNodeHasMeasureFunc(_node)) YGNodeMarkDirty(_node);
}

void LayoutNode::Calculate(Vec2 size) {
    YGNodeCalculateLayout(_node, size.x, size.y, YGDirectionLTR);
}

bool LayoutNode::TakeNews() {
    const bool news = YGNodeGetHasNewLayout(_node);
    // Yoga raises this flag but never lowers it, so without this line each later call would report
    // old news.
    YGNodeSetHasNewLayout(_node, false);
    return news;
}

// The position counts from the parent node's top left corner, not from the root's.
Rect LayoutNode::Bounds() const {
    return {OrZero(YGNodeLayoutGetLeft(_node)), OrZero(YGNodeLayoutGetTop(_node)), OrZero(YGNodeLayoutGetWidth(_node)),
            OrZero(YGNodeLayoutGetHeight(_node))};
}

Sides<float> LayoutNode::Rim() const {
    const auto at = [this](YGEdge edge) {
        // Percentages are already resolved here: a border of 2 and a padding that came to 8 give
        // 10.
        return OrZero(YGNodeLayoutGetBorder(_node, edge) + YGNodeLayoutGetPadding(_node, edge));
    };
    return {at(YGEdgeLeft), at(YGEdgeTop), at(YGEdgeRight), at(YGEdgeBottom)};
}

} // namespace quendari::ui
