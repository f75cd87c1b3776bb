// Drawing one headless frame with SDL's software renderer: a screen of 30
// rounded cards with their labels and a 200-character paragraph, the way
// `shot` draws it (the same code as the window); then the same screen
// under a screen blur, under a darkening cover with a round hole, and
// under one whose hole fits a word card (the tutorial's look).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "alloc_counter.h"
#include "platform/backends/headless/offscreen_display.h"
#include "platform/core/frame.h"
#include "platform/core/node.h"
#include "platform/render/draw_list.h"
#include "platform/ui/cutout_cover.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/screen_blur.h"

using namespace tw;

namespace {

Node* Stretched(const std::string& name, Node* parent) {
    Node* n = Node::Create(name, parent);
    n->rect.anchorMin = {0, 0};
    n->rect.anchorMax = {1, 1};
    n->rect.sizeDelta = {0, 0};
    return n;
}

enum Overlay { kNone, kBlur, kCutout, kCardCutout };

void BuildCardScreen(Overlay overlay) {
    Frame::Reset();
    Node* canvas = Stretched("Canvas", nullptr);
    canvas->AddComponent<Image>()->color = Color::FromBytes(0x1E, 0x24, 0x33);
    Node* grid = Node::Create("Cards", canvas);
    grid->rect.anchoredPosition = {0, 200};
    grid->rect.sizeDelta = {680, 700};
    auto* layout = grid->AddComponent<GridLayout>();
    layout->cellSize = {210, 80};
    layout->spacing = {20, 20};
    layout->constraint = GridLayout::Constraint::FixedColumnCount;
    layout->constraintCount = 3;
    const char* words[] = {"I", "Open", "Door", "门", "钥匙", "Look"};
    for (int i = 0; i < 30; ++i) {
        Node* card = Node::Create("Card" + std::to_string(i), grid);
        auto* image = card->AddComponent<Image>();
        image->cornerRadius = 14;
        image->color = i % 3 ? Color{1, 1, 1, 1} : Color::FromBytes(0x00, 0xFF, 0x96);
        auto* label = Stretched("Text", card)->AddComponent<Label>();
        label->text = words[i % 6];
        label->settings.fontSize = 36;
        label->color = Color::FromBytes(0x1E, 0x24, 0x33);
        label->settings.alignment = Alignment::MiddleCenter;
    }
    Node* story = Node::Create("Story", canvas);
    story->rect.anchoredPosition = {0, -400};
    story->rect.sizeDelta = {640, 360};
    auto* paragraph = story->AddComponent<Label>();
    paragraph->settings.fontSize = 30;
    for (int i = 0; paragraph->text.size() < 200; ++i)
        paragraph->text += i % 2 ? "The corridor is cold and dark. " : "I open the old door slowly. ";
    paragraph->text.resize(200);
    if (overlay == kBlur) Stretched("Blur", canvas)->AddComponent<ScreenBlur>()->radius = 3;
    if (overlay == kCutout || overlay == kCardCutout) {
        auto* cover = Stretched("Cover", canvas)->AddComponent<CutoutCover>();
        cover->holeCenter = {360, 900};
        cover->holeRadius = 120;
        if (overlay == kCardCutout) {
            cover->holeSize = {216, 84};
            cover->holeRadius = 0.5f * cover->holeSize.Length();
            cover->holeCornerRadius = 18;
            cover->holeMargin = 10;
        }
    }
}

void BM_DrawHeadlessFrame(benchmark::State& state) {
    std::string error;
    std::unique_ptr<OffscreenDisplay> display = OffscreenDisplay::Create(error);
    if (!display || !display->OpenFont("", error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    BuildCardScreen(static_cast<Overlay>(state.range(0)));
    DrawList list;
    RunLayout();
    BuildDrawList(list);
    display->Present(list);  // warm: pictures, glyphs and buffers made
    uint64_t before = AllocationCount();
    for (auto _ : state) display->Present(list);
    state.counters["commands"] = static_cast<double>(list.commands.size());
    state.counters["allocs_per_frame"] =
        benchmark::Counter(double(AllocationCount() - before), benchmark::Counter::kAvgIterations);
    Frame::Reset();
}
// overlay: 0 none, 1 screen blur, 2 cutout cover, 3 one whose hole fits a card
BENCHMARK(BM_DrawHeadlessFrame)->ArgName("overlay")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
