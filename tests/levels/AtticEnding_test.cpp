// The attic's story ending through the templates the game ships: the
// level's ending sets only its own values over the shared ending screen,
// and the shared screen wires every part the end screen plays (the two
// fading covers, the typed text, an end type with its mask for each kind
// of ending), so the three other endings built on it play the same way.
#include <gtest/gtest.h>

#include <string>

#include "engine/StoryEnd.h"
#include "engine/TextTypewriterEffect.h"
#include "frontend/UTweenAlpha.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/text/terms.h"
#include "platform/ui/image.h"
#include "support/game_levels_fixture.h"

namespace {

class AtticEndingTest : public GameLevelsFixture {
protected:
    void SetUp() override {
        GameLevelsFixture::SetUp();
        ASSERT_TRUE(StartGameLevel(1, 7));
    }
};

TEST_F(AtticEndingTest, IsLeosNormalEndingOfTheFirstStory) {
    StoryEnd* end = OpenPanel<StoryEnd>("Templates/Game/Event/Series_1/7/Ending");
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->storyNumber, 0);
    EXPECT_EQ(end->endNumber, 1);
    EXPECT_EQ(end->endType, StoryEnd::EndType::NormalEnd);
    for (const char* language : {"English", "TraditionalChinese", "SimplifiedChinese"})
        EXPECT_TRUE(tw::Terms::HasIn(end->endingTextkey, language)) << language;
}

TEST_F(AtticEndingTest, TheSharedScreenWiresEveryPartItPlays) {
    tw::LogCapture log;
    StoryEnd* end = OpenPanel<StoryEnd>("Templates/Game/Event/Public/StoryEnd");
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(log.Count(tw::LogLevel::Error), 0);
    for (tw::Node* cover : {end->gameUIMask.Get(), end->endingMask.Get()}) {
        ASSERT_NE(cover, nullptr);
        EXPECT_NE(cover->GetComponent<UTweenAlpha>(), nullptr) << cover->Name();
    }
    ASSERT_NE(end->endingText.Get(), nullptr);
    EXPECT_NE(end->endingText->GetNode().GetComponent<TextTypewriterEffect>(), nullptr);
    ASSERT_NE(end->nextBtn.Get(), nullptr);
    ASSERT_NE(end->btns.Get(), nullptr);
    ASSERT_EQ(end->endings.size(), 3u);
    for (const tw::Ref<tw::Node>& ending : end->endings) {
        ASSERT_NE(ending.Get(), nullptr);
        tw::Node* mask = ending->Find("Text/Mask");
        ASSERT_NE(mask, nullptr) << ending->Name();
        const tw::Image* image = mask->GetComponent<tw::Image>();
        ASSERT_NE(image, nullptr) << ending->Name();
        EXPECT_EQ(image->imageType, tw::Image::ImageType::Filled) << ending->Name();
    }
}

}  // namespace
