// The shake of a refused tap or a wrong entry: a laid-out object (a card in
// its grid) moves off its cell and back while its neighbours stay; a free
// object comes back to its own place, also when shaken again mid-shake or
// hidden mid-shake; a copy made mid-shake stands still.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "frontend/Shake.h"
#include "platform/core/frame.h"
#include "platform/core/node.h"
#include "platform/text/reader_settings.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_group.h"

using namespace tw;

namespace {

class ShakeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Frame::Reset();
        root = Node::Create("Root");
        root->rect.sizeDelta = {720, 1280};
    }
    void TearDown() override { Frame::Reset(); }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame::Run(1 / 60.f);
    }
    static float X(const Node& node) { return node.ScreenRect().x; }

    Node* root = nullptr;
};

TEST_F(ShakeTest, ALaidOutObjectLeavesItsCellAndComesBackWhileItsNeighboursStay) {
    root->AddComponent<GridLayout>()->cellSize = {200, 80};
    std::vector<Node*> cards;
    for (int i = 0; i < 3; ++i) cards.push_back(Node::Create("Card" + std::to_string(i), root));
    Frames(1);
    const float first = X(*cards[0]), middle = X(*cards[1]), last = X(*cards[2]);

    Shake::Start(*cards[1]);
    Frames(4);
    EXPECT_NE(X(*cards[1]), middle);
    EXPECT_LE(std::abs(X(*cards[1]) - middle), Shake::kReach);
    EXPECT_EQ(X(*cards[0]), first);
    EXPECT_EQ(X(*cards[2]), last);
    EXPECT_TRUE(cards[1]->GetComponent<Shake>()->IsShaking());

    Frames(20);  // 0.3 s and more
    EXPECT_EQ(X(*cards[1]), middle);
    EXPECT_FALSE(cards[1]->GetComponent<Shake>()->IsShaking());
}

TEST_F(ShakeTest, AFreeObjectShakenAgainOrHiddenMidShakeEndsAtItsOwnPlace) {
    Node* device = Node::Create("Device", root);
    device->rect.anchoredPosition = {30, 0};
    Shake::Start(*device);
    Frames(4);
    Shake::Start(*device);  // from the same place, not from where it swung to
    Frames(4);
    EXPECT_NE(device->rect.anchoredPosition.x, 30);
    Frames(20);
    EXPECT_EQ(device->rect.anchoredPosition.x, 30);

    Shake::Start(*device);
    Frames(4);
    device->SetActive(false);
    EXPECT_EQ(device->rect.anchoredPosition.x, 30);
    device->SetActive(true);
    Frames(20);
    EXPECT_EQ(device->rect.anchoredPosition.x, 30);
}

TEST_F(ShakeTest, ACopyMadeMidShakeStandsStill) {
    root->AddComponent<GridLayout>()->cellSize = {200, 80};
    Node* card = Node::Create("Card", root);
    Shake::Start(*card);
    Frames(4);
    Node* copy = card->Clone(root);
    EXPECT_FALSE(copy->GetComponent<Shake>()->IsShaking());
    Frames(1);
    EXPECT_EQ(X(*copy), 200) << "the copy is laid out in the next cell, not off it";
}

TEST_F(ShakeTest, WithReducedMotionTheObjectStaysAndItsSubtreeDimsForAMoment) {
    ReaderSettings::Set({TextSize::Normal, false, true});
    Node* device = Node::Create("Device", root);
    device->rect.anchoredPosition = {30, 0};
    Frames(1);
    const float place = X(*device);
    Shake::Start(*device);
    Frames(2);
    EXPECT_EQ(X(*device), place);
    ASSERT_NE(device->GetComponent<Group>(), nullptr);
    EXPECT_FLOAT_EQ(device->GetComponent<Group>()->alpha, Shake::kFlashAlpha);
    Shake::Start(*device);  // again mid-flash: it dims from its own opacity, not the dimmed one
    Frames(static_cast<int>(Shake::kFlashSeconds * 60) + 2);
    EXPECT_EQ(X(*device), place);
    EXPECT_FLOAT_EQ(device->GetComponent<Group>()->alpha, 1);
    EXPECT_FALSE(device->GetComponent<Shake>()->IsShaking());
    ReaderSettings::Set({});
}

}  // namespace
