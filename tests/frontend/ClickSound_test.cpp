// The start-up scene's language buttons click: the binding reaches
// ClickSound, which plays ButtonCLick on the effect channel of the Audio
// object.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "support/temp_dir.h"

#include "data/PlayerData.h"
#include "platform/audio/audio_player.h"
#include "platform/backends/headless/driver.h"
#include "platform/core/frame.h"
#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/io/files.h"
#include "platform/io/scene_loader.h"
#include "platform/text/terms.h"

using namespace tw;

namespace {

TEST(ClickSoundTest, ALanguageButtonPlaysTheClick) {
    Frame::Reset();
    Files::SetContentFolder(TRIWORD_CONTENT_DIR);
    const std::filesystem::path data = testsupport::MakeTempDir("triword-click-data");
    Files::SetDataFolder(data);  // a first run, which offers the languages
    PlayerData::Reset();
    Terms::LoadAll();
    InstallSceneLoader();
    ASSERT_TRUE(Scene::LoadNow("InitScene"));
    std::istringstream script("frames 2\ntap Canvas/LanguagePanel/Window/English\n");
    std::ostringstream out, err;
    ASSERT_EQ(ScriptDriver(out, err).Run(script), 0) << err.str();
    Node* effects = Node::FindInScene("Audio/SoundEffect");
    ASSERT_NE(effects, nullptr);
    const auto& history = effects->GetComponent<AudioPlayer>()->History();
    EXPECT_NE(std::find(history.begin(), history.end(), "play Audio/ButtonCLick"), history.end());
    Frame::Reset();
    PlayerData::Reset();
    std::filesystem::remove_all(data);
}

}  // namespace
