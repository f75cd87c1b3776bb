// `shot` saves what a window would show: the start-up scene and a clipped
// fixture are shot through the driver, and the saved PNGs are read back.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "data/PlayerData.h"
#include "platform/backends/headless/driver.h"
#include "platform/backends/headless/offscreen_display.h"
#include "platform/backends/sdl/png_file.h"
#include "platform/core/frame.h"
#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/io/files.h"
#include "platform/io/scene_loader.h"
#include "platform/text/terms.h"
#include "support/temp_dir.h"

using namespace tw;

namespace {

// The colours around the cards and behind the language labels, which the shots of InitScene are
// compared with.
const Rgba kStartUpBackground{0x1B, 0x21, 0x30, 255};
const Rgba kStartUpWindow{0x26, 0x30, 0x46, 255};

// Compares channel by channel and leaves alpha out. With the default tolerance a red of 0x1B
// matches 0x1E but not 0x1F.
bool Close(Rgba a, Rgba b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// Draws into an offscreen display and drives it by script. A test calls Open to load a scene, then
// Shoot or Run, and reads the saved picture with At and Marked.
class ScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        Frame::Reset();
        // A folder of its own: tests may run side by side (ctest -j).
        folder = testsupport::MakeTempDir("triword-screenshot");
        ASSERT_FALSE(folder.empty());
        std::string error;
        display = OffscreenDisplay::Create(error);
        ASSERT_TRUE(display) << error;
        // A display with no font refuses to save a shot, as the last test shows, so one is opened
        // before any script runs.
        ASSERT_TRUE(display->OpenFont("", error)) << error;
        // Install is given a plain pointer and the fixture keeps the ownership, so display has to
        // live for as long as frames are drawn on it.
        Display::Install(display.get());
    }
    void TearDown() override {
        Frame::Reset();
        PlayerData::Reset();
        display.reset();
        // Open may have pointed this at a test's own fixture folder, so the usual content is put
        // back.
        Files::SetContentFolder(TRIWORD_CONTENT_DIR);
        std::filesystem::remove_all(folder);
    }

    void Open(const std::filesystem::path& content, const std::string& scene) {
        Files::SetContentFolder(content);
        Files::SetDataFolder(folder / "data");  // a first run
        PlayerData::Reset();
        Terms::LoadAll();
        Terms::SetLanguage("English");
        InstallSceneLoader();
        ASSERT_TRUE(Scene::LoadNow(scene));
    }
    int Run(const std::string& script) {
        std::istringstream in(script);
        ScriptDriver driver(out, err);
        return driver.Run(in);
    }
    // Shoots the scene after a few frames and reads the picture back.
    void Shoot(Pixels& picture) {
        std::string file = (folder / "shot.png").string();
        ASSERT_EQ(Run("frames 3\nshot " + file + "\n"), 0) << err.str();
        std::string error;
        ASSERT_TRUE(ReadPng(file, picture, error)) << error;
        // With this size one scene unit is one pixel, which lets At look up scene positions
        // without scaling.
        ASSERT_EQ(picture.width, 720);
        ASSERT_EQ(picture.height, 1280);
    }
    // Scene y grows upwards and picture rows count downwards, so y is flipped: at a height of
    // 1280, y 739 is read from row 541.
    static Rgba At(const Pixels& p, float x, float y) {
        return p.At(static_cast<int>(x), static_cast<int>(Screen::kHeight - y));
    }
    // Pixels inside `r` whose colour is far from `background`.
    static int Marked(const Pixels& p, Rect r, Rgba background) {
        int count = 0;
        // Steps through pixel centres, so a 10 x 5 rectangle at whole coordinates gives 50
        // samples. The wide tolerance of 40 leaves out faint edge pixels that are almost
        // background.
        for (float y = r.y + 0.5f; y < r.y + r.height; ++y)
            for (float x = r.x + 0.5f; x < r.x + r.width; ++x) count += !Close(At(p, x, y), background, 40);
        return count;
    }

    std::filesystem::path folder;
    std::unique_ptr<OffscreenDisplay> display;
    std::ostringstream out, err;
};

TEST_F(ScreenshotTest, TheStartUpShowsItsCardsAndLabels) {
    Open(TRIWORD_CONTENT_DIR, "InitScene");
    Pixels shot;
    // A failed ASSERT inside Shoot leaves only Shoot. This wrapper ends the test as well, before
    // it reads pixels from a picture that was never loaded.
    ASSERT_NO_FATAL_FAILURE(Shoot(shot));
    EXPECT_GT(Marked(shot, Node::FindInScene("Canvas/GameTitle")->ScreenRect(), kStartUpBackground), 2000)
        << "the game's name";

    Rect card = Node::FindInScene("Canvas/Logo/Open")->ScreenRect();
    // Six units in from the left edge at half height: on the card, but well away from its corners.
    EXPECT_TRUE(Close(At(shot, card.x + 6, card.y + card.height / 2), {0x00, 0xFF, 0x96, 255}));
    EXPECT_TRUE(Close(At(shot, card.x + 0.5f, card.y + 0.5f), kStartUpBackground)) << "the corner is rounded";
    EXPECT_TRUE(Close(At(shot, card.x - 4, card.y + card.height / 2), kStartUpBackground)) << "nothing beside it";
    EXPECT_GT(Marked(shot, Node::FindInScene("Canvas/Logo/Open/Text")->ScreenRect(), {0x00, 0xFF, 0x96, 255}), 50)
        << "the card's word";

    for (const char* label : {"English", "TraditionalChinese", "SimplifiedChinese"}) {
        // The label's own rectangle is searched, so the count follows the layout if the panel is
        // moved.
        Rect r = Node::FindInScene(std::string("Canvas/LanguagePanel/Window/") + label + "/Text")->ScreenRect();
        EXPECT_GT(Marked(shot, r, kStartUpWindow), 200) << label << " shows text";
    }
}

TEST_F(ScreenshotTest, NothingIsDrawnOutsideAClip) {
    Open(std::filesystem::path(TRIWORD_TEST_DIR) / "fixtures/drawing/content", "Clipped");
    Pixels shot;
    ASSERT_NO_FATAL_FAILURE(Shoot(shot));
    const Rgba poster{0xE0, 0x30, 0x30, 255}, background{0x20, 0x20, 0x20, 255};
    // The window is 200 x 200 at the screen's centre; the poster, twice as
    // big, hangs over its upper-right edges.
    EXPECT_TRUE(Close(At(shot, 361, 641), poster));
    // The window is centred on (360, 640), so it spans x 260 to 460 and y 540 to 740. This point
    // is one unit inside both edges; the next two lie one unit past the right edge and one past
    // the top.
    EXPECT_TRUE(Close(At(shot, 459, 739), poster));
    EXPECT_TRUE(Close(At(shot, 461, 700), background));
    EXPECT_TRUE(Close(At(shot, 400, 741), background));
    EXPECT_TRUE(Close(At(shot, 600, 900), background));
}

TEST_F(ScreenshotTest, AShotThatCannotBeSavedFailsWithTheReason) {
    Open(TRIWORD_CONTENT_DIR, "InitScene");
    // Nothing has run a frame on this new display yet, and the shot does not draw one by itself.
    EXPECT_NE(Run("shot " + (folder / "early.png").string() + "\n"), 0);
    EXPECT_NE(err.str().find("no frame has been drawn yet"), std::string::npos) << err.str();
    // err gathers the text of every run, so it is emptied to keep an earlier message from
    // satisfying a later check.
    err.str("");
    // A frame is drawn first, so that the missing folder is the only reason left to fail.
    EXPECT_NE(Run("frames 1\nshot " + (folder / "no/such/folder/x.png").string() + "\n"), 0);
    EXPECT_NE(err.str().find("line 2: shot"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("cannot write"), std::string::npos) << err.str();
    err.str("");
    EXPECT_NE(Run("shot\n"), 0);
    EXPECT_NE(err.str().find("needs a file name"), std::string::npos) << err.str();

    std::string error;
    // A second display that never gets a font. Its frame is drawn, but the shot is refused.
    std::unique_ptr<OffscreenDisplay> fontless = OffscreenDisplay::Create(error);
    ASSERT_TRUE(fontless) << error;
    Display::Install(fontless.get());
    err.str("");
    EXPECT_NE(Run("frames 1\nshot " + (folder / "plain.png").string() + "\n"), 0);
    EXPECT_NE(err.str().find("the picture would lack its text"), std::string::npos) << err.str();

    // Besides setting up the case with no display, this takes fontless out of use before it is
    // destroyed at the end of the test.
    Display::Install(nullptr);
    err.str("");
    EXPECT_NE(Run("shot " + (folder / "none.png").string() + "\n"), 0);
    EXPECT_NE(err.str().find("no frames are drawn here"), std::string::npos) << err.str();
}

}  // namespace
