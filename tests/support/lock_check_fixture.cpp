/*
 * Points the process-wide content folder and terms at the locks fixture before each test and
 * points the folder back at the game's afterwards. In between, tests filter the checker's output
 * by template.
 */
#include "support/lock_check_fixture.h"

#include <algorithm>

#include "check/EventCheck.h"
#include "platform/core/frame.h"
#include "platform/io/files.h"
#include "platform/text/terms.h"

void LockCheckFixture::SetUp() {
    tw::Frame::Reset();
    tw::Files::SetContentFolder(TRIWORD_TEST_DIR "/fixtures/check/locks");
    tw::Terms::Clear();
    tw::Terms::LoadAll();
}

void LockCheckFixture::TearDown() {
    tw::Files::SetContentFolder(TRIWORD_CONTENT_DIR);
    tw::Terms::LoadAll();
    tw::Frame::Reset();
}

std::string LockCheckFixture::Where(const std::string& name) {
    return "Templates/Game/Event/Series_1/1/" + name + ".json: " + name + ": ";
}

std::vector<std::string> LockCheckFixture::ProblemsOf(const std::vector<std::string>& names) {
    std::vector<std::string> lines;
    // Searching backwards from position 0 can match only at the start, so a line naming a template
    // further on is left out.
    for (const std::string& line : CheckEvents())
        if (std::any_of(names.begin(), names.end(), [&](const std::string& name) { return line.rfind(Where(name), 0) == 0; }))
            lines.push_back(line);
    return lines;
}
