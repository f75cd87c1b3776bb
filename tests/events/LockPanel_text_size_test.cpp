// Every panel on the lock frame, opened over a level of the shipped game as
// a level designer's trial opens it: at the largest text size none of its
// labels is cut or spills where it did not at the normal size; and with a
// font of tall lines, as the Chinese fonts have, every label that has text
// shows some of it at both sizes. Each panel's face also keeps clear of the
// canvas edges, and its device lies inside the face.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "data/GameData.h"
#include "engine/EventTrial.h"
#include "platform/core/frame.h"
#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/io/templates.h"
#include "platform/text/reader_settings.h"
#include "platform/text/text_measurer.h"
#include "platform/ui/label.h"
#include "support/game_world.h"

namespace {

namespace fs = std::filesystem;

// The templates that stand on the lock frame, by resource path.
std::vector<std::string> PanelTemplates() {
    std::vector<std::string> paths;
    const fs::path root = fs::path(TRIWORD_CONTENT_DIR);
    for (const auto& entry : fs::recursive_directory_iterator(root / "Templates/Game/Event")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream file(entry.path());
        std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (text.find("\"LockPanel\"") == std::string::npos || entry.path().stem() == "LockPanel") continue;
        paths.push_back(fs::relative(entry.path(), root).replace_extension().generic_string());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

// What a panel needs set to open at all: the sliding picture opens only
// with its tiles in.
std::vector<GameSystem::EventDataClass> VariablesToOpen(const std::string& path) {
    if (path.ends_with("/SlidingPicture") || path.ends_with("/5/IronBox")) return {{"PuzzlePutInIronBox", "true"}};
    return {};
}

struct PanelLabel {
    std::string path;
    bool truncated, spills;
    bool showsNothing;  // it has text, but no line of it fits its box
};

// The default widths with the line height of Noto Sans CJK (1.448 em, the
// ascent 1.16 em), the font a Linux player's window most often finds: a
// box that holds one line of the default measurer (1.2 em) can be too low
// for it, and then the label draws nothing.
class TallLinesMeasurer : public tw::DefaultTextMeasurer {
public:
    float LineHeight(int size, tw::FontStyle) const override { return 1.45f * static_cast<float>(size); }
    float Ascent(int size, tw::FontStyle) const override { return 1.16f * static_cast<float>(size); }
};

std::vector<PanelLabel> LabelsOfTheScene() {
    std::vector<PanelLabel> labels;
    for (const auto& root : tw::Scene::Roots())
        for (tw::Label* label : root->GetComponentsInChildren<tw::Label>()) {
            const tw::TextLayout& layout = label->Layout();
            bool spills = false;
            for (const tw::TextLine& line : layout.lines)
                spills = spills || line.width > label->GetNode().LocalRect().width + 0.01f;
            labels.push_back({label->GetNode().Path() + " \"" + label->text + "\"", layout.truncated, spills,
                              !label->text.empty() && layout.lines.empty()});
        }
    return labels;
}

class PanelTextSizeTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override { world_.emplace(TRIWORD_CONTENT_DIR, "triword-panel-text-data"); }
    void TearDown() override {
        tw::TextMeasurer::Install(nullptr);
        world_.reset();
    }
    // Opens the panel of the test's template; false (with a failure) when
    // it did not open.
    bool OpenPanel();
    std::string PanelPath() const { return "Canvas/" + fs::path(GetParam()).filename().string(); }

private:
    std::optional<testsupport::GameWorld> world_;
};

bool PanelTextSizeTest::OpenPanel() {
    const std::string& path = GetParam();
    // A panel of a level of the series opens over that level, a shared one
    // over level 1 (whose cards solve none of them, so none closes at once).
    const size_t series = path.find("Series_1/");
    GameData::nowLevel = series == std::string::npos ? 1 : std::stoi(path.substr(series + 9));
    SetEventTrial({path, VariablesToOpen(path), {}});
    if (!tw::Scene::LoadNow("GameScene")) {
        ADD_FAILURE() << "the game scene did not load under " << path;
        return false;
    }
    const std::string panelPath = PanelPath();
    for (int i = 0; i < 30; ++i) tw::Frame::Run(1 / 60.f);  // open, its tweens over
    // A screen panel that is no event (the hall's choice) is put on the
    // canvas as its opener puts it there.
    if (!tw::Node::FindInScene(panelPath)) {
        tw::Templates::Instantiate(path, tw::Node::FindInScene("Canvas"));
        for (int i = 0; i < 30; ++i) tw::Frame::Run(1 / 60.f);
    }
    const tw::Node* panel = tw::Node::FindInScene(panelPath);
    EXPECT_TRUE(panel && panel->ActiveInHierarchy()) << path << " did not open";
    return panel && panel->ActiveInHierarchy();
}

TEST_P(PanelTextSizeTest, NoLabelIsCutOrSpillsAtTheLargestSizeThatFitAtTheNormalSize) {
    if (!OpenPanel()) return;
    std::vector<PanelLabel> normal = LabelsOfTheScene();
    tw::ReaderSettings::Set({tw::TextSize::Largest, false, false});
    std::vector<PanelLabel> largest = LabelsOfTheScene();
    tw::ReaderSettings::Set({});
    ASSERT_EQ(largest.size(), normal.size());
    for (size_t i = 0; i < normal.size(); ++i) {
        EXPECT_FALSE(largest[i].truncated && !normal[i].truncated) << normal[i].path << ": cut at the largest size";
        EXPECT_FALSE(largest[i].spills && !normal[i].spills) << normal[i].path << ": wider than its box";
    }
}

TEST_P(PanelTextSizeTest, EveryLabelWithTextShowsWithAFontOfTallLines) {
    const TallLinesMeasurer tall;
    tw::TextMeasurer::Install(&tall);
    if (!OpenPanel()) return;
    for (const tw::TextSize size : {tw::TextSize::Normal, tw::TextSize::Largest}) {
        tw::ReaderSettings::Set({size, false, false});
        for (const PanelLabel& label : LabelsOfTheScene())
            EXPECT_FALSE(label.showsNothing) << label.path << ": too low for one line, draws nothing at the "
                                             << (size == tw::TextSize::Normal ? "normal" : "largest") << " text size";
    }
    tw::ReaderSettings::Set({});
}

// The canvas margin every panel keeps: a face out to the screen's edge
// reads as a mistake on a phone, and its corners get lost under rounded
// screens.
constexpr float kCanvasMargin = 40;
constexpr float kCanvasWidth = 720, kCanvasHeight = 1280;

bool Inside(const tw::Rect& inner, const tw::Rect& outer, float margin) {
    const float slack = 0.5f;  // rounding of the layout
    return inner.x + slack >= outer.x + margin && inner.y + slack >= outer.y + margin &&
           inner.x + inner.width <= outer.x + outer.width - margin + slack &&
           inner.y + inner.height <= outer.y + outer.height - margin + slack;
}

std::string Describe(const tw::Rect& r) {
    return "[" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + ", " +
           std::to_string(r.height) + "]";
}

TEST_P(PanelTextSizeTest, TheFaceKeepsClearOfTheCanvasEdgesAndHoldsItsDevice) {
    if (!OpenPanel()) return;
    const tw::Node* face = tw::Node::FindInScene(PanelPath() + "/Face");
    ASSERT_NE(face, nullptr) << PanelPath() << " has no face";
    const tw::Rect faceRect = face->ScreenRect();
    EXPECT_TRUE(Inside(faceRect, {0, 0, kCanvasWidth, kCanvasHeight}, kCanvasMargin))
        << "the face " << Describe(faceRect) << " comes nearer than " << kCanvasMargin << " to the canvas edge";
    if (const tw::Node* device = tw::Node::FindInScene(PanelPath() + "/Device")) {
        const tw::Rect deviceRect = device->ScreenRect();
        EXPECT_TRUE(Inside(deviceRect, faceRect, 0))
            << "the device " << Describe(deviceRect) << " reaches out of the face " << Describe(faceRect);
    }
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelTextSizeTest, ::testing::ValuesIn(PanelTemplates()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = fs::path(info.param).filename().string();
                             name.erase(std::remove(name.begin(), name.end(), '_'), name.end());
                             return name;
                         });

}  // namespace
