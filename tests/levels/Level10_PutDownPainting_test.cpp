// Taking a portrait down: a hanging one frees its hook ("Null", its card
// back in the card group); one hanging nowhere is only set to "Null"; a
// replay does the same.
#include <gtest/gtest.h>

#include <string>

#include "levels/Level10_PutDownPainting.h"
#include "support/case_names.h"
#include "support/gallery_fixture.h"

namespace {

using PutDown = Level10_PutDownPainting;

struct PutDownCase {
    const char* name;
    const char* placeBefore;  // PaintingThree's place
    bool isLoadGame;
    const char* rightHook;    // HookRight's height after
    const char* rightCard;    // where HookRight's card ends
};

class PutDownTest : public GalleryFixture, public ::testing::WithParamInterface<PutDownCase> {};

TEST_P(PutDownTest, AHangingPortraitFreesItsHook) {
    const PutDownCase& row = GetParam();
    SetVars({{"PaintingThree", row.placeBefore}});
    EXPECT_TRUE(Run<PutDown>([](PutDown& event) { event.paintingName = PutDown::PaintingType::PaintingThree; },
                             row.isLoadGame));
    EXPECT_EQ(Var("PaintingThree"), "Null");
    EXPECT_EQ(Var("HookRight"), row.rightHook);
    EXPECT_EQ(Where("HookRight"), row.rightCard);
    EXPECT_EQ(Var("HookLeft"), "Up");  // the others untouched
    EXPECT_EQ(Where("HookMiddle"), "hidden");
}

const PutDownCase kPutDownCases[] = {
    {"FromItsHook", "Right", false, "Null", "shown"},
    {"InAReplay", "Right", true, "Null", "shown"},
    {"AlreadyDown", "Null", false, "Down", "hidden"},
    {"AnOddPlace", "right", false, "Down", "hidden"},
};

INSTANTIATE_TEST_SUITE_P(Portraits, PutDownTest, ::testing::ValuesIn(kPutDownCases), testsupport::CaseName{});

TEST_F(GalleryFixture, TakenDownFromAnotherHookThatHookIsFreed) {
    SetVars({{"PaintingThree", "Left"}});
    Run<PutDown>([](PutDown& event) { event.paintingName = PutDown::PaintingType::PaintingThree; });
    EXPECT_EQ(Var("HookLeft"), "Null");
    EXPECT_EQ(Where("HookLeft"), "shown");
    EXPECT_EQ(Where("HookRight"), "hidden");
}

}  // namespace
