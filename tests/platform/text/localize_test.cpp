// Labels whose text is a term follow the language.
#include "platform/text/localize.h"

#include "platform/core/log.h"
#include "platform/text/terms.h"
#include "platform/ui/label.h"
#include "support/pointer_test_scene.h"

using namespace pointer_test;

namespace {

// Checks that a Localize component keeps the label on its node showing the right term. The term
// table is shared state, so SetUp clears it and loads a small one, and TearDown clears it again.
// Changes to the language or the key reach the label in the next Step, so each is followed by one
// before the text is read.
class LocalizeTest : public PointerTest {
protected:
    void SetUp() override {
        PointerTest::SetUp();
        Terms::Clear();
        Terms::LoadFromText("t.tsv",
                            "Key\tEnglish\tTraditionalChinese\tSimplifiedChinese\n"
                            "Home_Play\tPlay\t開始\t开始\nHome_Back\tBack\t返回\t返回\n");
    }
    void TearDown() override {
        Terms::Clear();
        PointerTest::TearDown();
    }
    Label* LocalizedLabel(const std::string& term) {
        Node* node = Box("Text", nullptr, {0, 0, 100, 40});
        auto* label = node->AddComponent<Label>();
        node->AddComponent<Localize>()->term = term;
        return label;
    }
};

TEST_F(LocalizeTest, ShowsTheTermAndFollowsTheLanguageAndTheKey) {
    Label* label = LocalizedLabel("Home_Play");
    Step();
    EXPECT_EQ(label->text, "Play");
    Terms::SetLanguage("TraditionalChinese");
    Step();
    EXPECT_EQ(label->text, "開始");
    // The language stays Traditional Chinese, so the new key must be looked up in that column.
    label->GetNode().GetComponent<Localize>()->term = "Home_Back";
    Step();
    EXPECT_EQ(label->text, "返回");
}

TEST_F(LocalizeTest, WithoutALabelItSaysSo) {
    // Created before the Step, so that the error is logged while it is listening.
    LogCapture log;
    Box("Plain", nullptr, {0, 0, 10, 10})->AddComponent<Localize>()->term = "Home_Play";
    Step();
    EXPECT_EQ(log.Count(LogLevel::Error, "no Label"), 1);
}

}  // namespace
