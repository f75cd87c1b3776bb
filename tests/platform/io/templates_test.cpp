// Object templates and scenes read from JSON: every field kind, references,
// bindings, embedding, the waking order and the exact error lines.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "platform/core/actions.h"
#include "platform/core/frame.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/io/files.h"
#include "platform/io/json.h"
#include "platform/io/scene_loader.h"
#include "platform/io/serialize.h"
#include "platform/io/templates.h"
#include "platform/ui/graphic.h"

using namespace tw;

namespace {

// Data may give a mood by name or by index, so the order must match the list passed to Enum below:
// 1 and "Busy" are the same mood.
enum class TplMood { Calm, Busy, Angry };

// A field of every kind data can set.
class TplEveryKind : public Component {
    TW_COMPONENT(TplEveryKind)
public:
    bool flag = false;
    int count = 0;
    float speed = 0;
    std::string text;
    std::vector<std::string> names;
    std::vector<int> numbers;
    std::vector<float> weights;
    Vec2 offset;
    Vec3 spin;
    Color tint;
    std::vector<Color> palette;
    TplMood mood = TplMood::Calm;
    Curve ease;
    Ref<Node> target;
    std::vector<Ref<Node>> targets;
    Ref<Graphic> graphic;
    std::vector<Ref<Graphic>> graphics;
    ActionList onClick;
    // Not registered, so data cannot set it; it only counts calls to Ping.
    int pings = 0;
    void Ping() { ++pings; }
};

// Registered names are the keys used in the JSON fixtures and in the expected error lines.
// Renaming one here means changing both.
TW_REGISTER(TplEveryKind, Component) {
    type.Field("flag", &TplEveryKind::flag);
    type.Field("count", &TplEveryKind::count);
    type.Field("speed", &TplEveryKind::speed);
    type.Field("text", &TplEveryKind::text);
    type.Field("names", &TplEveryKind::names);
    type.Field("numbers", &TplEveryKind::numbers);
    type.Field("weights", &TplEveryKind::weights);
    type.Field("offset", &TplEveryKind::offset);
    type.Field("spin", &TplEveryKind::spin);
    type.Field("tint", &TplEveryKind::tint);
    type.Field("palette", &TplEveryKind::palette);
    type.Enum("mood", &TplEveryKind::mood, {"Calm", "Busy", "Angry"});
    type.Field("ease", &TplEveryKind::ease);
    type.Field("target", &TplEveryKind::target);
    type.Field("targets", &TplEveryKind::targets);
    type.Field("graphic", &TplEveryKind::graphic);
    type.Field("graphics", &TplEveryKind::graphics);
    type.Field("onClick", &TplEveryKind::onClick);
    type.Method("Ping", &TplEveryKind::Ping);
}

// Writes down every call made to it.
class TplReceiver : public Component {
    TW_COMPONENT(TplReceiver)
public:
    // One list for all methods, so a test checks the order of the calls as well as their
    // arguments.
    std::vector<std::string> calls;
    void Ping() { calls.push_back("Ping"); }
    void Add(int n) { calls.push_back("Add " + std::to_string(n)); }
    // std::to_string prints a float with six decimals, so 2 is recorded as "Scale 2.000000".
    void Scale(float f) { calls.push_back("Scale " + std::to_string(f)); }
    void Say(const std::string& s) { calls.push_back("Say " + s); }
    void Toggle(bool on) { calls.push_back(on ? "Toggle on" : "Toggle off"); }
};

// Covers a method without an argument and one for each kind of argument: whole number, float,
// string and bool.
TW_REGISTER(TplReceiver, Component) {
    type.Method("Ping", &TplReceiver::Ping);
    type.Method("Add", &TplReceiver::Add);
    type.Method("Scale", &TplReceiver::Scale);
    type.Method("Say", &TplReceiver::Say);
    type.Method("Toggle", &TplReceiver::Toggle);
}

// Remembers what it saw when it woke.
class TplProbe : public Component {
    TW_COMPONENT(TplProbe)
public:
    int level = 0;
    Ref<Graphic> graphic;
    std::string lookFor;
    // Neither the default level nor a level used in the tests. Still reading -1 means Awake has
    // not run, while 0 would mean it ran before the data was applied.
    int levelAtAwake = -1;
    Graphic* graphicAtAwake = nullptr;
    bool foundAtAwake = false;
    int awakes = 0;

protected:
    // Copies the values at the moment of waking. Looking at the fields after loading could not
    // show whether they were set before Awake or after it.
    void Awake() override {
        ++awakes;
        levelAtAwake = level;
        graphicAtAwake = graphic.Get();
        // An empty name skips the search and counts as not found.
        foundAtAwake = !lookFor.empty() && Node::FindInScene(lookFor);
    }
};

// Only the inputs are registered. What Awake records stays out of reach of the data, so a template
// cannot fake a result.
TW_REGISTER(TplProbe, Component) {
    type.Field("level", &TplProbe::level);
    type.Field("graphic", &TplProbe::graphic);
    type.Field("lookFor", &TplProbe::lookFor);
}

const std::filesystem::path kFixture = std::filesystem::path(TRIWORD_TEST_DIR) / "fixtures/templates/content";

// Parses a fixture directly, without going through Templates, so that a test has the raw data to
// hold against what was built.
Json ReadFixture(const std::string& file) {
    std::ifstream in(kFixture / file);
    // The empty braces stand for the end-of-stream iterator, so the whole file is read. They also
    // keep the line from being parsed as a function declaration.
    std::string text(std::istreambuf_iterator<char>(in), {}), error;
    Json json;
    EXPECT_TRUE(ParseJson(text, json, error)) << file << ": " << error;
    return json;
}

// Keeps only the text of each entry. Comparing the result checks the number, order and wording of
// the lines, but not their level.
std::vector<std::string> Lines(const LogCapture& log) {
    std::vector<std::string> lines;
    for (const LogLine& line : log.Lines()) lines.push_back(line.text);
    return lines;
}

class TemplatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Frame::Reset();
        // The content folder outlives a single test, so it is remembered here and put back in
        // TearDown. Otherwise later tests would look for their files among these fixtures.
        savedContent_ = Files::ContentFolder();
        Files::SetContentFolder(kFixture);
    }
    void TearDown() override {
        Frame::Reset();
        Files::SetContentFolder(savedContent_);
    }

private:
    std::filesystem::path savedContent_;
};

TEST_F(TemplatesTest, EveryFieldKindReadsBackAsWritten) {
    Node* root = Templates::Instantiate("Templates/EveryKind", nullptr);
    ASSERT_NE(root, nullptr);
    Json data = ReadFixture("Templates/EveryKind.json");
    EXPECT_EQ(WriteRect(root->rect), data["rect"]);

    auto* every = root->GetComponent<TplEveryKind>();
    ASSERT_NE(every, nullptr);
    // Checked by itself because the loop below passes over "enabled", which belongs to every
    // component and is not a registered field.
    EXPECT_FALSE(every->Enabled());
    // Relies on TplEveryKind being the first component listed in the fixture.
    const Json& fields = data["components"][0];
    // The file drives the loop, so only fields present in it are compared. A new kind of field
    // needs an entry in EveryKind.json as well as a registration, or it goes unchecked.
    for (const auto& [key, value] : fields.items()) {
        if (key == "type" || key == "enabled") continue;
        const FieldInfo* field = every->Type().FindField(key);
        ASSERT_NE(field, nullptr) << key;
        EXPECT_EQ(WriteField(*every, *field), value) << key;
    }
}

// Forms that are read but written in the one canonical form.
TEST_F(TemplatesTest, ReadsOtherFormsOfAValue) {
    // Each input has a different written form or type. A colour without alpha gets FF, and a
    // channel of 0.5 becomes 80, since 0.5 * 255 = 127.5 rounds up to 128. An ease key of two
    // numbers is written with two zeros added.
    struct Case {
        const char* field;
        const char* input;
        const char* written;
    } cases[] = {
        {"tint", R"("#ff8000")", R"("#FF8000FF")"},
        {"tint", "[1, 0.5, 0, 1]", R"("#FF8000FF")"},
        {"mood", "1", R"("Busy")"},
        {"speed", "2", "2"},
        {"ease", "[[0, 1], [2, 3]]", "[[0, 1, 0, 0], [2, 3, 0, 0]]"},
    };
    Node* node = Node::Create("Holder");
    auto* every = node->AddComponent<TplEveryKind>();
    PendingRefs pending;
    // The scope is left empty because no case here names another object.
    ReadContext context{{}, "here", pending};
    for (const Case& c : cases) {
        const FieldInfo& field = *every->Type().FindField(c.field);
        std::string error;
        EXPECT_TRUE(ReadField(*every, field, Json::parse(c.input), context, error)) << c.input << ": " << error;
        EXPECT_EQ(WriteField(*every, field), Json::parse(c.written)) << c.input;
    }
}

TEST_F(TemplatesTest, BadValuesAreRefusedWithTheReason) {
    // The messages are compared whole, so a change of wording must be made here too. 3000000000 is
    // a whole number but exceeds the largest 32-bit int, 2147483647, and gets its own reason. A
    // colour channel of 2 is refused, not clamped to 1.
    struct Case {
        const char* field;
        const char* input;
        const char* error;
    } cases[] = {
        {"count", "2.5", "expected a whole number, got 2.5"},
        {"count", "3000000000", "out of range: 3000000000"},
        {"flag", "1", "expected true or false, got 1"},
        {"offset", "[1, 2, 3]", "expected [x, y], got [1,2,3]"},
        {"tint", R"("#GG0000")", R"(expected "#RRGGBB", "#RRGGBBAA" or [r, g, b, a] of 0..1, got "#GG0000")"},
        {"tint", "[2, 0, 0, 1]", R"(expected "#RRGGBB", "#RRGGBBAA" or [r, g, b, a] of 0..1, got [2,0,0,1])"},
        {"mood", R"("Sleepy")", R"(expected one of Calm, Busy, Angry (or 0..2), got "Sleepy")"},
        {"numbers", R"([1, "2"])", R"([1]: expected a whole number, got "2")"},
        {"target", "5", "expected a path or null, got 5"},
        {"onClick", R"([{"method": "Ping", "args": 1}])", R"([0]: unknown key "args")"},
        {"onClick", R"([{"target": ".", "method": "Add", "arg": [1]}])",
         "[0]: arg: expected a number, a string, true or false, got [1]"},
    };
    Node* node = Node::Create("Holder");
    auto* every = node->AddComponent<TplEveryKind>();
    // Set ahead of the two bad counts. Had 2.5 been cut down to a whole number and stored, the
    // last check would find 2 instead of 9.
    every->count = 9;
    PendingRefs pending;
    ReadContext context{{}, "here", pending};
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ReadField(*every, *every->Type().FindField(c.field), Json::parse(c.input), context, error))
            << c.input;
        EXPECT_EQ(error, c.error);
    }
    EXPECT_EQ(every->count, 9);  // a refused value leaves the field alone
}

TEST_F(TemplatesTest, ReferencesResolveByRelativePath) {
    Node* panel = Templates::Instantiate("Templates/Refs", nullptr);
    ASSERT_NE(panel, nullptr);
    Node* mask = panel->Find("Text/Mask");
    Node* button = panel->Find("Button");
    // Taken by position, since several children share the name "Slot" and which of them a path
    // picks is the very thing checked below.
    Node* firstSlot = panel->Child(1);
    ASSERT_EQ(firstSlot->Name(), "Slot");
    auto* every = button->GetComponent<TplEveryKind>();
    EXPECT_EQ(every->target.Get(), mask);
    // ASSERT, because the lines below index up to 5 and would run past the end of a shorter list.
    ASSERT_EQ(every->targets.size(), 6u);
    EXPECT_EQ(every->targets[0].Get(), button);
    EXPECT_EQ(every->targets[1].Get(), panel);
    EXPECT_EQ(every->targets[2].Get(), panel->Find("Text"));
    EXPECT_EQ(every->targets[3].Get(), panel);      // "/" is the template's root
    EXPECT_EQ(every->targets[4].Get(), firstSlot);  // duplicate names: the first
    EXPECT_EQ(every->targets[5].Get(), panel->Find("Text"));
    // A path names an object even when the field holds a component; the reference then points at
    // that object's component of the field's type.
    EXPECT_EQ(every->graphic.Get(), mask->GetComponent<Graphic>());
    ASSERT_EQ(every->graphics.size(), 2u);
    EXPECT_EQ(every->graphics[0].Get(), firstSlot->GetComponent<Graphic>());
    EXPECT_EQ(every->graphics[1].Get(), mask->GetComponent<Graphic>());
}

TEST_F(TemplatesTest, BindingsCallTheNamedMethodsWithTheirArgs) {
    Node* dialog = Templates::Instantiate("Templates/Dialog", nullptr);
    ASSERT_NE(dialog, nullptr);
    // The action list sits on the "Ok" child while the receiver is on the dialog's root, so the
    // calls arrive only if the targets were resolved.
    dialog->Find("Ok")->GetComponent<TplEveryKind>()->onClick.Invoke(true);
    EXPECT_EQ(dialog->GetComponent<TplReceiver>()->calls,
              (std::vector<std::string>{"Ping", "Add 3", "Scale 2.000000", "Say hi", "Toggle on"}));
}

TEST_F(TemplatesTest, EmbeddedTemplatesTakeOverridesAndExtras) {
    Node* canvas = Node::Create("Canvas");
    Node* hand = Templates::Instantiate("Templates/Hand", canvas);
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->Parent(), canvas);
    ASSERT_EQ(hand->ChildCount(), 2u);

    Node* left = hand->Child(0);
    EXPECT_EQ(left->Name(), "Left");
    EXPECT_FALSE(left->ActiveSelf());
    // The position is overridden while the size on the next line is not. A rect override thus
    // replaces only the keys it gives, not the whole rect.
    EXPECT_EQ(left->rect.anchoredPosition, (Vec2{-100, 0}));
    EXPECT_EQ(left->rect.sizeDelta, (Vec2{120, 160}));  // the template's own
    // Two graphics and no more: the override changed the existing one in place, and the extra one
    // was added after it.
    auto graphics = left->GetComponents<Graphic>();
    ASSERT_EQ(graphics.size(), 2u);
    EXPECT_EQ(graphics[0]->color, (Color{0, 1, 0, 1}));  // overridden
    EXPECT_EQ(graphics[1]->alpha, 0.5f);                  // added
    ASSERT_EQ(left->ChildCount(), 2u);
    EXPECT_EQ(left->Child(0)->Name(), "Text");
    EXPECT_EQ(left->Child(1)->Name(), "Badge");  // appended
    auto* probe = left->GetComponent<TplProbe>();
    EXPECT_EQ(probe->level, 1);
    // The reference leads to a child that the embedding itself adds, so paths must be resolved
    // after the extra children exist.
    EXPECT_EQ(probe->graphic.Get(), left->Find("Badge")->GetComponent<Graphic>());

    // The sibling without overrides. Its red colour and its reference to its own graphic show that
    // nothing set on "Left" carried over to it.
    Node* plain = hand->Child(1);
    EXPECT_EQ(plain->Name(), "Card");
    EXPECT_EQ(plain->GetComponent<Graphic>()->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(plain->GetComponent<TplProbe>()->graphic.Get(), plain->GetComponent<Graphic>());
}

TEST_F(TemplatesTest, AwakeSeesFieldsAndReferencesAlreadySet) {
    Node* canvas = Node::Create("Canvas");
    Node* card = Templates::Instantiate("Templates/Card", canvas);
    ASSERT_NE(card, nullptr);
    auto* probe = card->GetComponent<TplProbe>();
    EXPECT_EQ(probe->awakes, 1);
    // A level of 1 rather than 0 or -1 shows that the field was written before Awake ran.
    EXPECT_EQ(probe->levelAtAwake, 1);
    EXPECT_EQ(probe->graphicAtAwake, card->GetComponent<Graphic>());

    Node* hand = Templates::Instantiate("Templates/Hand", canvas);
    auto* left = hand->Find("Left")->GetComponent<TplProbe>();
    EXPECT_EQ(left->awakes, 0);  // inactive: asleep until shown
    // Awake has to run within this call, as the next line reads its result at once. It sees the
    // overridden reference, so the values set at loading are kept while the object sleeps.
    hand->Find("Left")->SetActive(true);
    EXPECT_EQ(left->graphicAtAwake, hand->Find("Left/Badge")->GetComponent<Graphic>());
}

TEST_F(TemplatesTest, InstantiateWithGivesTheRootsComponentOrLeavesNothing) {
    Node* canvas = Node::Create("Canvas");
    auto* probe = Templates::InstantiateWith<TplProbe>("Templates/Card", canvas);
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(&probe->GetNode(), canvas->Child(0));
    // Adds a second card to the canvas. Together with the one above it makes the two children that
    // each failing case below must leave unchanged.
    EXPECT_NE(Templates::InstantiateWith<Graphic>("Templates/Card", canvas), nullptr) << "a base type counts";

    // The consequence passed as the last argument is appended after "; " when the root lacks the
    // component. When the template itself cannot be loaded, only the loader's own line appears,
    // without it.
    struct Case {
        const char* name;
        std::function<bool()> instantiate;  // true when something came back
        std::vector<std::string> errors;
    } cases[] = {
        {"the root lacks the component",
         [&] { return Templates::InstantiateWith<TplReceiver>("Templates/Card", canvas, "no card dealt"); },
         {"Templates/Card: the template's root has no TplReceiver component; no card dealt"}},
        {"without a consequence", [&] { return Templates::InstantiateWith<TplReceiver>("Templates/Card", canvas); },
         {"Templates/Card: the template's root has no TplReceiver component"}},
        {"only a child has it", [&] { return Templates::InstantiateWith<TplEveryKind>("Templates/Refs", canvas); },
         {"Templates/Refs: the template's root has no TplEveryKind component"}},
        {"the template fails",
         [&] { return Templates::InstantiateWith<TplProbe>("Templates/Nowhere", canvas, "no card dealt"); },
         {"Templates/Nowhere.json: not found"}},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case, so its lines are compared without those of the cases
        // before.
        LogCapture log;
        EXPECT_FALSE(c.instantiate()) << c.name;
        EXPECT_EQ(Lines(log), c.errors) << c.name;
        EXPECT_EQ(canvas->ChildCount(), 2u) << c.name << ": nothing is left in the scene";
    }
}

TEST_F(TemplatesTest, ExistsFindsTemplateFiles) {
    EXPECT_TRUE(Templates::Exists("Templates/Card"));
    EXPECT_FALSE(Templates::Exists("Templates/Nowhere"));
    // Template paths are given without the extension, which is added when the file is looked up. A
    // path that already has it would end in ".json.json".
    EXPECT_FALSE(Templates::Exists("Templates/Card.json"));
}

TEST_F(TemplatesTest, BadTemplatesNameFileObjectAndField) {
    const std::string refused = "refused: a resource path must stay inside the content folder";
    // A line reads file, object path, component and field, then the reason. A child without a name
    // is shown by its position, as in "Card/children[0]". Reading goes on after an error, so
    // SeveralErrors gives three lines, in this order. A template that embeds itself is reported
    // with the chain of paths that leads back to it.
    struct Case {
        const char* path;
        std::vector<std::string> errors;
    } cases[] = {
        {"Templates/Bad/UnknownType", {R"(Templates/Bad/UnknownType.json: Card/Text: unknown component type "Labell")"}},
        {"Templates/Bad/UnknownField", {"Templates/Bad/UnknownField.json: Card: Graphic.colour: unknown field"}},
        {"Templates/Bad/UnknownKey",
         {"Templates/Bad/UnknownKey.json: Card: pos: unknown key",
          "Templates/Bad/UnknownKey.json: Card: rect.size: unknown key"}},
        {"Templates/Bad/BadValue",
         {R"(Templates/Bad/BadValue.json: Card/Text: Graphic.alpha: expected a number, got "big")"}},
        {"Templates/Bad/UnresolvedPath",
         {R"(Templates/Bad/UnresolvedPath.json: Card: TplEveryKind.target: no object at "Text/Mask")"}},
        {"Templates/Bad/WrongComponent",
         {R"(Templates/Bad/WrongComponent.json: Card: TplEveryKind.graphic: "Text" has no Graphic component)"}},
        {"Templates/Bad/UnknownMethod",
         {R"(Templates/Bad/UnknownMethod.json: Card: TplEveryKind.onClick: [0]: no component of "Text" has a method "Pong")"}},
        {"Templates/Bad/WrongArgKind",
         {R"(Templates/Bad/WrongArgKind.json: Card: TplEveryKind.onClick: [0]: TplReceiver.Add takes a whole number, got "three")"}},
        {"Templates/Bad/Garbled",
         {"Templates/Bad/Garbled.json: line 3, column 16: syntax error while parsing value - invalid literal; "
          "last read: '\"active\": tru<U+000A>'"}},
        {"Templates/Bad/MissingEmbedded",
         {R"(Templates/Bad/MissingEmbedded.json: Card/Slot: template "Templates/Bad/Nowhere": not found)"}},
        {"Templates/Bad/Loop",
         {R"(Templates/Bad/Loop.json: Loop/children[0]: template "Templates/Bad/Loop" embeds itself )"
          "(Templates/Bad/Loop -> Templates/Bad/Loop)"}},
        {"Templates/Bad/EscapingEmbed",
         {R"(Templates/Bad/EscapingEmbed.json: Card/Slot: template "../outside": )" + refused}},
        {"../outside", {"../outside.json: " + refused}},
        {"Templates/Nowhere", {"Templates/Nowhere.json: not found"}},
        {"Templates/Bad/SeveralErrors",
         {R"(Templates/Bad/SeveralErrors.json: Card/children[0]: missing "name")",
          R"(Templates/Bad/SeveralErrors.json: Card/children[0]: Graphic.alpha: expected a number, got "big")",
          R"(Templates/Bad/SeveralErrors.json: Card/children[0]: unknown component type "Labell")"}},
    };
    Node* canvas = Node::Create("Canvas");
    for (const Case& c : cases) {
        // Check returns the same lines that Instantiate logs. It runs before the capture starts,
        // so the log holds only what Instantiate wrote.
        EXPECT_EQ(Templates::Check(c.path), c.errors) << c.path;
        LogCapture log;
        EXPECT_EQ(Templates::Instantiate(c.path, canvas), nullptr) << c.path;
        EXPECT_EQ(Lines(log), c.errors) << c.path;
        // Errors can turn up after part of the tree has been read; even then nothing may be
        // attached to the parent.
        EXPECT_EQ(canvas->ChildCount(), 0u) << c.path;
    }
    // Only the canvas may remain. A half-built tree left without a parent would show up here as
    // another root, which the child count above would miss.
    EXPECT_EQ(Scene::Roots().size(), 1u);
}

// --- scenes ------------------------------------------------------------------

class SceneLoaderTest : public TemplatesTest {
protected:
    // The base class goes first, so the frame is reset and the content folder points at the
    // fixtures before the loader is installed. The inherited TearDown serves these tests as well.
    void SetUp() override {
        TemplatesTest::SetUp();
        InstallSceneLoader();
    }
};

std::vector<std::string> RootNames() {
    std::vector<std::string> names;
    for (const auto& root : Scene::Roots()) names.push_back(root->Name());
    return names;
}

TEST_F(SceneLoaderTest, RootsComeInFileOrderAndWakeTogether) {
    // "Early" is the first root, yet it must find a later one while waking. That works only if all
    // roots are built before the first Awake runs; building and waking them one by one would leave
    // foundAtAwake false.
    ASSERT_TRUE(Scene::LoadNow("Home"));
    EXPECT_EQ(Scene::Name(), "Home");
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"Early", "Canvas", "Menu"}));
    auto* early = Scene::Roots()[0]->GetComponent<TplProbe>();
    EXPECT_TRUE(early->foundAtAwake);  // the later root was already there
    // The search must also reach inactive objects, since the next line expects this one to be
    // hidden.
    Node* menu = Node::FindInScene("Menu");
    EXPECT_FALSE(menu->ActiveSelf());
    // A reference may lead from one root into another, and it is resolved even though its holder
    // is inactive.
    EXPECT_EQ(menu->GetComponent<TplEveryKind>()->target.Get(), Node::FindInScene("Canvas/Card"));
    EXPECT_EQ(Node::FindInScene("Canvas/Card")->GetComponent<TplProbe>()->awakes, 1);
}

TEST_F(SceneLoaderTest, KeptObjectsSurviveTheChange) {
    Node* keeper = Node::Create("Keeper");
    Scene::KeepAcrossScenes(keeper);
    ASSERT_TRUE(Scene::LoadNow("Home"));
    // The second load removes the three roots of "Home", while the kept object stays and comes
    // ahead of the new root.
    ASSERT_TRUE(Scene::LoadNow("Second"));
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"Keeper", "Board"}));
    // Compares the address as well as the name, so an object recreated under the same name would
    // not pass.
    EXPECT_EQ(Scene::Roots()[0].get(), keeper);
}

TEST_F(SceneLoaderTest, AFailedSceneBuildsNothingAndIsReported) {
    Node* keeper = Node::Create("Keeper");
    Scene::KeepAcrossScenes(keeper);
    LogCapture log;
    EXPECT_FALSE(Scene::LoadNow("Broken"));
    // The exact cause comes first, followed by one line saying that the scene was not loaded.
    EXPECT_EQ(Lines(log), (std::vector<std::string>{
                              R"(Scenes/Broken.json: Canvas: TplEveryKind.target: no object at "/Nowhere")",
                              R"(scene "Broken" not loaded)"}));
    // "Canvas" belongs to the broken scene and must not appear, though its only error is a path
    // that cannot be resolved.
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"Keeper"}));
    // CheckScene returns its errors instead of logging them, and a scene without errors gives an
    // empty list.
    EXPECT_EQ(CheckScene("Nowhere"), (std::vector<std::string>{"Scenes/Nowhere.json: not found"}));
    EXPECT_TRUE(CheckScene("Home").empty());
}

}  // namespace
