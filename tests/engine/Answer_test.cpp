// How the word cards read: the colours a card and its label really draw
// (from the frame's draw list), in each state of the label, reach 4.5:1.
// A label is read against its outline when it has one wide and opaque
// enough to ring every stroke, else against the card.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Answer.h"
#include "platform/core/frame.h"
#include "platform/render/draw_list.h"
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

}  // namespace
