/*
 * Checks which addresses System::OpenURL accepts and what it leaves behind in both outcomes. An
 * accepted address returns true, becomes LastOpenedURL and logs one Info line; a refused one
 * returns false, logs one Error and leaves the last opened address as it was. That address
 * outlives a single call, so the table test opens a known one ahead of each case. The remaining
 * tests read the text of the refusal line itself.
 */
#include "platform/io/system.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"

using namespace tw;

namespace {

class SystemTest : public testing::Test {
protected:
};

TEST_F(SystemTest, OpensOnlyWebAndMailAddresses) {
    struct Case {
        std::string url;
        bool opened;
    };
    const Case cases[] = {
        {"https://example.com/game?id=1", true},
        {"http://example.com", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"mailto:team@example.com", true},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com", false},
        {"/usr/bin/xterm", false},
        {"-e https://example.com", false},
        {" https://example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--help", false},
        {"", false},
        // Letters of any script are kept; what cannot be seen is refused.
        {"https://example.com/caf\xC3\xA9", true},
        {"https://\xE4\xBE\x8B\xE5\xAD\x90.example/\xE8\xB7\xAF", true},
        {"https://example.com/\xE2\x80\xAE" "exe.txt", false},  // right-to-left override
        {"https://example.com/\xE2\x80\xAAx", false},        // left-to-right embedding
        {"https://example.com/\xE2\x81\xA6x", false},        // left-to-right isolate
        {"https://example.com/\xE2\x81\xA9x", false},        // pop directional isolate
        {"https://exa\xE2\x80\x8Bmple.com", false},          // zero-width space
        {"https://example.com/\xE2\x80\x8Fx", false},        // right-to-left mark
        {"https://example.com/\xEF\xBB\xBF", false},          // byte-order mark
        {"https://example.com/\xC2\xAD", false},              // soft hyphen
        {"https://example.com/\xC2\xA0", false},              // no-break space
        {"https://example.com/\xE3\x80\x80", false},          // ideographic space
        {"https://example.com/\xC2\x85", false},              // next line (a C1 control)
        {"https://example.com/\xF3\xA0\x80\x81", false},     // language tag
        {"https://example.com/\xFF", false},                   // not UTF-8
        {"https://example.com/\xE2\x80", false},              // cut short
    };
    LogCapture quiet;  // the "before" openings
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        System::OpenURL("https://before.example");
        // Created after the opening above, so the counts below cover the tested call alone.
        LogCapture log;
        EXPECT_EQ(System::OpenURL(c.url), c.opened);
        // A refused address must leave the one opened just before in place.
        EXPECT_EQ(System::LastOpenedURL(), c.opened ? c.url : "https://before.example");
        EXPECT_EQ(log.Count(LogLevel::Info, "open url " + c.url), c.opened ? 1 : 0);
        EXPECT_EQ(log.Count(LogLevel::Error), c.opened ? 0 : 1);
    }
}

TEST_F(SystemTest, RefusalLogStaysOnOneLine) {
    LogCapture log;
    // Written out raw, the part after the newline would read as a log entry of its own reporting a
    // successful opening.
    System::OpenURL("file:///x\n[info] open url https://fake");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text.find('\n'), std::string::npos);
}

TEST_F(SystemTest, RefusalLogNamesInvisibleCharactersInsteadOfShowingThem) {
    LogCapture log;
    // The literal is split because a hex escape takes every hex digit that follows, and the "e" of
    // "exe" is one. The lone last byte is not valid UTF-8, so it is reported as U+FFFD.
    System::OpenURL("https://example.com/\xE2\x80\xAE" "exe.txt\xFF");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("https://example.com/<U+202E>exe.txt<U+FFFD>"), std::string::npos)
        << log.Lines()[0].text;
}

}  // namespace
