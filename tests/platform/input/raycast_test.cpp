// Hit testing: which object the pointer reaches at a point.
#include <functional>

#include "support/pointer_test_scene.h"

using namespace pointer_test;

namespace {

// Back and Front overlap on 150..300; Front is drawn later, so on top.
struct TwoBoxes {
    // Members are initialised in the order they are declared, and that order matters: the canvas
    // must exist before its children, and Front must be made after Back to be drawn over it. The
    // canvas is no target itself, since a point beside both boxes hits nothing.
    Node* canvas = FullScreen("Canvas");
    Node* back = Box("Back", canvas, {100, 100, 200, 200});
    Node* front = Box("Front", canvas, {150, 150, 200, 200});
};

// One row of the table: arrange changes a fresh pair of boxes, then a single raycast at point must
// find the object named in expected.
struct HitCase {
    const char* name;
    std::function<void(TwoBoxes&)> arrange;
    Vec2 point;
    const char* expected;  // null: nothing hit
};

class RaycastTest : public PointerTest {};

TEST_F(RaycastTest, HitTable) {
    // Front covers 150..350 with its centre at 250. Turned by 45 degrees, its corners lie about
    // 141 from the centre, so (250, 120), 130 above it, is a hit. (160, 160) is off by 90 + 90 =
    // 180 and misses, leaving Back. At half scale Front covers 200..300, so 170 misses it too.
    const HitCase cases[] = {
        {"topmost wins", [](TwoBoxes&) {}, {200, 200}, "Front"},
        {"only the back one is there", [](TwoBoxes&) {}, {120, 120}, "Back"},
        {"empty place", [](TwoBoxes&) {}, {600, 600}, nullptr},
        {"edge counts", [](TwoBoxes&) {}, {350, 350}, "Front"},
        {"not a raycast target", [](TwoBoxes& s) { s.front->GetComponent<Graphic>()->raycastTarget = false; },
         {200, 200}, "Back"},
        {"graphic disabled", [](TwoBoxes& s) { s.front->GetComponent<Graphic>()->SetEnabled(false); },
         {200, 200}, "Back"},
        {"no graphic, no hit", [](TwoBoxes& s) { s.front->RemoveComponent(s.front->GetComponent<Graphic>()); },
         {200, 200}, "Back"},
        {"group lets the pointer through",
         [](TwoBoxes& s) { s.front->AddComponent<Group>()->blocksRaycasts = false; }, {200, 200}, "Back"},
        {"a child group ignoring its parents blocks again",
         [](TwoBoxes& s) {
             s.front->AddComponent<Group>()->blocksRaycasts = false;
             Node* inner = Box("Inner", s.front, {0, 0, 100, 100});
             // Inner covers 150..250 on screen. Without this flag it would let the pointer through
             // along with Front's group.
             inner->AddComponent<Group>()->ignoreParentGroups = true;
         },
         {200, 200}, "Inner"},
        {"a non-interactable group still blocks",
         [](TwoBoxes& s) { s.front->AddComponent<Group>()->interactable = false; }, {200, 200}, "Front"},
        {"inactive", [](TwoBoxes& s) { s.front->SetActive(false); }, {200, 200}, "Back"},
        {"removed", [](TwoBoxes& s) { s.front->Remove(); }, {200, 200}, "Back"},
        {"disabled canvas hides its subtree", [](TwoBoxes& s) { s.front->AddComponent<Canvas>()->SetEnabled(false); },
         {200, 200}, "Back"},
        {"sorting canvas lifts the back one",
         [](TwoBoxes& s) {
             auto* c = s.back->AddComponent<Canvas>();
             // Back would otherwise lie under Front; its own sorting order now counts for more
             // than its place in the tree.
             c->overrideSorting = true;
             c->sortingOrder = 1;
         },
         {200, 200}, "Back"},
        {"clipped out",
         [](TwoBoxes& s) {
             Node* window = Box("Window", s.canvas, {250, 250, 200, 200}, false);
             window->AddComponent<Clip>();
             // Passing true keeps Front where it is on screen. It still contains (200, 200), but
             // the clip starts at 250 and cuts that part off.
             s.front->SetParent(window, true);
         },
         {200, 200}, "Back"},
        {"inside the clip",
         [](TwoBoxes& s) {
             Node* window = Box("Window", s.canvas, {250, 250, 200, 200}, false);
             window->AddComponent<Clip>();
             // The same set-up as above, but 260 lies both inside the window and inside Front.
             s.front->SetParent(window, true);
         },
         {260, 260}, "Front"},
        // A diamond: its corners stick out below the square it was.
        {"turned: hit outside the unturned square",
         [](TwoBoxes& s) { s.front->rect.localEulerAngles = {0, 0, 45}; }, {250, 120}, "Front"},
        {"turned: miss inside the unturned square",
         [](TwoBoxes& s) { s.front->rect.localEulerAngles = {0, 0, 45}; }, {160, 160}, "Back"},
        {"scaled down about its centre",
         [](TwoBoxes& s) { s.front->rect.localScale = {0.5f, 0.5f, 1}; }, {170, 170}, "Back"},
        {"squashed flat", [](TwoBoxes& s) { s.front->rect.localScale = {0, 1, 1}; }, {250, 250}, "Back"},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before the new TwoBoxes, or the boxes of the last row would still be there to
        // be hit.
        Frame::Reset();
        TwoBoxes scene;
        c.arrange(scene);
        // No frame runs after arrange, so the raycast has to take the changes into account at
        // once.
        Node* hit = EventSystem::Raycast(c.point);
        if (!c.expected) {
            EXPECT_EQ(hit, nullptr);
            continue;
        }
        // Fatal, because the next line reads the name through this pointer.
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->Name(), c.expected);
    }
}

TEST_F(RaycastTest, RaycastAllListsEveryTargetTopFirst) {
    TwoBoxes s;
    Box("Label", s.front, {0, 0, 100, 100});
    // Lies over Label at the same place but is not a raycast target, so it must be missing from
    // the list.
    Box("Shade", s.front, {0, 0, 100, 100})->GetComponent<Graphic>()->raycastTarget = false;
    // Has no canvas of its own: it comes before Front and Label only because it is a later child
    // of the canvas.
    Box("Lifted", s.canvas, {0, 0, 400, 400});
    auto* canvas = s.back->AddComponent<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = 5;

    std::vector<std::string> names;
    for (Node* n : EventSystem::RaycastAll({200, 200})) names.push_back(n->Name());
    // Back leads through its sorting order of 5. The others follow in reverse drawing order:
    // Lifted, then Label, which is drawn over its parent, then Front.
    EXPECT_EQ(names, (std::vector<std::string>{"Back", "Lifted", "Label", "Front"}));
    ASSERT_FALSE(EventSystem::RaycastAll({200, 200}).empty());
    // The single raycast and the head of the full list must agree, since callers such as
    // PassThrough compare the two.
    EXPECT_EQ(EventSystem::RaycastAll({200, 200}).front(), EventSystem::Raycast({200, 200}));
    EXPECT_TRUE(EventSystem::RaycastAll({700, 1200}).empty());
}

}  // namespace
