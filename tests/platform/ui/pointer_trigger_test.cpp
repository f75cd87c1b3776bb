// Pointer triggers: down, up, enter and exit of any object call methods by
// name with their own arguments; each finger reaches its own object; events
// a trigger does not bind pass on to the objects above it.
#include "platform/ui/pointer_trigger.h"
#include "support/pointer_test_scene.h"

using namespace pointer_test;

namespace {

// Pointer input is simulated on boxes carrying triggers, and the resulting calls are read from a
// sink as text in the order they ran. Tests bind action lists to a trigger, have it take note of
// them, then queue input and Step. Dots gives each box calls numbered by box and event, so "dot
// 23" means box 2 was entered, and the order across several boxes and fingers can be read from one
// list.
class TriggerTestSink : public Component {
    TW_COMPONENT(TriggerTestSink)
public:
    std::vector<std::string> calls;
    void Dot(int v) { calls.push_back("dot " + std::to_string(v)); }
    void Name(const std::string& v) { calls.push_back("name " + v); }
    void Flag(bool v) { calls.push_back(v ? "flag on" : "flag off"); }
};

// Call finds methods by these strings, so they must match the names the tests use.
TW_REGISTER(TriggerTestSink, Component) {
    type.Method("Dot", &TriggerTestSink::Dot);
    type.Method("Name", &TriggerTestSink::Name);
    type.Method("Flag", &TriggerTestSink::Flag);
}

class PointerTriggerTest : public PointerTest {
protected:
    void SetUp() override {
        // The base fixture is set up first; the sink is then created for Call to bind to.
        PointerTest::SetUp();
        sink = Node::Create("Sink")->AddComponent<TriggerTestSink>();
    }
    // The method is looked up on the sink's registered type, and the action keeps the argument for
    // when the event comes.
    Action Call(const char* method, Arg arg) { return {sink, sink->Type().FindMethod(method), std::move(arg)}; }
    // A box whose down, up, enter and exit call Dot with `id` * 10 + 1, 2, 3, 4.
    PointerTrigger* Dots(const std::string& name, Rect r, int id) {
        auto* trigger = Box(name, nullptr, r)->AddComponent<PointerTrigger>();
        trigger->onPointerDown.actions = {Call("Dot", Arg(id * 10 + 1))};
        trigger->onPointerUp.actions = {Call("Dot", Arg(id * 10 + 2))};
        trigger->onPointerEnter.actions = {Call("Dot", Arg(id * 10 + 3))};
        trigger->onPointerExit.actions = {Call("Dot", Arg(id * 10 + 4))};
        // The lists were filled after the component was added, so the trigger has to be told to
        // look at them again to learn which events it handles.
        trigger->TakeBoundEvents();
        return trigger;
    }
    TriggerTestSink* sink = nullptr;
};

TEST_F(PointerTriggerTest, EachPointerEventCallsItsMethodsWithTheirArguments) {
    auto* trigger = Box("Dot", nullptr, {100, 100, 100, 100})->AddComponent<PointerTrigger>();
    trigger->onPointerDown.actions = {Call("Dot", Arg(3)), Call("Name", Arg(std::string("down")))};
    trigger->onPointerUp.actions = {Call("Flag", Arg(true))};
    trigger->onPointerEnter.actions = {Call("Name", Arg(std::string("enter")))};
    // An empty Arg given to a method that takes an int arrives as 0, hence "dot 0" at the end of
    // the expected calls.
    trigger->onPointerExit.actions = {Call("Flag", Arg(false)), Call("Dot", Arg{})};
    trigger->SetEnabled(false);  // an enabling takes the lists too
    trigger->SetEnabled(true);

    Input::PointerMoved(0, {150, 150});
    Step();
    Input::PointerPressed(0, {150, 150});
    Step();
    Input::PointerReleased(0, {150, 150});
    Step();
    Input::PointerMoved(0, {400, 400});
    Step();
    EXPECT_EQ(sink->calls,
              (std::vector<std::string>{"name enter", "dot 3", "name down", "flag on", "flag off", "dot 0"}));
}

TEST_F(PointerTriggerTest, ReleaseGoesToTheObjectPressedWhereverThePointerIs) {
    Dots("A", {100, 100, 100, 100}, 1);
    Dots("B", {300, 100, 100, 100}, 2);
    Input::PointerPressed(1, {150, 150});
    Step();
    Input::PointerMoved(1, {350, 150});
    Step();
    Input::PointerReleased(1, {350, 150});
    Step();
    // A press with no earlier move enters A first (13, 11). Sliding leaves A and enters B (14,
    // 23). The release still goes to A, where the press began (12), and then the lifted finger
    // leaves B (24).
    EXPECT_EQ(sink->calls, (std::vector<std::string>{"dot 13", "dot 11", "dot 14", "dot 23", "dot 12", "dot 24"}));
}

TEST_F(PointerTriggerTest, SeveralFingersEachReachTheirOwnObjects) {
    Dots("A", {100, 100, 100, 100}, 1);
    Dots("B", {300, 100, 100, 100}, 2);
    Dots("C", {100, 400, 100, 100}, 3);
    Input::PointerPressed(1, {150, 150});
    Input::PointerPressed(2, {350, 150});
    Step();
    // Both presses are handled in one Step, finger by finger in the order they were queued.
    EXPECT_EQ(sink->calls, (std::vector<std::string>{"dot 13", "dot 11", "dot 23", "dot 21"}));
    sink->calls.clear();
    Input::PointerMoved(1, {150, 450});  // the first finger slides from A to C; the second stays on B
    Step();
    // Box B is silent: the second finger neither moved nor lost its place when the first one slid
    // away.
    EXPECT_EQ(sink->calls, (std::vector<std::string>{"dot 14", "dot 33"}));
    sink->calls.clear();
    Input::PointerReleased(2, {350, 150});
    Step();
    EXPECT_EQ(sink->calls, (std::vector<std::string>{"dot 22", "dot 24"}));
    sink->calls.clear();
    Input::PointerReleased(1, {150, 450});
    Step();
    // The up goes to A, where this finger pressed, and the exit to C, where it was lifted.
    EXPECT_EQ(sink->calls, (std::vector<std::string>{"dot 12", "dot 34"}));
}

TEST_F(PointerTriggerTest, EventsWithoutCallsPassOnToTheObjectsAbove) {
    Node* panel = Box("Panel", nullptr, {0, 0, 600, 600});
    auto* heardByPanel = panel->AddComponent<Listener>(heard, kPressKinds);
    Node* dot = Box("Dot", panel, {100, 100, 100, 100});
    auto* trigger = dot->AddComponent<PointerTrigger>();
    // Enter is the one event bound here, so down, up and click have no calls on the dot.
    trigger->onPointerEnter.actions = {Call("Dot", Arg(1))};
    trigger->TakeBoundEvents();
    Tap({150, 150});
    EXPECT_EQ(sink->calls, (std::vector<std::string>{"dot 1"}));
    // Had the trigger claimed every event just by being present, the panel would have heard
    // nothing of this tap.
    EXPECT_EQ(heard, (std::vector<std::string>{"Panel:Down#0", "Panel:Up#0", "Panel:Click#0"}));
    EXPECT_EQ(heardByPanel->events.size(), 3u);
}

}  // namespace
