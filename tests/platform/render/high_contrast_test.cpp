// High contrast on small scenes: a face on the night background, a label on
// it. Labels reach 4.5:1 on the face as drawn; faces that take taps stand
// out from their ground by themselves or by an edge; decoration gets none.
#include "platform/render/high_contrast.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/frame.h"
#include "platform/core/node.h"
#include "platform/render/contrast.h"
#include "platform/render/draw_list.h"
#include "platform/text/reader_settings.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/outline.h"
#include "support/case_names.h"

using namespace tw;

namespace {

// Draws a background, a face and a label with high contrast switched on, and measures the colours
// in the draw list, not those set on the nodes. Each case gives the face and text colours, whether
// the face takes taps or has an outline, and whether an edge is expected. The reader settings are
// shared state: SetUp switches them before the frame runs and TearDown puts the defaults back. The
// last test checks StrongerColor by itself.
struct ContrastFaceCase {
    const char* name;
    Color face;
    bool takesTaps;
    bool outlined;   // the face has an Outline of its own
    Color text;
    bool edged;      // an edge is drawn around the face in high contrast
};

void PrintTo(const ContrastFaceCase& c, std::ostream* out) { *out << c.name; }

const Color kContrastNight = Color::FromBytes(0x1B, 0x21, 0x30, 255);
const Color kContrastCream = Color::FromBytes(0xF2, 0xE6, 0xC9, 255);

class HighContrastTest : public testing::TestWithParam<ContrastFaceCase> {
protected:
    void SetUp() override {
        Frame::Reset();
        TextMeasurer::Install(nullptr);
        ReaderSettings::Set({TextSize::Normal, true, false});
    }
    void TearDown() override {
        ReaderSettings::Set({});
        Frame::Reset();
    }
    static const DrawCommand& Drawn(const std::string& name) {
        for (const DrawCommand& c : Frame::LastDrawList().commands)
            if (c.node->Name() == name) return c;
        ADD_FAILURE() << name << " was not drawn";
        // A missing name is recorded as a failure, and the first command is returned so that the
        // checks can go on; this needs at least one command in the list.
        return Frame::LastDrawList().commands.front();
    }
};

TEST_P(HighContrastTest, TheLabelReadsAndTheFaceStandsOutFromItsGround) {
    const ContrastFaceCase& c = GetParam();
    Node* screen = Node::Create("Screen");
    screen->rect.sizeDelta = {720, 1280};
    Image* night = screen->AddComponent<Image>();
    night->color = kContrastNight;
    // The background takes no taps, so it serves as ground and is not itself a face that needs an
    // edge.
    night->raycastTarget = false;
    Node* card = Node::Create("Card", screen);
    card->rect.sizeDelta = {216, 84};
    Image* face = card->AddComponent<Image>();
    face->color = c.face;
    // This flag is what marks the face as taking taps, and so decides whether it must stand out.
    face->raycastTarget = c.takesTaps;
    if (c.outlined) card->AddComponent<Outline>()->effectColor = Color::FromBytes(0x56, 0x65, 0x7F, 255);
    Node* text = Node::Create("Text", card);
    text->rect.sizeDelta = {200, 60};
    Label* label = text->AddComponent<Label>();
    label->text = "Door";
    label->settings.fontSize = 30;
    label->color = c.text;
    Frame::Run(1 / 60.f);

    const DrawCommand& ground = Drawn("Screen");
    const DrawCommand& drawnFace = Drawn("Card");
    const DrawCommand& drawnText = Drawn("Text");
    // Text may be translucent, so it is laid over the drawn face before measuring: what counts is
    // the colour the reader sees.
    EXPECT_GE(ContrastRatio(Over(drawnText.color, drawnFace.color), drawnFace.color), 4.5f);
    EXPECT_EQ(drawnFace.outline.on, c.edged);
    // Face or edge is enough, so the better of the two ratios against the ground is kept.
    float standsOut = ContrastRatio(drawnFace.color, ground.color);
    if (drawnFace.outline.on)
        standsOut = std::max(standsOut, ContrastRatio(Over(drawnFace.outline.color, ground.color), ground.color));
    // An outlined face has to stand out even when it takes no taps, as the slot does; plain
    // decoration is not held to the ratio.
    if (c.takesTaps || c.outlined) {
        EXPECT_GE(standsOut, 4.5f);
    }
    EXPECT_LT(RelativeLuminance(ground.color), RelativeLuminance(kContrastNight));  // the night goes darker
}

// DarkCardCreamText and DecorationGetsNoEdge share their colours and differ only in taking taps,
// so the edge must hang on that. The bright card takes taps too but gets no edge, since its face
// stands out by itself.
INSTANTIATE_TEST_SUITE_P(
    Faces, HighContrastTest,
    testing::Values(
        ContrastFaceCase{"DarkCardCreamText", Color::FromBytes(0x34, 0x40, 0x5A, 255), true, false, kContrastCream, true},
        ContrastFaceCase{"BrightVerbCardWhiteText", Color::FromBytes(0, 255, 150, 255), true, false, {1, 1, 1, 1}, false},
        ContrastFaceCase{"GreyTextOnASlot", Color::FromBytes(0x2B, 0x34, 0x47, 255), false, true, {0.5f, 0.5f, 0.5f, 1},
                 true},
        ContrastFaceCase{"MidToneButton", Color::FromBytes(0x80, 0x60, 0x40, 255), true, false, kContrastCream, true},
        ContrastFaceCase{"DecorationGetsNoEdge", Color::FromBytes(0x34, 0x40, 0x5A, 255), false, false, kContrastCream, false}),
    testsupport::CaseName{});

// The two colours lie on opposite sides, so the change must push them apart and not shift both the
// same way. Their different alphas show that opacity is carried over and not set to a fixed value.
TEST(HighContrastColourTest, DarkGoesDarkerLightGoesLighterAndOpacityStays) {
    Color dark = StrongerColor({0.2f, 0.25f, 0.3f, 0.7f});
    Color light = StrongerColor({0.9f, 0.8f, 0.6f, 0.4f});
    EXPECT_LT(RelativeLuminance(dark), RelativeLuminance({0.2f, 0.25f, 0.3f, 1}));
    EXPECT_GT(RelativeLuminance(light), RelativeLuminance({0.9f, 0.8f, 0.6f, 1}));
    EXPECT_FLOAT_EQ(dark.a, 0.7f);
    EXPECT_FLOAT_EQ(light.a, 0.4f);
}

}  // namespace
