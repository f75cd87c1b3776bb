// The settings page's reader settings on the game's own home scene: at the
// largest text size no label of any page is cut or spills where it did not
// at the normal size, in each language; a text size that is no step is
// refused.
#include "frontend/SettingPage.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/GameData.h"
#include "data/PlayerData.h"
#include "platform/core/frame.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/text/reader_settings.h"
#include "platform/text/terms.h"
#include "platform/ui/label.h"
#include "support/game_world.h"

namespace {

// How one label lays out: whether lines were dropped, whether one is wider
// than its box.
struct LabelFit {
    const tw::Label* label;
    bool truncated;
    bool spills;
    int size;
};

// Walks the roots in a fixed order, so two calls on an unchanged scene give lists that match index
// by index. The label pointers are borrowed from the scene and hold only while it stays loaded.
std::vector<LabelFit> FitOfEveryLabel() {
    std::vector<LabelFit> fits;
    for (const auto& root : tw::Scene::Roots())
        for (tw::Label* label : root->GetComponentsInChildren<tw::Label>(true)) {
            const tw::TextLayout& layout = label->Layout();
            bool spills = false;
            // One line over the width marks the whole label; the 0.01 margin keeps float rounding
            // from counting as a spill.
            for (const tw::TextLine& line : layout.lines)
                spills = spills || line.width > label->GetNode().LocalRect().width + 0.01f;
            fits.push_back({label, layout.truncated, spills, layout.fontSize});
        }
    return fits;
}

class SettingPageReaderTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        world_.emplace(TRIWORD_CONTENT_DIR, "triword-setting-data");
        // The language goes into both the player data and the terms before the scene loads, so the
        // labels are measured in the language under test.
        PlayerData::Create()->language = GetParam();
        tw::Terms::SetLanguage(GetParam());
        GameData::nowSeries = 0;
        ASSERT_TRUE(tw::Scene::LoadNow("HomeScene"));
        // 120 frames of 1/60 s give the scene two seconds to settle before anything is measured.
        for (int i = 0; i < 120; ++i) tw::Frame::Run(1 / 60.f);
    }
    void TearDown() override { world_.reset(); }

private:
    std::optional<testsupport::GameWorld> world_;
};

TEST_P(SettingPageReaderTest, AtTheLargestSizeNoLabelIsCutOrSpillsThatFitAtTheNormalSize) {
    std::vector<LabelFit> normal = FitOfEveryLabel();
    // Guards against an empty pass: with no labels found, the loop below would check nothing and
    // succeed.
    ASSERT_GT(normal.size(), 50u);
    tw::ReaderSettings::Set({tw::TextSize::Largest, false, false});
    // No frame runs after the size changes, so this relies on Layout() answering for the new size
    // at once.
    std::vector<LabelFit> largest = FitOfEveryLabel();
    ASSERT_EQ(largest.size(), normal.size());
    int grown = 0;
    for (size_t i = 0; i < normal.size(); ++i) {
        const std::string path = normal[i].label->GetNode().Path() + " \"" + normal[i].label->text + "\"";
        // Only a new fault fails: a label already cut at the normal size is excused, and the next
        // check treats spills the same way.
        EXPECT_FALSE(largest[i].truncated && !normal[i].truncated) << path << ": cut at the largest size";
        EXPECT_FALSE(largest[i].spills && !normal[i].spills) << path << ": wider than its box at the largest size";
        grown += largest[i].size > normal[i].size;
    }
    // Without this, a size setting that changed nothing would pass both checks above.
    EXPECT_GT(grown, 20) << "the text grows where it has room";
}

TEST_P(SettingPageReaderTest, TheSwitchesSetTheGameAtOnceAndATextSizeThatIsNoStepIsRefused) {
    SettingPage& page = *tw::Node::FindInScene("Canvas/Pages/SettingPage")->GetComponent<SettingPage>();
    page.ChangeTextSize(1);
    page.HighContrastActive(true);
    EXPECT_EQ(tw::ReaderSettings::Current(), (tw::ReaderSettings{tw::TextSize::Large, true, false}));
    tw::LogCapture log;
    // 3 and -1 lie just outside either end of the steps 0 to 2. The earlier step 1 must survive
    // both calls, in the player data and in the live settings, with one error logged for each.
    page.ChangeTextSize(3);
    page.ChangeTextSize(-1);
    EXPECT_EQ(PlayerData::Create()->textSize, 1);
    EXPECT_EQ(tw::ReaderSettings::Current().textSize, tw::TextSize::Large);
    EXPECT_EQ(log.Count(tw::LogLevel::Error, "not 0 (Normal), 1 (Large) or 2 (Largest)"), 2);
    page.ReducedMotionActive(true);
    EXPECT_TRUE(PlayerData::Create()->reducedMotion);
    EXPECT_TRUE(tw::ReaderSettings::Current().reducedMotion);
}

INSTANTIATE_TEST_SUITE_P(Languages, SettingPageReaderTest,
                         ::testing::Values("English", "TraditionalChinese", "SimplifiedChinese"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
