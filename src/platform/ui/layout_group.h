// Layout groups place their object's children. Every frame, after the late
// update, each enabled group of an active object arranges its children
// that take part (active, not ignoring layout; see layout_element.h), in
// child order, parents before children. A placed child gets its anchors
// at the parent's upper-left corner (pivot kept) and a computed anchored
// position and size. Scale and rotation do not enter the layout.
//
// The children go into the parent's rectangle less the padding; where the
// children take less room than there is, childAlignment says where they
// sit. Distances are in canvas units.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/alignment.h"

namespace tw {

class Node;

class LayoutGroup : public Component {
    TW_COMPONENT(LayoutGroup)
public:
    LayoutGroup() : Component(RoleLayout) {}
    int paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    Alignment childAlignment = Alignment::UpperLeft;

    // Places the children now. The layout pass calls it every frame.
    virtual void Arrange() = 0;

protected:
    // The parent's size less the padding.
    Vec2 InnerSize() const;
    // Sets `child` to `size` with its upper-left corner `offset` right of
    // and below the padded area's upper-left corner.
    void Place(Node& child, Vec2 offset, Vec2 size) const;
};

// A row (HorizontalLayout) or column (VerticalLayout) of children, spaced
// by `spacing`. Controlling a size sets the children's size on that axis
// to their preferred size (a LayoutElement's, else their own); on the
// cross axis force-expand then stretches them over the whole inner size
// (without control it changes nothing there).
// Force-expand on the main axis shares the spare room out evenly: a
// controlled child grows by its share, another keeps its size and is
// aligned within its grown slot. A column runs from the top down.
class LinearLayout : public LayoutGroup {
    TW_COMPONENT(LinearLayout)
public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    bool reverseArrangement = false;  // the last child first

    void Arrange() override;

protected:
    explicit LinearLayout(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
};

class HorizontalLayout : public LinearLayout {
    TW_COMPONENT(HorizontalLayout)
public:
    HorizontalLayout() : LinearLayout(false) {}
};

class VerticalLayout : public LinearLayout {
    TW_COMPONENT(VerticalLayout)
public:
    VerticalLayout() : LinearLayout(true) {}
};

// A grid of cells of cellSize, which the children are sized to. Cells fill
// from startCorner along startAxis first (Horizontal: row by row). A grid
// has constraintCount columns (FixedColumnCount) or rows (FixedRowCount);
// a Flexible one puts as many cells in a row as fit the inner width (a
// column: the inner height), at least one. The grid as a whole is aligned
// by childAlignment; rows go down from the top.
class GridLayout : public LayoutGroup {
    TW_COMPONENT(GridLayout)
public:
    enum class Corner : int { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis : int { Horizontal, Vertical };
    enum class Constraint : int { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void Arrange() override;
};

}  // namespace tw
