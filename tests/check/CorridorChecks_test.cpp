// The hairpin lock's lines are term fields: a fixture lock naming one term
// that no language has and one that only English has gets a line for each,
// naming the file, the field and the languages missing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check/EventCheck.h"
#include "platform/core/frame.h"
#include "platform/io/files.h"
#include "platform/text/terms.h"

namespace {

TEST(CorridorChecksTest, TheHairpinsLinesMustBeTermsInEveryLanguage) {
    tw::Frame::Reset();
    tw::Files::SetContentFolder(TRIWORD_TEST_DIR "/fixtures/check/corridor");
    tw::Terms::Clear();
    tw::Terms::LoadAll();
    const std::vector<std::string> problems = CheckEvents();
    tw::Files::SetContentFolder(TRIWORD_CONTENT_DIR);
    tw::Terms::LoadAll();
    tw::Frame::Reset();

    const std::string lock = "Templates/Game/Event/Public/LooseHairpin.json: LooseHairpin: Level2_1_HairpinUnlock.";
    EXPECT_EQ(problems, (std::vector<std::string>{
                            lock + "pinSetTerm: no term \"Hairpin_Unwritten\" in English, TraditionalChinese, "
                                   "SimplifiedChinese",
                            lock + "pinDropTerm: no term \"Hairpin_HalfWritten\" in TraditionalChinese, "
                                   "SimplifiedChinese",
                        }));
}

}  // namespace
