// Buttons: bound calls, interactability, the colour tint and selection.
#include <functional>

#include "platform/ui/button.h"
#include "support/pointer_test_scene.h"

using namespace pointer_test;

namespace {

// Buttons are driven here through simulated pointer input, then judged by what they called, how
// their graphic is tinted and what the event system holds as selected. Input is queued on Input
// and takes effect when a Step runs, so checks follow a Step or a Tap. The sink records bound
// calls as text, which lets one vector comparison cover the methods run, their arguments and their
// order. Most tests build their scene from Box nodes that already carry a Graphic, which the
// button picks up as its tint target.
class InputTestSink : public Component {
    TW_COMPONENT(InputTestSink)
public:
    std::vector<std::string> calls;
    void TakeInt(int v) { calls.push_back("int " + std::to_string(v)); }
    void TakeText(const std::string& v) { calls.push_back("text " + v); }
    void TakeFlag(bool v) { calls.push_back(v ? "flag on" : "flag off"); }
};

// The names given here are what FindMethod looks up in the click test, so a renamed method must
// keep its string in step.
TW_REGISTER(InputTestSink, Component) {
    type.Method("TakeInt", &InputTestSink::TakeInt);
    type.Method("TakeText", &InputTestSink::TakeText);
    type.Method("TakeFlag", &InputTestSink::TakeFlag);
}

class ButtonTest : public PointerTest {};

// The tolerance absorbs rounding from the tint's float products, so a tint may be computed in
// another order and still pass.
void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5);
    EXPECT_NEAR(actual.g, expected.g, 1e-5);
    EXPECT_NEAR(actual.b, expected.b, 1e-5);
    EXPECT_NEAR(actual.a, expected.a, 1e-5);
}

// Alpha is multiplied like the other channels, so a state colour with alpha below 1 is expected to
// fade the graphic too.
Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

TEST_F(ButtonTest, AClickRunsTheBoundCallsWithTheirArguments) {
    auto* sink = Node::Create("Sink")->AddComponent<InputTestSink>();
    auto* button = Box("Card", nullptr, {100, 100, 200, 200})->AddComponent<Button>();
    const TypeInfo& type = InputTestSink::StaticType();
    // Each action holds a target, a method found by name and one fixed argument. The three
    // argument types differ, so int, string and bool all pass through Arg.
    button->onClick.actions = {{sink, type.FindMethod("TakeInt"), Arg(7)},
                               {sink, type.FindMethod("TakeText"), Arg(std::string("Door"))},
                               {sink, type.FindMethod("TakeFlag"), Arg(true)}};
    int listened = 0;
    button->onClick.AddListener([&] { ++listened; });

    Tap({150, 150});
    EXPECT_EQ(sink->calls, (std::vector<std::string>{"int 7", "text Door", "flag on"}));
    EXPECT_EQ(listened, 1);

    // The press lands on the card and the release at (500, 500) lies beyond its 100 to 300 span,
    // so the count has to stay at 1 from the earlier tap.
    Input::PointerPressed(0, {150, 150});
    Input::PointerReleased(0, {500, 500});  // released elsewhere: no click
    Step();
    EXPECT_EQ(listened, 1);
}

// One row of the table: arrange changes the finished scene before the tap, and clicks is the
// answer expected both from the click count and from IsInteractable.
struct InteractCase {
    const char* name;
    std::function<void(Node& panel, Node& card, Button& button)> arrange;
    bool clicks;
};

TEST_F(ButtonTest, ClicksOnlyWhenInteractable) {
    const InteractCase cases[] = {
        {"interactable", [](Node&, Node&, Button&) {}, true},
        {"button not interactable", [](Node&, Node&, Button& b) { b.interactable = false; }, false},
        {"under a group that is not interactable",
         [](Node& panel, Node&, Button&) { panel.AddComponent<Group>()->interactable = false; }, false},
        {"a group on its own object", [](Node&, Node& card, Button&) { card.AddComponent<Group>()->interactable = false; },
         false},
        {"a disabled group does not count",
         [](Node& panel, Node&, Button&) {
             // The group blocks first and is then disabled, so the click can get through only if
             // disabled groups are skipped.
             auto* g = panel.AddComponent<Group>();
             g->interactable = false;
             g->SetEnabled(false);
         },
         true},
        {"a group that ignores its parents",
         [](Node& panel, Node& card, Button&) {
             // The panel's group would block the card. The card's own group leaves interactable at
             // its default and stops the search from going further up, so the click arrives.
             panel.AddComponent<Group>()->interactable = false;
             card.AddComponent<Group>()->ignoreParentGroups = true;
         },
         true},
    };
    for (const InteractCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case builds its own panel, card and button after a reset, so a group added by one
        // case does not reach the next.
        Frame::Reset();
        Node* panel = FullScreen("Panel");
        Node* card = Box("Card", panel, {100, 100, 200, 200});
        auto* button = card->AddComponent<Button>();
        int clicks = 0;
        button->onClick.AddListener([&] { ++clicks; });
        c.arrange(*panel, *card, *button);
        Tap({150, 150});
        EXPECT_EQ(clicks, c.clicks ? 1 : 0);
        EXPECT_EQ(button->IsInteractable(), c.clicks);
    }
}

TEST_F(ButtonTest, TintFollowsTheStateOverTheGraphicsOwnColour) {
    Node* card = Box("Card", nullptr, {100, 100, 200, 200});
    auto* graphic = card->GetComponent<Graphic>();
    // Green and blue are below 1 so that a tint which replaced the colour instead of multiplying
    // it would give a different result.
    const Color base{1, 0.5f, 0.2f, 1};
    graphic->color = base;
    auto* button = card->AddComponent<Button>();
    auto moveTo = [](Vec2 p) {
        Input::PointerMoved(0, p);
        Step();
    };

    moveTo({150, 150});
    ExpectColor(graphic->color, Times(base, button->highlightedColor));
    Input::PointerPressed(0, {150, 150});
    Step();
    ExpectColor(graphic->color, Times(base, button->pressedColor));
    EXPECT_TRUE(button->IsPressed());
    // Releasing inside leaves the pointer over the card, so the tint returns to highlighted and
    // not to the plain base.
    Input::PointerReleased(0, {150, 150});
    Step();
    ExpectColor(graphic->color, Times(base, button->highlightedColor));
    moveTo({500, 500});
    ExpectColor(graphic->color, base);

    // A colour set while pressed (a tween, say) is the new base afterwards;
    // the pressed tint does not stick to it.
    moveTo({150, 150});
    Input::PointerPressed(0, {150, 150});
    Step();
    const Color tweened{0, 0, 1, 1};
    graphic->color = tweened;
    // There is no Step between the new colour and the release. The release and the move away are
    // handled together in moveTo's Step, and the button must still notice that the colour is no
    // longer the one it wrote.
    Input::PointerReleased(0, {150, 150});
    moveTo({500, 500});
    ExpectColor(graphic->color, tweened);

    button->interactable = false;
    Step();
    // The base is now pure blue, so red and green stay 0 and only the disabled colour's blue and
    // alpha show in the product.
    ExpectColor(graphic->color, Times(tweened, button->disabledColor));
    button->interactable = true;
    Step();
    ExpectColor(graphic->color, tweened);
}

TEST_F(ButtonTest, APressedButtonIsSelected) {
    Node* card = Box("Card", nullptr, {100, 100, 200, 200});
    card->AddComponent<Button>();
    Node* locked = Box("Locked", nullptr, {400, 100, 200, 200});
    locked->AddComponent<Button>()->interactable = false;

    Tap({150, 150});
    EXPECT_EQ(EventSystem::Selected(), card);
    // A press on a button that is not interactable does not select it, yet it still takes the
    // selection away from the card.
    Tap({450, 150});
    EXPECT_EQ(EventSystem::Selected(), nullptr);
    Tap({150, 150});
    Tap({700, 1200});  // a press on nothing drops the selection
    EXPECT_EQ(EventSystem::Selected(), nullptr);

    // A press handed on by an overlay selects it too.
    EventSystem::Send(*card, PointerDown, PointerEvent{});
    EXPECT_EQ(EventSystem::Selected(), card);
    // The selection must be cleared along with the node, or Selected would go on returning a
    // pointer to a removed object.
    card->Remove();
    EXPECT_EQ(EventSystem::Selected(), nullptr);
}

TEST_F(ButtonTest, TargetGraphicDefaultsToTheGraphicOnItsObject) {
    Node* card = Box("Card", nullptr, {100, 100, 200, 200});
    auto* button = card->AddComponent<Button>();
    EXPECT_EQ(button->targetGraphic.Get(), card->GetComponent<Graphic>());
    // A node made without Box has no Graphic, so the default target is null and the tinting in the
    // next Step has to cope with that.
    auto* bare = Node::Create("Bare")->AddComponent<Button>();
    EXPECT_EQ(bare->targetGraphic.Get(), nullptr);
    Step();  // no graphic to tint: nothing happens
}

}  // namespace
