#include "support/lamps_and_keys_fixture.h"

#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

void LampsAndKeysFixture::SetUpTestSuite() {
    EventFixture::SetUpTestSuite();
    const fs::path game = TRIWORD_CONTENT_DIR, dir = ContentDir();
    fs::copy(game / "Templates/Game/Event/Public", dir / "Templates/Game/Event/Public",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::copy_file(game / "Localization/Locks_NineGrid_Morse.tsv", dir / "Localization/Locks_NineGrid_Morse.tsv",
                  fs::copy_options::overwrite_existing);
}

tw::Node& LampsAndKeysFixture::Part(const tw::Component& lock, const std::string& path) {
    tw::Node* part = lock.GetNode().Find(path);
    if (!part) throw std::runtime_error("no " + path + " under " + lock.GetNode().Path());
    return *part;
}

void LampsAndKeysFixture::ExpectClosesWithoutReply(tw::Component& lock) {
    tw::Ref<tw::Component> alive = &lock;
    Seconds(0.1f);
    EXPECT_TRUE(alive);
    Seconds(0.2f);
    EXPECT_FALSE(alive);
    UntilSettled();
    EXPECT_EQ(SavedReplies(), "");
}
