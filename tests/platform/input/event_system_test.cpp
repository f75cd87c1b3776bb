// Pointer events: who hears a press, a release, a click, a drag, a hover.
#include "support/pointer_test_scene.h"

using namespace pointer_test;

namespace {

using Heard = std::vector<std::string>;

// Checks which object hears each pointer event and in what order. The tests build boxes, put
// Listener components on them, queue input and call Step to have it delivered; what was heard
// lands in the shared list heard as name, kind and pointer id. An event climbs from the object
// that was hit to the nearest one that wants its kind. The object that took the press also hears
// the release, wherever the pointer is by then, while a click is lost once a drag has begun.
class PointerDispatchTest : public PointerTest {};

TEST_F(PointerDispatchTest, EventsBubbleToTheNearestObjectThatWantsThem) {
    Node* canvas = FullScreen("Canvas");
    canvas->AddComponent<Listener>(heard, kPressKinds);  // farther up: never reached
    Node* card = Box("Card", canvas, {100, 100, 200, 200});
    auto* first = card->AddComponent<Listener>(heard, kPressKinds);
    card->AddComponent<Listener>(heard, PointerDown);  // a second taker on the same object
    Node* text = Box("Text", card, {0, 0, 200, 200});  // what the pointer hits

    Tap({150, 150});
    // Down stands twice because both listeners on Card take it. Canvas is missing because the
    // climb ends at the first object that wants the event.
    EXPECT_EQ(heard, (Heard{"Card:Down#0", "Card:Down#0", "Card:Up#0", "Card:Click#0"}));
    // Down, Up and Click; the second listener asked for Down alone.
    ASSERT_EQ(first->events.size(), 3u);
    // hit stays the box under the pointer, while pressTarget is the object that took the press
    // after the climb.
    EXPECT_EQ(first->events.back().hit, text);
    EXPECT_EQ(first->events.back().pressTarget, card);
    EXPECT_EQ(first->events.back().position, (Vec2{150, 150}));
}

TEST_F(PointerDispatchTest, EachKindFindsItsOwnNearestHandler) {
    Node* canvas = FullScreen("Canvas");
    Node* card = Box("Card", canvas, {100, 100, 200, 200});
    card->AddComponent<Listener>(heard, PointerDown | PointerUp);
    Node* text = Box("Text", card, {0, 0, 200, 200});
    // Text wants clicks only, so Down and Up climb past it to Card. The click then goes to Text,
    // although Card took the press: each kind is looked up separately.
    text->AddComponent<Listener>(heard, PointerClick);
    auto* disabled = text->AddComponent<Listener>(heard, PointerDown);
    disabled->SetEnabled(false);  // a disabled component wants nothing

    Tap({150, 150});
    EXPECT_EQ(heard, (Heard{"Card:Down#0", "Card:Up#0", "Text:Click#0"}));
}

// Card (100..300) and Other (400..600) side by side, the pointer moving
// along y = 200: pressed at the first point, moved through the middle
// ones, released at the last.
struct GestureCase {
    const char* name;
    // Applies to the listener on Card; Other listens for kPressKinds in each row.
    unsigned cardKinds;
    std::vector<float> xs;
    Heard expected;
};

TEST_F(PointerDispatchTest, PressMoveReleaseTable) {
    const unsigned withDrag = kPressKinds | BeginDrag | Drag | EndDrag;
    const GestureCase cases[] = {
        {"tap", kPressKinds, {200, 200}, {"Card:Down#0", "Card:Up#0", "Card:Click#0"}},
        {"released over another object", kPressKinds, {200, 500}, {"Card:Down#0", "Card:Up#0"}},
        {"pressed elsewhere, released here", kPressKinds, {500, 200}, {"Other:Down#0", "Other:Up#0"}},
        {"wandered off and came back", kPressKinds, {200, 500, 210}, {"Card:Down#0", "Card:Up#0", "Card:Click#0"}},
        {"moved far with nothing to drag still clicks", kPressKinds, {120, 290, 290},
         {"Card:Down#0", "Card:Up#0", "Card:Click#0"}},
        {"moved less than the drag threshold", withDrag, {200, 205, 205},
         {"Card:Down#0", "Card:Up#0", "Card:Click#0"}},
        {"a drag never clicks", withDrag, {200, 230, 260, 200},
         {"Card:Down#0", "Card:BeginDrag#0", "Card:Drag#0", "Card:Drag#0", "Card:Drag#0", "Card:Up#0",
          "Card:EndDrag#0"}},
        {"released at a new place drags there first", withDrag, {200, 250},
         {"Card:Down#0", "Card:BeginDrag#0", "Card:Drag#0", "Card:Up#0", "Card:EndDrag#0"}},
    };
    for (const GestureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one test body, so the scene, the input state and the log have to be
        // renewed by hand for each of them.
        Frame::Reset();
        heard.clear();
        Node* canvas = FullScreen("Canvas");
        Box("Card", canvas, {100, 100, 200, 200})->AddComponent<Listener>(heard, c.cardKinds);
        Box("Other", canvas, {400, 100, 200, 200})->AddComponent<Listener>(heard, kPressKinds);

        Input::PointerPressed(0, {c.xs.front(), 200});
        Step();
        // Plays the points between the first and the last, one per Step. A row of two points such
        // as {200, 250} skips the loop and goes straight from press to release.
        for (size_t i = 1; i + 1 < c.xs.size(); ++i) {
            Input::PointerMoved(0, {c.xs[i], 200});
            Step();
        }
        // A release at a new place counts as a move first. In {200, 230, 260, 200} Drag is heard
        // at 230, at 260 and again at 200, which makes three, and only then come Up and EndDrag.
        Input::PointerReleased(0, {c.xs.back(), 200});
        Step();
        EXPECT_EQ(heard, c.expected);
    }
}

TEST_F(PointerDispatchTest, DragEventsCarryPositionsAndDeltas) {
    Node* canvas = FullScreen("Canvas");
    Node* list = Box("List", canvas, {0, 0, 720, 600}, false);
    auto* dragger = list->AddComponent<Listener>(heard, BeginDrag | Drag | EndDrag);
    Node* card = Box("Card", list, {100, 100, 200, 200});
    // Card takes the press and List the drag, so one gesture is shared by two objects: the drag
    // kinds climb past Card because it does not ask for them.
    card->AddComponent<Listener>(heard, kPressKinds);

    Input::PointerPressed(0, {150, 150});
    Step();
    Input::PointerMoved(0, {154, 150});  // below the threshold: no drag yet
    Step();
    Input::PointerMoved(0, {170, 150});
    Step();
    Input::PointerMoved(0, {170, 400});  // off the card: the drag goes on
    Step();
    Input::PointerReleased(0, {170, 400});
    Step();

    // Card hears Up although y = 400 is below its 100..300, because it took the press. It gets no
    // Click.
    EXPECT_EQ(heard, (Heard{"Card:Down#0", "List:BeginDrag#0", "List:Drag#0", "List:Drag#0", "Card:Up#0",
                            "List:EndDrag#0"}));
    ASSERT_EQ(dragger->events.size(), 4u);
    const PointerEvent& begin = dragger->events[0];
    EXPECT_EQ(begin.pressPosition, (Vec2{150, 150}));
    EXPECT_EQ(begin.position, (Vec2{170, 150}));
    EXPECT_TRUE(begin.dragging);
    EXPECT_EQ(begin.pressTarget, card);
    // The delta counts from the previous pointer position, not from the press: 170 - 154 = 16,
    // where the press at 150 would give 20. This first Drag comes in the same frame as BeginDrag.
    EXPECT_EQ(dragger->events[1].delta, (Vec2{16, 0}));
    // Only y changed in this move: 400 - 150 = 250.
    EXPECT_EQ(dragger->events[2].delta, (Vec2{0, 250}));
    EXPECT_EQ(dragger->events[3].position, (Vec2{170, 400}));
}

TEST_F(PointerDispatchTest, MouseHoverEntersAndExitsAlongThePath) {
    Node* panel = Box("Panel", nullptr, {0, 0, 400, 400});
    Node* card = Box("Card", panel, {100, 100, 200, 200});
    Node* text = Box("Text", card, {0, 0, 100, 100});  // 100..200 on screen
    Node* other = Box("Other", nullptr, {500, 500, 100, 100});
    for (Node* n : {panel, card, text, other}) n->AddComponent<Listener>(heard, PointerEnter | PointerExit);

    // Returns the list by value, so each check gets its own copy and the next call may clear
    // heard.
    auto moveTo = [&](Vec2 p) {
        heard.clear();
        Input::PointerMoved(0, p);
        Step();
        return heard;
    };
    EXPECT_EQ(moveTo({50, 50}), (Heard{"Panel:Enter#0"}));
    // Within Card's 100..300 but outside Text's 100..200. Panel stays entered and hears nothing
    // new.
    EXPECT_EQ(moveTo({250, 250}), (Heard{"Card:Enter#0"}));
    EXPECT_EQ(moveTo({150, 150}), (Heard{"Text:Enter#0"}));  // still over Card: no exit
    EXPECT_EQ(moveTo({160, 150}), Heard{});
    // Exits run from the innermost object outwards, and all of them come before the new Enter.
    EXPECT_EQ(moveTo({550, 550}), (Heard{"Text:Exit#0", "Card:Exit#0", "Panel:Exit#0", "Other:Enter#0"}));

    // Objects that appear or go under a resting mouse.
    heard.clear();
    Node* popup = Box("Popup", nullptr, {500, 500, 100, 100});
    popup->AddComponent<Listener>(heard, PointerEnter | PointerExit);
    // No move is queued; the hover must be worked out again at (550, 550), where Popup, made
    // later, now covers Other.
    Step();
    EXPECT_EQ(heard, (Heard{"Other:Exit#0", "Popup:Enter#0"}));
    heard.clear();
    popup->Remove();
    Step();
    // The removed Popup hears no Exit, only Other is told.
    EXPECT_EQ(heard, (Heard{"Other:Enter#0"}));
}

TEST_F(PointerDispatchTest, TouchEntersOnPressAndExitsOnRelease) {
    Node* card = Box("Card", nullptr, {100, 100, 200, 200});
    card->AddComponent<Listener>(heard, kAllKinds);
    Tap({150, 150}, 1);
    // A finger does not hover, so Enter comes just before Down, and Exit follows the Click.
    EXPECT_EQ(heard, (Heard{"Card:Enter#1", "Card:Down#1", "Card:Up#1", "Card:Click#1", "Card:Exit#1"}));

    heard.clear();
    Input::PointerMoved(2, {150, 150});  // a finger in the air is nothing
    Step();
    EXPECT_EQ(heard, Heard{});
}

TEST_F(PointerDispatchTest, ThreeFingersOnThreePicturesAtOnce) {
    Node* canvas = FullScreen("Canvas");
    Node* pictures[] = {Box("Hyde", canvas, {0, 0, 200, 200}), Box("Nate", canvas, {250, 0, 200, 200}),
                        Box("Grant", canvas, {500, 0, 200, 200})};
    for (Node* p : pictures) p->AddComponent<Listener>(heard, kPressKinds);

    Input::PointerPressed(1, {100, 100});
    Input::PointerPressed(2, {350, 100});
    Input::PointerPressed(3, {600, 100});
    Step();
    // All three presses fall in one frame and are heard in the order they were queued.
    EXPECT_EQ(heard, (Heard{"Hyde:Down#1", "Nate:Down#2", "Grant:Down#3"}));
    EXPECT_EQ(Input::PointerCount(), 3);
    EXPECT_TRUE(Input::GetPointerDown(2));
    // Pointer 0, the mouse, was not pressed; held fingers do not stand in for it.
    EXPECT_FALSE(Input::GetPointer(0));

    heard.clear();
    Input::PointerReleased(2, {350, 100});
    Step();
    EXPECT_EQ(heard, (Heard{"Nate:Up#2", "Nate:Click#2"}));
    EXPECT_EQ(Input::PointerCount(), 2);
    EXPECT_TRUE(Input::GetPointer(1));

    // Finger 3 slides onto Nate and lifts there: its own press ends, no click.
    heard.clear();
    Input::PointerMoved(3, {350, 100});
    Input::PointerReleased(3, {350, 100});
    Input::PointerReleased(1, {100, 100});
    Step();
    // Grant took finger 3's press, so it hears the Up although x = 350 lies within Nate's
    // 250..450. Finger 3 comes before finger 1 because its release was queued first.
    EXPECT_EQ(heard, (Heard{"Grant:Up#3", "Hyde:Up#1", "Hyde:Click#1"}));
    EXPECT_EQ(Input::PointerCount(), 0);
}

TEST_F(PointerDispatchTest, PressAndReleaseInOneFrame) {
    Box("Card", nullptr, {100, 100, 200, 200})->AddComponent<Listener>(heard, kPressKinds);
    Input::PointerPressed(0, {150, 150});
    Input::PointerReleased(0, {150, 150});
    Step();
    EXPECT_EQ(heard, (Heard{"Card:Down#0", "Card:Up#0", "Card:Click#0"}));
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_TRUE(Input::GetPointerUp());
    // The press and the release are both reported for this frame, but the pointer no longer counts
    // as held. The next Step clears the two reports.
    EXPECT_FALSE(Input::GetPointer());
    Step();
    EXPECT_FALSE(Input::GetPointerDown());
    EXPECT_FALSE(Input::GetPointerUp());
}

TEST_F(PointerDispatchTest, APressWithoutReleaseIsEndedByTheNextPress) {
    Box("Card", nullptr, {100, 100, 200, 200})->AddComponent<Listener>(heard, kPressKinds);
    Box("Other", nullptr, {400, 100, 200, 200})->AddComponent<Listener>(heard, kPressKinds);
    Input::PointerPressed(0, {150, 150});
    Input::PointerPressed(0, {450, 150});  // the release in between was lost
    Step();
    // The second press first ends the old one where it was, at (150, 150). Card therefore gets Up
    // and even Click before Other hears its Down.
    EXPECT_EQ(heard, (Heard{"Card:Down#0", "Card:Up#0", "Card:Click#0", "Other:Down#0"}));
}

// Hands presses and clicks on to whatever lies under it, as an overlay
// that lets touches through does.
class PassThrough : public Component {
public:
    PassThrough() { WantPointerEvents(kPressKinds); }
    void OnPointer(PointerEventKind kind, const PointerEvent& e) override {
        // The list runs from the top down and includes the object that was hit, which is this
        // overlay, so that one is skipped to avoid sending the event back here.
        for (Node* n : EventSystem::RaycastAll(e.position))
            if (n != e.hit) {
                // Send climbs from the given object as normal dispatch does and returns the object
                // that took the event, or null if none wanted it.
                reachedBy.push_back(EventSystem::Send(*n, kind, e));
                // Only the first object underneath gets a chance, even if nothing from there up
                // wanted the event.
                return;
            }
    }
    std::vector<Node*> reachedBy;
};

TEST_F(PointerDispatchTest, SendHandsAnEventToAChosenObject) {
    Node* canvas = FullScreen("Canvas");
    Node* card = Box("Card", canvas, {100, 100, 200, 200});
    card->AddComponent<Listener>(heard, kPressKinds);
    Box("Text", card, {0, 0, 200, 200});
    // Made last and as large as the screen, so it lies on top and is hit first.
    Node* overlay = Box("Overlay", canvas, {0, 0, 720, 1280});
    auto* pass = overlay->AddComponent<PassThrough>();

    Tap({150, 150});
    EXPECT_EQ(heard, (Heard{"Card:Down#0", "Card:Up#0", "Card:Click#0"}));
    // One entry each for Down, Up and Click. Text is the box under the overlay, but the recorded
    // object is Card, which took the event after the climb.
    EXPECT_EQ(pass->reachedBy, (std::vector<Node*>{card, card, card}));

    // Nothing below wants it; a removed target gets nothing.
    heard.clear();
    PointerEvent e;
    EXPECT_EQ(EventSystem::Send(*canvas, PointerClick, e), nullptr);
    card->Remove();
    EXPECT_EQ(EventSystem::Send(*card, PointerClick, e), nullptr);
    EXPECT_EQ(heard, Heard{});
}

// Removes its own object when it hears the kinds given.
class RemoveSelf : public Component {
public:
    explicit RemoveSelf(unsigned kinds) { WantPointerEvents(kinds); }
    // The removal happens in the middle of delivery, while other listeners on the same object may
    // still be waiting for the event.
    void OnPointer(PointerEventKind, const PointerEvent&) override { GetNode().Remove(); }
};

TEST_F(PointerDispatchTest, AnObjectRemovedDuringAPressHearsNothingMore) {
    Node* canvas = FullScreen("Canvas");
    // Canvas wants every kind too, so it would show up in the log if the rest of Card's gesture
    // were passed up to it.
    canvas->AddComponent<Listener>(heard, kAllKinds);
    Node* card = Box("Card", canvas, {100, 100, 200, 200});
    card->AddComponent<Listener>(heard, kAllKinds);

    Input::PointerPressed(1, {150, 150});
    Step();
    card->Remove();
    Input::PointerMoved(1, {250, 150});  // would be a drag
    Input::PointerReleased(1, {250, 150});
    Step();
    Step();
    // After the removal there is no Drag, Up or Click for anyone. Canvas hears only the Exit that
    // comes with lifting the finger.
    EXPECT_EQ(heard, (Heard{"Canvas:Enter#1", "Card:Enter#1", "Card:Down#1", "Canvas:Exit#1"}));
}

TEST_F(PointerDispatchTest, AnObjectThatRemovesItselfOnDownIsSafe) {
    Node* card = Box("Card", nullptr, {100, 100, 200, 200});
    card->AddComponent<RemoveSelf>(PointerDown);
    card->AddComponent<Listener>(heard, kAllKinds);  // after the remover: hears nothing
    Input::PointerPressed(0, {150, 150});
    Input::PointerMoved(0, {250, 150});
    Input::PointerReleased(0, {250, 150});
    // Press, move and release are all handled in this one frame; the second Step shows that
    // nothing arrives late.
    Step();
    Step();
    // Enter is delivered before Down, so the listener still hears it. Card is gone after that and
    // gets no Exit.
    EXPECT_EQ(heard, (Heard{"Card:Enter#0"}));
    EXPECT_EQ(EventSystem::Raycast({150, 150}), nullptr);
}

}  // namespace
