/*
 * Checks that ParseJson keeps members in their order, and that bad text gives null and an error
 * with its place instead of an exception.
 */
#include "platform/io/json.h"

#include <gtest/gtest.h>

using namespace tw;

namespace {

TEST(JsonTest, ParsesAndKeepsMemberOrder) {
    const std::string text = R"({"language":"English","music":true,"mails":[{"m_key":"a","m_type":1}]})";
    Json value;
    std::string error;
    ASSERT_TRUE(ParseJson(text, value, error)) << error;
    // Sorted members would put "mails" before "music" and fail here.
    EXPECT_EQ(value.dump(), text);
}

struct BadJson {
    std::string text;
    std::string where;
};

TEST(JsonTest, ErrorsSayLineAndColumnInsteadOfThrowing) {
    // The column is where reading stopped: {"a": has five characters, so its missing value is at
    // column 6.
    const BadJson cases[] = {
        {"", "line 1, column 1: "},
        {"{\"a\":", "line 1, column 6: "},
        {"{\n  \"a\": x\n}", "line 2, column 8: "},
        {"{\n  \"a\": tru\n}", "line 2, column 11: "},  // where reading stopped: the line end
        {"[\"é文\",\n\"b\" x]", "line 2, column 5: "},
        {"[\"é文\" x]", "line 1, column 7: "},  // columns count characters, not bytes
        {"[1,]", "line 1, column 4: "},
        {"{} x", "line 1, column 4: "},
    };
    for (const BadJson& bad : cases) {
        SCOPED_TRACE(bad.text);
        // Starts as a number, so the null below shows that a failure clears the value.
        Json value = 5;
        std::string error;
        EXPECT_FALSE(ParseJson(bad.text, value, error));
        EXPECT_TRUE(value.is_null());
        EXPECT_TRUE(error.starts_with(bad.where)) << error;
        EXPECT_EQ(error.find("json.exception"), std::string::npos) << error;
    }
}

}  // namespace
