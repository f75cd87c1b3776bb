// Layout groups: where they put their children. Places are given as the
// child's upper-left corner measured from the parent's upper-left corner,
// x right and y down, which is how a reader of a layout thinks of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/frame.h"
#include "platform/core/node.h"
#include "platform/ui/layout.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/layout_group.h"

using namespace tw;

namespace {

// Layout groups are checked by running a layout pass over a small tree and comparing where the
// children end up, in a top-left, y-down frame. The fixture supplies a 300 x 200 parent; a test
// adds a group and children, sets fields, then calls Boxes, which runs the pass and converts each
// child through BoxOf. Since every call runs a fresh pass, a test can change a setting and measure
// again with the same children. Comparison of the floats is exact, without tolerance.
struct Placement {
    float x, y, width, height;
    bool operator==(const Placement&) const = default;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it in failure messages,
// which would otherwise show raw bytes.
void PrintTo(const Placement& b, std::ostream* os) {
    *os << "{" << b.x << ", " << b.y << ", " << b.width << ", " << b.height << "}";
}

// The matrix translation places the child's pivot in the parent's space, and own.x and own.y lead
// from the pivot to its lower-left corner. The vertical axis is flipped by measuring from top to
// top: with the parent's top at 100 and the child's at 95, y is 5. Rotation and scale are not
// taken into account.
Placement BoxOf(const Node& child) {
    Rect parent = child.Parent()->LocalRect();
    Affine m = child.LocalMatrix();
    Rect own = child.LocalRect();
    return {m.tx + own.x - parent.x, (parent.y + parent.height) - (m.ty + own.y + own.height),
            own.width, own.height};
}

class LayoutGroupTest : public ::testing::Test {
protected:
    void SetUp() override {
        Frame::Reset();
        parent = Node::Create("Parent");
        // The expected numbers in the tests below are worked out from this size.
        parent->rect.sizeDelta = {300, 200};
    }
    void TearDown() override { Frame::Reset(); }

    // Children of 50 x 40 with assorted pivots and anchors, which the
    // layout must not care about.
    std::vector<Node*> AddChildren(int count) {
        std::vector<Node*> out;
        for (int i = 0; i < count; ++i) {
            Node* child = Node::Create("Child" + std::to_string(i), parent);
            // Pivot x cycles through 0, 0.25 and 0.5 while y alternates between 1 and 0.5, so
            // child 1 gets (0.25, 0.5) and child 2 gets (0.5, 1).
            child->rect.pivot = {0.25f * float(i % 3), 1 - 0.5f * float(i % 2)};
            child->rect.anchorMin = {0.1f * float(i), 0};
            child->rect.anchorMax = {0.1f * float(i), 0};
            // anchorMin equals anchorMax, so sizeDelta is the child's full size and does not
            // depend on the parent.
            child->rect.sizeDelta = {50, 40};
            out.push_back(child);
        }
        return out;
    }

    // The result follows the order of the vector passed in, not the order in which the group
    // places the children.
    std::vector<Placement> Boxes(const std::vector<Node*>& children) {
        RunLayout();
        std::vector<Placement> out;
        for (Node* c : children) out.push_back(BoxOf(*c));
        return out;
    }

    Node* parent = nullptr;
};

using Boxes_ = std::vector<Placement>;

TEST_F(LayoutGroupTest, HorizontalSpacingPaddingAndAlignment) {
    auto* row = parent->AddComponent<HorizontalLayout>();
    row->paddingLeft = 10;
    row->paddingRight = 20;
    row->paddingTop = 5;
    row->paddingBottom = 15;
    row->spacing = 8;
    auto kids = AddChildren(3);
    // Inner area 270 x 180; the children take 166 x 40.
    const std::pair<Alignment, Boxes_> cases[] = {
        {Alignment::UpperLeft, {{10, 5, 50, 40}, {68, 5, 50, 40}, {126, 5, 50, 40}}},
        {Alignment::MiddleCenter, {{62, 75, 50, 40}, {120, 75, 50, 40}, {178, 75, 50, 40}}},
        {Alignment::LowerRight, {{114, 145, 50, 40}, {172, 145, 50, 40}, {230, 145, 50, 40}}},
    };
    for (const auto& [alignment, expected] : cases) {
        // Spare room is 104 x 140. MiddleCenter adds half of it to the padding, giving x = 10 + 52
        // = 62 and y = 5 + 70 = 75; LowerRight adds all of it, giving 114 and 145. Neighbours are
        // 50 + 8 = 58 apart.
        row->childAlignment = alignment;
        EXPECT_EQ(Boxes(kids), expected) << AlignmentNames()[int(alignment)];
    }
}

TEST_F(LayoutGroupTest, VerticalRunsFromTheTopDown) {
    auto* column = parent->AddComponent<VerticalLayout>();
    column->paddingTop = 10;
    column->paddingLeft = 4;
    column->spacing = 6;
    auto kids = AddChildren(3);
    // Each child starts 40 + 6 = 46 below the one before, from the top padding of 10.
    EXPECT_EQ(Boxes(kids), (Boxes_{{4, 10, 50, 40}, {4, 56, 50, 40}, {4, 102, 50, 40}}));
    column->childAlignment = Alignment::LowerCenter;
    // Inner 296 x 190, children 50 x 132.
    EXPECT_EQ(Boxes(kids), (Boxes_{{127, 68, 50, 40}, {127, 114, 50, 40}, {127, 160, 50, 40}}));
}

TEST_F(LayoutGroupTest, PlacedChildrenAreAnchoredTopLeftAndKeepTheirPivot) {
    parent->AddComponent<HorizontalLayout>();
    auto kids = AddChildren(2);
    Vec2 pivot = kids[1]->rect.pivot;
    RunLayout();
    // Child 1 started with anchors at (0.1, 0) and a pivot of (0.25, 0.5), so both the rewritten
    // anchors and the untouched pivot can be told apart.
    EXPECT_EQ(kids[1]->rect.anchorMin, (Vec2{0, 1}));
    EXPECT_EQ(kids[1]->rect.anchorMax, (Vec2{0, 1}));
    EXPECT_EQ(kids[1]->rect.pivot, pivot);
}

TEST_F(LayoutGroupTest, InactiveAndIgnoredChildrenTakeNoPlace) {
    parent->AddComponent<HorizontalLayout>()->spacing = 10;
    auto kids = AddChildren(4);
    kids[1]->SetActive(false);
    kids[2]->AddComponent<LayoutElement>()->ignoreLayout = true;
    // Taken before any layout pass has run, so it shows where the ignored child stood on its own.
    Placement ignoredBefore = BoxOf(*kids[2]);
    auto boxes = Boxes(kids);
    EXPECT_EQ(boxes[0], (Placement{0, 0, 50, 40}));
    // Child 3 comes straight after child 0, at 50 + 10 = 60: the two skipped children use up
    // neither width nor spacing.
    EXPECT_EQ(boxes[3], (Placement{60, 0, 50, 40}));
    EXPECT_EQ(boxes[2], ignoredBefore);
}

// A shaking card moves off its cell every frame while its neighbours stay.
TEST_F(LayoutGroupTest, AnOffsetMovesOneChildOffItsPlaceAndLeavesTheOthers) {
    parent->AddComponent<GridLayout>()->cellSize = {50, 40};
    auto kids = AddChildren(3);
    const Boxes_ still = Boxes(kids);
    auto* element = kids[1]->AddComponent<LayoutElement>();
    element->offset = {7, -3};
    // The offset's y points up while Placement's y points down, so -3 appears as 3 further down.
    EXPECT_EQ(Boxes(kids), (Boxes_{still[0], {still[1].x + 7, still[1].y + 3, 50, 40}, still[2]}));
    element->offset = {0, 0};
    EXPECT_EQ(Boxes(kids), still);
}

TEST_F(LayoutGroupTest, ReverseArrangementStartsWithTheLastChild) {
    auto* row = parent->AddComponent<HorizontalLayout>();
    row->reverseArrangement = true;
    auto kids = AddChildren(2);
    // The boxes are listed in child order, so the first entry, at x = 50, is the child placed
    // last.
    EXPECT_EQ(Boxes(kids), (Boxes_{{50, 0, 50, 40}, {0, 0, 50, 40}}));
}

TEST_F(LayoutGroupTest, ControlledSizesUsePreferredSizesAndExpand) {
    auto* row = parent->AddComponent<HorizontalLayout>();
    row->childControlWidth = true;
    row->childControlHeight = true;
    row->childForceExpandHeight = true;
    auto kids = AddChildren(2);
    kids[0]->AddComponent<LayoutElement>()->preferredWidth = 80;
    // The preferred width of 80 applies to child 0, and child 1, without a LayoutElement, comes
    // out at 50. Forced expansion stretches both to the parent's full height of 200.
    EXPECT_EQ(Boxes(kids), (Boxes_{{0, 0, 80, 200}, {80, 0, 50, 200}}));

    row->childForceExpandWidth = true;  // 170 spare: 85 more each
    EXPECT_EQ(Boxes(kids), (Boxes_{{0, 0, 165, 200}, {165, 0, 135, 200}}));

    row->childControlWidth = false;  // same slots, children keep their width
    // The earlier passes wrote widths of 165 and 135 into the children, so their sizes are put
    // back first. Two widths of 50 leave 200 spare, which makes two slots of 150, and centring
    // puts the children at 50 and 150 + 50 = 200.
    for (Node* kid : kids) kid->rect.sizeDelta = {50, 40};
    row->childAlignment = Alignment::UpperCenter;
    EXPECT_EQ(Boxes(kids), (Boxes_{{50, 0, 50, 200}, {200, 0, 50, 200}}));
}

TEST_F(LayoutGroupTest, GridFillsRowsFromTheUpperLeft) {
    auto* grid = parent->AddComponent<GridLayout>();
    grid->cellSize = {40, 30};
    grid->spacing = {10, 5};
    grid->constraint = GridLayout::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    auto kids = AddChildren(5);
    // Cells repeat every 40 + 10 across and 30 + 5 down; the fifth child starts a third row alone.
    EXPECT_EQ(Boxes(kids), (Boxes_{{0, 0, 40, 30}, {50, 0, 40, 30}, {0, 35, 40, 30},
                                   {50, 35, 40, 30}, {0, 70, 40, 30}}));
}

TEST_F(LayoutGroupTest, GridCountsAndCorners) {
    auto* grid = parent->AddComponent<GridLayout>();
    grid->cellSize = {40, 30};
    grid->spacing = {10, 5};
    // Three cells need 3 * 40 + 2 * 10 = 140, while a fourth would need 190.
    grid->paddingLeft = 150;  // inner width 150: three cells fit
    auto kids = AddChildren(4);
    EXPECT_EQ(Boxes(kids), (Boxes_{{150, 0, 40, 30}, {200, 0, 40, 30}, {250, 0, 40, 30},
                                   {150, 35, 40, 30}}))
        << "flexible";

    // The corner is that of the block of cells, not of the parent: the block stays at the upper
    // left, the first child takes its lower-right cell at (250, 35), and the fourth wraps to the
    // row above.
    grid->startCorner = GridLayout::Corner::LowerRight;
    EXPECT_EQ(Boxes(kids), (Boxes_{{250, 35, 40, 30}, {200, 35, 40, 30}, {150, 35, 40, 30},
                                   {250, 0, 40, 30}}))
        << "from the lower right";

    // The corner is put back so that the change of axis is tested by itself.
    grid->startCorner = GridLayout::Corner::UpperLeft;
    grid->startAxis = GridLayout::Axis::Vertical;
    grid->constraint = GridLayout::Constraint::FixedRowCount;
    grid->constraintCount = 2;
    EXPECT_EQ(Boxes(kids), (Boxes_{{150, 0, 40, 30}, {150, 35, 40, 30}, {200, 0, 40, 30},
                                   {200, 35, 40, 30}}))
        << "column by column";
}

TEST_F(LayoutGroupTest, GridAsAWholeIsAligned) {
    auto* grid = parent->AddComponent<GridLayout>();
    grid->cellSize = {40, 30};
    grid->spacing = {10, 10};
    grid->constraint = GridLayout::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    grid->childAlignment = Alignment::MiddleCenter;
    auto kids = AddChildren(2);  // one row of two: 90 x 30
    // The block is centred by the two columns in use, not the three allowed: x = (300 - 90) / 2 =
    // 105 and y = (200 - 30) / 2 = 85.
    EXPECT_EQ(Boxes(kids), (Boxes_{{105, 85, 40, 30}, {155, 85, 40, 30}}));
}

TEST_F(LayoutGroupTest, ParentsAreLaidOutBeforeTheirChildren) {
    auto* column = parent->AddComponent<VerticalLayout>();
    column->childControlWidth = true;
    column->childForceExpandWidth = true;
    Node* row = Node::Create("Row", parent);
    row->rect.sizeDelta = {100, 40};
    row->AddComponent<HorizontalLayout>()->childAlignment = Alignment::UpperRight;
    Node* item = Node::Create("Item", row);
    item->rect.sizeDelta = {20, 20};
    RunLayout();  // one pass: the row is 300 wide before it places its item
    EXPECT_EQ(BoxOf(*row), (Placement{0, 0, 300, 40}));
    // 300 - 20 = 280. Had the item been placed while its row was still 100 wide, x would be 80.
    EXPECT_EQ(BoxOf(*item), (Placement{280, 0, 20, 20}));
}

TEST_F(LayoutGroupTest, DisabledGroupLeavesChildrenAlone) {
    auto* row = parent->AddComponent<HorizontalLayout>();
    auto kids = AddChildren(2);
    RunLayout();
    row->SetEnabled(false);
    // Set after the group is disabled; a pass that still placed this child would overwrite it.
    kids[1]->rect.anchoredPosition = {7, 7};
    RunLayout();
    EXPECT_EQ(kids[1]->rect.anchoredPosition, (Vec2{7, 7}));
}

}  // namespace
