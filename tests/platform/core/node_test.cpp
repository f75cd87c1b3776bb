// Screen objects: the tree, rectangles, cloning and references.
#include <gtest/gtest.h>

#include "platform/core/frame.h"
#include "platform/core/node.h"
#include "platform/ui/graphic.h"

using namespace tw;

namespace {

// Holds a reference to a node, one to a component and a plain value, so the clone test can tell
// references that must be mapped from data that is simply copied.
class Pointer : public Component {
    TW_COMPONENT(Pointer)
public:
    Ref<Node> target;
    Ref<Graphic> graphic;
    int counter = 0;
};

// The clone test checks each of these registered fields on the copy.
TW_REGISTER(Pointer, Component) {
    type.Field("target", &Pointer::target);
    type.Field("graphic", &Pointer::graphic);
    type.Field("counter", &Pointer::counter);
}

class NodeTest : public ::testing::Test {
protected:
    void SetUp() override { Frame::Reset(); }
    void TearDown() override { Frame::Reset(); }
};

// Compares with a tolerance, since the rectangles come out of float arithmetic with scales and
// rotations. x and y are the lower left corner, with y growing upwards.
void ExpectRect(Rect r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3);
    EXPECT_NEAR(r.y, y, 1e-3);
    EXPECT_NEAR(r.width, w, 1e-3);
    EXPECT_NEAR(r.height, h, 1e-3);
}

TEST_F(NodeTest, FindsByPathAndName) {
    Node* canvas = Node::Create("Canvas");
    Node* group = Node::Create("Cards", canvas);
    Node* door = Node::Create("Door", group);
    EXPECT_EQ(Node::FindInScene("Canvas/Cards/Door"), door);
    EXPECT_EQ(canvas->Find("Cards/Door"), door);
    EXPECT_EQ(door->Find("../.."), canvas);
    EXPECT_EQ(canvas->Find("Cards/Window"), nullptr);
    EXPECT_EQ(canvas->FindDescendant("Door"), door);
    EXPECT_EQ(door->Path(), "Canvas/Cards/Door");
}

TEST_F(NodeTest, SiblingOrder) {
    Node* p = Node::Create("P");
    Node* a = Node::Create("a", p);
    Node* b = Node::Create("b", p);
    Node* c = Node::Create("c", p);
    // The order goes from a, b, c to b, c, a. Moving c to 0 then gives c, b, a, and an index of 99
    // ends at the last place, 2.
    a->SetAsLastSibling();
    EXPECT_EQ(p->Child(0), b);
    EXPECT_EQ(p->Child(2), a);
    c->SetSiblingIndex(0);
    EXPECT_EQ(c->SiblingIndex(), 0);
    c->SetSiblingIndex(99);  // clamped
    EXPECT_EQ(c->SiblingIndex(), 2);
    EXPECT_EQ(p->Child(3), nullptr);
}

TEST_F(NodeTest, AnchorsPivotAndPositionResolveOnScreen) {
    Node* full = Node::Create("Full");
    // Anchors at opposite corners stretch the node over its parent, and sizeDelta is added to that
    // span, so zero means exactly the screen, 720 x 1280.
    full->rect.anchorMin = {0, 0};
    full->rect.anchorMax = {1, 1};
    full->rect.sizeDelta = {0, 0};
    ExpectRect(full->ScreenRect(), 0, 0, 720, 1280);

    Node* card = Node::Create("Card", full);  // centred 100 x 100 by default
    // The centre moves from (360, 640) to (370, 620); half of 100 off each gives the corner (320,
    // 570).
    card->rect.anchoredPosition = {10, -20};
    ExpectRect(card->ScreenRect(), 320, 570, 100, 100);

    Node* corner = Node::Create("Corner", full);
    corner->rect.anchorMin = corner->rect.anchorMax = {0, 1};  // top-left
    // The pivot is the node's own top left corner and sits on the anchor at y = 1280, so the lower
    // edge is at 1280 - 40 = 1240.
    corner->rect.pivot = {0, 1};
    corner->rect.sizeDelta = {50, 40};
    ExpectRect(corner->ScreenRect(), 0, 1240, 50, 40);
}

TEST_F(NodeTest, ScaleAndRotationShapeTheScreenRect) {
    Node* n = Node::Create("N");
    // The default 100 x 100 becomes 200 x 50 about the centre (360, 640), so the corner is at
    // (260, 615).
    n->rect.localScale = {2, 0.5f, 1};
    ExpectRect(n->ScreenRect(), 260, 615, 200, 50);
    n->rect.localScale = {1, 1, 1};
    n->rect.localEulerAngles = {0, 0, 90};
    // The quarter turn swaps the sides: 200 x 100 covers 100 x 200 on screen, with its corner at
    // (360 - 50, 640 - 100).
    n->rect.sizeDelta = {200, 100};
    ExpectRect(n->ScreenRect(), 310, 540, 100, 200);
    // Turned about y by 60 degrees, the card looks half as wide.
    n->rect.localEulerAngles = {0, 60, 0};
    // The width is 200 * cos 60 = 100, and the height stays 100.
    ExpectRect(n->ScreenRect(), 310, 590, 100, 100);
}

TEST_F(NodeTest, ReparentKeepsLocalLayoutOrScreenPosition) {
    Node* left = Node::Create("Left");
    left->rect.anchoredPosition = {-200, 0};
    Node* right = Node::Create("Right");
    right->rect.anchoredPosition = {200, 0};
    Node* card = Node::Create("Card", left);
    card->rect.anchoredPosition = {5, 5};

    Vec2 before = card->ScreenPosition();
    // Keeps the place on screen. The card is at -200 + 5 = -195 from the centre, and seen from the
    // new parent at +200 that is -395.
    card->SetParent(right, true);
    EXPECT_NEAR(card->ScreenPosition().x, before.x, 1e-3);
    EXPECT_NEAR(card->rect.anchoredPosition.x, -395, 1e-3);

    // Keeps the local numbers instead: the position stays -395 and the card moves on screen with
    // its new parent.
    card->SetParent(left, false);
    EXPECT_NEAR(card->rect.anchoredPosition.x, -395, 1e-3);
    EXPECT_EQ(card->Parent(), left);
}

TEST_F(NodeTest, ReparentUnderInactiveParentDeactivates) {
    Node* hidden = Node::Create("Hidden");
    hidden->SetActive(false);
    Node* card = Node::Create("Card");
    card->SetParent(hidden);
    EXPECT_TRUE(card->ActiveSelf());
    EXPECT_FALSE(card->ActiveInHierarchy());
}

TEST_F(NodeTest, ReparentUnderOwnDescendantIsRefused) {
    Node* a = Node::Create("A");
    Node* b = Node::Create("B", a);
    // Carried out, this would make a ring of two nodes that no root leads to. The call leaves the
    // tree as it was.
    a->SetParent(b);
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_EQ(b->Parent(), a);
}

TEST_F(NodeTest, CloneCopiesStateAndMapsInnerReferences) {
    Node* outside = Node::Create("Outside");
    Node* card = Node::Create("Card");
    Node* text = Node::Create("Text", card);
    auto* g = text->AddComponent<Graphic>();
    g->color = {1, 0, 0, 1};
    auto* p = card->AddComponent<Pointer>();
    p->target = text;
    p->graphic = g;
    p->counter = 7;
    Node* inactive = Node::Create("Off", card);
    inactive->SetActive(false);
    auto* p2 = inactive->AddComponent<Pointer>();
    // Points out of the cloned tree, unlike the two references above.
    p2->target = outside;

    Node* copy = card->Clone(nullptr);
    auto* cp = copy->GetComponent<Pointer>();
    ASSERT_NE(cp, nullptr);
    EXPECT_EQ(cp->counter, 7);
    // References to nodes and components inside the original now lead to their counterparts in the
    // copy. Left as they were, the copy would act on the original card.
    EXPECT_EQ(cp->target.Get(), copy->FindChild("Text"));
    EXPECT_EQ(cp->graphic.Get(), copy->FindChild("Text")->GetComponent<Graphic>());
    EXPECT_EQ(copy->FindChild("Text")->GetComponent<Graphic>()->color, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(copy->FindChild("Off")->ActiveSelf());
    // There is no counterpart for a target outside the tree, so the reference keeps it. The
    // inactive child is cloned too, with its own flag still off.
    EXPECT_EQ(copy->FindChild("Off")->GetComponent<Pointer>()->target.Get(), outside);
}

TEST_F(NodeTest, ComponentsInChildrenComeInTreeOrder) {
    Node* root = Node::Create("Root");
    Node* a = Node::Create("A", root);
    Node* a1 = Node::Create("A1", a);
    Node* b = Node::Create("B", root);
    // Added in the order b, a1, root, so the expected result can only come from walking the tree.
    auto* gb = b->AddComponent<Graphic>();
    auto* ga1 = a1->AddComponent<Graphic>();
    auto* groot = root->AddComponent<Graphic>();
    b->SetActive(false);
    // By default the inactive b is skipped; passing true brings it back in its tree position.
    EXPECT_EQ(root->GetComponentsInChildren<Graphic>(), (std::vector<Graphic*>{groot, ga1}));
    EXPECT_EQ(root->GetComponentsInChildren<Graphic>(true), (std::vector<Graphic*>{groot, ga1, gb}));
}

TEST_F(NodeTest, RefsReadNullOnceTheTargetIsRemoved) {
    Node* n = Node::Create("N");
    Ref<Node> ref(n);
    Ref<Node> copy = ref;
    n->Remove();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(copy);
    Frame::Run(1 / 60.f);  // memory freed; the refs still read null
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(NodeTest, ComponentEnabledFlagCallsHooks) {
    struct Hooks : Component {
        int enables = 0, disables = 0;
        void OnEnable() override { ++enables; }
        void OnDisable() override { ++disables; }
    };
    Node* n = Node::Create("N");
    auto* h = n->AddComponent<Hooks>();
    h->SetEnabled(false);
    // No change, so no second OnDisable. Deactivating the node next adds none either, as the
    // component is already disabled.
    h->SetEnabled(false);
    n->SetActive(false);
    h->SetEnabled(true);  // object inactive: no hook yet
    // The one call dates from AddComponent on the active node.
    EXPECT_EQ(h->enables, 1);
    // Now both the component's flag and the node are on, which is what OnEnable waits for.
    n->SetActive(true);
    EXPECT_EQ(h->enables, 2);
    EXPECT_EQ(h->disables, 1);
}

}  // namespace
