/*
 * Checks the static Terms table: loading tab-separated text or a content folder's tables, looking
 * keys up in the current language, and filling placeholders. The table is shared state, so the
 * fixture clears it around each test, and loops that load again clear it themselves. A failed load
 * or language switch is expected to show twice, as a false return and as a logged error, which a
 * LogCapture counts while it is in scope. Lookups made after a failed load show which rows were
 * kept all the same.
 */
#include "platform/text/terms.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/io/files.h"

using namespace tw;

namespace {

const char* kHeader = "Key\tEnglish\tTraditionalChinese\tSimplifiedChinese\n";

class TermsTest : public testing::Test {
protected:
    void SetUp() override { Terms::Clear(); }
    void TearDown() override { Terms::Clear(); }
};

TEST_F(TermsTest, ReadsColumnsByHeaderNameSkippingCommentsAndBlankLines) {
    LogCapture log;
    // The byte order mark must be dropped before the first line is looked at, or that line would
    // not begin with # and would be taken for the header. The columns are out of their usual order
    // with an extra Note among them, line endings are mixed, and a line of nothing but tabs counts
    // as blank rather than as a row without a key.
    ASSERT_TRUE(Terms::LoadFromText("Localization/Game.tsv",
                                    "\xEF\xBB\xBF# comment\r\n\r\n"
                                    "Note\tSimplifiedChinese\tKey\tEnglish\tTraditionalChinese\r\n"
                                    "any\t打开\tGame_Open\tOpen\t打開\r\n"
                                    "\t\t\n"
                                    "# Game_Hidden\tno\n"
                                    "x\t一\\n二\tTwo_Lines\tOne\\nTwo\\\\n\t一\\n二\n"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(Terms::Get("Game_Open"), "Open");
    // In the table, backslash-n turns into a line break and a doubled backslash into a single one,
    // so the last n stays a letter after a backslash.
    EXPECT_EQ(Terms::Get("Two_Lines"), "One\nTwo\\n");
    EXPECT_FALSE(Terms::Has("# Game_Hidden"));
    ASSERT_TRUE(Terms::SetLanguage("TraditionalChinese"));
    EXPECT_EQ(Terms::Get("Game_Open"), "打開");
    ASSERT_TRUE(Terms::SetLanguage("SimplifiedChinese"));
    EXPECT_EQ(Terms::Get("Two_Lines"), "一\n二");
}

TEST_F(TermsTest, LanguageIsSwitchedByNameOnly) {
    Terms::LoadFromText("t.tsv", std::string(kHeader) + "Hi\tHello\t你好\t你好呀\n");
    EXPECT_EQ(Terms::LanguageName(), "English");
    ASSERT_TRUE(Terms::SetLanguage("SimplifiedChinese"));
    EXPECT_EQ(Terms::LanguageName(), "SimplifiedChinese");
    EXPECT_EQ(Terms::Get("Hi"), "你好呀");

    // A name must match whole and in its exact case. Each name gets its own LogCapture, so the
    // count of 1 is for that name alone, and the language chosen before stays in force after the
    // failures.
    for (std::string_view name : {"Chinese", "english", "", "Language"}) {
        LogCapture log;
        EXPECT_FALSE(Terms::SetLanguage(name));
        EXPECT_EQ(log.Count(LogLevel::Error, "unknown language"), 1);
    }
    EXPECT_EQ(Terms::LanguageName(), "SimplifiedChinese");
    EXPECT_TRUE(Terms::HasIn("Hi", "English"));
    EXPECT_FALSE(Terms::HasIn("Hi", "Klingon"));
}

TEST_F(TermsTest, MissingTermShowsItsKeyAndIsLoggedOncePerLanguage) {
    Terms::LoadFromText("t.tsv", std::string(kHeader) + "Only_English\tYes\t\t\n");
    LogCapture log;
    EXPECT_EQ(Terms::Get("Game_Nothing"), "Game_Nothing");
    EXPECT_EQ(Terms::Get("Game_Nothing"), "Game_Nothing");
    EXPECT_FALSE(Terms::Has("Game_Nothing"));
    EXPECT_EQ(log.Count(LogLevel::Error, "\"Game_Nothing\""), 1);

    ASSERT_TRUE(Terms::SetLanguage("TraditionalChinese"));
    EXPECT_FALSE(Terms::Has("Only_English"));
    EXPECT_TRUE(Terms::HasIn("Only_English", "English"));
    EXPECT_EQ(Terms::Get("Only_English"), "Only_English");  // an empty cell counts as missing
    EXPECT_EQ(Terms::Get("Only_English"), "Only_English");
    EXPECT_EQ(log.Count(LogLevel::Error, "\"Only_English\""), 1);
    // This key was already reported for English, but the record is kept per language, so it is
    // logged once more. The text searched for below names the language and so matches only the
    // second report.
    EXPECT_EQ(Terms::Get("Game_Nothing"), "Game_Nothing");
    EXPECT_EQ(log.Count(LogLevel::Error, "TraditionalChinese text for \"Game_Nothing\""), 1);
}

TEST_F(TermsTest, TableProblemsNameFileLineAndKeyAndLoadingGoesOn) {
    struct Case {
        std::string text;
        std::string error;   // part of the one error logged
        std::string loaded;  // a key that still has its English text
    };
    // Each text has a single fault, which makes the load return false without stopping it. A short
    // line keeps the cells it has, and a missing language column leaves the other languages
    // usable.
    const Case cases[] = {
        {std::string(kHeader) + "A\tfirst\t一\t一\nA\tsecond\t二\t二\nB\tb\t乙\t乙\n",
         "bad.tsv:3 (key \"A\"): duplicate key, first at bad.tsv:2", "B"},
        {std::string(kHeader) + "A\tonly English\nB\tb\t乙\t乙\n", "bad.tsv:2 (key \"A\"): short line", "A"},
        {"Key\tEnglish\tSimplifiedChinese\nA\ta\t甲\n", "bad.tsv:1: the header has no \"TraditionalChinese\"",
         "A"},
        {std::string(kHeader) + "\tno key\t無\t无\nB\tb\t乙\t乙\n", "bad.tsv:2: the line has no key", "B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Keys A and B recur in these cases; a row left from an earlier one could satisfy the Has
        // check below or be reported as a duplicate.
        Terms::Clear();
        LogCapture log;
        EXPECT_FALSE(Terms::LoadFromText("bad.tsv", c.text));
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_EQ(log.Count(LogLevel::Error, c.error), 1) << (log.Lines().empty() ? "" : log.Lines()[0].text);
        EXPECT_TRUE(Terms::Has(c.loaded));
    }
}

TEST_F(TermsTest, TableWithoutKeyColumnIsSkipped) {
    LogCapture log;
    // Without a Key column no row can be looked up, so the whole table is dropped, unlike one that
    // lacks only a language.
    EXPECT_FALSE(Terms::LoadFromText("bad.tsv", "Name\tEnglish\nA\ta\n"));
    EXPECT_EQ(log.Count(LogLevel::Error, "bad.tsv:1: the header has no \"Key\" column"), 1);
    EXPECT_FALSE(Terms::HasIn("A", "English"));
}

TEST_F(TermsTest, FormatFillsNumberedPlaceholders) {
    struct Case {
        std::string text;
        std::string filled;
    };
    // With Ann as 0 and 3 as 1, an index may repeat and come in any order. An index without an
    // argument, a malformed placeholder and a number too large for an integer stay as written.
    // Doubled braces are no escape: the outer pair is plain text around {0}.
    const Case cases[] = {
        {"{0} has {1} mails", "Ann has 3 mails"},
        {"{1}{0}{1}", "3Ann3"},
        {"{2} stays, {0} goes", "{2} stays, Ann goes"},
        {"{} {x} {-1} {0", "{} {x} {-1} {0"},
        {"{{0}}", "{Ann}"},
        {"{99999999999999999999999}", "{99999999999999999999999}"},
    };
    for (const Case& c : cases) {
        Terms::Clear();
        Terms::LoadFromText("t.tsv", std::string(kHeader) + "K\t" + c.text + "\t\t\n");
        EXPECT_EQ(Terms::Format("K", {"Ann", "3"}), c.filled) << c.text;
    }
    Terms::Clear();
    Terms::LoadFromText("t.tsv", std::string(kHeader) + "K\tHi {0}\t\t\n");
    EXPECT_EQ(Terms::Format("K", {"{0}"}), "Hi {0}");  // arguments are not filled again
}

TEST_F(TermsTest, LoadAllReadsEveryTableOfTheContentFolder) {
    // The folder is a shared setting. It is put back before the checks, because a failing ASSERT
    // leaves the test at once and would keep later tests on the fixtures.
    auto savedContent = Files::ContentFolder();
    Files::SetContentFolder(TRIWORD_TEST_DIR "/fixtures/services");
    LogCapture log;
    EXPECT_FALSE(Terms::LoadAll());
    Files::SetContentFolder(savedContent);

    // False means that some line was faulty, not that nothing loaded: the tables are read to the
    // end, subfolders included, and their good rows can be used.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_EQ(log.Count(LogLevel::Error, "Localization/Series/Extra.tsv:2 (key \"Game_CantDo\"): duplicate key"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "Localization/Series/Extra.tsv:3 (key \"Short_Line\"): short line"), 1);
    EXPECT_EQ(Terms::Get("Game_CantDo"), "Can't do that.");
    EXPECT_EQ(Terms::Format("Greeting", {"Ann"}), "Hello, Ann!");
    EXPECT_EQ(Terms::Get("Short_Line"), "Short");
    ASSERT_TRUE(Terms::SetLanguage("SimplifiedChinese"));
    EXPECT_EQ(Terms::Get("Two_Lines"), "第一行\n第二行");
    EXPECT_FALSE(Terms::Has("Only_English"));
}

TEST_F(TermsTest, LoadAllWithoutTablesIsAnError) {
    auto savedContent = Files::ContentFolder();
    Files::SetContentFolder(TRIWORD_TEST_DIR "/fixtures/services/Data");
    LogCapture log;
    EXPECT_FALSE(Terms::LoadAll());
    Files::SetContentFolder(savedContent);
    EXPECT_EQ(log.Count(LogLevel::Error, "no tables"), 1);
}

}  // namespace
