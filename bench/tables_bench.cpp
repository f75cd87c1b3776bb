// Reading the three tables of a level (40 answers, 25 cards, 10 hints), as
// the loader of a level scene does: the text parse alone, and the whole
// load with file reads and publication.
#include <benchmark/benchmark.h>

#include "data/GameData.h"
#include "data/PD.h"
#include "data/TableText.h"
#include "platform/core/frame.h"
#include "platform/core/node.h"
#include "platform/io/files.h"

namespace {

constexpr const char* kTables[] = {"Data/LevelData/Game_9_1.txt", "Data/LevelData/Item_9_1.txt",
                                   "Data/LevelData/Tip_9_1.txt"};

// The files are read before the timed loop, so that only parsing is measured.
void BM_ParseLevelTables(benchmark::State& state) {
    tw::Files::SetContentFolder(TRIWORD_BENCH_DIR "/fixtures");
    std::vector<std::string> texts;
    for (const char* path : kTables) {
        std::string text;
        if (!tw::Files::ReadContent(path, text)) {
            state.SkipWithError("the bench tables do not load");
            return;
        }
        texts.push_back(std::move(text));
    }
    // Shared by all iterations and looked at once after the loop, which keeps the check out of the
    // timing. Tables that parse without problems leave it empty.
    std::vector<std::string> problems;
    for (auto _ : state) {
        for (size_t i = 0; i < texts.size(); ++i) {
            // Each text is parsed twice, once for its define lines and once for its rows, and both
            // results are passed to DoNotOptimize so that neither parse can be dropped.
            DataTable defines = TableText::ParseDefines(kTables[i], texts[i], problems);
            DataTable table = TableText::ParseTable(kTables[i], texts[i], problems);
            benchmark::DoNotOptimize(defines);
            benchmark::DoNotOptimize(table);
        }
    }
    if (!problems.empty()) state.SkipWithError(problems.front().c_str());
}
BENCHMARK(BM_ParseLevelTables)->Unit(benchmark::kMicrosecond);

void BM_LoadLevelTables(benchmark::State& state) {
    tw::Frame::Reset();
    tw::Files::SetContentFolder(TRIWORD_BENCH_DIR "/fixtures");
    // The level to load is chosen through these statics, which must agree with the 9_1 in the
    // fixture names.
    GameData::nowSeries = 9;
    GameData::nowLevel = 1;
    PD* loader = tw::Node::Create("PD")->AddComponent<PD>();
    for (auto _ : state) {
        loader->Init();
        benchmark::DoNotOptimize(PD::DATA);
    }
    // Tested after the loop, on what the last Init left published.
    if (!PD::Problems().empty() || PD::DATA.size() != 4) state.SkipWithError("the bench level does not load whole");
    // Statics outlive the benchmark, so the level is set back for whatever runs next in this
    // process.
    GameData::nowSeries = 0;
    GameData::nowLevel = 1;
    tw::Frame::Reset();
}
BENCHMARK(BM_LoadLevelTables)->Unit(benchmark::kMicrosecond);

}  // namespace
