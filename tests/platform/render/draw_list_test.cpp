// The frame's draw list: which graphics draw, in which order, with which
// colour, clip and content.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/core/frame.h"
#include "platform/core/node.h"
#include "platform/input/event_system.h"
#include "platform/render/draw_list.h"
#include "platform/text/text_mesh.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/outline.h"

using namespace tw;

namespace {

// Builds small node trees under a full-screen canvas, runs a frame and checks the draw commands it
// leaves. A test sets up nodes, calls Drawn() to run the frame and get the drawing order by name,
// then reads colours, clips and runs through Commands(), which holds the result of the last frame
// run. Frame and the installed text measurer are shared between tests, so SetUp resets both.
// ClipAway runs the same fixture over a table of clip positions.
class DrawListTest : public ::testing::Test {
protected:
    void SetUp() override {
        Frame::Reset();
        TextMeasurer::Install(nullptr);
        canvas = Node::Create("Canvas");
        // Anchors at opposite corners with no extra size stretch the canvas over the whole screen,
        // so children placed at its middle land on (360, 640).
        canvas->rect.anchorMin = {0, 0};
        canvas->rect.anchorMax = {1, 1};
        canvas->rect.sizeDelta = {0, 0};
    }
    void TearDown() override { Frame::Reset(); }

    // Draws one frame; the names of the nodes that drew, in order.
    std::vector<std::string> Drawn() {
        // Each call runs one more frame, so changes made to the nodes since the last call take
        // effect here.
        Frame::Run(1 / 60.f);
        std::vector<std::string> names;
        for (const DrawCommand& c : Commands()) names.push_back(c.node->Name());
        return names;
    }
    // Gives the last frame's commands by reference: call Drawn() first, and fetch again after
    // another frame instead of keeping an element.
    const std::vector<DrawCommand>& Commands() { return Frame::LastDrawList().commands; }

    Image* AddImage(const std::string& name, Node* parent) {
        return Node::Create(name, parent)->AddComponent<Image>();
    }

    // A column of 100 x 100 cards under `parent` whose centres sit these
    // canvas units below the screen's centre (its bottom edge is 640 below
    // it); their names.
    std::vector<std::string> CardsBelowCentre(Node* parent, std::initializer_list<float> drops) {
        std::vector<std::string> names;
        for (float drop : drops) {
            // names.size() is the index of the card being added, so the names run Card0, Card1 and
            // so on in the order of drops.
            Image* card = AddImage("Card" + std::to_string(names.size()), parent);
            // y grows upwards, so a drop is a negative offset. A card 680 below the centre at 640
            // is centred on y = -40, and its top edge reaches y = 10.
            card->GetNode().rect.anchoredPosition = {0, -drop};
            names.push_back(card->GetNode().Name());
        }
        return names;
    }

    Node* canvas = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(DrawListTest, ParentsDrawBeforeChildrenInSiblingOrder) {
    Image* a = AddImage("A", canvas);
    AddImage("A1", &a->GetNode());
    // The label needs some text, since an empty one gives no command and B would be missing from
    // the order.
    Node::Create("B", canvas)->AddComponent<Label>()->text = "b";
    AddImage("C", canvas);
    // A1 comes before B because a node's subtree is finished before its next sibling starts; that
    // puts the label at index 2.
    EXPECT_EQ(Drawn(), (Names{"A", "A1", "B", "C"}));
    EXPECT_EQ(Commands()[0].kind, DrawCommand::Kind::Quad);
    EXPECT_EQ(Commands()[2].kind, DrawCommand::Kind::Text);
}

TEST_F(DrawListTest, OnlyEnabledGraphicsOfActiveObjectsDraw) {
    AddImage("Disabled", canvas)->SetEnabled(false);
    AddImage("Inactive", canvas)->GetNode().SetActive(false);
    Node* bare = Node::Create("NoGraphic", canvas);
    // A Group affects how things below it draw but is no graphic itself, so its node must add no
    // command.
    bare->AddComponent<Group>();
    AddImage("Shown", canvas);
    EXPECT_EQ(Drawn(), (Names{"Shown"}));
}

TEST_F(DrawListTest, AnObjectShrunkToNothingDrawsNeitherItselfNorItsChildren) {
    Image* panel = AddImage("Panel", canvas);
    panel->GetNode().rect.sizeDelta = {200, 100};
    AddImage("Text", &panel->GetNode())->GetNode().rect.sizeDelta = {50, 20};
    AddImage("Other", canvas);
    panel->GetNode().rect.localScale = {0, 0, 1};
    // Text keeps its own scale of 1, so it can only vanish through the scale it inherits from
    // Panel.
    EXPECT_EQ(Drawn(), (Names{"Other"}));
    // One zero axis is enough: the width is still there, but the area is 0.
    panel->GetNode().rect.localScale = {1, 0, 1};  // flattened onto a line
    EXPECT_EQ(Drawn(), (Names{"Other"}));
    panel->GetNode().rect.localScale = {1, 1, 1};
    EXPECT_EQ(Drawn(), (Names{"Panel", "Text", "Other"}));
}

TEST_F(DrawListTest, ColourAlphaIsMultipliedByGraphicAndGroupAlpha) {
    Node* outer = Node::Create("Outer", canvas);
    outer->AddComponent<Group>()->alpha = 0.5f;
    Node* inner = Node::Create("Inner", outer);
    inner->AddComponent<Group>()->alpha = 0.8f;
    Image* image = AddImage("Image", inner);
    image->color = {0.2f, 0.4f, 0.6f, 0.5f};
    image->alpha = 0.5f;
    ASSERT_EQ(Drawn(), (Names{"Image"}));
    Color c = Commands()[0].color;
    EXPECT_FLOAT_EQ(c.r, 0.2f);
    EXPECT_FLOAT_EQ(c.g, 0.4f);
    EXPECT_FLOAT_EQ(c.b, 0.6f);
    // Colour alpha, graphic alpha and both nested groups multiply to 0.1. Red, green and blue come
    // through as set, so the colour is not premultiplied.
    EXPECT_FLOAT_EQ(c.a, 0.5f * 0.5f * 0.5f * 0.8f);
}

TEST_F(DrawListTest, FullyTransparentGraphicsAreLeftOut) {
    Node* hidden = Node::Create("Hidden", canvas);
    hidden->AddComponent<Group>()->alpha = 0;
    AddImage("UnderHiddenGroup", hidden);
    AddImage("ZeroAlpha", canvas)->alpha = 0;
    AddImage("ClearColour", canvas)->color = {1, 1, 1, 0};
    Label* clearLabel = Node::Create("ClearLabel", canvas)->AddComponent<Label>();
    // A colour tag must not bring a clear label back: the run's alpha is multiplied by the
    // label's, and 0 stays 0.
    clearLabel->text = "<color=#FF0000>red</color>";
    clearLabel->color = {0, 0, 0, 0};
    EXPECT_EQ(Drawn(), Names{});
}

TEST_F(DrawListTest, ClipIsPassedDown) {
    Node* clipper = Node::Create("Clipper", canvas);
    clipper->AddComponent<Clip>();
    clipper->rect.sizeDelta = {200, 100};
    Image* inside = AddImage("Inside", clipper);
    AddImage("Outside", canvas);
    ASSERT_EQ(Drawn(), (Names{"Inside", "Outside"}));
    EXPECT_TRUE(Commands()[0].clipped);
    EXPECT_EQ(Commands()[0].clip, clipper->ScreenRect());
    // Outside follows the clipper in drawing order, so this catches a clip that leaks from one
    // subtree into the next sibling.
    EXPECT_FALSE(Commands()[1].clipped);
    // clip is in screen coordinates, but local stays in the image's own and is not cut down to the
    // clip; world maps between the two, here taking the local origin to the middle of the screen.
    EXPECT_EQ(Commands()[0].local, inside->GetNode().LocalRect());
    Vec2 centre = Commands()[0].world.Apply({0, 0});
    EXPECT_FLOAT_EQ(centre.x, 360);
    EXPECT_FLOAT_EQ(centre.y, 640);
}

TEST_F(DrawListTest, DisabledCanvasHidesItsSubtree) {
    Node* panel = Node::Create("Panel", canvas);
    // The canvas sits on the same node as an image, so disabling it has to hide that image as well
    // as the child.
    panel->AddComponent<Canvas>()->SetEnabled(false);
    panel->AddComponent<Image>();
    AddImage("Child", panel);
    AddImage("Sibling", canvas);
    EXPECT_EQ(Drawn(), (Names{"Sibling"}));
}

TEST_F(DrawListTest, SortingCanvasDrawsOnTop) {
    Node* popup = Node::Create("Popup", canvas);
    auto* layer = popup->AddComponent<Canvas>();
    // Popup is the earlier sibling and would draw first by tree order. Its sorting order moves the
    // whole subtree after Later, and so on top of it, with the parent still before its child.
    layer->overrideSorting = true;
    layer->sortingOrder = 5;
    popup->AddComponent<Image>();
    AddImage("PopupChild", popup);
    AddImage("Later", canvas);
    EXPECT_EQ(Drawn(), (Names{"Later", "Popup", "PopupChild"}));
}

TEST_F(DrawListTest, QuadCarriesPictureFillCornersAndOutline) {
    Image* image = AddImage("Bar", canvas);
    image->picture = "UI/Bar";
    image->imageType = Image::ImageType::Filled;
    image->fillMethod = FillMethod::Radial360;
    // There are four origins for this method, so 6 is taken as 6 - 4 = 2.
    image->fillOrigin = 6;     // wraps to 2 (top)
    image->fillAmount = 1.5f;  // clamped
    image->fillClockwise = false;
    image->cornerRadius = 12;
    image->alpha = 0.5f;
    auto* outline = image->GetNode().AddComponent<Outline>();
    outline->effectColor = {1, 0, 0, 0.8f};
    outline->effectDistance = {2, -3};
    ASSERT_EQ(Drawn(), (Names{"Bar"}));
    const DrawCommand& c = Commands()[0];
    EXPECT_EQ(c.picture, "UI/Bar");
    EXPECT_TRUE(c.fill.filled);
    EXPECT_EQ(c.fill.method, FillMethod::Radial360);
    EXPECT_EQ(c.fill.origin, 2);
    EXPECT_FLOAT_EQ(c.fill.amount, 1);
    EXPECT_FALSE(c.fill.clockwise);
    EXPECT_FLOAT_EQ(c.cornerRadius, 12);
    EXPECT_TRUE(c.outline.on);
    // The outline fades with its image: 0.8 of its own times the image's alpha of 0.5.
    EXPECT_FLOAT_EQ(c.outline.color.a, 0.4f);
    EXPECT_EQ(c.outline.distance, (Vec2{2, -3}));

    outline->SetEnabled(false);
    image->fillAmount = 0;
    EXPECT_EQ(Drawn(), Names{}) << "an empty fill draws nothing";
    // fillAmount is still 0 here, so the image can only come back if a Simple one ignores the fill
    // settings.
    image->imageType = Image::ImageType::Simple;
    ASSERT_EQ(Drawn(), (Names{"Bar"}));
    EXPECT_FALSE(Commands()[0].fill.filled);
    EXPECT_FALSE(Commands()[0].outline.on);
}

TEST_F(DrawListTest, TextCarriesTheLabelsRuns) {
    Label* label = Node::Create("Title", canvas)->AddComponent<Label>();
    label->GetNode().rect.sizeDelta = {200, 50};
    label->text = "a<color=#00FF0080>b</color>";
    label->color = {1, 1, 1, 0.5f};
    ASSERT_EQ(Drawn(), (Names{"Title"}));
    const DrawCommand& c = Commands()[0];
    // The command points at the label's own layout instead of holding a copy, so it is good only
    // as long as that label and layout are.
    ASSERT_EQ(c.text, &label->Layout());
    ASSERT_EQ(c.runs.size(), 2u);
    EXPECT_EQ(c.text->TextOf(c.runs[0]), "a");
    // The first run stands outside the tag and takes the command's colour, the label's alpha
    // included.
    EXPECT_EQ(RunColor(c, c.runs[0]), c.color);
    Color green = RunColor(c, c.runs[1]);
    EXPECT_FLOAT_EQ(green.g, 1);
    // A tag replaces the colour but not the label's fading: 80 in hex is 128 of 255, and times 0.5
    // that gives about 0.25.
    EXPECT_FLOAT_EQ(green.a, 128 / 255.f * 0.5f);
}

TEST_F(DrawListTest, LabelShowsOnlyVisibleCharacters) {
    Label* label = Node::Create("Typed", canvas)->AddComponent<Label>();
    label->text = "hello";
    label->visibleCharacters = 0;
    // With no character visible the command is left out altogether, not sent without runs.
    EXPECT_EQ(Drawn(), Names{});
    label->visibleCharacters = 3;
    ASSERT_EQ(Drawn(), (Names{"Typed"}));
    // The limit cuts the run itself, so whoever reads the command needs no limit of its own.
    EXPECT_EQ(Commands()[0].text->TextOf(Commands()[0].runs[0]), "hel");
    label->text = "";
    label->visibleCharacters = -1;
    EXPECT_EQ(Drawn(), Names{});
}

// Counts the measuring a layout does.
class CountingMeasurer : public DefaultTextMeasurer {
public:
    // Advance is const, so the counter has to be mutable.
    mutable int calls = 0;
    float Advance(std::string_view text, int size, FontStyle style) const override {
        ++calls;
        // The widths are the default ones, so counting does not change how the text is laid out.
        return DefaultTextMeasurer::Advance(text, size, style);
    }
};

TEST_F(DrawListTest, LabelLaysOutAgainOnlyWhenSomethingChanged) {
    CountingMeasurer measurer;
    TextMeasurer::Install(&measurer);
    Label* label = Node::Create("Still", canvas)->AddComponent<Label>();
    label->text = "some words";
    // The first frame settles what came before, including the label's very first layout. The count
    // is zeroed after it, so what the second frame measures can only come from the change.
    auto measuredBy = [&](auto change) {
        Frame::Run(1 / 60.f);
        measurer.calls = 0;
        change();
        Frame::Run(1 / 60.f);
        return measurer.calls > 0;
    };
    EXPECT_FALSE(measuredBy([] {}));
    EXPECT_FALSE(measuredBy([&] { label->color = {1, 0, 0, 1}; }));
    // The limit is applied to a finished layout, so text that is typed out letter by letter costs
    // no measuring.
    EXPECT_FALSE(measuredBy([&] { label->visibleCharacters = 4; }));
    EXPECT_FALSE(measuredBy([&] { label->GetNode().rect.anchoredPosition = {5, 5}; }));
    EXPECT_TRUE(measuredBy([&] { label->SetText("other words"); }));
    EXPECT_TRUE(measuredBy([&] { label->settings.fontSize = 20; }));
    EXPECT_TRUE(measuredBy([&] { label->GetNode().rect.sizeDelta = {300, 40}; }));
    // Installing counts as a change even when the measurer is the same object, so comparing
    // pointers would not be enough to notice it.
    EXPECT_TRUE(measuredBy([&] { TextMeasurer::Install(&measurer); }));
    // The installed measurer is a local variable and must be taken out before it is destroyed, or
    // later layouts would call a dead object.
    TextMeasurer::Install(nullptr);
}

// --- culling -----------------------------------------------------------------

TEST_F(DrawListTest, CardsWhollyOffTheScreenGiveNoCommandPartlyShownOnesDo) {
    // 680 below: 40 units of it still show; 700 below: wholly under the edge.
    CardsBelowCentre(canvas, {300, 600, 680, 700, 1000, 5000});
    EXPECT_EQ(Drawn(), (Names{"Card0", "Card1", "Card2"}));
}

TEST_F(DrawListTest, ObjectsOutsideTheirClipGiveNoCommand) {
    Node* mask = Node::Create("Mask", canvas);
    mask->AddComponent<Clip>();
    mask->rect.sizeDelta = {100, 300};  // 150 units each way from the centre
    CardsBelowCentre(mask, {0, 180, 250, -300});
    // The mask ends 150 below the centre. The card at 180 starts at 130 and shows 20 units; the
    // one at 250 starts at 200, and the one 300 above ends 250 above the centre, so both are out.
    EXPECT_EQ(Drawn(), (Names{"Card0", "Card1"}));
    mask->rect.sizeDelta = {100, 2000};  // the mask reaches past the screen: the screen cuts
    EXPECT_EQ(Drawn(), (Names{"Card0", "Card1", "Card2", "Card3"}));
}

// An image that counts how often the frame asks it to draw.
class CountedImage : public Image {
    TW_COMPONENT(CountedImage)
public:
    mutable int draws = 0;
    void Draw(DrawList& out, const DrawState& state) const override {
        // Counts the call and then draws as Image does, which tells a node that was never asked
        // from one that was asked and gave nothing.
        ++draws;
        Image::Draw(out, state);
    }
};

}  // namespace

TW_REGISTER(CountedImage, Image) {}

namespace {

// Where the clip lies and what becomes of the image below it. Being asked and showing are separate
// expectations, because an image can be asked to draw and still leave no command.
struct ClipAwayCase {
    const char* name;
    Vec2 maskAt;      // the clipping object's place (the screen is 720 x 1280 around the centre)
    Vec2 maskSize;
    bool childAsked;  // its child, which lies on the screen, is asked to draw
    bool childShows;
};
void PrintTo(const ClipAwayCase& c, std::ostream* os) { *os << c.name; }

// DrawListTest is not parameterised, so the parameter is mixed in through WithParamInterface and
// the fixture's helpers are kept.
class ClipAway : public DrawListTest, public ::testing::WithParamInterface<ClipAwayCase> {};

TEST_P(ClipAway, NothingUnderAClipThatLeavesNoScreenIsAskedToDraw) {
    Node* mask = Node::Create("Mask", canvas);
    mask->AddComponent<Clip>();
    mask->rect.anchoredPosition = GetParam().maskAt;
    mask->rect.sizeDelta = GetParam().maskSize;
    // A node without a graphic stands between clip and image, so skipping has to reach the whole
    // subtree and not just direct children.
    Node* row = Node::Create("Row", mask);
    auto* child = Node::Create("Child", row)->AddComponent<CountedImage>();
    child->GetNode().rect.anchoredPosition = GetParam().maskAt * -1;  // back at the screen's centre
    // The child spans y = -60 to 1340, so it covers the screen's height and only the clip can keep
    // it out. For the clip centred on y = -40 and 120 high, it also covers the strip from 0 to 20
    // that is left on the screen.
    child->GetNode().rect.sizeDelta = {400, 1400};  // reaches past the screen's top and bottom
    const Names drawn = Drawn();
    // Read after Drawn(), since the count only rises while a frame runs.
    EXPECT_EQ(child->draws > 0, GetParam().childAsked);
    EXPECT_EQ(drawn == Names{"Child"}, GetParam().childShows);
}

// A clip of no width counts as leaving nothing although it lies in the middle of the screen, just
// like those wholly below it or to its left.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClipAway,
    ::testing::Values(ClipAwayCase{"ClipOnTheScreen", {0, 0}, {100, 100}, true, true},
                      // 40 units of the clip still show: its child shows there.
                      ClipAwayCase{"ClipPartlyOnTheScreen", {0, -680}, {100, 120}, true, true},
                      ClipAwayCase{"ClipBelowTheScreen", {0, -1000}, {100, 100}, false, false},
                      ClipAwayCase{"ClipLeftOfTheScreen", {-500, 0}, {100, 100}, false, false},
                      ClipAwayCase{"ClipOfNoSize", {0, 0}, {0, 100}, false, false}),
    [](const ::testing::TestParamInfo<ClipAwayCase>& info) { return std::string(info.param.name); });

TEST_F(DrawListTest, TextIsCulledByWhereItsGlyphsFallNotByItsRectangle) {
    auto label = [&](const std::string& name, Vec2 at, HorizontalOverflow overflow) {
        Label* l = Node::Create(name, canvas)->AddComponent<Label>();
        l->GetNode().rect.anchoredPosition = at;
        l->GetNode().rect.sizeDelta = {100, 40};
        l->settings.horizontalOverflow = overflow;
        // Aligned left, a line that does not wrap grows only to the right. The rectangle spans x =
        // -190 to -90, so the line has to run more than 90 units past it to show.
        l->settings.alignment = Alignment::MiddleLeft;
        l->text = "a line far longer than its rectangle is wide";
        return l;
    };
    label("OffTheLeft", {-500, 0}, HorizontalOverflow::Wrap);
    // Its rectangle ends left of the screen; its unwrapped line runs on in.
    label("RunningIn", {-500, 200}, HorizontalOverflow::Overflow);
    // Same column, size and wrapping as OffTheLeft, so only the effect can be the reason it draws.
    Label* effect = label("WithMeshEffect", {-500, -200}, HorizontalOverflow::Wrap);
    effect->GetNode().AddComponent<VerticalGradient>();  // an effect may move glyphs anywhere
    EXPECT_EQ(Drawn(), (Names{"RunningIn", "WithMeshEffect"}));
}

TEST_F(DrawListTest, CulledObjectsAreStillHitWhereTheyLie) {
    Names cards = CardsBelowCentre(canvas, {680, 1000});
    ASSERT_EQ(Drawn(), Names{"Card0"});
    // Card0 covers y = -90 to 10, so -50 hits it below the screen's edge. Card1 is centred on y =
    // -360 and gave no command, which shows that hits go by the nodes and not by the draw list.
    Node* partly = EventSystem::Raycast({360, -50});  // its part below the screen
    Node* culled = EventSystem::Raycast({360, -360});
    ASSERT_NE(partly, nullptr);
    ASSERT_NE(culled, nullptr);
    EXPECT_EQ(partly->Name(), cards[0]);
    EXPECT_EQ(culled->Name(), cards[1]);
}

}  // namespace
