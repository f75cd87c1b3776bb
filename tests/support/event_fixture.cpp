#include "support/event_fixture.h"

#include <filesystem>

#include "data/PlayerData.h"
#include "platform/core/ref.h"
#include "platform/io/templates.h"

namespace fs = std::filesystem;

void EventFixture::SetUpTestSuite() {
    LevelFixture::SetUpTestSuite();
    const fs::path dir = ContentDir();
    fs::copy(fs::path(TRIWORD_TEST_DIR) / "fixtures/events/content", dir,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    const fs::path game = TRIWORD_CONTENT_DIR;
    for (const char* file : {"Templates/Game/Event/Public/LockPanel.json", "Templates/Game/Event/Public/Padlock.json",
                             "Localization/Locks.tsv"}) {
        fs::create_directories((dir / file).parent_path());
        fs::copy_file(game / file, dir / file, fs::copy_options::overwrite_existing);
    }
}

void EventFixture::SetUp() {
    LevelFixture::SetUp();
    ASSERT_TRUE(StartLevel());
}

EventBase* EventFixture::MakeFromTemplate(const std::string& path) {
    tw::Node* node = tw::Templates::Instantiate(path, Hub().GetCanvasTransform());
    return node ? node->GetComponent<EventBase>() : nullptr;
}

void EventFixture::ExpectAlreadyOpen(EventBase& lock) {
    tw::Ref<EventBase> alive = &lock;
    Open(lock);
    EXPECT_FALSE(alive);
    UntilTyped();
    EXPECT_EQ(ResultShown(), "Already open.");
}

std::string EventFixture::SavedReplies() { return PlayerData::Create()->tempLevelData; }
