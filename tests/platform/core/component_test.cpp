// Components: how one reports a fault so that the object at fault is found.
#include <gtest/gtest.h>

#include "platform/core/frame.h"
#include "platform/core/log.h"
#include "platform/core/node.h"

using namespace tw;

namespace {

class ReportingProbe : public Component {
    TW_COMPONENT(ReportingProbe)
};

TW_REGISTER(ReportingProbe, Component) {}

class DerivedReportingProbe : public ReportingProbe {
    TW_COMPONENT(DerivedReportingProbe)
};

TW_REGISTER(DerivedReportingProbe, ReportingProbe) {}

class ComponentTest : public ::testing::Test {
protected:
    void SetUp() override { Frame::Reset(); }
    void TearDown() override { Frame::Reset(); }
};

TEST_F(ComponentTest, LogErrorNamesTheTypeAndTheObjectsPath) {
    // The inner call creates the root first, so the card's path from the scene root is
    // Canvas/Card, the text expected in the messages.
    Node* card = Node::Create("Card", Node::Create("Canvas"));
    const Component* onCard = card->AddComponent<ReportingProbe>();
    const Component* derived = card->AddComponent<DerivedReportingProbe>();
    // This one lives on the stack and is never attached to a node, so LogError has no path to
    // print and must cope without one.
    ReportingProbe unplaced;
    LogCapture log;
    onCard->LogError("no picture");
    derived->LogError("no picture");
    unplaced.LogError("no picture");
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    EXPECT_EQ(log.Lines()[0].text, "ReportingProbe on Canvas/Card: no picture");
    EXPECT_EQ(log.Lines()[1].text, "DerivedReportingProbe on Canvas/Card: no picture") << "the type it really is";
    EXPECT_EQ(log.Lines()[2].text, "ReportingProbe on an unplaced object: no picture");
}

}  // namespace
