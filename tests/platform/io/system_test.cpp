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
    };
    LogCapture quiet;  // the "before" openings
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        System::OpenURL("https://before.example");
        LogCapture log;
        EXPECT_EQ(System::OpenURL(c.url), c.opened);
        EXPECT_EQ(System::LastOpenedURL(), c.opened ? c.url : "https://before.example");
        EXPECT_EQ(log.Count(LogLevel::Info, "open url " + c.url), c.opened ? 1 : 0);
        EXPECT_EQ(log.Count(LogLevel::Error), c.opened ? 0 : 1);
    }
}

TEST_F(SystemTest, RefusalLogStaysOnOneLine) {
    LogCapture log;
    System::OpenURL("file:///x\n[info] open url https://fake");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text.find('\n'), std::string::npos);
}

}  // namespace
