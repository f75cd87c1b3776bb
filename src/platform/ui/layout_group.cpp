/*
 * Computes where a group's children go and writes the result into their rects. Both Arrange
 * methods first collect the participating children, then work out offsets from the padded area's
 * upper-left corner, with y growing downwards, and hand each child to Place, which turns the
 * offset into anchors, size and position. The linear layout measures all children before it places
 * any, since the spare room depends on their total. The child and size lists are shared by all
 * groups, so one Arrange must finish before the next starts.
 */
#include "platform/ui/layout_group.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/node.h"
#include "platform/ui/layout_element.h"

namespace tw {

TW_REGISTER(LayoutGroup, Component) {
    type.Field("paddingLeft", &LayoutGroup::paddingLeft);
    type.Field("paddingRight", &LayoutGroup::paddingRight);
    type.Field("paddingTop", &LayoutGroup::paddingTop);
    type.Field("paddingBottom", &LayoutGroup::paddingBottom);
    type.Enum("childAlignment", &LayoutGroup::childAlignment, AlignmentNames());
}

TW_REGISTER(LinearLayout, LayoutGroup) {
    type.Field("spacing", &LinearLayout::spacing);
    type.Field("childControlWidth", &LinearLayout::childControlWidth);
    type.Field("childControlHeight", &LinearLayout::childControlHeight);
    type.Field("childForceExpandWidth", &LinearLayout::childForceExpandWidth);
    type.Field("childForceExpandHeight", &LinearLayout::childForceExpandHeight);
    type.Field("reverseArrangement", &LinearLayout::reverseArrangement);
}

TW_REGISTER(HorizontalLayout, LinearLayout) {}

TW_REGISTER(VerticalLayout, LinearLayout) {}

TW_REGISTER(GridLayout, LayoutGroup) {
    type.Field("cellSize", &GridLayout::cellSize);
    type.Field("spacing", &GridLayout::spacing);
    type.Enum("startCorner", &GridLayout::startCorner,
              {"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"});
    type.Enum("startAxis", &GridLayout::startAxis, {"Horizontal", "Vertical"});
    type.Enum("constraint", &GridLayout::constraint,
              {"Flexible", "FixedColumnCount", "FixedRowCount"});
    type.Field("constraintCount", &GridLayout::constraintCount);
}

namespace {

// Reused from group to group and frame to frame: layout runs on the main
// thread, one group at a time.
std::vector<Node*> children;
std::vector<Vec2> sizes;

// The returned list is the shared one: it holds only until the next call, which clears it.
const std::vector<Node*>& Participants(const Node& parent, bool reverse) {
    children.clear();
    for (size_t k = 0; k < parent.ChildCount(); ++k)
        if (TakesPartInLayout(*parent.Child(k))) children.push_back(parent.Child(k));
    if (reverse) std::reverse(children.begin(), children.end());
    return children;
}

float& Along(Vec2& v, bool y) { return y ? v.y : v.x; }

// Divides rounding up, for b above 0: 7 children in lines of 3 give (7 + 2) / 3 = 3 lines.
int CeilDiv(int a, int b) { return (a + b - 1) / b; }

// How many cells of `cell` with `gap` between them fit in `space`.
int FitCount(float space, float cell, float gap, int most) {
    float step = cell + gap;
    // Without a positive step there is nothing to divide by, so everything goes on one line.
    if (step <= 0) return most;
    // The last cell needs no gap after it, so one gap is added to the space: 320 with cells of 100
    // and gaps of 10 gives 330 / 110 = 3. The 0.001 keeps an exact fit from being rounded down to
    // one cell less.
    return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / step)));
}

}  // namespace

Vec2 LayoutGroup::InnerSize() const {
    Vec2 size = GetNode().Size();
    return {size.x - static_cast<float>(paddingLeft + paddingRight),
            size.y - static_cast<float>(paddingTop + paddingBottom)};
}

void LayoutGroup::Place(Node& child, Vec2 offset, Vec2 size) const {
    RectTransform& r = child.rect;
    r.anchorMin = r.anchorMax = {0, 1};
    r.sizeDelta = size;
    float left = static_cast<float>(paddingLeft) + offset.x;
    float top = static_cast<float>(paddingTop) + offset.y;
    // The position is that of the pivot, and y is negated because offsets run down from the top. A
    // 100 by 40 child with its pivot at (0.5, 0.5), left 10 and top 20 lands at (60, -40), before
    // its own LayoutOffset is added.
    r.anchoredPosition = Vec2{left + r.pivot.x * size.x, -(top + (1 - r.pivot.y) * size.y)} + LayoutOffset(child);
}

void LinearLayout::Arrange() {
    const Node& parent = GetNode();
    const std::vector<Node*>& kids = Participants(parent, reverseArrangement);
    if (kids.empty()) return;
    // These flags are the `y` argument of Along: true picks y, false picks x. With them the code
    // below serves rows and columns alike.
    const bool main = vertical_, cross = !vertical_;
    const bool controlMain = vertical_ ? childControlHeight : childControlWidth;
    const bool controlCross = vertical_ ? childControlWidth : childControlHeight;
    const bool expandMain = vertical_ ? childForceExpandHeight : childForceExpandWidth;
    const bool expandCross = vertical_ ? childForceExpandWidth : childForceExpandHeight;
    Vec2 inner = InnerSize();
    Rect parentRect = parent.LocalRect();

    sizes.clear();
    // The gaps lie between children only. The early return for an empty list matters here, as the
    // unsigned size() - 1 would wrap around.
    float total = spacing * static_cast<float>(kids.size() - 1);
    for (Node* child : kids) {
        Vec2 own = child->SizeIn(parentRect);
        Vec2 preferred = PreferredSize(*child, own);
        Vec2 size = own;
        if (controlMain) Along(size, main) = Along(preferred, main);
        if (controlCross) Along(size, cross) = expandCross ? Along(inner, cross) : Along(preferred, cross);
        sizes.push_back(size);
        total += Along(size, main);
    }

    // Three children of 100 with spacing 10 in an inner length of 400 leave 400 - 320 = 80 to
    // spare. It is negative when the children overflow; they are then not shrunk.
    float spare = Along(inner, main) - total;
    float share = expandMain && spare > 0 ? spare / static_cast<float>(kids.size()) : 0;
    float mainAlign = vertical_ ? ShareFromTop(childAlignment) : HorizontalShare(childAlignment);
    float crossAlign = vertical_ ? HorizontalShare(childAlignment) : ShareFromTop(childAlignment);
    // Once the slots take up the spare room, the row starts at 0. Otherwise it is shifted as a
    // whole: a spare of 80 with a mainAlign of 0.5 starts it at 40, and a negative spare makes it
    // stick out on both sides.
    float at = share > 0 ? 0 : spare * mainAlign;
    for (size_t i = 0; i < kids.size(); ++i) {
        Vec2 size = sizes[i];
        float slot = Along(size, main) + share;
        if (controlMain) Along(size, main) = slot;
        Vec2 offset;
        // A controlled child fills its slot, so this adds nothing for it. One that keeps its
        // length of 100 in a slot of 130 moves by 15 at a mainAlign of 0.5.
        Along(offset, main) = at + (slot - Along(size, main)) * mainAlign;
        Along(offset, cross) = (Along(inner, cross) - Along(size, cross)) * crossAlign;
        Place(*kids[i], offset, size);
        at += slot + spacing;
    }
}

void GridLayout::Arrange() {
    const std::vector<Node*>& kids = Participants(GetNode(), false);
    const int n = static_cast<int>(kids.size());
    if (n == 0) return;
    const bool rowsFirst = startAxis == Axis::Horizontal;
    const int count = std::max(1, constraintCount);
    Vec2 inner = InnerSize();

    // Cells along the axis that fills first.
    int perLine;
    // Each branch yields at least 1, as n and count are at least 1 here; the divisions and
    // remainders by perLine below rely on that.
    if (constraint == Constraint::FixedColumnCount) perLine = rowsFirst ? count : CeilDiv(n, count);
    else if (constraint == Constraint::FixedRowCount) perLine = rowsFirst ? CeilDiv(n, count) : count;
    else if (rowsFirst) perLine = FitCount(inner.x, cellSize.x, spacing.x, n);
    else perLine = FitCount(inner.y, cellSize.y, spacing.y, n);
    // Only cells in use count towards the grid's extent: 2 children in rows of 5 make a grid 2
    // columns wide, which is what gets aligned.
    const int along = std::min(perLine, n), lines = CeilDiv(n, perLine);
    const int columns = rowsFirst ? along : lines, rows = rowsFirst ? lines : along;

    Vec2 step = cellSize + spacing;
    // Each step includes a gap, so the one after the last cell is taken off again: 3 columns with
    // a step of 110 and a gap of 10 need 320.
    Vec2 needed = {step.x * static_cast<float>(columns) - spacing.x,
                   step.y * static_cast<float>(rows) - spacing.y};
    Vec2 start = {(inner.x - needed.x) * HorizontalShare(childAlignment),
                  (inner.y - needed.y) * ShareFromTop(childAlignment)};
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < n; ++i) {
        int column = rowsFirst ? i % perLine : i / perLine;
        int row = rowsFirst ? i / perLine : i % perLine;
        // Mirrored within the used columns, so the grid's extent and alignment stay the same: of 3
        // columns, 0 becomes 2.
        if (fromRight) column = columns - 1 - column;
        if (fromBottom) row = rows - 1 - row;
        Vec2 offset = {start.x + step.x * static_cast<float>(column),
                       start.y + step.y * static_cast<float>(row)};
        Place(*kids[i], offset, cellSize);
    }
}

}  // namespace tw
