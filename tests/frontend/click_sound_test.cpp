// The demo's start button clicks: its binding reaches ClickSound, which
// plays ButtonCLick on the effect channel of the Audio object.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "platform/audio_player.h"
#include "platform/files.h"
#include "platform/frame.h"
#include "platform/headless/driver.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/scene_loader.h"
#include "platform/terms.h"

using namespace tw;

namespace {

TEST(ClickSoundTest, TheDemoStartButtonPlaysTheClick) {
    Frame::Reset();
    Files::SetContentFolder(TRIWORD_CONTENT_DIR);
    Terms::LoadAll();
    InstallSceneLoader();
    ASSERT_TRUE(Scene::LoadNow("Demo"));
    std::istringstream script("tap Canvas/StartButton\n");
    std::ostringstream out, err;
    ASSERT_EQ(ScriptDriver(out, err).Run(script), 0) << err.str();
    Node* effects = Node::FindInScene("Audio/SoundEffect");
    ASSERT_NE(effects, nullptr);
    const auto& history = effects->GetComponent<AudioPlayer>()->History();
    EXPECT_NE(std::find(history.begin(), history.end(), "play Audio/ButtonCLick"), history.end());
    Frame::Reset();
}

}  // namespace
