#include "support/flow_fixture.h"
#include "support/play.h"

#include "support/temp_dir.h"

#include "data/GameData.h"
#include "engine/InitSystem.h"
#include "platform/core/frame.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/input/input.h"
#include "platform/io/files.h"
#include "platform/io/scene_loader.h"
#include "platform/text/terms.h"

namespace fs = std::filesystem;

namespace {

fs::path flowContentDir;  // this process's content folder of the flow tests

// The game's own files that the flow tests play, beside the fixture's.
const char* const kGameFiles[] = {
    "Scenes/InitScene.json", "Scenes/Story1.json", "Scenes/Story2.json", "Templates/Audio.json",
    "Templates/Game/Event/Public/GameEnd.json", "Templates/PopMessage/PopMessageCanvas.json",
};

void CopyInto(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::create_directories(to.parent_path(), error);
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
    if (error) ADD_FAILURE() << "cannot copy " << from << " for the flow tests: " << error.message();
}

}  // namespace

void FlowFixture::SetUpTestSuite() {
    flowContentDir = testsupport::MakeTempDir("triword-flow-content");
    const fs::path game = TRIWORD_CONTENT_DIR;
    for (const char* file : kGameFiles) CopyInto(game / file, flowContentDir / file);
    CopyInto(game / "Localization", flowContentDir / "Localization");
    CopyInto(fs::path(TRIWORD_TEST_DIR) / "fixtures/flow/content", flowContentDir);
}

void FlowFixture::TearDownTestSuite() {
    fs::remove_all(flowContentDir);
    flowContentDir.clear();
}

void FlowFixture::SetUp() { world_.emplace(flowContentDir, "triword-flow-data"); }

void FlowFixture::TearDown() {
    InitSystem::switchOffDeveloperLog = false;
    tw::Log::SetEnabled(true);
    world_.reset();
}

void FlowFixture::Frames(int count, float step) { testsupport::PlayFrames(count, step); }

void FlowFixture::Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }

void FlowFixture::Tap(tw::Node& node) { testsupport::TapOn(node); }

void FlowFixture::WriteRecordFile(const PlayerData& record) { ASSERT_TRUE(record.Save()); }

PlayerData FlowFixture::RecordFile() { return testsupport::RecordOnDisk(); }

bool FlowFixture::RecordFileExists() { return PlayerData::HasePlayerData(); }
