#pragma once

#include "engine/ui/style.hpp"

struct YGNode;

namespace quendari::ui {

/// What the number offered to a measurement means.
enum class MeasureMode : std::uint8_t { Undefined, Exactly, AtMost };

/// Content with a size of its own, such as a text.
class Measurable {
public:
    /// The size wanted inside the padding. An Undefined width or height is NaN.
    virtual Vec2 DoMeasure(float width, MeasureMode widthMode, float height, MeasureMode heightMode) = 0;

protected:
    ~Measurable() = default;
};

/// An element's node in the flexbox tree.
class LayoutNode {
public:
    LayoutNode();
    LayoutNode(const LayoutNode&) = delete;
    LayoutNode& operator=(const LayoutNode&) = delete;
    ~LayoutNode();

    void Insert(int index, LayoutNode& child);
    void Remove(LayoutNode& child);
    void RemoveAll();

    void Apply(const Style& style, const Sides<float>& borderWidth);
    /// Children may be longer than this node along its direction, rather than being squeezed into it.
    void LetChildrenOverflow();
    /// `content` sizes the node whenever it has no children.
    void MeasureBy(Measurable& content);
    void ForgetMeasurement();

    /// Lays out what has changed in the tree of which this is the root.
    void Calculate(Vec2 size);
    /// True once after each Calculate that reached this node. False means that nothing below it moved either.
    [[nodiscard]] bool TakeNews();
    [[nodiscard]] Rect Bounds() const;
    /// Border and padding together.
    [[nodiscard]] Sides<float> Rim() const;

private:
    void UpdateMeasuring();

    YGNode* _node;
};

} // namespace quendari::ui
