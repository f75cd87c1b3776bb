// Text drawn by the SDL backend into a software renderer: where its pixels
// land (inside the label, turned with it, cut by clips), outlines, and
// per-vertex colours from a gradient. White text on black. Skipped on a
// machine with no font that covers Chinese.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/backends/sdl/sdl_text.h"
#include "platform/core/frame.h"
#include "platform/core/node.h"
#include "platform/render/draw_list.h"
#include "platform/text/text_mesh.h"
#include "platform/ui/graphic.h"
#include "platform/ui/label.h"
#include "platform/ui/outline.h"
#include "support/case_names.h"
#include "support/software_canvas.h"

using namespace tw;

namespace {

// The lit pixels of a picture, and the rows and columns they span.
struct Ink {
    // `left` and `top` start at the largest value and `right` and `bottom` at -1, so the first lit
    // pixel sets all four. With no lit pixel they keep these values, and `count` is what tells.
    int count = 0, outside = 0;  // outside: of the rectangle asked about
    int left = INT32_MAX, right = -1, top = INT32_MAX, bottom = -1;
};

// Draws labels through SdlText alone, so that lit pixels on the cleared canvas come from text and
// from nothing else. Tests add labels under `root`, call Draw, then measure the ink or read the
// canvas.
class SdlTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        Frame::Reset();
        std::string error;
        if (!SdlText::Open("", error)) GTEST_SKIP() << error;
        ASSERT_NE(canvas.renderer, nullptr) << SDL_GetError();
        root = Node::Create("Canvas");
        root->rect.anchorMin = {0, 0};
        root->rect.anchorMax = {1, 1};
        root->rect.sizeDelta = {0, 0};
    }
    void TearDown() override {
        // googletest calls TearDown after a skipped SetUp too, so Close also runs when Open has
        // failed.
        SdlText::Close();  // before the renderer goes
        Frame::Reset();
    }

    // Without a parent the label hangs under the root. `fontSize` comes last, so a caller that
    // wants another size has to pass the parent as well, if only as nullptr.
    Label* AddLabel(const std::string& text, Vec2 size, Node* parent = nullptr, int fontSize = 28) {
        Node* node = Node::Create("Label", parent ? parent : root);
        node->rect.sizeDelta = size;
        auto* label = node->AddComponent<Label>();
        label->text = text;
        label->settings.fontSize = fontSize;
        return label;
    }

    void Draw() {
        Frame::Run(1 / 60.f);
        canvas.Clear();
        // The commands are passed on in the order of the list, which is what puts an outline
        // behind its text.
        for (const DrawCommand& command : Frame::LastDrawList().commands) SdlText::Draw(canvas.renderer, command);
        canvas.Finish();
    }

    // Rows count downwards here, so `bottom` is the larger number. The span covers the lit pixels
    // outside `rect` as well as those inside.
    Ink InkAround(const Rect& rect) const {
        Ink ink;
        for (int y = 0; y < canvas.surface->h; ++y)
            for (int x = 0; x < canvas.surface->w; ++x) {
                if (!SoftwareCanvas::Lit(canvas.At(x, y))) continue;
                ++ink.count;
                if (!SoftwareCanvas::Inside(rect, x, y)) ++ink.outside;
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
        return ink;
    }

    SoftwareCanvas canvas;
    Node* root = nullptr;
};

// Hands over a source file in place of a font. It stands outside the fixture because it needs no
// installed font and so runs on machines where the other tests are skipped.
TEST(SdlTextOpenTest, AFontFileThatCannotBeReadIsReportedAndLeavesTheDefaultMeasurer) {
    std::string error;
    EXPECT_FALSE(SdlText::Open(TRIWORD_TEST_DIR "/platform/text_mesh_test.cpp", error));
    EXPECT_NE(error.find("cannot open the font"), std::string::npos) << error;
    EXPECT_NE(error.find("text_mesh_test.cpp"), std::string::npos) << error;
    // A failed Open must not leave its own measurer behind; the cast gives null for a measurer of
    // another type.
    EXPECT_NE(dynamic_cast<const DefaultTextMeasurer*>(&TextMeasurer::Current()), nullptr);
}

struct PlaceCase {
    const char* name;
    std::string text;
};

// Takes the parameter through WithParamInterface because the fixture is already a Test;
// TestWithParam would bring in a second Test base.
class SdlTextPlaceTest : public SdlTextTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(SdlTextPlaceTest, TextPixelsAreInsideTheLabelOnly) {
    Label* label = AddLabel(GetParam().text, {300, 200});
    Draw();
    Ink ink = InkAround(label->GetNode().ScreenRect());
    EXPECT_GT(ink.count, 500);
    EXPECT_EQ(ink.outside, 0);
    // At size 28 a line is about 28 * 1.45 = 41 pixels high, so ink more than 60 high needs at
    // least two lines.
    EXPECT_GT(ink.bottom - ink.top, 60);  // it wrapped onto more lines
}

// The Chinese texts contain no spaces, so they wrap only if a line may break between characters.
INSTANTIATE_TEST_SUITE_P(
    Languages, SdlTextPlaceTest,
    ::testing::Values(PlaceCase{"English", "Open the old door with the brass key, then step inside."},
                      PlaceCase{"Traditional", "我打開門，走進黑暗的房間。桌上有一把舊鑰匙。"},
                      PlaceCase{"Simplified", "我打开门，走进黑暗的房间。桌上有一把旧钥匙。"}),
    testsupport::CaseName{});

TEST_F(SdlTextTest, TurnedLabelsDrawTurned) {
    // Tall enough for one line in any of the fonts found (Noto's lines are
    // about 1.45 em high).
    Label* label = AddLabel("Turn the key", {300, 48});
    label->GetNode().rect.localEulerAngles = {0, 0, 90};
    Draw();
    Ink ink = InkAround(label->GetNode().ScreenRect());
    EXPECT_GT(ink.count, 200);
    EXPECT_EQ(ink.outside, 0);
    // The turned label is 48 wide and 300 high on the screen. Text left lying flat would be wider
    // than it is high and fail here.
    EXPECT_GT(ink.bottom - ink.top, 3 * (ink.right - ink.left));  // the line runs up the screen
}

TEST_F(SdlTextTest, AClipCutsTheText) {
    Node* window = Node::Create("Window", root);
    window->rect.sizeDelta = {120, 120};
    window->AddComponent<Clip>();
    Label* label = AddLabel("A line far longer than its little window", {600, 120}, window);
    // Overflow keeps the text on one line instead of wrapping it at 600, and the centring runs it
    // past both sides of the window of 120. The ink is measured against the window, since the
    // label's own rectangle is far larger.
    label->settings.horizontalOverflow = HorizontalOverflow::Overflow;
    label->settings.alignment = Alignment::MiddleCenter;
    Draw();
    Ink ink = InkAround(window->ScreenRect());
    EXPECT_GT(ink.count, 100);
    EXPECT_EQ(ink.outside, 0);
}

TEST_F(SdlTextTest, TheOutlineIsDrawnBehindTheText) {
    Label* label = AddLabel("門 door", {300, 100}, nullptr, 60);
    auto* outline = label->GetNode().AddComponent<Outline>();
    outline->effectColor = {1, 0, 0, 1};
    outline->effectDistance = {3, -3};
    Draw();
    int red = 0, white = 0;
    for (int y = 0; y < canvas.surface->h; ++y)
        for (int x = 0; x < canvas.surface->w; ++x) {
            SDL_Color c = canvas.At(x, y);
            // The thresholds leave blended edge pixels out of both counts. An outline drawn over
            // the letters would turn white pixels red, and too few would be left for the second
            // count.
            if (c.r > 200 && c.g < 60 && c.b < 60) ++red;
            if (c.r > 200 && c.g > 200 && c.b > 200) ++white;
        }
    EXPECT_GT(red, 100);
    EXPECT_GT(white, 100);
}

class SdlGradientTest : public SdlTextTest {
protected:
    Label* AddGradientLabel(Node* parent = nullptr) {
        Label* label = AddLabel("我門我", {400, 120}, parent, 80);  // one line in any font found
        auto* gradient = label->GetNode().AddComponent<VerticalGradient>();
        gradient->topColor = {1, 0, 0, 1};
        gradient->bottomColor = {0, 0, 1, 1};
        return label;
    }
    // The share of red in red and blue over rows [from, to].
    float RedShare(int from, int to) const {
        double red = 0, blue = 0;
        for (int y = from; y <= to; ++y)
            for (int x = 0; x < canvas.surface->w; ++x) {
                SDL_Color c = canvas.At(x, y);
                red += c.r;
                blue += c.b;
            }
        return red + blue > 0 ? static_cast<float>(red / (red + blue)) : 0.5f;
    }
};

TEST_F(SdlGradientTest, TopRowsTakeTheTopColourAndBottomRowsTheBottomColour) {
    Label* label = AddGradientLabel();
    Draw();
    Ink ink = InkAround(label->GetNode().ScreenRect());
    // Stops the test when nothing was drawn: `top` would still be INT32_MAX and adding 3 to it
    // would overflow.
    ASSERT_GT(ink.count, 500);
    EXPECT_EQ(ink.outside, 0);
    EXPECT_GT(RedShare(ink.top, ink.top + 3), 0.75f);
    EXPECT_LT(RedShare(ink.bottom - 3, ink.bottom), 0.25f);
    float middle = RedShare((ink.top + ink.bottom) / 2 - 1, (ink.top + ink.bottom) / 2 + 1);
    EXPECT_GT(middle, 0.3f);
    EXPECT_LT(middle, 0.7f);
}

TEST_F(SdlGradientTest, AGradientStillFadesWithItsGroup) {
    Node* panel = Node::Create("Panel", root);
    panel->rect.sizeDelta = {400, 120};
    panel->AddComponent<Group>()->alpha = 0.5f;
    AddGradientLabel(panel);
    Draw();
    int brightest = 0;
    for (int y = 0; y < canvas.surface->h; ++y)
        for (int x = 0; x < canvas.surface->w; ++x) {
            SDL_Color c = canvas.At(x, y);
            // The channels are bytes, and std::max over a list needs one type, hence the casts to
            // int.
            brightest = std::max({brightest, int(c.r), int(c.b)});
        }
    // Half of 255 is about 128. A gradient that ignored the group would reach nearly 255, and a
    // fade applied twice would stay near 64. The lower bound leaves room for letters that start a
    // little below the pure end colour.
    EXPECT_GT(brightest, 100);
    EXPECT_LT(brightest, 140);
}

}  // namespace
