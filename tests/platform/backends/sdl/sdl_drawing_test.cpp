// Drawing in the SDL backend, read back pixel by pixel from the headless
// screen (SDL's software renderer, the same code as the window's).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/backends/headless/offscreen_display.h"
#include "platform/backends/sdl/png_file.h"
#include "platform/core/frame.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/input/input.h"
#include "platform/io/files.h"
#include "platform/ui/cube.h"
#include "platform/ui/cutout_cover.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/outline.h"
#include "platform/ui/pointer_image.h"
#include "platform/ui/screen_blur.h"
#include "support/temp_dir.h"

using namespace tw;

namespace {

// A Color holds shares from 0 to 1 and goes into the scene; an Rgba holds bytes from 0 to 255 and
// is what comes back from the screen.
const Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kWhite{1, 1, 1, 1}, kBlack{0, 0, 0, 1};
const Rgba kBlackPixel{0, 0, 0, 255}, kWhitePixel{255, 255, 255, 255};

::testing::AssertionResult Near(Rgba actual, Rgba expected, int tolerance = 2) {
    // The difference has to exceed the tolerance to fail, so at the default of 2 an expected 128
    // accepts 126 to 130. Blends need that room: half of 255 is 127.5, and either neighbour is a
    // fair rounding.
    auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) ||
        off(actual.a, expected.a))
        return ::testing::AssertionFailure() << "pixel (" << int(actual.r) << ", " << int(actual.g) << ", "
                                             << int(actual.b) << ", " << int(actual.a) << "), expected ("
                                             << int(expected.r) << ", " << int(expected.g) << ", "
                                             << int(expected.b) << ", " << int(expected.a) << ")";
    return ::testing::AssertionSuccess();
}

// A test builds nodes under `canvas` with Box or Paint, calls Draw, then asks At about single
// pixels. The nodes stay after a Draw, so a test can change one of them and draw again to compare
// two frames.
class DrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Frame::Reset();
        std::string error;
        display = OffscreenDisplay::Create(error);
        ASSERT_TRUE(display) << error;
        // Install gets a bare pointer: the fixture goes on owning the display and has to keep it
        // alive while frames run. The assertion above stops a null one from getting here.
        Display::Install(display.get());
        MakeCanvas();
    }
    void TearDown() override {
        // The scene is reset while the display still exists; the other order would take the nodes
        // down with their display already gone.
        Frame::Reset();
        display.reset();
    }

    // Anchors in opposite corners and no size of its own stretch the canvas over the whole screen,
    // so positions under it count from the screen's lower-left corner.
    void MakeCanvas() {
        canvas = Node::Create("Canvas");
        canvas->rect.anchorMin = {0, 0};
        canvas->rect.anchorMax = {1, 1};
        canvas->rect.sizeDelta = {0, 0};
    }
    // A node covering `r` (canvas units, lower-left corner and size).
    Node* Box(const std::string& name, Rect r, Node* parent = nullptr) {
        Node* n = Node::Create(name, parent ? parent : canvas);
        // With both anchors and the pivot in the lower-left corner, anchoredPosition is the offset
        // between the two lower-left corners and sizeDelta is the plain size. Under a given
        // parent, `r` therefore counts from that parent and not from the canvas.
        n->rect.anchorMin = n->rect.anchorMax = n->rect.pivot = {0, 0};
        n->rect.anchoredPosition = {r.x, r.y};
        n->rect.sizeDelta = {r.width, r.height};
        return n;
    }
    // Returns the image so that a caller can set a radius or a picture in the same statement.
    // Siblings are drawn in the order they were made: a later Paint covers an earlier one.
    Image* Paint(const std::string& name, Rect r, Color color, Node* parent = nullptr) {
        Image* image = Box(name, r, parent)->AddComponent<Image>();
        image->color = color;
        return image;
    }

    // Runs one whole frame of a sixtieth of a second and reads it back over `pixels`. At knows
    // just the latest frame, so a test that compares frames must copy `pixels` before it draws
    // again.
    void Draw() {
        Frame::Run(1 / 60.f);
        display->ReadPixels(pixels);
    }
    // The pixel under the canvas point (x, y), y up.
    Rgba At(float x, float y) const {
        // Pixel rows count downwards, hence the flip. On a screen 1280 high, At(100.5, 100.5)
        // reads column 100 and row 1179, the pixel whose lower-left corner is (100, 100). The half
        // units aim at pixel centres, where the cast cannot slip to a neighbour.
        return pixels.At(static_cast<int>(x), static_cast<int>(Screen::kHeight - y));
    }

    std::unique_ptr<OffscreenDisplay> display;
    Node* canvas = nullptr;
    Pixels pixels;
};

TEST_F(DrawingTest, AColourFillsItsRectangleAndNothingElse) {
    Paint("Red", {100, 100, 200, 100}, kRed);
    Draw();
    // The card runs from 100 to 300 and from 100 to 200. These two points are the last pixels
    // inside its opposite corners, and the three below are the first ones past its left, right and
    // top edges.
    EXPECT_TRUE(Near(At(100.5f, 100.5f), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(At(299.5f, 199.5f), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(At(99.5f, 150), kBlackPixel));
    EXPECT_TRUE(Near(At(300.5f, 150), kBlackPixel));
    EXPECT_TRUE(Near(At(200, 200.5f), kBlackPixel));
}

TEST_F(DrawingTest, TranslucentColourBlendsOverWhatIsBelow) {
    Paint("White", {0, 0, 720, 1280}, kWhite);
    Paint("Shade", {0, 0, 720, 1280}, {0, 0, 0, 0.5f});
    Draw();
    // White under black at 0.5 keeps 255 * 0.5 = 127.5 in the colour channels, while the screen's
    // alpha stays full.
    EXPECT_TRUE(Near(At(360, 640), {128, 128, 128, 255}));
}

TEST_F(DrawingTest, RoundedCornersLeaveTheCornerPixelOut) {
    Paint("Card", {100, 100, 200, 200}, kWhite)->cornerRadius = 40;
    Draw();
    // The arc's centre is (140, 140) and its radius 40. The corner pixel is about 56 away from it
    // and stays black; (120, 120) is about 28 away and is white.
    EXPECT_TRUE(Near(At(100.5f, 100.5f), kBlackPixel));
    EXPECT_TRUE(Near(At(299.5f, 299.5f), kBlackPixel));
    EXPECT_TRUE(Near(At(200, 200), kWhitePixel));
    EXPECT_TRUE(Near(At(120, 120), kWhitePixel));   // inside the arc
    EXPECT_TRUE(Near(At(200, 100.5f), kWhitePixel));  // the straight edge
}

TEST_F(DrawingTest, ARoundedCardIsEvenAcrossThePiecesItIsDrawnIn) {
    // Half-transparent, so a gap or an overlap between pieces would show;
    // off the pixel grid, so rounding has its chance to go wrong.
    Paint("Card", {100.3f, 100.6f, 200.4f, 120.2f}, {1, 1, 1, 0.5f})->cornerRadius = 30;
    Draw();
    int uneven = 0, cornersLeftOut = 0;
    for (int y = 102; y < 219; ++y)
        for (int x = 102; x < 299; ++x) {
            // The straight edges start 30 units in from the card's sides, at about 130.3 and 270.7
            // across and 130.6 and 190.8 up. The loops begin and end more than a unit inside the
            // card, so its blended border pixels are not judged.
            bool inCorner = (x < 131 || x > 270) && (y < 131 || y > 190);
            Rgba pixel = At(x + 0.5f, y + 0.5f);
            // In the corners a pixel is in the card or out of it, never in
            // two pieces at once.
            bool out = inCorner && Near(pixel, kBlackPixel, 0);
            cornersLeftOut += out;
            // One layer of half-transparent white over black gives 128. Two overlapping pieces
            // would give about 191 and a gap 0, both far beyond the tolerance of 1. Black passes
            // in a corner alone, so a gap along a straight piece still counts as uneven.
            if (!out) uneven += !Near(pixel, {128, 128, 128, 255}, 1);
        }
    EXPECT_EQ(uneven, 0);
    EXPECT_GT(cornersLeftOut, 4 * 100);  // each 30-unit arc leaves some 130 of these pixels out
}

TEST_F(DrawingTest, ATurnedCardDrawsItsMappedCorners) {
    Node* bar = Box("Bar", {260, 620, 200, 40});
    // Box put the pivot in the corner. To turn the bar about its middle the pivot moves to the
    // centre, and the position has to follow it: 260 + 100 = 360 and 620 + 20 = 640.
    bar->rect.pivot = {0.5f, 0.5f};
    bar->rect.anchoredPosition = {360, 640};
    bar->rect.localEulerAngles = {0, 0, 90};
    bar->AddComponent<Image>()->color = kRed;
    Draw();
    // After the quarter turn the bar covers 340 to 380 across and 540 to 740 up. The second point
    // lay inside it before the turn, when it reached from 260 to 460 across.
    EXPECT_TRUE(Near(At(360, 730), {255, 0, 0, 255}));  // along the turned length
    EXPECT_TRUE(Near(At(440, 640), kBlackPixel));       // where it lay before turning
}

TEST_F(DrawingTest, AClipCutsItsSubtree) {
    Node* panel = Box("Panel", {100, 100, 100, 100});
    panel->AddComponent<Clip>();
    // The position counts from the panel, so this child covers 0 to 300 of the canvas both ways.
    // The three black points below are inside the child and outside the panel: nothing but the
    // clip can keep them black.
    Paint("Big", {-100, -100, 400, 400}, kRed, panel);
    Draw();
    EXPECT_TRUE(Near(At(150, 150), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(At(199.5f, 199.5f), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(At(200.5f, 150), kBlackPixel));
    EXPECT_TRUE(Near(At(150, 99.5f), kBlackPixel));
    EXPECT_TRUE(Near(At(50, 50), kBlackPixel));
}

TEST_F(DrawingTest, TheOutlineSitsDiagonallyBehindTheShape) {
    Image* image = Paint("Card", {200, 200, 100, 100}, kWhite);
    Outline* outline = image->GetNode().AddComponent<Outline>();
    outline->effectColor = kRed;
    // The red shows for 4 units beyond the card, which ends at 300 on the right and 200 at the
    // bottom. So (302, 250) and (250, 197) are red, and (306, 250) is past the outline.
    outline->effectDistance = {4, -4};
    Draw();
    EXPECT_TRUE(Near(At(250, 250), kWhitePixel));
    EXPECT_TRUE(Near(At(302, 250), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(At(250, 197), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(At(306, 250), kBlackPixel));
}

TEST_F(DrawingTest, AFilledImageShowsItsShare) {
    Image* image = Paint("Clock", {100, 100, 200, 200}, kWhite);
    image->imageType = Image::ImageType::Filled;
    image->fillMethod = FillMethod::Radial360;
    image->fillOrigin = 0;
    // A quarter of a full turn is one quadrant of the square. The four points checked are the
    // middles of the quadrants, so a sweep from another side or in the other direction would light
    // the wrong one.
    image->fillAmount = 0.25f;
    Draw();
    EXPECT_TRUE(Near(At(150, 150), kWhitePixel));  // lower-left quarter
    EXPECT_TRUE(Near(At(250, 150), kBlackPixel));
    EXPECT_TRUE(Near(At(150, 250), kBlackPixel));
    EXPECT_TRUE(Near(At(250, 250), kBlackPixel));
}

// Faces drawn over other fills leave those pixels out of the fills beneath,
// and a frame that starts with an opaque screen is not cleared first: any
// pixel the second frame leaves unwritten would still be the first
// frame's green.
TEST_F(DrawingTest, EveryPixelIsDrawnAgainUnderOpaqueFaces) {
    const Color kGreen{0, 1, 0, 1};
    Node* screen = &Paint("Screen", {0, 0, 720, 1280}, kGreen)->GetNode();
    Draw();
    screen->GetComponent<Image>()->color = kBlue;
    // The fractions put the edges between pixels, where a face that claims to cover a pixel it
    // only touches would leave it out of the fill beneath. Rounded corners, the outline, the clip
    // and the half-transparent glass are further cases in which a face covers less than its
    // rectangle.
    Image* panel = Paint("Panel", {40.4f, 300.7f, 640.2f, 500.1f}, kRed);
    panel->cornerRadius = 24;
    Outline* outline = panel->GetNode().AddComponent<Outline>();
    outline->effectColor = kBlack;
    outline->effectDistance = {3, -3};
    for (int k = 0; k < 6; ++k)
        Paint("Card" + std::to_string(k), {60.3f + 205.6f * static_cast<float>(k % 3), 340.5f + 97.2f * static_cast<float>(k / 3), 190.1f, 80.6f},
              kWhite)
            ->cornerRadius = 18;
    Node* window = Box("Window", {100, 600, 300, 50});
    window->AddComponent<Clip>();
    Paint("Clipped", {50, 580, 500, 120}, kWhite, window)->cornerRadius = 18;
    Paint("Glass", {300, 500, 200, 200}, {1, 1, 1, 0.5f})->cornerRadius = 18;
    Draw();
    int stale = 0;
    for (int y = 0; y < Screen::kPixelHeight; ++y)
        for (int x = 0; x < Screen::kPixelWidth; ++x) {
            Rgba p = pixels.At(x, y);
            // Nothing in the second frame can mix to pure green: the screen is blue, and the white
            // that carries green brings as much red with it. A pixel of this colour was left over
            // from the first frame.
            stale += p.r == 0 && p.g == 255 && p.b == 0;
        }
    EXPECT_EQ(stale, 0);

    // Without an opaque screen first the frame is cleared to black.
    screen->SetActive(false);
    Draw();
    // This point lies below and to the left of the other nodes and was blue a frame ago, so black
    // here can come from the clear alone.
    EXPECT_TRUE(Near(At(10, 10), kBlackPixel));
}

// Adds a content folder holding one small picture in a single colour, so that stretching it cannot
// change what a pixel should read. Picture names are looked up under Images in that folder.
class DrawingPictureTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        saved = Files::ContentFolder();
        // A folder of its own: tests may run side by side (ctest -j).
        folder = testsupport::MakeTempDir("triword-drawing-pictures");
        ASSERT_FALSE(folder.empty());
        std::filesystem::create_directories(folder / "Images/Test");
        Pixels solid;
        solid.Resize(4, 4);
        for (size_t k = 0; k < solid.bytes.size(); k += 4) {
            solid.bytes[k] = 200;
            solid.bytes[k + 1] = 100;
            solid.bytes[k + 2] = 50;
            solid.bytes[k + 3] = 255;
        }
        std::string error;
        ASSERT_TRUE(WritePng((folder / "Images/Test/Solid.png").string(), solid, error)) << error;
        Files::SetContentFolder(folder);
    }
    void TearDown() override {
        // The scene goes before the folder it reads from. The old content folder is put back
        // before this one is deleted, so that later tests in the process do not look in a folder
        // that is gone.
        DrawingTest::TearDown();
        Files::SetContentFolder(saved);
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path saved, folder;
};

TEST_F(DrawingPictureTest, APictureIsStretchedAndTinted) {
    Paint("Plain", {100, 100, 200, 200}, kWhite)->picture = "Test/Solid";
    // The tint multiplies channel by channel: 200 * 0.5 = 100, and the channels tinted with 1 keep
    // their values. This name carries its extension and the one above does not; both find the same
    // file.
    Paint("Tinted", {400, 100, 200, 200}, {0.5f, 1, 1, 1})->picture = "Test/Solid.png";
    Draw();
    EXPECT_TRUE(Near(At(200, 200), {200, 100, 50, 255}));
    EXPECT_TRUE(Near(At(500, 200), {100, 100, 50, 255}));
}

TEST_F(DrawingPictureTest, AMissingPictureIsReportedOnceAndDrawnAsColour) {
    struct Case {
        const char* picture;
        const char* why;
    };
    for (Case c : {Case{"Test/Missing", "there is no file Images/Test/Missing.png"},
                   Case{"../Secret", "would leave the content folder"}}) {
        Frame::Reset();
        // Reset empties the scene of the case before, so `canvas` needs a new root before Paint
        // can hang anything under it.
        MakeCanvas();
        Paint("Card", {100, 100, 200, 200}, kBlue)->picture = c.picture;
        LogCapture log;
        Draw();
        // The second frame asks for the same picture again; a report made on each frame would
        // bring the counts below to 2.
        Draw();
        EXPECT_EQ(log.Count(LogLevel::Error, c.picture), 1) << c.picture;
        EXPECT_EQ(log.Count(LogLevel::Error, c.why), 1) << c.picture;
        EXPECT_TRUE(Near(At(200, 200), {0, 0, 255, 255})) << c.picture;
    }
}

TEST_F(DrawingTest, ACutoutCoverDarkensAllButItsHole) {
    Paint("White", {0, 0, 720, 1280}, kWhite);
    auto* cover = Box("Cover", {0, 0, 720, 1280})->AddComponent<CutoutCover>();
    cover->holeCenter = {360.3f, 640.6f};  // off the pixel grid
    cover->holeRadius = 100.2f;
    Draw();
    const Rgba darkened{77, 77, 77, 255};  // white under black at 0.7
    // The hole reaches up to 640.6 + 100.2 = 740.8, between the two points checked at 735 and 745.
    EXPECT_TRUE(Near(At(360, 640), kWhitePixel));
    EXPECT_TRUE(Near(At(360, 735), kWhitePixel));
    EXPECT_TRUE(Near(At(360, 745), darkened));
    EXPECT_TRUE(Near(At(5, 5), darkened));
    EXPECT_TRUE(Near(At(715, 1275), darkened));
    // Even across the edges between the pieces it is drawn in.
    int uneven = 0;
    // The hole spans about 260 to 460 across, and the pixels up to 102 from its middle are skipped
    // along with its rim. The others on this row must match to within 1, which a seam or a double
    // layer of black would not.
    for (int k = 0; k < 720; ++k)
        if (std::abs(k - 360) > 102) uneven += !Near(At(k + 0.5f, 640.5f), darkened, 1);
    for (int k = 0; k < 1280; ++k)
        if (std::abs(k - 640) > 102) uneven += !Near(At(360.5f, k + 0.5f), darkened, 1);
    EXPECT_EQ(uneven, 0);

    cover->holeCenter = {700, 20};  // off to a corner: the hole is cut by the edges
    Draw();
    EXPECT_TRUE(Near(At(710, 10), kWhitePixel));
    EXPECT_TRUE(Near(At(360, 640), darkened));

    // The farthest corner is about 1441 away from the hole's centre, so the whole screen lies
    // inside the hole.
    cover->holeRadius = 2000;  // wider than the screen: nothing is drawn
    Draw();
    EXPECT_TRUE(Near(At(5, 5), kWhitePixel));
    EXPECT_TRUE(Near(At(715, 1275), kWhitePixel));
}

// The tutorial's hole about a word card: the card and its margin, not its
// neighbours, and near the screen's edge a margin that ends at the edge.
TEST_F(DrawingTest, ACutoutHoleFitsItsControl) {
    Paint("White", {0, 0, 720, 1280}, kWhite);
    auto* cover = Box("Cover", {0, 0, 720, 1280})->AddComponent<CutoutCover>();
    cover->holeCenter = {132.3f, 768.6f};  // a card from 24.3 to 240.3 across, off the pixel grid
    cover->holeSize = {216, 84};
    // Half the diagonal, about 116, is the circle around the card. A round hole of that size would
    // light the point at 768 + 42 + 13, just 55 above the centre; its being dark shows that
    // holeSize decides the shape.
    cover->holeRadius = 0.5f * cover->holeSize.Length();
    cover->holeCornerRadius = 18;
    cover->holeMargin = 10;
    Draw();
    const Rgba darkened{77, 77, 77, 255};
    EXPECT_TRUE(Near(At(132, 768), kWhitePixel));
    EXPECT_TRUE(Near(At(18, 768), kWhitePixel)) << "inside the margin";
    EXPECT_TRUE(Near(At(12, 768), darkened));
    EXPECT_TRUE(Near(At(132, 768 + 42 + 8), kWhitePixel));
    EXPECT_TRUE(Near(At(132, 768 + 42 + 13), darkened)) << "the card above stays dark";
    EXPECT_TRUE(Near(At(360, 768), darkened)) << "the card beside stays dark";
    // The corner's radius grows with the margin, 18 + 10 = 28, about the centre (42.3, 744.6).
    // This pixel is about 31 from it and stays dark; with a radius of 18 the hole would still
    // include it.
    EXPECT_TRUE(Near(At(16, 728), darkened)) << "the rounded corner";
    EXPECT_TRUE(Near(At(30, 734), kWhitePixel));

    cover->holeCenter = {112, 768};  // 4 from the left edge
    Draw();
    EXPECT_TRUE(Near(At(1, 768), kWhitePixel));
    // The card's left side is at 112 - 108 = 4. A margin of 4 ends the hole at 768 + 42 + 4 = 814,
    // so 818 is dark, where the full margin of 10 would have lit it.
    EXPECT_TRUE(Near(At(112, 768 + 42 + 8), darkened)) << "the margin is 4 all round";
}

TEST_F(DrawingTest, ACubeShowsTheFacesThatLookAtTheViewer) {
    Node* node = Box("Cube", {310, 590, 100, 100});
    node->rect.pivot = {0.5f, 0.5f};
    node->rect.anchoredPosition = {360, 640};
    auto* cube = node->AddComponent<Cube>();
    // The cube takes its size from `edge` and not from its node of 100 by 100: the front face
    // covers 260 to 460 across, so 455 is on it and 465 is not.
    cube->edge = 200;
    cube->faceColors = {kRed, kBlue, kWhite, kWhite, kWhite, kWhite};
    Draw();
    EXPECT_TRUE(Near(At(360, 640), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(At(455, 735), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(At(465, 640), kBlackPixel));

    // Half a turn about the upright axis swaps front and back, and the second colour of faceColors
    // comes to face the viewer.
    node->rect.localEulerAngles = {0, 180, 0};
    Draw();
    EXPECT_TRUE(Near(At(360, 640), {0, 0, 255, 255}));
}

TEST_F(DrawingTest, AScreenBlurSoftensWhatCameBeforeIt) {
    Paint("Black", {0, 0, 360, 1280}, kBlack);
    Paint("White", {360, 0, 360, 1280}, kWhite);
    auto* blur = Box("Blur", {0, 0, 720, 1280})->AddComponent<ScreenBlur>();
    blur->downSample = 0;
    blur->radius = 3;
    Paint("After", {0, 0, 100, 100}, kRed);
    Draw();
    Rgba left = At(358, 640), right = At(361, 640);
    // The edge between black and white is at 360. Next to it black must have gained light and
    // white must have lost some, with the dark side still the darker; the points far from the edge
    // keep their colours.
    EXPECT_GT(left.r, 10);
    EXPECT_LT(left.r, right.r);
    EXPECT_LT(right.r, 245);
    EXPECT_TRUE(Near(At(200, 640), kBlackPixel));
    EXPECT_TRUE(Near(At(600, 640), kWhitePixel));
    EXPECT_TRUE(Near(At(99.5f, 50), {255, 0, 0, 255}));  // drawn after the blur: sharp
    EXPECT_TRUE(Near(At(100.5f, 50), kBlackPixel));

    Pixels blurred = pixels;
    // A radius of 0 must give the same bytes as no blur component at work. The comparison with the
    // first frame then shows that the blur did change the picture, without which the equality
    // would prove little.
    blur->radius = 0;
    Draw();
    Pixels sharp = pixels;
    blur->SetEnabled(false);
    Draw();
    EXPECT_EQ(sharp.bytes, pixels.bytes);
    EXPECT_NE(blurred.bytes, pixels.bytes);
}

TEST_F(DrawingTest, ThePointerImageIsDrawnLastAtTheMouse) {
    auto* pointer = Box("Pointer", {0, 0, 20, 20})->AddComponent<PointerImage>();
    pointer->color = kRed;
    // Made after the pointer and covering the screen, this would hide it if the pointer were drawn
    // in its turn among the siblings.
    Paint("Cover", {0, 0, 720, 1280}, kBlue);
    Input::PointerMoved(0, {300, 500});
    Draw();
    // The image hangs from the mouse by its upper-left corner: with the mouse at (300, 500) its 20
    // units reach from 300 to 320 across and from 480 to 500 up.
    EXPECT_TRUE(Near(At(301, 499), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(At(319, 481), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(At(299, 501), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(At(321, 499), {0, 0, 255, 255}));
}

}  // namespace
