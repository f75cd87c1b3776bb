// Switches and switch groups.
#include <functional>

#include "platform/ui/toggle.h"
#include "support/pointer_test_scene.h"

using namespace pointer_test;

namespace {

// Switches are tapped or set from code, alone and in groups, and checked by their state, their
// check mark and the changes they report. MakeToggle attaches a listener that appends lines such
// as "Music on" to the fixture's list, so silent changes can be told from announced ones. The
// group test rebuilds three switches for each table row, arranges the scene, clears the list and
// then acts.
class ToggleTest : public PointerTest {
protected:
    // A switch at x..x+100 under `parent`, with a check mark shown while on;
    // its changes are written into `changes`.
    Toggle* MakeToggle(const std::string& name, Node* parent, float x) {
        Node* n = Box(name, parent, {x, 0, 100, 100});
        auto* t = n->AddComponent<Toggle>();
        t->graphic = Box("Check", n, {25, 25, 50, 50})->GetComponent<Graphic>();
        // The mark covers the middle of the switch, right where the tests tap; keeping it out of
        // hit testing lets the tap land on the switch itself.
        t->graphic->raycastTarget = false;
        // The name is captured by copy because the listener outlives this call.
        t->onValueChanged.AddListener([this, name](const Arg& on) {
            changes.push_back(name + (std::get<bool>(on) ? " on" : " off"));
        });
        return t;
    }
    std::vector<std::string> changes;
};

TEST_F(ToggleTest, ASwitchFlipsOnEveryClick) {
    Toggle* music = MakeToggle("Music", nullptr, 0);
    // One Step lets the initial off state reach the check mark before it is read.
    Step();
    EXPECT_FALSE(music->graphic->Enabled());

    Tap({50, 50});
    EXPECT_TRUE(music->isOn);
    EXPECT_TRUE(music->graphic->Enabled());
    Tap({50, 50});
    EXPECT_FALSE(music->isOn);
    EXPECT_FALSE(music->graphic->Enabled());
    EXPECT_EQ(changes, (std::vector<std::string>{"Music on", "Music off"}));

    music->interactable = false;
    Tap({50, 50});
    EXPECT_FALSE(music->isOn);

    // Bound in data by name, with the value as its argument.
    Toggle::StaticType().FindMethod("SetIsOn")->call(*music, Arg(true));
    // The switch is still not interactable here: that blocks taps but not a change made from code.
    EXPECT_TRUE(music->isOn);
    music->SetIsOn(true);  // no change, no call
    EXPECT_EQ(changes.size(), 3u);
}

// Three language switches in one group; English starts on.
struct Languages {
    Node* panel;
    ToggleGroup* group;
    Toggle* english;
    Toggle* chinese;
    Toggle* simplified;
    // One digit per switch in the order English, Chinese, Simplified, so "110" means the first two
    // are on.
    std::string States() const {
        return std::string(english->isOn ? "1" : "0") + (chinese->isOn ? "1" : "0") + (simplified->isOn ? "1" : "0");
    }
};

// arrange prepares the scene and act is the step under test; states and changes are what must hold
// after it.
struct GroupCase {
    const char* name;
    std::function<void(Languages&)> arrange;
    std::function<void(Languages&)> act;
    std::string states;
    std::vector<std::string> changes;
};

TEST_F(ToggleTest, GroupRules) {
    auto tapEnglish = [](Languages&) { Tap({50, 50}); };
    auto tapChinese = [](Languages&) { Tap({150, 50}); };
    // Where the group works, the switch losing its place reports before the one gaining it. With
    // the group disabled or English inactive, nothing turns English off, so two switches end up
    // on.
    const GroupCase cases[] = {
        {"turning one on turns the others off", [](Languages&) {}, tapChinese, "010",
         {"English off", "Chinese on"}},
        {"the one that is on stays on", [](Languages&) {}, tapEnglish, "100", {}},
        {"allowSwitchOff lets it go", [](Languages& l) { l.group->allowSwitchOff = true; }, tapEnglish, "000",
         {"English off"}},
        {"from code, without calls", [](Languages&) {},
         [](Languages& l) { l.simplified->SetIsOnWithoutNotify(true); }, "001", {}},
        {"from code, turned off while it is the only one", [](Languages&) {},
         [](Languages& l) { l.english->SetIsOn(false); }, "100", {}},
        {"a disabled group binds nothing", [](Languages& l) { l.group->SetEnabled(false); }, tapChinese, "110",
         {"Chinese on"}},
        {"an inactive switch is no member",
         [](Languages& l) { l.english->GetNode().SetActive(false); }, tapChinese, "110", {"Chinese on"}},
    };
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.name);
        Frame::Reset();
        Languages l;
        l.panel = FullScreen("Languages");
        l.group = l.panel->AddComponent<ToggleGroup>();
        l.english = MakeToggle("English", l.panel, 0);
        l.chinese = MakeToggle("Chinese", l.panel, 100);
        l.simplified = MakeToggle("Simplified", l.panel, 200);
        for (Toggle* t : {l.english, l.chinese, l.simplified}) t->group = l.group;
        // English is turned on silently after joining the group, so the start state is "100".
        l.english->SetIsOnWithoutNotify(true);
        c.arrange(l);
        // Drops anything reported during set-up, leaving the calls caused by act.
        changes.clear();
        c.act(l);
        EXPECT_EQ(l.States(), c.states);
        EXPECT_EQ(changes, c.changes);
    }
}

}  // namespace
