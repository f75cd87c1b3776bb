// How the word cards read: the colours a card and its label really draw
// (from the frame's draw list), in each state of the label, reach 4.5:1.
// A label is read against its outline when it has one wide and opaque
// enough to ring every stroke, else against the card.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/Answer.h"
#include "platform/core/frame.h"
#include "platform/render/draw_list.h"
#include "platform/text/reader_settings.h"
#include "platform/ui/label.h"
#include "support/contrast.h"
#include "support/level_fixture.h"

using namespace tw;
using testsupport::ContrastRatio;
using testsupport::Over;

namespace {

// An outline narrower than this (canvas units; 1.25 pixels in the default
// window, 0.625 pixels a unit) is a hairline that does not ring a stroke,
// and is not counted.
constexpr float kReadableOutline = 2;

class AnswerLooksTest : public LevelFixture {
protected:
    // The contrast of the card's label in the last frame's draw list.
    static float LabelContrast(const Answer& card) {
        const DrawCommand* face = nullptr;
        const DrawCommand* text = nullptr;
        for (const DrawCommand& command : Frame::LastDrawList().commands) {
            if (command.node == &card.GetNode() && command.kind == DrawCommand::Kind::Quad) face = &command;
            if (command.node == &card.m_text->GetNode() && command.kind == DrawCommand::Kind::Text) text = &command;
        }
        EXPECT_TRUE(face && text) << card.GetKey() << ": the card or its label was not drawn";
        if (!face || !text) return 0;
        Color behind = face->color;
        const OutlineDraw& outline = text->outline;
        if (outline.on && std::min(std::fabs(outline.distance.x), std::fabs(outline.distance.y)) >= kReadableOutline)
            behind = Over(outline.color, behind);
        return ContrastRatio(Over(text->color, behind), behind);
    }
};

TEST_F(AnswerLooksTest, EveryCardsLabelReadsOnItsCardFreeAndInASlot) {
    ASSERT_TRUE(StartLevel());
    UntilSettled();
    Frames(1);
    for (const char* key : {"Look", "Open", "I", "Door"}) {
        ASSERT_NE(Card(key), nullptr) << key;
        EXPECT_GE(LabelContrast(*Card(key)), 4.5f) << key << " free";
    }
    ASSERT_TRUE(Card("Look")->IsVerb());
    TapCard("Look");
    Frames(1);
    ASSERT_TRUE(Card("Look")->putToReply);
    EXPECT_GE(LabelContrast(*Card("Look")), 4.5f) << "a verb whose word is in a slot";
}

// The face under a point of the canvas: the topmost quad drawn before
// command `before` that covers it and is at least half opaque; the night
// (black) when none is.
Color FaceUnder(const std::vector<DrawCommand>& commands, size_t before, Vec2 point) {
    for (size_t i = before; i-- > 0;) {
        const DrawCommand& c = commands[i];
        if (c.kind != DrawCommand::Kind::Quad || c.color.a < 0.5f) continue;
        Vec2 low = c.world.Apply({c.local.x, c.local.y});
        Vec2 high = c.world.Apply({c.local.x + c.local.width, c.local.y + c.local.height});
        if (point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y)
            return Over(c.color, {0, 0, 0, 1});
    }
    return {0, 0, 0, 1};
}

bool IsCardFace(const DrawCommand& c) { return c.node->GetComponent<Answer>() != nullptr; }

Vec2 CentreOfCommand(const DrawCommand& c) {
    return c.world.Apply({c.local.x + c.local.width / 2, c.local.y + c.local.height / 2});
}

// Every label of the frame against the face it stands on (or its outline,
// when that rings the strokes), and every card and outlined face (the
// reply slots) against its ground.
void ExpectEverythingReads(const std::string& when) {
    const std::vector<DrawCommand>& commands = Frame::LastDrawList().commands;
    int labels = 0;
    std::set<std::string> faces;
    for (size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& c = commands[i];
        const std::string name = c.node->Name() + " (" + when + ")";
        if (c.kind == DrawCommand::Kind::Text) {
            Color behind = FaceUnder(commands, i, CentreOfCommand(c));
            const OutlineDraw& outline = c.outline;
            if (outline.on && std::min(std::fabs(outline.distance.x), std::fabs(outline.distance.y)) >= kReadableOutline)
                behind = Over(outline.color, behind);
            EXPECT_GE(ContrastRatio(Over(c.color, behind), behind), 4.5f) << name;
            ++labels;
        } else if (c.kind == DrawCommand::Kind::Quad && (c.outline.on || IsCardFace(c)) && c.color.a >= 0.9f) {
            // A face stands out from its ground by itself or by its edge.
            Color ground = FaceUnder(commands, i, CentreOfCommand(c));
            float face = ContrastRatio(Over(c.color, ground), ground);
            float edge = ContrastRatio(Over(c.outline.color, ground), ground);
            EXPECT_GE(std::max(face, edge), 4.5f) << name << ": its face or its edge on its ground";
            faces.insert(c.node->Name());
        }
    }
    EXPECT_GE(labels, 5) << when;
    for (const char* face : {"Reply_1", "Reply_2", "Reply_3", "Open", "I", "Door"})
        EXPECT_TRUE(faces.contains(face)) << face << " was not checked (" << when << ")";
}

TEST_F(AnswerLooksTest, InHighContrastCardsSlotsAndLabelsReadOnWhatIsBehindThem) {
    ASSERT_TRUE(StartLevel());
    ReaderSettings::Set({TextSize::Normal, true, false});
    UntilSettled();
    Frames(1);
    ExpectEverythingReads("free cards");
    TapCard("Look");
    Frames(1);
    ASSERT_TRUE(Card("Look")->putToReply);
    ExpectEverythingReads("a verb in a slot");
    ReaderSettings::Set({});
}

}  // namespace
