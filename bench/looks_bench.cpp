// The looks of a busy screen: building the draw list of 300 labels and 300
// images in layout groups once everything is laid out (the cost of every
// still frame), and laying out a paragraph from scratch (the cost of a
// text change).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/frame.h"
#include "platform/core/node.h"
#include "platform/render/draw_list.h"
#include "platform/render/high_contrast.h"
#include "platform/text/text_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "platform/ui/layout_group.h"

using namespace tw;

namespace {

void BuildCardScreen() {
    Frame::Reset();
    Node* canvas = Node::Create("Canvas");
    canvas->rect.anchorMin = {0, 0};
    canvas->rect.anchorMax = {1, 1};
    canvas->rect.sizeDelta = {0, 0};
    auto* column = canvas->AddComponent<VerticalLayout>();
    column->childControlWidth = true;
    column->childForceExpandWidth = true;
    for (int row = 0; row < 30; ++row) {
        Node* line = Node::Create("Row" + std::to_string(row), canvas);
        line->rect.sizeDelta = {0, 40};
        line->AddComponent<HorizontalLayout>()->spacing = 4;
        for (int i = 0; i < 10; ++i) {
            Node* card = Node::Create("Card" + std::to_string(i), line);
            card->rect.sizeDelta = {68, 40};
            card->AddComponent<Image>()->cornerRadius = 6;
            Node* text = Node::Create("Text", card);
            text->rect.anchorMin = {0, 0};
            text->rect.anchorMax = {1, 1};
            text->rect.sizeDelta = {0, 0};
            auto* label = text->AddComponent<Label>();
            label->text = i % 2 ? "<b>门</b>" : "door key";
            label->settings.alignment = Alignment::MiddleCenter;
        }
    }
}

void BM_StillFrameLayoutAndDrawList(benchmark::State& state) {
    BuildCardScreen();
    DrawList list;
    RunLayout();
    BuildDrawList(list);  // warm: layouts cached, buffers grown
    for (auto _ : state) {
        RunLayout();
        BuildDrawList(list);
        benchmark::DoNotOptimize(list.commands.data());
    }
    state.counters["commands"] = static_cast<double>(list.commands.size());
    Frame::Reset();
}
BENCHMARK(BM_StillFrameLayoutAndDrawList)->Unit(benchmark::kMicrosecond);

// The same still screen with the reader's high contrast: the draw list
// recoloured after it is built (every card takes taps, so each looks for its
// ground).
void BM_StillFrameInHighContrast(benchmark::State& state) {
    BuildCardScreen();
    DrawList list;
    RunLayout();
    BuildDrawList(list);
    for (auto _ : state) {
        RunLayout();
        BuildDrawList(list);
        ApplyHighContrast(list);
        benchmark::DoNotOptimize(list.commands.data());
    }
    state.counters["commands"] = static_cast<double>(list.commands.size());
    Frame::Reset();
}
BENCHMARK(BM_StillFrameInHighContrast)->Unit(benchmark::kMicrosecond);

void BM_LayOutParagraph(benchmark::State& state) {
    std::string text;
    for (int i = 0; i < 10; ++i) text += "我推开了教堂的门，里面一片漆黑。<color=#FF0000>The door</color> creaks. ";
    TextSettings settings;
    settings.fontSize = 28;
    settings.bestFit = state.range(0) != 0;
    TextLayout layout;
    DefaultTextMeasurer measurer;
    for (auto _ : state) {
        LayOutText(text, settings, {0, 0, 640, 600}, measurer, layout);
        benchmark::DoNotOptimize(layout.runs.data());
    }
    state.counters["lines"] = static_cast<double>(layout.lines.size());
}
BENCHMARK(BM_LayOutParagraph)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
