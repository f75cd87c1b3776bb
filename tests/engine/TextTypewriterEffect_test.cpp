// The result text panel and its typewriter: timing by language, skipping,
// the same text twice, an empty text, and the routines that wait on it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/PlayerData.h"
#include "engine/ResultText.h"
#include "engine/TextTypewriterEffect.h"
#include "platform/audio/audio_player.h"
#include "platform/core/frame.h"
#include "platform/core/node.h"
#include "platform/io/files.h"
#include "platform/io/templates.h"
#include "platform/ui/label.h"
#include "support/case_names.h"
#include "support/temp_dir.h"

using namespace tw;
namespace fs = std::filesystem;

namespace {

// Builds a result panel by hand, without the level scene, and drives it frame by frame. Content
// comes from the game's own folder, while the player record lives in a temporary one.
class TypewriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        Frame::Reset();
        savedContent_ = Files::ContentFolder();
        Files::SetContentFolder(TRIWORD_CONTENT_DIR);
        dataDir_ = testsupport::MakeTempDir("triword-typewriter-data");
        Files::SetDataFolder(dataDir_);
        PlayerData::Reset();
        // Effect() looks up the sound player by path and does not check for null, so the audio
        // nodes must exist first. A fatal failure in SetUp keeps the test body from running.
        ASSERT_NE(Templates::Instantiate("Templates/Audio", nullptr), nullptr);
    }
    void TearDown() override {
        Frame::Reset();
        PlayerData::Reset();
        Files::SetContentFolder(savedContent_);
        fs::remove_all(dataDir_);
    }

    // The panel as the level scene builds it: a label with the typewriter
    // and the panel component, and a skip control beside it.
    void MakePanel(const std::string& language = "TraditionalChinese") {
        // The language decides the typing speed, so it is set before the typewriter is added.
        PlayerData::Create()->language = language;
        skip = Node::Create("FinshResultText");
        skip->SetActive(false);
        Node* node = Node::Create("ResultText");
        node->SetSize({600, 300});
        label = node->AddComponent<Label>();
        typer = node->AddComponent<TextTypewriterEffect>();
        typer->finishResultTextObj = skip;
        panel = node->AddComponent<ResultText>();
        panel->text = label;
        panel->textTypewriterEffect = typer;
        // The label takes the full text, and this child shows the typed part. The child is not
        // created by name above, so it is looked up only once the components are in place.
        shown = node->FindChild("Text")->GetComponent<Label>();
    }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame::Run(1 / 60.f);
    }
    // Runs until typing ends and returns the frames used. The first frame runs before any check,
    // because a text just assigned is picked up by a frame and IsChanging() may still be false.
    // The limit of 2000 frames, about 33 seconds, keeps a typewriter that never ends from hanging
    // the test.
    int FramesUntilTyped() {
        int frames = 0;
        do {
            Frame::Run(1 / 60.f);
            ++frames;
        } while (typer->IsChanging() && frames < 2000);
        return frames;
    }
    // Each comparison adds 1 or 0, which gives the number of typings begun since the history
    // started.
    static int KeySoundStarts() {
        int starts = 0;
        for (const std::string& line : Effect().History()) starts += line == "play Audio/Key loop";
        return starts;
    }
    static AudioPlayer& Effect() { return *Node::FindInScene("Audio/SoundEffect")->GetComponent<AudioPlayer>(); }

    // Set by MakePanel() and null until then. The fixture does not delete them.
    Node* skip = nullptr;
    Label* label = nullptr;
    Label* shown = nullptr;
    TextTypewriterEffect* typer = nullptr;
    ResultText* panel = nullptr;

private:
    fs::path savedContent_, dataDir_;
};

// 40 characters in 2 seconds is 0.05 s each, and in 4 seconds 0.1 s each.
struct SpeedCase {
    const char* language;
    float seconds;  // for 40 characters
};

// The base is already a test fixture, so only the parameter interface is added to it.
class TypewriterSpeedTest : public TypewriterTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(TypewriterSpeedTest, FortyCharactersTakeTheirLanguagesTime) {
    MakePanel(GetParam().language);
    label->text = std::string(40, 'x');
    int frames = FramesUntilTyped();
    // One character when the gathered time passes each interval, one frame
    // more to see that nothing remains.
    EXPECT_NEAR(frames / 60.f, GetParam().seconds, 3 / 60.f);
    EXPECT_EQ(shown->text, std::string(40, 'x'));
    EXPECT_EQ(shown->visibleCharacters, 40);
    EXPECT_FALSE(skip->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Languages, TypewriterSpeedTest,
                         ::testing::Values(SpeedCase{"English", 2.0f}, SpeedCase{"TraditionalChinese", 4.0f},
                                           SpeedCase{"SimplifiedChinese", 4.0f}),
                         testsupport::CaseNamedBy<&SpeedCase::language>{});

TEST_F(TypewriterTest, TypesOneCharacterAtATimeWithTheKeySoundAndTheSkipControl) {
    MakePanel();
    // Five characters that take three bytes each in UTF-8; the typewriter must step by character,
    // not by byte.
    label->text = "我打開門。";
    Frames(1);
    EXPECT_TRUE(typer->IsChanging());
    EXPECT_TRUE(skip->ActiveSelf());
    EXPECT_EQ(Effect().History().back(), "play Audio/Key loop");
    EXPECT_EQ(label->color.a, 0);  // the full text is there but unseen
    Frames(6);  // past the first tenth of a second
    EXPECT_EQ(shown->visibleCharacters, 1);
    // Thirteen frames in all, about 0.217 s, are past the second tenth of a second but not the
    // third.
    Frames(6);
    EXPECT_EQ(shown->visibleCharacters, 2);
}

TEST_F(TypewriterTest, SkippingShowsEverythingOnTheNextFrameAndTheNextTextTypesAtSpeed) {
    MakePanel();
    label->text = std::string(30, 'a');
    Frames(10);
    // Called after 10 of the roughly 180 frames the text needs, so most of it is still untyped.
    // The effect is checked one frame later.
    typer->FinishResultText();
    Frames(1);
    EXPECT_FALSE(typer->IsChanging());
    EXPECT_EQ(shown->visibleCharacters, 30);
    EXPECT_FALSE(skip->ActiveSelf());
    EXPECT_EQ(Effect().History().back(), "stop");
    // If the working speed did not return to the normal one, the next text would be typed at the
    // wrong pace. Ten characters at 0.1 s should again take about a second.
    EXPECT_EQ(typer->tempWordSpeed, typer->wordSpeed);

    label->text = std::string(10, 'b');
    EXPECT_NEAR(FramesUntilTyped() / 60.f, 1.0f, 4 / 60.f);
}

TEST_F(TypewriterTest, WithReducedMotionWholeLinesShowTheFirstAtOnce) {
    MakePanel("English");
    PlayerData::Create()->reducedMotion = true;
    PlayerData::Create()->ApplyReaderSettings();
    // The line breaks are not counted, so the visible count goes from 10 to 21 and then to 24.
    label->text = "First line\nSecond line\nEnd";  // 10, 11 and 3 characters
    Frames(1);
    EXPECT_EQ(shown->visibleCharacters, 10);
    EXPECT_TRUE(typer->IsChanging());
    EXPECT_TRUE(skip->ActiveSelf());
    EXPECT_EQ(Effect().History().back(), "play Audio/Key loop");
    // With the frame already run, this stops one frame short of a line's time, and the second line
    // must still be hidden. The three frames after it cross the limit.
    Frames(static_cast<int>(TextTypewriterEffect::kLineSeconds * 60) - 2);
    EXPECT_EQ(shown->visibleCharacters, 10);
    Frames(3);
    EXPECT_EQ(shown->visibleCharacters, 21);
    EXPECT_LE(FramesUntilTyped(), TextTypewriterEffect::kLineSeconds * 60 + 2);
    EXPECT_EQ(shown->visibleCharacters, 24);
    EXPECT_FALSE(skip->ActiveSelf());
}

TEST_F(TypewriterTest, TheSameTextTwiceIsTypedTwice) {
    MakePanel();
    label->text = "Again";
    FramesUntilTyped();
    // Assigning an equal text must start the typing again, so a mere comparison of old and new
    // text would not be enough.
    label->text = "Again";
    Frames(1);
    EXPECT_TRUE(typer->IsChanging());
    FramesUntilTyped();
    EXPECT_EQ(KeySoundStarts(), 2);
}

TEST_F(TypewriterTest, AnEmptyTextStartsAndEndsInOneFrame) {
    MakePanel();
    label->text = "Before";
    FramesUntilTyped();
    label->text = "";
    Frames(1);
    EXPECT_FALSE(typer->IsChanging());
    EXPECT_FALSE(skip->ActiveSelf());
    const auto& history = Effect().History();
    // Guards the index below, since size() - 2 on an unsigned size would wrap around for a shorter
    // history.
    ASSERT_GE(history.size(), 2u);
    EXPECT_EQ(history[history.size() - 2], "play Audio/Key loop");
    EXPECT_EQ(history.back(), "stop");
}

TEST_F(TypewriterTest, WaitingRoutinesEndOneFrameAfterTheNewestTextIsDone) {
    MakePanel();
    RoutineHandle first = panel->StartRoutine(panel->ChangeResultText_TextString("First text"));
    // Ten characters need about a second, so the first text is still being typed when the second
    // replaces it.
    Frames(3);
    RoutineHandle second = panel->StartRoutine(panel->ChangeResultText_TextString("Second"));
    int frames = 0;
    // The first pass runs regardless, as the second text may not have been picked up yet. The
    // first routine must outlive its own text: it waits for the panel to finish, whichever text is
    // showing.
    while (typer->IsChanging() || frames == 0) {
        Frames(1);
        ++frames;
        EXPECT_TRUE(first.Running());
    }
    EXPECT_EQ(shown->text, "Second");
    EXPECT_TRUE(first.Running());
    // The frame in which typing stops does not yet release the routines; both end in the one after
    // it.
    Frames(1);
    EXPECT_FALSE(first.Running());
    EXPECT_FALSE(second.Running());
}

}  // namespace
