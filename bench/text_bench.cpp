// Text with the real font: laying out a 200-character paragraph of mixed
// English and Chinese, and drawing it into SDL's software renderer, warm
// (a still screen: glyphs cached, nothing rendered or allocated) and cold
// (every glyph rendered, as when a level starts). Skipped on a machine with
// no font that covers Chinese.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <string>

#include "alloc_counter.h"
#include "platform/backends/sdl/font_finder.h"
#include "platform/backends/sdl/sdl_text.h"
#include "platform/backends/sdl/ttf_fonts.h"
#include "platform/backends/sdl/ttf_measurer.h"
#include "platform/core/frame.h"
#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/render/draw_list.h"
#include "platform/text/text_layout.h"
#include "platform/ui/label.h"

using namespace tw;

namespace {

std::string MixedParagraph() {
    const char* pieces[] = {"I open the old door. ", "我打開門，走進黑暗的房間。", "The key is cold. ",
                            "桌上有一封信，信上写着：「别回头。」"};
    std::string text;
    for (int i = 0; CountVisibleCharacters(text, false) < 200; ++i) text += pieces[i % 4];
    while (CountVisibleCharacters(text, false) > 200) {
        text.pop_back();
        while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
    }
    return text;
}

void BM_LayOutMixedTextWithTheRealFont(benchmark::State& state) {
    FontFaces faces;
    std::string error;
    TtfFonts fonts;
    if (!FindFont("", SystemFonts(), faces, error) || !fonts.Open(faces, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    TtfMeasurer measurer(fonts);
    const std::string text = MixedParagraph();
    TextSettings settings;
    settings.fontSize = 30;
    TextLayout layout;
    LayOutText(text, settings, {0, 0, 640, 1000}, measurer, layout);  // warm: advances cached
    for (auto _ : state) {
        LayOutText(text, settings, {0, 0, 640, 1000}, measurer, layout);
        benchmark::DoNotOptimize(layout.lines.data());
    }
    state.counters["lines"] = static_cast<double>(layout.lines.size());
}
BENCHMARK(BM_LayOutMixedTextWithTheRealFont);

// A software renderer over a canvas-sized picture, and one label on it.
class TextScreen {
public:
    bool Open(std::string& error) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(Screen::kWidth),
                                                  static_cast<int>(Screen::kHeight), 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        if (!renderer_) {
            error = SDL_GetError();
            return false;
        }
        if (!SdlText::Open("", error)) return false;
        Frame::Reset();
        Node* node = Node::Create("Story");
        node->rect.sizeDelta = {640, 600};
        auto* label = node->AddComponent<Label>();
        label->text = MixedParagraph();
        label->settings.fontSize = 30;
        return true;
    }
    ~TextScreen() {
        SdlText::Close();
        Frame::Reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    // Lays the label out (again, after a font change).
    void LayOut() { Frame::Run(1 / 60.f); }
    void Draw() {
        for (const DrawCommand& command : Frame::LastDrawList().commands) SdlText::Draw(renderer_, command);
        SDL_RenderFlush(renderer_);
        SdlText::EndFrame();
    }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

void BM_DrawMixedTextStillScreen(benchmark::State& state) {
    TextScreen screen;
    std::string error;
    if (!screen.Open(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    screen.LayOut();
    screen.Draw();  // warm: glyphs rendered, buffers grown
    uint64_t before = AllocationCount();
    for (auto _ : state) screen.Draw();
    state.counters["allocs_per_draw"] =
        benchmark::Counter(static_cast<double>(AllocationCount() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DrawMixedTextStillScreen)->Unit(benchmark::kMicrosecond);

void BM_DrawMixedTextFirstTime(benchmark::State& state) {
    TextScreen screen;
    std::string error;
    if (!screen.Open(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        SdlText::Open("", error);  // a fresh font: no glyph cached
        screen.LayOut();
        state.ResumeTiming();
        screen.Draw();
    }
}
BENCHMARK(BM_DrawMixedTextFirstTime)->Unit(benchmark::kMillisecond);

}  // namespace
