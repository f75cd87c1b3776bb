// The content checks of event templates: answer keys, cards and terms by
// field name, numbers and input by event class, each against the levels a
// template belongs to, one line per problem naming the file and the field.
#include <gtest/gtest.h>

#include <fstream>

#include "check/EventCheck.h"
#include "events/Password_Base.h"
#include "platform/core/frame.h"
#include "platform/io/files.h"
#include "platform/text/terms.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// A lock whose entries are digits, and a reader of "DeviceStatus" as a count.
class EvCheckReader : public Password_Base {
    TW_COMPONENT(EvCheckReader)
public:
    // Holds an answer key once the last test gives the field name "resplay" that role; the value
    // is then looked up in the level's answer table.
    std::string resplay;
};
// Has no fields of its own. A template of this class shows that the check registered for
// EvCheckReader also runs on a subclass, next to the subclass's own check.
class EvCheckCountReader : public EvCheckReader {
    TW_COMPONENT(EvCheckCountReader)
};

}  // namespace

// The text "resplay" is the key that the JSON templates use and the name that the problem lines
// print, so all three must agree.
TW_REGISTER(EvCheckReader, Password_Base) { type.Field("resplay", &EvCheckReader::resplay); }
TW_REGISTER(EvCheckCountReader, EvCheckReader) {}

// Registered for the base class: it runs on the subclass too.
TW_EVENT_CHECK(EvCheckReader) {
    // The index goes into the field's name: of "12" and "1x" only the second has a character that
    // is no digit, and it is reported as answers[1]. An empty answer would pass, as it has no such
    // character.
    for (size_t i = 0; i < event.answers.size(); ++i)
        if (event.answers[i].find_first_not_of("0123456789") != std::string::npos)
            check.Problem(event, "answers[" + std::to_string(i) + "]",
                          "\"" + event.answers[i] + "\" cannot be entered: the keys are digits");
}

// Reports nothing by itself: it notes that this event reads "DeviceStatus" as a count. A problem
// arises when another event of the same level uses the name as flag bits.
TW_EVENT_CHECK(EvCheckCountReader) { check.UsesDeviceStatus(event, "DeviceStatus", DeviceStatusUse::Count); }

namespace {

// Runs CheckEvents on a content folder of the test's choice. The folder and the terms are global,
// so TearDown restores the shipped ones.
class EventCheckTest : public ::testing::Test {
protected:
    void SetUp() override { tw::Frame::Reset(); }
    void TearDown() override {
        tw::Files::SetContentFolder(TRIWORD_CONTENT_DIR);
        tw::Terms::LoadAll();
        tw::Frame::Reset();
    }
    static std::vector<std::string> CheckIn(const fs::path& content) {
        tw::Files::SetContentFolder(content);
        // The terms are cleared after the folder changes and before the load, so a term left from
        // other content cannot hide one that this folder lacks.
        tw::Terms::Clear();
        tw::Terms::LoadAll();
        return CheckEvents();
    }
};

TEST_F(EventCheckTest, FixtureGivesOneLinePerProblemNamingFileObjectAndField) {
    const std::string pub = "Templates/Game/Event/Public/", own = "Templates/Game/Event/Series_1/1/DoorSteps.json: ";
    // The order counts as well as the text: the lines of the Public templates come before those of
    // the level's own template, and within DoorSteps they go node by node.
    const std::vector<std::string> expected = {
        // Public: checked against levels 1-1 and 1-2, which trigger it (1-3 has its own DoorLock).
        pub + "DoorLock.json: DoorLock: Password_Base.completeItem: \"Key\" is not a card of level 1-2 "
              "(Data/LevelData/Item_1_2.txt)",
        pub + "DoorLock.json: DoorLock: Password_Base.replyAnswer: \"I_Use_Key\" is not in the answer table of "
              "level 1-2 (Data/LevelData/Game_1_2.txt)",
        // Triggered by no level: only what needs no level.
        pub + "Loose.json: Loose: JudgeAnswerEvent.defaultTextKey: no term \"Loose_Unwritten\" in English, "
              "TraditionalChinese, SimplifiedChinese",
        own + "DoorSteps/Flags: SetDataEvent.dataEventItems[1].eventValue: \"two\" is not a decimal integer",
        own + "DoorSteps/Judge: JudgeAnswerEvent.items[0].replyAnswer: \"I_Open_Box\" is not in the answer table "
              "of level 1-1 (Data/LevelData/Game_1_1.txt)",
        own + "DoorSteps/Judge: JudgeAnswerEvent.defaultTextKey: no term \"Door_Stuck\" in SimplifiedChinese",
        own + "DoorSteps/Cards: HideAndShowItemsEvent.hideItems[1]: \"Lamp\" is not a card of level 1-1 "
              "(Data/LevelData/Item_1_1.txt)",
        own + "DoorSteps/Cards: HideAndShowItemsEvent.showEventItems[0].itemName: \"Box\" is not a card of level "
              "1-1 (Data/LevelData/Item_1_1.txt)",
        own + "DoorSteps/Pre: JudgePreAnswerEvent.items[0].m_preAnswer: \"I_Look_Lamp\" is not in the answer table "
              "of level 1-1 (Data/LevelData/Game_1_1.txt)",
    };
    // The whole lists are compared, so a missing, extra or moved line fails the test.
    EXPECT_EQ(CheckIn(TRIWORD_TEST_DIR "/fixtures/check/events"), expected);
}

TEST_F(EventCheckTest, ShippedEventTemplatesHaveNoProblems) {
    for (const std::string& problem : CheckIn(TRIWORD_CONTENT_DIR)) ADD_FAILURE() << problem;
}

// A level of its own in a temporary folder, with events of test classes.
class EventRulesTest : public EventCheckTest {
protected:
    void SetUp() override {
        // The base SetUp resets the frame first; the files written after it do not touch the
        // global content folder, which changes only in CheckIn.
        EventCheckTest::SetUp();
        dir_ = testsupport::MakeTempDir("triword-event-check");
        // The only answer of level 2-1 is I, Open, Box, so the key "I_Shut_Box" in Counter.json is
        // not in the table.
        Write("Data/LevelData/Game_2_1.txt",
              "Key\tAction1\tAction2\tAction3\tItem1\tItem2\tItem3\tItem4\tDeleteItem1\tDeleteItem2\tTriggerEvent\n"
              "1\tI\tOpen\tBox\tNull\tNull\tNull\tNull\tNull\tNull\tNull\n");
        Write("Data/LevelData/Item_2_1.txt", "Key\tInitialOwnership\tTarget\nBox\tTrue\tReply_3\n");
        // The folder Series_2/1 ties the template to level 2-1. It breaks two rules: "1x" is no
        // digit entry, and its resplay is no answer of the level.
        Write("Templates/Game/Event/Series_2/1/Counter.json",
              R"({"components": [{"type": "EvCheckCountReader", "answers": ["12", "1x"], "resplay": "I_Shut_Box"}]})");
        // This use of "DeviceStatus" counts as flag bits, while EvCheckCountReader in the same
        // level declares a count. Neither template is wrong alone; the pair gives the level's
        // line.
        Write("Templates/Game/Event/Series_2/1/Flagger.json",
              R"({"components": [{"type": "SetDataEvent", "dataEventItems": )"
              R"([{"eventName": "DeviceStatus", "eventValue": "2", "valueType": "Reduce"}]}]})");
    }
    void TearDown() override {
        // The base TearDown moves the content folder back to the shipped one before the temporary
        // folder is deleted, so the terms are not reloaded from a folder that is gone.
        EventCheckTest::TearDown();
        fs::remove_all(dir_);
    }
    void Write(const std::string& file, const std::string& text) {
        // An ofstream does not create folders, so the parents are made first. The stream is a
        // temporary that closes at the end of its statement, so the text is on disk before a check
        // reads it.
        fs::create_directories((dir_ / file).parent_path());
        std::ofstream(dir_ / file) << text;
    }
    fs::path dir_;
};

TEST_F(EventRulesTest, ClassRulesRunOnSubclassesFieldRolesExtendAndMixedDeviceStatusIsNamed) {
    // Must come before CheckIn: the first expected line exists only because "resplay" has the
    // answer key role by then.
    RegisterEventFieldRole("resplay", EventFieldRole::AnswerKey);
    const std::string counter = "Templates/Game/Event/Series_2/1/Counter.json: Counter: EvCheckCountReader.";
    // The field role's line comes before the class check's line for the same component, and the
    // line about the whole level comes last.
    const std::vector<std::string> expected = {
        counter + "resplay: \"I_Shut_Box\" is not in the answer table of level 2-1 (Data/LevelData/Game_2_1.txt)",
        counter + "answers[1]: \"1x\" cannot be entered: the keys are digits",
        "Data/LevelData/Game_2_1.txt: level 2-1: \"DeviceStatus\" is used both as flag bits "
        "(Templates/Game/Event/Series_2/1/Flagger.json: Flagger: SetDataEvent.dataEventItems[0].eventName) and as "
        "a count (" + counter + "DeviceStatus); a level uses one meaning",
    };
    EXPECT_EQ(CheckIn(dir_), expected);
}

}  // namespace
