// Every field of the looks components can be set from a template by its
// code name: the fixture sets each of them.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/frame.h"
#include "platform/core/node.h"
#include "platform/io/files.h"
#include "platform/io/templates.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/outline.h"

using namespace tw;

namespace {

// A template from the test fixtures is checked, instantiated and read back field by field, which
// shows that text in a template reaches the C++ members, enums and nested settings included. The
// content folder is shared by the whole process, so the fixture points it at its own folder for
// the length of a test and restores it afterwards. A single frame is run at the end to prove the
// loaded values also work together in layout and drawing.
class LooksTemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        Frame::Reset();
        // Read before the folder is replaced, since TearDown needs the old path to hand back to
        // later tests.
        saved_ = Files::ContentFolder();
        Files::SetContentFolder(std::filesystem::path(TRIWORD_TEST_DIR) / "fixtures/looks/content");
    }
    void TearDown() override {
        Frame::Reset();
        Files::SetContentFolder(saved_);
    }

private:
    std::filesystem::path saved_;
};

TEST_F(LooksTemplateTest, EveryFieldIsSetByItsName) {
    // An empty list means the check has nothing to report; comparing whole vectors prints any
    // entries when it fails.
    EXPECT_EQ(Templates::Check("Templates/LooksPanel"), std::vector<std::string>{});
    Node* panel = Templates::Instantiate("Templates/LooksPanel", nullptr);
    // An assertion that ends the test here, because everything below dereferences panel.
    ASSERT_NE(panel, nullptr);

    auto* image = panel->GetComponent<Image>();
    EXPECT_EQ(image->picture, "UI/Panel");
    EXPECT_EQ(image->imageType, Image::ImageType::Filled);
    EXPECT_EQ(image->fillMethod, FillMethod::Radial180);
    EXPECT_EQ(image->fillOrigin, 3);
    EXPECT_FLOAT_EQ(image->fillAmount, 0.25f);
    EXPECT_FALSE(image->fillClockwise);
    EXPECT_FLOAT_EQ(image->cornerRadius, 16);
    EXPECT_EQ(panel->GetComponent<Outline>()->effectDistance, (Vec2{2, -2}));

    auto* column = panel->GetComponent<VerticalLayout>();
    EXPECT_EQ(column->paddingBottom, 4);
    EXPECT_EQ(column->childAlignment, Alignment::MiddleCenter);
    EXPECT_TRUE(column->reverseArrangement);

    auto* label = panel->Find("Title")->GetComponent<Label>();
    EXPECT_EQ(label->settings.fontStyle, FontStyle::BoldAndItalic);
    EXPECT_EQ(label->settings.alignment, Alignment::LowerRight);
    EXPECT_EQ(label->settings.horizontalOverflow, HorizontalOverflow::Overflow);
    EXPECT_EQ(label->settings.verticalOverflow, VerticalOverflow::Overflow);
    EXPECT_EQ(label->settings.maxSize, 36);
    EXPECT_FALSE(label->settings.richText);
    EXPECT_EQ(label->visibleCharacters, 3);
    EXPECT_FLOAT_EQ(panel->Find("Title")->GetComponent<LayoutElement>()->preferredWidth, 120);

    auto* grid = panel->Find("Grid")->GetComponent<GridLayout>();
    EXPECT_EQ(grid->startCorner, GridLayout::Corner::LowerRight);
    EXPECT_EQ(grid->startAxis, GridLayout::Axis::Vertical);
    EXPECT_EQ(grid->constraint, GridLayout::Constraint::FixedRowCount);
    EXPECT_EQ(grid->cellSize, (Vec2{64, 32}));

    Frame::Run(1 / 60.f);  // lays out and draws without complaint
    // The width comes from the layout pass inside the frame and equals the preferredWidth of 120
    // read above.
    EXPECT_EQ(panel->Find("Title")->Size().x, 120);
}

}  // namespace
